#pragma once
// One of the three programs started as its real executable by a test:
// offscreen, on a home folder and a start time given from outside (the
// <PREFIX>_HOME and <PREFIX>_CLOCK variables anyone can set), with the boxes
// it would show written to a log instead (<PREFIX>_TEST_DIALOG_LOG, the
// programs' test hook), and never setting the PC's clock.
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>

namespace testing_support {

struct ProgramStart {
  QString binary;  // the executable
  QString prefix;  // "OSTREL", "KESTAN" or "PRENTA"
  QString home;    // the station folder
  QString clock;   // the start time, "YYYY-MM-DDThh:mm:ss[xN]"
  QString log;     // the file the boxes go to; empty: the boxes are shown (offscreen)
  bool errorsApart = false;  // the error output read apart (readAllStandardError)
};

// Starts the program; `extra` adds to or overrides the environment. False
// when the executable does not start.
inline bool StartProgram(QProcess& p, const ProgramStart& start, const QProcessEnvironment& extra = {}) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(start.prefix + QStringLiteral("_HOME"), start.home);
  env.insert(start.prefix + QStringLiteral("_CLOCK"), start.clock);
  env.insert(start.prefix + QStringLiteral("_TEST_DIALOG_LOG"), start.log);
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), start.home);
  env.remove(start.prefix + QStringLiteral("_SET_PC_CLOCK"));
  env.remove(QStringLiteral("ZORVEK_DRIVE_C"));
  env.insert(extra);
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(start.errorsApart ? QProcess::SeparateChannels : QProcess::MergedChannels);
  p.start(start.binary, {});
  return p.waitForStarted(10000);
}

// The boxes logged so far (empty when none was).
inline QString ProgramBoxes(const QString& log) {
  QFile f(log);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Waits until the error output read apart holds `text`, the program ends or
// `ms` pass; what it read so far is added to `errors`. True when it came.
inline bool WaitForErrorOutput(QProcess& p, const QByteArray& text, QByteArray& errors, int ms) {
  QDeadlineTimer deadline(ms);
  while (!errors.contains(text) && !deadline.hasExpired() && p.state() == QProcess::Running) {
    p.waitForFinished(50);
    errors += p.readAllStandardError();
  }
  errors += p.readAllStandardError();
  return errors.contains(text);
}

// Asks the program to end (SIGTERM) once its error output holds `notice`:
// the box of that notice opens right after, and the request waits in the
// program until the box's event loop runs. The exit code it then ends with,
// or -1 when the notice never came, the program had ended before or it did
// not end normally; what it wrote is added to `errors`.
inline int ExitCodeWhenAskedToEndAt(QProcess& p, const QByteArray& notice, QByteArray& errors) {
  if (!WaitForErrorOutput(p, notice, errors, 30000) || p.state() != QProcess::Running) return -1;
  p.terminate();
  if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit) return -1;
  errors += p.readAllStandardError();
  return p.exitCode();
}

// Waits until `path` exists, the program ends or `ms` pass; true when the
// path exists.
inline bool WaitForPath(QProcess& p, const QString& path, int ms) {
  QDeadlineTimer deadline(ms);
  while (!QFileInfo::exists(path) && !deadline.hasExpired() && p.state() == QProcess::Running) p.waitForFinished(50);
  return QFileInfo::exists(path);
}

}  // namespace testing_support
