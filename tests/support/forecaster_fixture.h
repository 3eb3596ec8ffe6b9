#pragma once
// The forecaster's workstation in a temporary program folder on a manual
// clock, its settings written by the test into the Windows folder
// (drive_c/WINDOWS/VELK2_S.ini), the observer's line an in-memory line on
// COM2 whose far end the test plays, and a recorder of its notices. Frames
// are made with the common writer.
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "common/link/observer_data_frame.h"
#include "forecaster/model/forecaster_dialogs.h"
#include "forecaster/model/forecaster_startup.h"
#include "forecaster/model/forecaster_workstation.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/memory_line.h"
#include "platform/scramble.h"
#include "tests/support/link_bodies.h"

namespace testing_support {

class RecordingForecasterNotices : public prenta::ForecasterDialogs {
 public:
  void ShowMessage(const QString& text) override {
    texts << text;
    if (OnShow) OnShow(text);
  }
  QStringList texts;
  // Runs while a notice is shown (the system's request to end, say).
  std::function<void(const QString&)> OnShow;
};

// The settings of the demo: aerodrome ZQDM, runway 125/305, deviation 10,
// the archive in BASE\, the line on COM2.
inline const char kDemoForecasterSettings[] =
    "[PARAMAIR]\r\nNameAp=ZQDM\r\nPathWork=.\\\r\nPathArh=.\\BASE\\\r\nKurs1=125\r\nComPortSv=2\r\nM_Deviac=10\r\n";

// A body as the demo's observer sends it at `time` (runway end 125 in use).
inline zv::ObserverDataBody ForecasterBody(const QString& time = QStringLiteral("10.12.2026 12:00:00")) {
  return DemoStationBody(time);
}

// The frame from "{<" through ">}" (what the decoder gets) and as it goes
// on the line (fill bytes around it).
inline QByteArray ForecasterFrame(const zv::ObserverDataBody& body) {
  const QByteArray line = zv::WriteObserverDataFrame(body);
  return line.mid(zv::kFrameFillBefore, line.size() - zv::kFrameFillBefore - zv::kFrameFillAfter);
}

class ForecasterFixture {
 public:
  explicit ForecasterFixture(const QDateTime& start = zv::WallTime(2026, 12, 10, 12, 0, 0)) : clock(start) {
    folders = zv::FoldersIn(dir.path());
    workstation = std::make_unique<prenta::ForecasterWorkstation>(clock, folders);
    workstation->Ports.Attach(u"COM2", line);
  }

  // Writes VELK2_S.ini (cp1251) in the Windows folder of drive C:.
  void WriteSettings(const QString& text, const QString& name = QStringLiteral("VELK2_S.ini")) const {
    QDir(dir.path()).mkpath(QStringLiteral("drive_c/WINDOWS"));
    QFile f(Path(QStringLiteral("drive_c/WINDOWS/") + name));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(zv::ToCp1251(text));
  }
  void WriteSettings(const char* utf8) const { WriteSettings(QString::fromUtf8(utf8)); }
  QString Path(const QString& relative) const { return QDir(dir.path()).filePath(relative); }

  // The demo's settings and the start-up run: the workstation is running.
  prenta::StartResult Start(const char* settings = kDemoForecasterSettings) {
    WriteSettings(settings);
    return prenta::StartSystem(*workstation, notices);
  }

  // A file of today's day folder as bytes.
  QByteArray DayFile(const QString& name, const QString& day = QStringLiteral("2026_12/10_12")) const {
    QFile f(Path(QStringLiteral("BASE/") + day + QLatin1Char('/') + name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QString LinkJournal(const QString& day = QStringLiteral("2026_12/10_12")) const {
    return zv::FromCp1251(zv::Scrambled(DayFile(QStringLiteral("NET") + day.right(5) + QStringLiteral(".NET"), day),
                                        zv::kJournalXor));
  }
  QString TelegramJournal() const { return zv::FromCp1251(DayFile(QStringLiteral("GUR10_12.GUR"))); }

  QTemporaryDir dir;
  zv::ProgramFolders folders;
  zv::ManualClock clock;
  std::shared_ptr<zv::MemoryLine> line = zv::MemoryLine::Create();
  std::unique_ptr<prenta::ForecasterWorkstation> workstation;
  RecordingForecasterNotices notices;
};

}  // namespace testing_support
