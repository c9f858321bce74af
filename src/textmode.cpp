#include "textmode.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "bitek.h"

void dropCrBeforeLf(Bajtok &bytes) {
  if (bytes.empty())
    return; // and data() may be null
  char *begin = bytes.data();
  char *end = begin + bytes.size();
  // Most inputs have no CR at all: look 64 bytes at a time, as the writer
  // does, which is quick where memchr is not (WebAssembly).
  char *cr = begin;
  while (end - cr >= 64 && bajtBitek<'\r'>(cr) == 0)
    cr += 64;
  cr = static_cast<char *>(std::memchr(cr, '\r', static_cast<std::size_t>(end - cr)));
  if (!cr)
    return;
  char *to = cr;
  for (char *from = cr; from < end; ++from) {
    if (*from == '\r' && from + 1 < end && from[1] == '\n')
      continue;
    *to++ = *from;
  }
  bytes.resize(static_cast<std::size_t>(to - begin));
}

TextWriter::TextWriter(FileSystem::Output &out) : out(out), buffer(std::size_t{1} << 20) {}

namespace {

// Copies `from` to `to` with every LF stored as CR LF and returns the end of
// what it wrote, which may be followed by up to 64 bytes of scratch. Blocks
// of 64 bytes are copied piece by piece between their LFs, each piece with
// one fixed-size copy, so that the work per line has no branch to mispredict.
char *crLfMasolas(const char *from, const char *end, char *to) {
  // A piece's copy reads up to 64 bytes past its block.
  while (end - from >= 128) {
    const char *darab = from;
    for (std::uint64_t lf = bajtBitek<'\n'>(from); lf != 0; lf &= lf - 1) {
      const char *hol = from + alsoBit(lf);
      std::memcpy(to, darab, 64);
      to += hol - darab;
      to[0] = '\r';
      to[1] = '\n';
      to += 2;
      darab = hol + 1;
    }
    std::memcpy(to, darab, 64);
    to += from + 64 - darab;
    from += 64;
  }
  for (; from < end; ++from) {
    if (*from == '\n')
      *to++ = '\r';
    *to++ = *from;
  }
  return to;
}

} // namespace

void TextWriter::write(std::string_view text) {
  // Each byte takes at most two in the buffer, and the copy may write a
  // little past what it fills.
  constexpr std::size_t tul = 128;
  while (!text.empty()) {
    std::size_t n = std::min(text.size(), (buffer.size() - used - tul) / 2);
    if (n == 0) {
      flush();
      continue;
    }
    char *to = crLfMasolas(text.data(), text.data() + n, buffer.data() + used);
    used = static_cast<std::size_t>(to - buffer.data());
    text.remove_prefix(n);
  }
}

void TextWriter::flush() {
  if (ok && used > 0)
    ok = out.write(buffer.data(), used);
  used = 0;
}

bool TextWriter::close() {
  flush();
  bool closed = out.close();
  return ok && closed;
}
