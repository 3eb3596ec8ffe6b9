#include "station/model/trace_file.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "platform/paths.h"
#include "station/model/archive_folders.h"
#include "station/model/file_health.h"
#include "station/model/file_writing.h"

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

const QString& TraceName() {
  static const QString name = QStringLiteral("test.csv");
  return name;
}

}  // namespace

QString TraceFilePath(const QString& archiveRoot, const QDateTime& nowTime) {
  return DayFolder(archiveRoot, nowTime.date()) + QStringLiteral("test.csv");
}

TraceFile::TraceFile(zv::ProgramFolders folders, FileHealth* files) : folders_(std::move(folders)), files_(files) {}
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
  errno = 0;
  if (!file->open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered)) {
    fsPath_.clear();
    return Failed(errno != 0 ? errno : EIO);
  }
  // The end of a line torn by a failure or a crash goes before the first
  // line is appended.
  const WriteOutcome cut = CutTornEnd(file->handle());
  if (!cut.Ok()) {
    fsPath_.clear();
    return Failed(cut.OsError);
  }
  struct stat st {};
  if (fstat(file->handle(), &st) == 0) inode_ = static_cast<quint64>(st.st_ino);
  file_ = std::move(file);
  root_ = archiveRoot;
  day_ = day;
  return true;
}

bool TraceFile::Failed(int osError) {
  if (files_) files_->Failed(TraceName(), osError);
  return false;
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
  const WriteOutcome written = AppendWhole(file_->handle(), line, files_ ? files_->Write : SystemWriteCall());
  if (!written.Ok()) {
    Close();  // lost; the next line opens the file again
    Failed(written.OsError);
    return;
  }
  if (files_) files_->Written(TraceName());
}

}  // namespace ostrel
