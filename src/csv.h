#pragma once

// CSV as spreadsheets and Moodle's grade import read it: fields between
// commas, quoted where they hold a comma, a quote or a line end.

#include <string>
#include <string_view>
#include <vector>

// A field as written: quoted when it needs to be; one that a spreadsheet
// would take for a formula (=, +, -, @, a tab or CR first) behind a quote
// mark, so that a file name or a student's id never runs there.
std::string csvMezo(std::string s);
// The rows of a CSV text, each a list of fields, quotes undone (and the
// quote mark that csvMezo puts before a formula taken off again); LF or
// CR LF ends a row; empty rows are left out.
std::vector<std::vector<std::string>> csvSorok(std::string_view szoveg);
