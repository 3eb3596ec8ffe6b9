// The workstation's archives on its main timer and decoder: frames decoded
// across an hour and a term fill the month file and the term file with the
// values shown, a silence of more than a minute is declared on the status
// line and in the link journal, and the exit writes the term with no QFE
// from the running minute on.
#include <gtest/gtest.h>

#include <QFile>

#include "forecaster/model/frame_decoder.h"
#include "forecaster/model/main_timer.h"
#include "platform/numtext.h"
#include "tests/support/forecaster_fixture.h"

namespace prenta {
namespace {

using testing_support::ForecasterBody;
using testing_support::ForecasterFixture;
using testing_support::ForecasterFrame;

class WorkstationMemory : public ::testing::Test, public ForecasterFixture {
 protected:
  explicit WorkstationMemory(const QDateTime& start = zv::WallTime(2026, 12, 10, 14, 58, 30)) : ForecasterFixture(start) {}
  void SetUp() override {
    ASSERT_TRUE(Start().Running);
    OnTimer1(*workstation);
  }
  // A frame with the clock's time, decoded.
  void FrameNow() {
    const QString time = zv::FormatTime(clock.Now(), u"DD.MM.YYYY hh:mm:ss");
    ASSERT_FALSE(OnReceive(*workstation, ForecasterFrame(ForecasterBody(time))).Failed);
  }
  // Seconds on, a tick each second, a frame every 15 s while `frames`.
  void Run(int seconds, bool frames = true) {
    for (int s = 0; s < seconds; ++s) {
      clock.Advance(1000);
      if (frames && clock.Now().time().second() % 15 == 0) FrameNow();
      OnTimer1(*workstation);
    }
  }
  QByteArray File(const QString& relative) const {
    QFile f(Path(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

TEST_F(WorkstationMemory, HourAndTermFilesHoldTheValuesShown) {
  Run(30);  // to 14:59:00: the minute 14:59 is filed
  Run(75);  // to 15:00:15
  const QByteArray month = File(QStringLiteral("BASE/2026_12/ALLmonth.TCH"));
  ASSERT_EQ(month.size(), 34650);
  const HourSummaryRecord hour14 = HourSummaryFromBytes(month.constData() + (9 * 24 + 15 - 1) * 45);
  const ReceivedValuesRecord shown = ValuesFromCaptions(ShownCaptionsOf(workstation->Display));
  EXPECT_EQ(hour14, HourSummaryOf(shown, HourSummaryRecord{}));
  EXPECT_EQ(hour14.Recorded, -1);
  EXPECT_FLOAT_EQ(hour14.Qfe, shown.QfeHpa1);
  EXPECT_GT(hour14.Qfe, 900);
  const QByteArray term = File(QStringLiteral("BASE/2026_12/10_12/10_12.3AM"));
  ASSERT_EQ(term.size(), 21600);
  EXPECT_EQ(ReceivedValuesFromBytes(term.constData() + 179 * 120), shown);
  EXPECT_EQ(workstation->Archives.TermArchivePath, QStringLiteral(".\\BASE\\2026_12\\10_12\\10_15.3AM"));
}

TEST_F(WorkstationMemory, SilenceIsDeclaredOnceAndTheMinutesBecomeGaps) {
  FrameNow();
  Run(62, false);  // 14:59:32: 62 s without a frame
  EXPECT_FALSE(workstation->Link.ObserverLinkUp);
  EXPECT_EQ(workstation->Display.LabelMSG.Text,
            QStringLiteral("14:58:30 Потеряна cвязь c АРМ наблюдателя, отображаются последние данные"));
  EXPECT_EQ(workstation->Display.LabelMSG.BackColor, 0x0000FFU);
  EXPECT_EQ(LinkJournal().count(QStringLiteral("Потеряна cвязь c АРМ наблюдателя, отображаются последние данные.")), 1);
  Run(60, false);
  EXPECT_GT(workstation->Archives.TermMinutes[179].QfeHpa1, 900.0F);  // 14:59, the link still up
  EXPECT_EQ(workstation->Archives.TermMinutes[0].QfeHpa1, 0.0F);      // 15:00, after the loss
  EXPECT_EQ(LinkJournal().count(QStringLiteral("Потеряна")), 1);
}

TEST_F(WorkstationMemory, ExitWritesTheTermWithoutQfeAfterTheRunningMinute) {
  FrameNow();
  Run(20);  // 14:58:50
  ExitWorkstation(*workstation);
  const QByteArray term = File(QStringLiteral("BASE/2026_12/10_12/10_12.3AM"));
  ASSERT_EQ(term.size(), 21600);
  EXPECT_EQ(ReceivedValuesFromBytes(term.constData() + 179 * 120).QfeHpa1, 0.0F);
  EXPECT_EQ(HourSummaryFromBytes(File(QStringLiteral("BASE/2026_12/ALLmonth.TCH")).constData() + (9 * 24 + 15 - 1) * 45)
                .Recorded,
            -1);
}

// Mended: the exit cleared the running minute, already filed at its start,
// so "Выход" mid-minute lost it (a kill kept it). Every minute filed keeps
// its record; only those after the exit become minutes without a record;
// the restart reads the minute back.
TEST_F(WorkstationMemory, ExitMidMinuteKeepsTheMinuteFiledAndTheRestartReadsItBack) {
  FrameNow();
  Run(40);  // 14:59:10: the minute 14:59 filed at 14:59:00
  const ReceivedValuesRecord filed = workstation->Archives.TermMinutes[179];
  ASSERT_GT(filed.QfeHpa1, 900.0F);
  ExitWorkstation(*workstation);
  const QString termFile = QStringLiteral("BASE/2026_12/10_12/10_12.3AM");
  EXPECT_EQ(ReceivedValuesFromBytes(File(termFile).constData() + 179 * 120), filed);

  // Started again in the same minute, ended again before the next.
  clock.Advance(20000);
  workstation = std::make_unique<ForecasterWorkstation>(clock, folders);
  workstation->Ports.Attach(u"COM2", line);
  ASSERT_TRUE(Start().Running);
  EXPECT_EQ(workstation->Archives.TermMinutes[179], filed);
  OnTimer1(*workstation);
  ExitWorkstation(*workstation);
  EXPECT_EQ(ReceivedValuesFromBytes(File(termFile).constData() + 179 * 120), filed);
}

// The exit in the first minute of a term: the minutes after it hold the
// term before's and become minutes without a record.
TEST_F(WorkstationMemory, ExitMarksTheMinutesAfterItWithoutARecord) {
  FrameNow();
  Run(100);  // 15:00:10: the term 15 h has its first minute
  ExitWorkstation(*workstation);
  const QByteArray term = File(QStringLiteral("BASE/2026_12/10_12/10_15.3AM"));
  ASSERT_EQ(term.size(), 21600);
  EXPECT_GT(ReceivedValuesFromBytes(term.constData()).QfeHpa1, 900.0F);
  EXPECT_TRUE(HoldsNoRecord(ReceivedValuesFromBytes(term.constData() + 120)));
  EXPECT_TRUE(HoldsNoRecord(ReceivedValuesFromBytes(term.constData() + 179 * 120)));
}

}  // namespace
}  // namespace prenta
