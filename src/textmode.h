#pragma once

// Text mode, done by hand the same way on every platform: a CR directly
// before a LF belongs to the line end.

#include <cstddef>
#include <string_view>
#include <vector>

#include "files.h"

// Text-mode reading: a CR directly before a LF belongs to the line end and is
// dropped; any other CR is an ordinary byte.
void dropCrBeforeLf(Bajtok &bytes);

// Text-mode writing: buffers the bytes and stores every LF as CR LF.
class TextWriter {
public:
  explicit TextWriter(FileSystem::Output &out);
  void write(std::string_view text);
  // Writes what is buffered and closes the file; false if anything failed.
  bool close();

private:
  void flush();

  FileSystem::Output &out;
  std::vector<char> buffer;
  std::size_t used = 0;
  bool ok = true;
};
