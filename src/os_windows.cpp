/*
 * Carries out the same file calls with the C runtime's descriptors, and with the Win32 API where
 * the runtime falls short: file identity, replacing an existing file and the console's code page.
 * Files are opened in binary mode, so bytes pass without line-end translation. As on the other
 * platform, openReplacement yields a temporary file that replace later moves over the target, once
 * its descriptor is closed. The only state kept is the console's earlier code page, for the exit
 * handler.
 */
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

int openForWriting(const char *name, bool) {
  return ::_open(name, _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, 0666);
}

int openReplacement(const char *name, bool, std::string &temp, std::string &target) {
  target = name;
  if (target.empty() || target.back() == '/' || target.back() == '\\')
    return -1;
  // A device (NUL, CON, COM1, even with an extension) opens as one and is
  // written as it is.
  int fd = ::_open(name, _O_WRONLY | _O_BINARY);
  // Without _O_CREAT this open makes nothing: a missing name just fails and goes on to the
  // temporary file.
  if (fd >= 0) {
    const bool disk = GetFileType(reinterpret_cast<HANDLE>(::_get_osfhandle(fd))) == FILE_TYPE_DISK;
    ::_close(fd);
    if (!disk)
      return -1;
  }
  for (int i = 0; i < 100; ++i) {
    // For out.txt in process 4120 the first try is out.txt.4120-0.tmp, the next
    // out.txt.4120-1.tmp. _O_EXCL refuses a name already taken, so no existing file is
    // overwritten.
    temp = target + "." + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(i) + ".tmp";
    fd = ::_open(temp.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd >= 0)
      return fd;
    // Only a taken name is worth another number; a missing folder or denied access would fail the
    // same way each time.
    if (errno != EEXIST)
      return -1;
  }
  return -1;
}

bool replace(const char *temp, const char *target) {
  // Without MOVEFILE_REPLACE_EXISTING the move would fail whenever the target exists.
  return MoveFileExA(temp, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void removeFile(const char *name) { ::_unlink(name); }

bool fileId(const char *name, unsigned long long &device, unsigned long long &number) {
  // Access 0 asks for attributes only, and the full sharing flags let others keep the file open;
  // FILE_FLAG_BACKUP_SEMANTICS is what lets a folder be opened too.
  HANDLE h = CreateFileA(name, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE)
    return false;
  BY_HANDLE_FILE_INFORMATION info;
  const bool ok = GetFileInformationByHandle(h, &info) != 0;
  CloseHandle(h);
  if (!ok)
    return false;
  device = info.dwVolumeSerialNumber;
  // The index comes in two 32-bit halves: high 1 and low 5 give 4294967301. The cast must come
  // before the shift, which would otherwise overflow 32 bits.
  number = (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  return true;
}

long long read(int fd, char *to, std::size_t n) {
  // The runtime takes a 32-bit count and returns an int, so `n` must stay below 2 GiB.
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
// Kept at file level because an atexit handler takes no arguments.
UINT kodlap = 0;
void visszaallitas() { SetConsoleOutputCP(kodlap); }
} // namespace

// The console's code page outlives the program, so the one it had is put
// back at exit.
void utf8Terminal() {
  kodlap = GetConsoleOutputCP();
  // 0 means the code page could not be read, so there would be nothing to restore; the handler is
  // registered only after a real change.
  if (kodlap != 0 && kodlap != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
    std::atexit(visszaallitas);
}

} // namespace os
