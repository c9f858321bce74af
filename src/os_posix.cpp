#include "os.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

int openForReading(const char *name, std::size_t &size) {
  int fd = ::open(name, O_RDONLY);
  if (fd < 0)
    return -1;
  struct stat info;
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  size = S_ISREG(info.st_mode) ? static_cast<std::size_t>(info.st_size) : 0;
  return fd;
}

int openForWriting(const char *name) { return ::open(name, O_WRONLY | O_CREAT | O_TRUNC, 0666); }

long long read(int fd, char *to, std::size_t n) {
  return retried([&] { return static_cast<long long>(::read(fd, to, n)); });
}

long long write(int fd, const char *from, std::size_t n) {
  return retried([&] { return static_cast<long long>(::write(fd, from, n)); });
}

const bool readsAtOffset = true;

long long readAt(int fd, char *to, std::size_t n, std::size_t offset) {
  return retried([&] { return static_cast<long long>(::pread(fd, to, n, static_cast<off_t>(offset))); });
}

bool seek(int fd, std::size_t offset) {
  return ::lseek(fd, static_cast<off_t>(offset), SEEK_SET) == static_cast<off_t>(offset);
}

bool close(int fd) { return ::close(fd) == 0; }

bool makeFolder(const char *name) {
  struct stat info;
  return ::mkdir(name, 0777) == 0 || (::stat(name, &info) == 0 && S_ISDIR(info.st_mode));
}

// A terminal here takes the bytes as the locale says, UTF-8 nearly always.
void utf8Terminal() {}

} // namespace os
