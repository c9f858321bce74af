// The least work any implementation must do: read the input file and write
// it back with every LF stored as CR LF, a block at a time. The benchmark's
// floor. Usage: ljcheck-floor INPUT OUTPUT
#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s INPUT OUTPUT\n", argv[0]);
    return 2;
  }
  std::FILE *in = std::fopen(argv[1], "rb");
  std::FILE *out = in ? std::fopen(argv[2], "wb") : nullptr;
  if (!out)
    return 1;
  constexpr std::size_t block = std::size_t{1} << 20;
  std::unique_ptr<char[]> text(new char[block]), converted(new char[2 * block]);
  bool ok = true;
  for (std::size_t n; ok && (n = std::fread(text.get(), 1, block, in)) > 0;) {
    char *to = converted.get();
    for (const char *from = text.get(), *end = from + n; from < end;) {
      const char *lf =
          static_cast<const char *>(std::memchr(from, '\n', static_cast<std::size_t>(end - from)));
      const char *stop = lf ? lf : end;
      std::memcpy(to, from, static_cast<std::size_t>(stop - from));
      to += stop - from;
      if (lf) {
        *to++ = '\r';
        *to++ = '\n';
      }
      from = lf ? lf + 1 : end;
    }
    std::size_t size = static_cast<std::size_t>(to - converted.get());
    ok = std::fwrite(converted.get(), 1, size, out) == size;
  }
  std::fclose(in);
  return std::fclose(out) == 0 && ok ? 0 : 1;
}
