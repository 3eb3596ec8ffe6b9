#include "station/model/trace_file.h"

#include <QFileInfo>

#include <sys/stat.h>

#include <cerrno>
#include <utility>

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

TraceFile::~TraceFile() {
  // The station is going: what waits is written without a report (the
  // status line may be gone already).
  if (!waiting_.isEmpty()) Write(std::exchange(waiting_, {}), false);
}

bool TraceFile::IsOpen() const { return file_ != nullptr; }

void TraceFile::CloseFile() {
  file_.reset();
  fsPath_.clear();
  inode_ = 0;
}

void TraceFile::Close() {
  Flush();
  CloseFile();
}

bool TraceFile::OpenFor(const QString& archiveRoot, const QDate& day) {
  CloseFile();
  const QDateTime at(day, QTime(0, 0), Qt::UTC);
  fsPath_ = folders_.FsPath(TraceFilePath(archiveRoot, at));
  // A day's trace under compression (the clock was set back into it) is
  // compressed to its end before the day is written again.
  if (compressor_.Busy() && compressor_.Source() == fsPath_) ReportCompression(compressor_.Wait());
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
  CompressDayBefore(archiveRoot, day);
  return true;
}

void TraceFile::CompressDayBefore(const QString& archiveRoot, const QDate& day) {
  if (compressor_.Busy()) return;
  const QString plain = folders_.FsPath(TraceFilePath(archiveRoot, QDateTime(day.addDays(-1), QTime(0, 0), Qt::UTC)));
  if (!QFileInfo::exists(plain)) return;
  compressor_.Start(plain, files_ ? files_->Write : SystemWriteCall());
}

void TraceFile::ReportCompression(std::optional<WriteOutcome> outcome) {
  if (!outcome || files_ == nullptr || outcome->OsError == ECANCELED) return;
  static const QString name = QString::fromLatin1(kCompressedTraceName);
  files_->Report(name, *outcome);
}

void TraceFile::WaitForCompression() { ReportCompression(compressor_.Wait()); }

bool TraceFile::Failed(int osError) {
  if (files_) files_->Failed(TraceName(), osError);
  return false;
}

bool TraceFile::StillInPlace() {
  struct stat st {};
  return stat(QFile::encodeName(fsPath_).constData(), &st) == 0 && static_cast<quint64>(st.st_ino) == inode_;
}

bool TraceFile::Write(const QByteArray& bytes, bool report) {
  if (file_ && (waitingDay_ != day_ || waitingRoot_ != root_ || !StillInPlace())) CloseFile();
  if (!file_) {
    if (!report) return false;
    if (!OpenFor(waitingRoot_, waitingDay_)) return false;  // the lines are lost
  }
  const WriteOutcome written = AppendWhole(file_->handle(), bytes, files_ ? files_->Write : SystemWriteCall());
  if (!written.Ok()) {
    CloseFile();  // lost; the next batch opens the file again
    if (report) Failed(written.OsError);
    return false;
  }
  if (report && files_) files_->Written(TraceName());
  return true;
}

void TraceFile::Flush() {
  ReportCompression(compressor_.TakeOutcome());
  if (waiting_.isEmpty()) return;
  Write(std::exchange(waiting_, {}), true);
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
  // The lines of an earlier second, or of another trace, go out first.
  if (!waiting_.isEmpty() && (second != waitingSecond_ || day != waitingDay_ || archiveRoot != waitingRoot_)) Flush();
  if (waiting_.isEmpty()) {
    waitingSecond_ = second;
    waitingDay_ = day;
    waitingRoot_ = archiveRoot;
  }
  waiting_.append(stamp_);
  waiting_.append(Encode(text));
  waiting_.append("\r\n", 2);
  if (waiting_.size() >= kMaxWaitingBytes) Flush();
}

}  // namespace ostrel
