#pragma once

#include <ostream>
#include <string>
#include <utility>

// The one error record: where it was raised and why. A plain value, so that a
// handler for the standard exception types never catches it by accident.
class Exception {
public:
  Exception(std::string className, std::string functionName, std::string reason)
      : className(std::move(className)), functionName(std::move(functionName)), reason(std::move(reason)) {}

  std::string className;
  // The raising operation's signature as it is declared, e.g. "void kiiratas(char*)".
  std::string functionName;
  std::string reason;
};

// The four-line report; each line is flushed at once so that it is seen even
// when the process dies right after.
inline std::ostream &operator<<(std::ostream &out, const Exception &e) {
  out << "Your movement has raised an exception!" << std::endl;
  out << "    Class: " << e.className << std::endl;
  out << "    Function: " << e.functionName << std::endl;
  out << "    Reason: " << e.reason << std::endl;
  return out;
}
