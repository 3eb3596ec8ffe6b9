#pragma once
// The controller's display in a temporary program folder on a manual clock,
// its settings written by the test, the observer's line an in-memory line on
// COM2 whose far end the test plays, and recorders of its notices, journal
// and text log. Frames are made with the common writer from a body with
// every field filled as the demo's observer fills it.
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "common/link/observer_data_frame.h"
#include "controller/model/controller_dialogs.h"
#include "controller/model/controller_display.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/memory_line.h"
#include "tests/support/link_bodies.h"

namespace testing_support {

class RecordingNotices : public kestan::ControllerDialogs {
 public:
  void ShowMessage(const QString& text) override {
    texts << text;
    if (OnShow) OnShow(text);
  }
  QStringList texts;
  // Runs while a notice is shown (the system's request to end, say).
  std::function<void(const QString&)> OnShow;
};

// The settings of the demo: deviation 10, runway 125/305, the controller
// along the observer's view, the wind rows shown, the archive in BASE\.
inline const char kDemoControllerSettings[] =
    "[PARAMAIR]\r\nM_Deviac=10\r\nKurs1=125\r\nPosition=0\r\nComPortSv=2\r\nVklBokVeter=1\r\nVklProdVeter=1\r\n"
    "PathWork=.\\\r\nPathArh=.\\BASE\\\r\n";

// A body as the demo's observer sends it at `time` (runway end 125 in use).
inline zv::ObserverDataBody ControllerBody(const QString& time = QStringLiteral("10.12.2026 12:00:00")) {
  return DemoStationBody(time);
}

// The frame from "{<" through ">}" (what the decoder gets) and as it goes
// on the line (fill bytes around it).
inline QByteArray BracketedFrame(const zv::ObserverDataBody& body) {
  const QByteArray line = zv::WriteObserverDataFrame(body);
  return line.mid(zv::kFrameFillBefore, line.size() - zv::kFrameFillBefore - zv::kFrameFillAfter);
}
inline QByteArray LineFrame(const zv::ObserverDataBody& body) { return zv::WriteObserverDataFrame(body); }

class ControllerFixture {
 public:
  explicit ControllerFixture(const QDateTime& start = zv::WallTime(2026, 12, 10, 12, 0, 0)) : clock(start) {
    folders = zv::FoldersIn(dir.path());
    display = std::make_unique<kestan::ControllerDisplay>(clock, folders);
    display->Ports.Attach(u"COM2", line);
    display->WriteJournal = [this](const QString& text) { journal << text; };
    display->Zapis_Log = [this](const QString& text) { log << text; };
  }

  // Writes Velk2_d.ini (cp1251) in the program folder.
  void WriteSettings(const QString& text) const {
    QFile f(QDir(dir.path()).filePath(QStringLiteral("Velk2_d.ini")));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(zv::ToCp1251(text));
  }
  void WriteSettings(const char* utf8) const { WriteSettings(QString::fromUtf8(utf8)); }
  QString Path(const QString& relative) const { return QDir(dir.path()).filePath(relative); }

  QTemporaryDir dir;
  zv::ProgramFolders folders;
  zv::ManualClock clock;
  std::shared_ptr<zv::MemoryLine> line = zv::MemoryLine::Create();
  std::unique_ptr<kestan::ControllerDisplay> display;
  RecordingNotices notices;
  QStringList journal;
  QStringList log;
};

}  // namespace testing_support
