/*
 * Writes one CSV field and splits a whole CSV text back into rows, adding the formula guard on the
 * way out and removing it on the way in.
 */
#include "csv.h"

namespace {

bool keplet(char c) { return std::string_view("=+-@\t\r").find(c) != std::string_view::npos; }

} // namespace

std::string csvMezo(std::string s) {
  if (!s.empty() && keplet(s[0]))
    s.insert(0, "'");
  if (s.find_first_of(",\"\r\n") == std::string::npos)
    return s;
  std::string ki = "\"";
  for (char c : s)
    ki += c == '"' ? std::string("\"\"") : std::string(1, c);
  return ki + "\"";
}

std::vector<std::vector<std::string>> csvSorok(std::string_view s) {
  std::vector<std::vector<std::string>> sorok;
  std::vector<std::string> sor;
  std::string mezo;
  bool idezve = false;
  auto mezoVege = [&] {
    // The quote mark goes only before a formula character: '=1 is read as =1, while 'abc stays
    // whole.
    if (mezo.size() > 1 && mezo[0] == '\'' && keplet(mezo[1]))
      mezo.erase(0, 1);
    sor.push_back(std::move(mezo));
    mezo.clear();
  };
  auto sorVege = [&] {
    mezoVege();
    // A blank line gives one empty field and is dropped; a lone comma gives two and is kept.
    if (!(sor.size() == 1 && sor[0].empty()))
      sorok.push_back(std::move(sor));
    sor.clear();
  };
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (idezve) {
      if (c == '"' && i + 1 < s.size() && s[i + 1] == '"')
        mezo += '"', ++i;
      else if (c == '"')
        idezve = false;
      else
        mezo += c;
    } else if (c == '"' && mezo.empty()) {
      idezve = true;
    } else if (c == ',') {
      mezoVege();
    } else if (c == '\n') {
      sorVege();
    } else if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
      // CR LF ends the row at its LF.
    } else {
      mezo += c;
    }
  }
  // The last row may lack its LF.
  if (!mezo.empty() || !sor.empty())
    sorVege();
  return sorok;
}
