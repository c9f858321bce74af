/*
 * Turns raw input bytes into text fit to show. Bytes become code points under a given Kodlap,
 * control characters and backslashes are escaped, and the rest is written out again as UTF-8 or,
 * for raw output, as the same bytes; names are also quoted when they need it. Beside this path
 * stand cheap tests for text that needs no such work, a classifier of encodings, and a converter
 * of UTF-16 and old line ends. Nothing but constant tables outlives a call.
 */
#include "megjelenites.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "bitek.h"

namespace {

// What makes a name quoted: a space, a quote, or a separator.
bool elvalaszto(char c) { return c == ' ' || c == '"' || c == ',' || c == '-' || c == '>'; }
// Printable ASCII without the backslash: the bytes lathatoKi copies unchanged.
bool simaBajt(char c) {
  auto b = static_cast<unsigned char>(c);
  return b >= 0x20 && b < 0x7F && b != '\\';
}

// Windows-1250's bytes 0x80..0xFF as code points, as browsers decode them.
constexpr char16_t cp1250[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// UTF-8 as the WHATWG decoder reads it, which browsers follow.
std::u32string utf8Kodpontjai(std::string_view s) {
  std::u32string ki;
  char32_t c = 0;
  int kell = 0, volt = 0;
  unsigned also = 0x80, felso = 0xBF;
  for (std::size_t i = 0; i < s.size(); ++i) {
    auto b = static_cast<unsigned char>(s[i]);
    if (kell == 0) {
      if (b < 0x80) {
        ki += b;
      } else if (b >= 0xC2 && b <= 0xDF) {
        kell = 1;
        c = b & 0x1F;
      } else if (b >= 0xE0 && b <= 0xEF) {
        // The second byte's narrowed range shuts out overlong forms after E0 and surrogates after
        // ED. E0 80 80 thus gives three U+FFFD: one for the lead, then one for each 80 read anew.
        also = b == 0xE0 ? 0xA0 : 0x80;
        felso = b == 0xED ? 0x9F : 0xBF;
        kell = 2;
        c = b & 0x0F;
      } else if (b >= 0xF0 && b <= 0xF4) {
        // After F0 the value is at least U+10000, after F4 at most U+10FFFF.
        also = b == 0xF0 ? 0x90 : 0x80;
        felso = b == 0xF4 ? 0x8F : 0xBF;
        kell = 3;
        c = b & 0x07;
      } else {
        ki += 0xFFFD;
      }
      continue;
    }
    if (b < also || b > felso) {
      // The sequence ends short: one U+FFFD, and this byte is read anew.
      kell = volt = 0;
      also = 0x80;
      felso = 0xBF;
      ki += 0xFFFD;
      // A lead byte came before, so i is at least 1 and cannot wrap. C3 41 gives U+FFFD, then A.
      --i;
      continue;
    }
    also = 0x80;
    felso = 0xBF;
    c = c << 6 | (b & 0x3F);
    if (++volt == kell) {
      ki += c;
      kell = volt = 0;
    }
  }
  // A sequence cut off by the end of the text gives a single U+FFFD, however many of its bytes
  // were there.
  if (kell != 0)
    ki += 0xFFFD;
  return ki;
}

// Writes the text as lathato does; true when a character was escaped.
bool lathatoKi(std::string_view szoveg, Kodlap k, std::string &ki) {
  bool volt = false;
  for (char32_t c : kodpontok(szoveg, k)) {
    // U+0080 to U+009F are control characters once decoded, but plain bytes under nyers. In
    // Windows-1250 byte 0x81 is shown as \x81, while 0x80 is the euro sign and passes.
    if (c == '\\' || c == '\r' || c == '\t' || c < 0x20 || c == 0x7F ||
        (k != Kodlap::nyers && c >= 0x80 && c < 0xA0)) {
      volt = true;
      if (c == '\\' || c == '\r' || c == '\t') {
        ki += c == '\\' ? "\\\\" : c == '\r' ? "\\r" : "\\t";
      } else {
        const char *jegyek = "0123456789ABCDEF";
        ki += "\\x";
        // Two digits are enough, as what is escaped here lies below 0xA0: a line feed becomes
        // \x0A.
        ki += jegyek[c >> 4];
        ki += jegyek[c & 15];
      }
    } else if (k == Kodlap::nyers || c < 0x80) {
      ki += static_cast<char>(c);
    } else {
      ki += utf8(std::u32string_view(&c, 1));
    }
  }
  return volt;
}

} // namespace

std::u32string kodpontok(std::string_view bajtok, Kodlap k) {
  if (k == Kodlap::utf8)
    return utf8Kodpontjai(bajtok);
  std::u32string ki;
  ki.reserve(bajtok.size());
  for (char bajt : bajtok) {
    auto b = static_cast<unsigned char>(bajt);
    ki += k == Kodlap::windows1250 && b >= 0x80 ? char32_t{cp1250[b - 0x80]} : char32_t{b};
  }
  return ki;
}

// Does not check for surrogates or values past U+10FFFF; the decoders here put U+FFFD in their
// place first. U+0151 becomes C5 91.
std::string utf8(std::u32string_view s) {
  std::string ki;
  for (char32_t c : s) {
    if (c < 0x80) {
      ki += static_cast<char>(c);
    } else if (c < 0x800) {
      ki += static_cast<char>(0xC0 | c >> 6);
      ki += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      ki += static_cast<char>(0xE0 | c >> 12);
      ki += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      ki += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      ki += static_cast<char>(0xF0 | c >> 18);
      ki += static_cast<char>(0x80 | (c >> 12 & 0x3F));
      ki += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      ki += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return ki;
}

// Searches only the upper half of the code page, so ASCII gives -1 too and the caller must deal
// with it first.
int windows1250Bajtja(char32_t c) {
  for (int i = 0; i < 128; ++i)
    if (cp1250[i] == c)
      return 0x80 + i;
  return -1;
}

// All or nothing: one character without a byte gives nullopt for the whole text. An empty text
// gives an empty string.
std::optional<std::string> windows1250Bajtok(std::u32string_view szoveg) {
  std::string ki;
  for (char32_t c : szoveg) {
    if (c < 0x80) {
      ki += static_cast<char>(c);
      continue;
    }
    // The bytes Windows-1250 leaves undefined are no character of it.
    int b = c < 0xA0 ? -1 : windows1250Bajtja(c);
    if (b < 0)
      return std::nullopt;
    ki += static_cast<char>(b);
  }
  return ki;
}

std::string lathato(std::string_view szoveg, Kodlap k) {
  std::string ki;
  lathatoKi(szoveg, k, ki);
  return ki;
}

std::string megjelenit(std::string_view nev, Kodlap k) {
  std::string ki;
  // lathatoKi must stay the first operand: it fills ki, and a true operand before it would skip
  // the call and leave ki empty.
  bool idezni = lathatoKi(nev, k, ki) || nev.empty() || std::any_of(nev.begin(), nev.end(), elvalaszto);
  if (!idezni)
    return ki;
  // Backslashes are doubled in ki already, so only the quotes are left to escape: a"b becomes
  // "a\"b".
  std::string idezett = "\"";
  for (char c : ki)
    idezett += c == '"' ? std::string("\\\"") : std::string(1, c);
  return idezett + "\"";
}

// True means lathato would return the text unchanged. False is only a maybe, since valid UTF-8
// letters fail here as well.
bool szovegKentSima(std::string_view szoveg) {
  for (char c : szoveg)
    if (!simaBajt(c))
      return false;
  return true;
}

// True means megjelenit would return the name as it is, without quotes. An empty name is false,
// because it is shown as a pair of quotes.
bool nevKentSima(std::string_view nev) {
  // A table: the document asks this of every name it writes, a million
  // times over for a large schema.
  static const auto sima = [] {
    std::array<bool, 256> t{};
    for (int b = 0; b < 256; ++b)
      t[static_cast<std::size_t>(b)] = simaBajt(static_cast<char>(b)) && !elvalaszto(static_cast<char>(b));
    return t;
  }();
  for (char c : nev)
    if (!sima[static_cast<unsigned char>(c)])
      return false;
  return !nev.empty();
}

std::string tankonyviSzimbolum(int c, Oszlop j, std::int32_t sorDb, std::int32_t oszlopDb, bool gorog) {
  if (c == 0)
    return gorog ? "\u03B1" : "a";
  // Rows and columns counted from 1, as textbooks count them.
  bool egyJegy = sorDb <= 9 && oszlopDb <= 9;
  // The dot keeps longer numbers apart: b112 could be row 1, column 12 or row 11, column 2. For c
  // = 3 and j = 1 a small tableau gives b32, one of 12 rows b3.2.
  return (gorog ? "\u03B2" : "b") + std::to_string(c) + (egyJegy ? "" : ".") + std::to_string(j + 1);
}

bool szimbolumNev(std::string_view nev) {
  if (nev == "a")
    return true;
  // Looser than what tankonyviSzimbolum writes: b alone passes too, as all_of is true of an empty
  // range.
  return !nev.empty() && nev[0] == 'b' &&
         std::all_of(nev.begin() + 1, nev.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

Kodolas kodolasa(std::string_view s) {
  bool magas = false;
  for (std::size_t i = 0; i < s.size();) {
    // ASCII 64 bytes, then eight bytes, at a time: most inputs are all
    // ASCII.
    if (s.size() - i >= 64 && !vanMagasBajt(s.data() + i)) {
      i += 64;
      continue;
    }
    std::uint64_t szo;
    // memcpy because the position need not be aligned. The mask tests the top bit of each byte, so
    // byte order does not matter.
    if (s.size() - i >= 8 && (std::memcpy(&szo, s.data() + i, 8), (szo & 0x8080808080808080ull) == 0)) {
      i += 8;
      continue;
    }
    auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    magas = true;
    // Continuation bytes, C0, C1 and F5 upwards cannot start a sequence and give 0. Unlike
    // utf8Kodpontjai, which replaces bad parts, one bad or cut sequence here decides the whole
    // input.
    std::size_t n = b >= 0xC2 && b < 0xE0 ? 2 : b >= 0xE0 && b < 0xF0 ? 3 : b >= 0xF0 && b < 0xF5 ? 4 : 0;
    if (n == 0 || i + n > s.size())
      return Kodolas::nyolcBites;
    std::uint32_t c = n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
    for (std::size_t k = 1; k < n; ++k) {
      auto f = static_cast<unsigned char>(s[i + k]);
      if ((f & 0xC0) != 0x80)
        return Kodolas::nyolcBites;
      c = c << 6 | (f & 0x3F);
    }
    // Overlong forms, surrogates and past U+10FFFF are not UTF-8.
    if ((n == 3 && c < 0x800) || (n == 4 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c < 0xE000))
      return Kodolas::nyolcBites;
    i += n;
  }
  return magas ? Kodolas::utf8 : Kodolas::ascii;
}

std::string lista(const std::vector<std::string> &elemek, const char *elvalaszto) {
  std::string ki;
  for (std::size_t i = 0; i < elemek.size(); ++i)
    ki += (i ? elvalaszto : "") + elemek[i];
  return ki;
}

// Decodes without escaping, so control characters reach the result, unlike with lathato.
std::string terminalra(std::string_view bajtok) { return utf8(kodpontok(bajtok, Kodlap::windows1250)); }

namespace {

// Whether the bytes have the shape of UTF-16 without its mark: text of
// ASCII characters, each with a NUL beside it, on the side `paratlan` says
// (odd places: little-endian).
bool utf16Alaku(std::string_view s, bool paratlan) {
  std::size_t nul = 0, masikNul = 0, n = std::min<std::size_t>(s.size(), 512) / 2;
  for (std::size_t i = 0; i < n; ++i) {
    nul += s[2 * i + paratlan] == '\0';
    masikNul += s[2 * i + !paratlan] == '\0';
  }
  // NULs must fill three quarters of the expected places and under an eighth of the others, so
  // both orders cannot match at once. At least two pairs are needed: A and B, each followed by a
  // NUL, pass for little-endian.
  return n >= 2 && nul * 4 >= n * 3 && masikNul * 8 < n;
}

} // namespace

std::string szovegKent(std::string_view s) {
  std::string ki;
  // A byte order mark settles the order alone; the shape is looked at only without one.
  const bool jelzett = s.substr(0, 2) == "\xFF\xFE" || s.substr(0, 2) == "\xFE\xFF";
  const bool le = jelzett ? s.substr(0, 2) == "\xFF\xFE" : utf16Alaku(s, true);
  const bool be = jelzett ? s.substr(0, 2) == "\xFE\xFF" : utf16Alaku(s, false);
  if (le || be) {
    std::u32string kodpontok;
    // Starts past the mark, and drops an odd last byte.
    for (std::size_t i = jelzett ? 2 : 0; i + 1 < s.size(); i += 2) {
      auto egyseg = [&](std::size_t k) {
        const auto a = static_cast<unsigned char>(s[k]), b = static_cast<unsigned char>(s[k + 1]);
        return static_cast<char32_t>(le ? a | b << 8 : a << 8 | b);
      };
      char32_t c = egyseg(i);
      if (c >= 0xD800 && c <= 0xDBFF && i + 3 < s.size() && egyseg(i + 2) >= 0xDC00 &&
          egyseg(i + 2) <= 0xDFFF) {
        // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The low half is skipped here, beside
        // the loop's own step.
        c = 0x10000 + ((c - 0xD800) << 10) + (egyseg(i + 2) - 0xDC00);
        i += 2;
      } else if (c >= 0xD800 && c <= 0xDFFF) {
        c = 0xFFFD;
      }
      kodpontok.push_back(c);
    }
    ki = utf8(kodpontok);
  } else {
    ki.assign(s);
  }
  // Only a carriage return with no line feed after it changes, so CR LF pairs stay whole: CR CR LF
  // becomes LF CR LF.
  for (std::size_t i = 0; i < ki.size(); ++i)
    if (ki[i] == '\r' && (i + 1 == ki.size() || ki[i + 1] != '\n'))
      ki[i] = '\n';
  return ki;
}
