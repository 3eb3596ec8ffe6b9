#include "station/model/trace_file.h"

#include "station/model/archive_folders.h"

#include <sys/stat.h>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "platform/paths.h"

namespace ostrel {

namespace {

void AppendTwoDigits(QByteArray& out, int n) {
  out.append(static_cast<char>('0' + n / 10));
  out.append(static_cast<char>('0' + n % 10));
}

// Plain ASCII texts (most trace texts) need no code-page table.
QByteArray Encode(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() >= 0x80) return zv::ToCp1251(text);
  }
  return text.toLatin1();
}

}  // namespace

QString TraceFilePath(const QString& archiveRoot, const QDateTime& nowTime) {
  return DayFolder(archiveRoot, nowTime.date()) + QStringLiteral("test.csv");
}

TraceFile::TraceFile(zv::ProgramFolders folders) : folders_(std::move(folders)) {}
TraceFile::~TraceFile() = default;

bool TraceFile::IsOpen() const { return file_ != nullptr; }

void TraceFile::Close() {
  file_.reset();
  fsPath_.clear();
  inode_ = 0;
}

bool TraceFile::OpenFor(const QString& archiveRoot, const QDate& day) {
  Close();
  const QDateTime at(day, QTime(0, 0), Qt::UTC);
  fsPath_ = folders_.FsPath(TraceFilePath(archiveRoot, at));
  auto file = std::make_unique<QFile>(fsPath_);
  if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
    fsPath_.clear();
    return false;
  }
  struct stat st {};
  if (fstat(file->handle(), &st) == 0) inode_ = static_cast<quint64>(st.st_ino);
  file_ = std::move(file);
  root_ = archiveRoot;
  day_ = day;
  return true;
}

bool TraceFile::StillInPlace() {
  struct stat st {};
  return stat(QFile::encodeName(fsPath_).constData(), &st) == 0 && static_cast<quint64>(st.st_ino) == inode_;
}

void TraceFile::WriteTrace(const zv::Clock& clock, const QString& archiveRoot, const QDateTime& nowTime,
                           const QString& text) {
  const QDateTime moment = clock.Now();
  const qint64 second = moment.toMSecsSinceEpoch() / 1000;
  if (second != stampSecond_) {
    const QTime t = moment.time();
    stamp_.clear();
    AppendTwoDigits(stamp_, t.hour());
    stamp_.append(':');
    AppendTwoDigits(stamp_, t.minute());
    stamp_.append(':');
    AppendTwoDigits(stamp_, t.second());
    stamp_.append(' ');
    stampSecond_ = second;
  }

  const QDate day = nowTime.date();
  if (file_ && (day != day_ || archiveRoot != root_)) Close();
  if (file_ && second != checkedSecond_) {
    checkedSecond_ = second;
    if (!StillInPlace()) Close();
  }
  if (!file_) {
    if (!OpenFor(archiveRoot, day)) return;  // the line is lost
    checkedSecond_ = second;
  }

  QByteArray line;
  line.reserve(stamp_.size() + text.size() + 2);
  line.append(stamp_);
  line.append(Encode(text));
  line.append("\r\n", 2);
  if (file_->write(line) != line.size()) Close();  // lost; the next line opens the file again
}

}  // namespace ostrel
