#pragma once

// The operating system's file calls, one implementation per platform
// (os_posix.cpp, os_windows.cpp), under the files of files.cpp, and the
// terminal's code page. A file is its descriptor. Calls cut short by a
// signal are made again.

#include <cerrno>
#include <cstddef>
#include <string>

namespace os {

// Makes a call again while a signal cuts it short.
template <typename F> long long retried(F call) {
  for (;;) {
    long long n = call();
    if (n >= 0 || errno != EINTR)
      return n;
  }
}

// Opens a file for reading; -1 when it cannot be opened or is a directory.
// `size`: a regular file's size, else 0.
int openForReading(const char *name, std::size_t &size);
// Creates or truncates a file for writing; -1 when it cannot. Without
// `follow`, a link named is not written through.
int openForWriting(const char *name, bool follow);
// A new file beside the one named, to take its place once written: `temp`
// its name, `target` the name it will replace (`name`, or where a link
// named leads, when `follow`; else the link itself is replaced). An
// existing file's permissions are kept. -1, nothing made, when the name is
// there but no regular file (a device, a pipe) or no file can be made
// beside it: then the file is written where it is, as openForWriting does.
int openReplacement(const char *name, bool follow, std::string &temp, std::string &target);
// Puts `temp` in the place of `target`; false when it could not.
bool replace(const char *temp, const char *target);
void removeFile(const char *name);
// What tells a file apart from every other (its device and its number),
// whatever name it is reached by; false when there is no such file.
bool fileId(const char *name, unsigned long long &device, unsigned long long &number);
// Bytes read or written, 0 at the end of a file, negative on an error.
long long read(int fd, char *to, std::size_t n);
long long write(int fd, const char *from, std::size_t n);
// Whether `readAt` reads at an offset, leaving the file position alone:
// the C runtime of Windows has no such read.
extern const bool readsAtOffset;
long long readAt(int fd, char *to, std::size_t n, std::size_t offset);
bool seek(int fd, std::size_t offset);
bool close(int fd);
// Makes the folder unless it is there; false when it is not there after.
bool makeFolder(const char *name);

// Makes the terminal show the UTF-8 that the explanations print, until the
// program ends: a Windows console otherwise reads it in its own code page.
void utf8Terminal();

} // namespace os
