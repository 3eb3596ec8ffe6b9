#include "platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

namespace zv {

SingleInstanceLock::~SingleInstanceLock() { Release(); }

namespace {

int OpenLockFile(const QString& path) {
  return ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
}

}  // namespace

bool SingleInstanceLock::TryAcquire(const QString& folder, const QString& program) {
  Release();
  int fd = OpenLockFile(QDir(folder).filePath(QLatin1Char('.') + program + QStringLiteral(".lock")));
  if (fd < 0) {
    // A folder the program may not write to (installed read-only): the lock
    // lives in the temporary folder under a name made from the folder's path,
    // so every copy started on that folder still meets the same lock.
    const QByteArray key = QCryptographicHash::hash(QFile::encodeName(QDir(folder).canonicalPath()),
                                                    QCryptographicHash::Sha1).toHex().left(16);
    fd = OpenLockFile(QDir(QDir::tempPath()).filePath(QLatin1Char('.') + program + QLatin1Char('-') +
                                                      QString::fromLatin1(key) + QStringLiteral(".lock")));
  }
  if (fd < 0) return false;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

void SingleInstanceLock::Release() {
  if (fd_ >= 0) {
    ::close(fd_);  // closing drops the lock
    fd_ = -1;
  }
}

}  // namespace zv
