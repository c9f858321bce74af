/*
 * Carries out the file calls of the os namespace with POSIX system calls on plain descriptors.
 * Safe replacement of a file takes three steps: openReplacement makes a temporary file beside the
 * target, the caller writes and closes it, then replace renames it over the target, or removeFile
 * drops it. Reads and writes go through retried, so EINTR does not reach the caller. No state is
 * kept between calls.
 */
#include "os.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

int openForReading(const char *name, std::size_t &size) {
  int fd = ::open(name, O_RDONLY);
  if (fd < 0)
    return -1;
  struct stat info;
  // open with O_RDONLY succeeds on a directory, so it is turned away here, through the descriptor
  // already held.
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  size = S_ISREG(info.st_mode) ? static_cast<std::size_t>(info.st_size) : 0;
  return fd;
}

int openForWriting(const char *name, bool follow) {
  return ::open(name, O_WRONLY | O_CREAT | O_TRUNC | (follow ? 0 : O_NOFOLLOW), 0666);
}

int openReplacement(const char *name, bool follow, std::string &temp, std::string &target) {
  target = name;
  if (target.empty() || target.back() == '/')
    return -1;
  struct stat info;
  bool there = ::lstat(name, &info) == 0;
  // lstat looks at the link itself. When it is not followed, `there` turns false, so the new file
  // takes default permissions and the rename replaces the link.
  if (there && S_ISLNK(info.st_mode)) {
    if (!follow) {
      there = false;
    } else {
      // A link that leads nowhere is written through, as it always was.
      char *real = ::realpath(name, nullptr);
      if (!real)
        return -1;
      target = real;
      std::free(real);
      there = ::stat(target.c_str(), &info) == 0;
    }
  }
  if (there && !S_ISREG(info.st_mode))
    return -1;
  const std::size_t slash = target.find_last_of('/');
  const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
  // "out/a.txt" gives "out/.a.txt.XXXXXX", whose X's mkstemp fills in place. Staying in the
  // target's folder matters because rename cannot cross file systems.
  temp = target.substr(0, base) + "." + target.substr(base) + ".XXXXXX";
  int fd = ::mkstemp(&temp[0]);
  if (fd < 0)
    return -1;
  mode_t mode;
  if (there) {
    // mkstemp creates the file for its owner alone, so the mode must be set. It comes after
    // fchown, which may clear the set-id bits.
    mode = info.st_mode & 07777;
    // Only root can give a file away; anyone else keeps the file theirs.
    if (::fchown(fd, info.st_uid, info.st_gid) != 0) {
    }
  } else {
    // The mask can be read only by setting it, so it is put back at once; 022 gives mode 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (::fchmod(fd, mode) != 0) {
    ::close(fd);
    ::unlink(temp.c_str());
    return -1;
  }
  return fd;
}

bool replace(const char *temp, const char *target) { return ::rename(temp, target) == 0; }

void removeFile(const char *name) { ::unlink(name); }

bool fileId(const char *name, unsigned long long &device, unsigned long long &number) {
  struct stat info;
  if (::stat(name, &info) != 0)
    return false;
  device = static_cast<unsigned long long>(info.st_dev);
  number = static_cast<unsigned long long>(info.st_ino);
  return true;
}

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
