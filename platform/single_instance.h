#pragma once
// One running copy of a program per program folder.
//
// The lock is an advisory lock on a small file in the folder (in the
// temporary folder, named after the folder, when the folder is read-only);
// the system releases it when the process ends, however it ends, so a crash
// never leaves a stale lock behind.
#include <QString>

namespace zv {

class SingleInstanceLock {
 public:
  SingleInstanceLock() = default;
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

  // Takes the lock of `program` in `folder` (a file-system path). False when
  // another process holds it.
  bool TryAcquire(const QString& folder, const QString& program);
  void Release();

 private:
  int fd_ = -1;
};

}  // namespace zv
