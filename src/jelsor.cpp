/*
 * Turns homework text into tokens in two stages: bytes become code points, then one left-to-right
 * pass cuts these into tokens that carry their line and column. The pass tries longer and more
 * specific marks before single characters, so the order of its branches decides what a mark
 * becomes. Words come out whole; splitting them into one-letter names is a separate step for the
 * caller, and it relies on the same suffix rule that the pass uses to build words.
 */
#include "jelsor.h"

#include <algorithm>

#include "megjelenites.h"
#include "nyilak.h"

namespace {

bool betu(char32_t c) {
  // U+00D7 and U+00F7 are the multiplication and division signs, which sit among the Latin
  // letters.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x370 && c <= 0x3FF) ||
         (c >= 0x400 && c <= 0x4FF) || (c >= 0x1E00 && c <= 0x1EFF) || (c >= 0x3040 && c <= 0x30FF) ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF);
}
bool nevKarakter(char32_t c) { return betu(c) || toldalek(c); }

// The length of the arrow that starts at s[i], or 0.
std::size_t nyilHossza(const std::u32string &s, std::size_t i) {
  // Built once, on the first call. The first match wins, so the multivalued arrows go in first:
  // ->> must not be taken for a shorter arrow with > left over.
  static const std::vector<std::u32string> nyilak = [] {
    std::vector<std::u32string> v;
    for (std::string_view n : tobbertekuNyilak)
      v.push_back(kodpontok(n, Kodlap::utf8));
    for (std::string_view n : tankonyviNyilak)
      v.push_back(kodpontok(n, Kodlap::utf8));
    return v;
  }();
  auto asciiBetu = [](char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  // An arrow spelled as a backslash command matches only if no ASCII letter follows; otherwise it
  // would cut off the start of a longer command.
  for (const std::u32string &n : nyilak)
    if (s.compare(i, n.size(), n) == 0 &&
        (n[0] != '\\' || i + n.size() == s.size() || !asciiBetu(s[i + n.size()])))
      return n.size();
  return 0;
}

// A mark that is half an arrow ("=" is a label's, read apart).
bool felNyil(char32_t c) {
  return std::any_of(std::begin(felNyilak), std::end(felNyilak), [&](std::string_view n) {
    return n.size() == 1 && static_cast<unsigned char>(n[0]) == c;
  });
}

} // namespace

std::u32string dekodol(std::string_view s) {
  return kodpontok(s, kodolasa(s) == Kodolas::nyolcBites ? Kodlap::windows1250 : Kodlap::utf8);
}

bool toldalek(char32_t c) { return (c >= '0' && c <= '9') || c == '\'' || c == 0x2032 || c == '_'; }

bool kisbetus(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7); }

bool semaNev(const std::u32string &nev) { return nev == U"R" || nev == U"U" || nev == U"r" || nev == U"u"; }

std::vector<Token> tokenek(const std::u32string &s) {
  std::vector<Token> t;
  std::size_t szovegSorSzam = 1, karakter = 1;
  for (std::size_t i = 0; i < s.size();) {
    char32_t c = s[i];
    std::size_t hossz = 1;
    // Sets `hossz` as well, which the end of the loop uses to move both the index and the column.
    auto jel = [&](Jel j, std::size_t n, char32_t zarojel = 0) {
      t.push_back({j, s.substr(i, n), szovegSorSzam, karakter, zarojel});
      hossz = n;
    };
    if (c == '\n') {
      jel(Jel::ujSor, 1);
      // Advances by itself and skips the common step below, which would push the new line's first
      // column to 2.
      i += 1;
      ++szovegSorSzam;
      karakter = 1;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r' || c == 0xA0 || c == 0x3000 || c == '$' || c == 0xFEFF) {
      // Spaces, and LaTeX's math marks.
    } else if (std::size_t nyil = nyilHossza(s, i)) {
      jel(Jel::nyil, nyil);
    } else if (c == '\\') {
      std::size_t n = 1;
      // The range keeps to ASCII, and `betu` drops the signs between Z and a, so \rho_1 stops
      // before the underscore.
      while (i + n < s.size() && s[i + n] >= 'A' && s[i + n] <= 'z' && betu(s[i + n]))
        ++n;
      // An escaped brace gets the same kind as a plain one, so both pair alike.
      if (n == 1 && i + 1 < s.size() && (s[i + 1] == '{' || s[i + 1] == '}'))
        jel(s[i + 1] == '{' ? Jel::nyito : Jel::zaro, 2, '{');
      else
        jel(Jel::olvashatatlan, n);
    } else if (c == '=' || c == ':') {
      jel(Jel::egyenlo, 1);
    } else if (c == '{' || c == '(' || c == '[') {
      jel(Jel::nyito, 1, c == '{' ? '{' : '(');
    } else if (c == '}' || c == ')' || c == ']') {
      jel(Jel::zaro, 1, c == '}' ? '{' : '(');
    } else if (c == ',' || c == ';' || c == 0xFF0C || c == 0xFF1B || c == 0x3001) {
      jel(Jel::elvalaszto, 1);
    } else if (c == '.') {
      jel(Jel::pont, 1);
    } else if (c == '?' || c == '!') {
      jel(Jel::kerdo, 1);
    } else if (felNyil(c)) {
      jel(Jel::majdnem, 1);
    } else if (nevKarakter(c)) {
      std::size_t n = 1;
      while (i + n < s.size() && nevKarakter(s[i + n]))
        ++n;
      jel(Jel::szo, n);
    } else {
      // Takes one code point, so the loop advances on unknown input too.
      jel(Jel::olvashatatlan, 1);
    }
    i += hossz;
    karakter += hossz;
  }
  return t;
}

std::vector<std::u32string> szoNevei(const std::u32string &szo, bool betuk) {
  if (!betuk)
    return {szo};
  std::vector<std::u32string> n;
  for (std::size_t k = 0; k < szo.size();) {
    // The first character is taken whatever it is, so A1B' gives A1 and B', and a leading digit
    // starts a name.
    std::size_t db = 1;
    while (k + db < szo.size() && toldalek(szo[k + db]))
      ++db;
    n.push_back(szo.substr(k, db));
    k += db;
  }
  return n;
}

std::string szovege(const std::vector<Token> &t, std::size_t eleje, std::size_t vege, const char *koz) {
  std::string s;
  // `vege` must not exceed the token count; an empty range gives an empty string.
  for (std::size_t i = eleje; i < vege; ++i)
    s += (i > eleje ? koz : "") + utf8(t[i].szoveg);
  return s;
}

bool tobbertekuNyil(const std::u32string &nyil) {
  return std::any_of(std::begin(tobbertekuNyilak), std::end(tobbertekuNyilak),
                     [&](std::string_view n) { return kodpontok(n, Kodlap::utf8) == nyil; });
}

bool idezojel(const std::u32string &s) {
  return s == U"\"" || s == U"\u201C" || s == U"\u201D" || s == U"\u201E";
}
