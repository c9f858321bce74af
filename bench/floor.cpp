// The least work any implementation must do: read the input file and write
// it back with every LF stored as CR LF. The benchmark's floor.
// Usage: ljcheck-floor INPUT OUTPUT
#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s INPUT OUTPUT\n", argv[0]);
    return 2;
  }
  std::FILE *in = std::fopen(argv[1], "rb");
  if (!in)
    return 1;
  std::vector<char> text;
  std::vector<char> block(1 << 20);
  for (std::size_t n; (n = std::fread(block.data(), 1, block.size(), in)) > 0;)
    text.insert(text.end(), block.data(), block.data() + n);
  std::fclose(in);
  std::vector<char> out(2 * text.size());
  char *to = out.data();
  const char *from = text.data(), *end = from + text.size();
  while (from < end) {
    const char *lf = static_cast<const char *>(std::memchr(from, '\n', static_cast<std::size_t>(end - from)));
    const char *stop = lf ? lf : end;
    std::memcpy(to, from, static_cast<std::size_t>(stop - from));
    to += stop - from;
    if (lf) {
      *to++ = '\r';
      *to++ = '\n';
    }
    from = lf ? lf + 1 : end;
  }
  std::FILE *outFile = std::fopen(argv[2], "wb");
  if (!outFile)
    return 1;
  std::size_t size = static_cast<std::size_t>(to - out.data());
  bool ok = std::fwrite(out.data(), 1, size, outFile) == size;
  return std::fclose(outFile) == 0 && ok ? 0 : 1;
}
