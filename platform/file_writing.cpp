#include "platform/file_writing.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zv {

namespace {

// Writes every byte through `write`; returns how many went out and sets
// `error` when not all did.
qint64 WriteAll(int fd, QByteArrayView bytes, const WriteCall& write, int& error) {
  error = 0;
  qint64 done = 0;
  const qint64 size = bytes.size();
  while (done < size) {
    errno = 0;
    const qint64 n = write(fd, bytes.data() + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that takes nothing and names no error: the device is full.
      error = n < 0 && errno != 0 ? errno : ENOSPC;
      break;
    }
    done += n;
  }
  return done;
}

int OpenFile(const QString& fsPath, int flags) {
  const QByteArray name = QFile::encodeName(fsPath);
  int fd = -1;
  do {
    fd = ::open(name.constData(), flags | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

WriteOutcome Truncated(int fd, off_t length) {
  if (ftruncate(fd, length) != 0) return {errno};
  return {};
}

}  // namespace

WriteOutcome CutTornEnd(int fd, char terminator) {
  struct stat st {};
  if (fstat(fd, &st) != 0) return {errno};
  if (!S_ISREG(st.st_mode) || st.st_size == 0) return {};
  char last = 0;
  if (pread(fd, &last, 1, st.st_size - 1) != 1) return {errno != 0 ? errno : EIO};
  if (last == terminator) return {};
  constexpr off_t kBlock = 4096;
  char block[kBlock];
  off_t end = st.st_size;
  while (end > 0) {
    const off_t from = end > kBlock ? end - kBlock : 0;
    const ssize_t n = pread(fd, block, static_cast<size_t>(end - from), from);
    if (n != end - from) return {n < 0 ? errno : EIO};
    for (ssize_t i = n - 1; i >= 0; --i) {
      if (block[i] == terminator) return Truncated(fd, from + i + 1);
    }
    end = from;
  }
  return Truncated(fd, 0);
}

qint64 SystemWrite(int fd, const char* data, qint64 size) { return ::write(fd, data, static_cast<size_t>(size)); }

const WriteCall& SystemWriteCall() {
  static const WriteCall call = SystemWrite;
  return call;
}

WriteOutcome AppendWhole(int fd, QByteArrayView bytes, const WriteCall& write) {
  int error = 0;
  const qint64 done = WriteAll(fd, bytes, write, error);
  if (error == 0) return {};
  if (done > 0) {
    // The file is open for appending and no one else writes it: the piece
    // written is its last `done` bytes.
    struct stat st {};
    if (fstat(fd, &st) == 0 && st.st_size >= done) {
      if (ftruncate(fd, st.st_size - done) != 0) {
        // Left for CutTornEnd at the next append.
      }
    }
  }
  return {error};
}

WriteOutcome AppendWholeToFile(const QString& fsPath, QByteArrayView bytes, const WriteCall& write, char terminator) {
  const int fd = OpenFile(fsPath, O_RDWR | O_APPEND | O_CREAT);
  if (fd < 0) return {errno};
  // A torn end that cannot be cut would splice the new line onto it.
  WriteOutcome outcome = CutTornEnd(fd, terminator);
  if (outcome.Ok()) outcome = AppendWhole(fd, bytes, write);
  ::close(fd);
  return outcome;
}

WriteOutcome RewriteWhole(int fd, QByteArrayView bytes, const WriteCall& write) {
  if (lseek(fd, 0, SEEK_SET) < 0) return {errno};
  int error = 0;
  WriteAll(fd, bytes, write, error);
  if (error != 0) {
    if (ftruncate(fd, 0) != 0) {
      // Nothing more to do: the failure is reported.
    }
    return {error};
  }
  struct stat st {};
  if (fstat(fd, &st) != 0) return {errno};
  if (st.st_size != bytes.size() && ftruncate(fd, bytes.size()) != 0) return {errno};
  return {};
}

WriteOutcome RewriteWholeFile(const QString& fsPath, QByteArrayView bytes, const WriteCall& write) {
  const int fd = OpenFile(fsPath, O_RDWR | O_CREAT);
  if (fd < 0) return {errno};
  const WriteOutcome outcome = RewriteWhole(fd, bytes, write);
  ::close(fd);
  return outcome;
}

WriteOutcome ReplaceWhole(const QString& fsPath, QByteArrayView bytes, const WriteCall& write) {
  // A link is followed: the file it names is replaced, the link stays.
  const QString target = QFileInfo(fsPath).isSymLink() ? QFileInfo(fsPath).symLinkTarget() : fsPath;
  const QByteArray name = QFile::encodeName(target);
  struct stat old {};
  const bool exists = stat(name.constData(), &old) == 0;
  // Never a file in the place of a device, a pipe or a folder.
  if (exists && !S_ISREG(old.st_mode)) return {EINVAL};
  QByteArray aside = name + ".XXXXXX";
  const int fd = mkostemp(aside.data(), O_CLOEXEC);
  if (fd < 0) return {errno};
  // The new file gets the old one's permissions, or those of a new file.
  const mode_t mode = exists ? (old.st_mode & 07777) : 0644;
  int error = 0;
  WriteAll(fd, bytes, write, error);
  if (error == 0 && fchmod(fd, mode) != 0) error = errno;
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(aside.constData(), name.constData()) != 0) error = errno;
  if (error != 0) ::unlink(aside.constData());
  return {error};
}

QString OsErrorText(int osError) { return QString::fromLocal8Bit(std::strerror(osError)); }

}  // namespace zv
