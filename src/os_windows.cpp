#include "os.h"

#include <cstdio>
#include <cstdlib>
#include <direct.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

// The MinGW C runtime expands wildcards in the command line, as cmd.exe
// leaves them to the program: ljcheck *.txt out.
int _dowildcard = -1;

namespace os {

int openForReading(const char *name, std::size_t &size) {
  int fd = ::_open(name, _O_RDONLY | _O_BINARY, 0666);
  if (fd < 0)
    return -1;
  struct _stat64 info;
  if (::_fstat64(fd, &info) != 0 || (info.st_mode & _S_IFMT) == _S_IFDIR) {
    ::_close(fd);
    return -1;
  }
  size = (info.st_mode & _S_IFMT) == _S_IFREG ? static_cast<std::size_t>(info.st_size) : 0;
  return fd;
}

int openForWriting(const char *name) {
  return ::_open(name, _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, 0666);
}

long long read(int fd, char *to, std::size_t n) {
  return retried([&] { return static_cast<long long>(::_read(fd, to, static_cast<unsigned>(n))); });
}

long long write(int fd, const char *from, std::size_t n) {
  return retried([&] { return static_cast<long long>(::_write(fd, from, static_cast<unsigned>(n))); });
}

const bool readsAtOffset = false;

long long readAt(int, char *, std::size_t, std::size_t) { return -1; }

bool seek(int fd, std::size_t offset) {
  return ::_lseeki64(fd, static_cast<long long>(offset), SEEK_SET) == static_cast<long long>(offset);
}

bool close(int fd) { return ::_close(fd) == 0; }

bool makeFolder(const char *name) {
  struct _stat64 info;
  return ::_mkdir(name) == 0 || (::_stat64(name, &info) == 0 && (info.st_mode & _S_IFDIR) != 0);
}

namespace {
UINT kodlap = 0;
void visszaallitas() { SetConsoleOutputCP(kodlap); }
} // namespace

// The console's code page outlives the program, so the one it had is put
// back at exit.
void utf8Terminal() {
  kodlap = GetConsoleOutputCP();
  if (kodlap != 0 && kodlap != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
    std::atexit(visszaallitas);
}

} // namespace os
