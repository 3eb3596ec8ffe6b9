// Telegrams out, on the started demo station: the other-telegrams tab, the
// exchange folders in the station's folder with the exchange system playing
// its part in-process, and the transmitter's timeline on an in-memory
// communications-station line with the communications station at its far
// end, all on the manual clock.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <cerrno>
#include <memory>
#include <vector>

#include "platform/codepage.h"
#include "platform/memory_line.h"
#include "sim/comm_station.h"
#include "station/app/report_runs.h"
#include "station/model/core_commands.h"
#include "station/model/file_writing.h"
#include "station/reports/telegrams.h"
#include "station/window/other_telegrams.h"
#include "tests/support/cycle_station.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::CycleStation;
using testing_support::Q;
using Shown = testing_support::RecordingDialogs::Shown;

// The demo station (without meters) in a dispatch mode, its communications
// station and exchange system in-process on one manual steady clock that
// moves a second with each second of the program clock.
class TelegramStation : public CycleStation {
 public:
  TelegramStation(int mode, const QDateTime& start) : CycleStation(start, Meters::None) {
    QFile f(dir.filePath(QStringLiteral("Velk2_N.ini")));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QString ini = zv::FromCp1251(f.readAll());
    f.close();
    ini.replace(QStringLiteral("VidPosilkiSvodki=2"), QStringLiteral("VidPosilkiSvodki=%1").arg(mode));
    ini.replace(QStringLiteral("[VELK_ALL]\r\n"), QStringLiteral("[VELK_ALL]\r\nPortTlgrf=42\r\n"));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(zv::ToCp1251(ini));
    f.close();
    comm = sim::CommStation::CreateInMemory(clock, steady);
    QString error;
    exchange = sim::ExchangeSystem::Create({Path(QStringLiteral("exchange/out")), Path(QStringLiteral("exchange/errors")),
                                            Path(QStringLiteral("exchange/sent"))},
                                           clock, steady, &error);
    EXPECT_TRUE(exchange) << error.toStdString();
  }
  bool Start() {
    station->Ports.Attach(u"COM42", comm->Line());
    const bool started = CycleStation::Start();
    // The notices of start-up (the soil meters the test leaves without a
    // line) are not what these tests look at.
    dialogs.shown.clear();
    return started;
  }

  // `seconds` seconds: the outside systems move on (in two halves: what
  // comes in one is taken in the next), then the main cycle's tick and the
  // watch's tick of that second.
  void Run(int seconds) {
    for (int s = 0; s < seconds; ++s) {
      RunSeconds(1, 1, [this] {
        for (int half = 0; half < 2; ++half) {
          steady.Advance(std::chrono::milliseconds(500));
          comm->Pump();
          exchange->Pump();
        }
      });
      if (form->Svodka_Timer->isActive()) form->Svodka_Timer_Timer();
    }
  }
  // Runs until `done` holds, at most `limit` seconds; true when it held.
  bool RunUntil(const std::function<bool()>& done, int limit = 60) {
    for (int s = 0; s < limit && !done(); ++s) Run(1);
    return done();
  }

  // Chooses a kind on the tab, types `text` and presses the send button.
  void SendOther(const QString& kind, const QString& text) {
    form->TabReport->setCurrentIndex(ostrel::Form1::kTabOtherTelegrams);
    form->VidTelegr->setCurrentIndex(form->VidTelegr->findText(kind));
    if (!text.isNull()) ostrel::SetEditSvodkaText(*form, text);
    form->SendSvodka->click();
  }

  QStringList JournalToday() const { return Journal(clock.Now()); }
  // The journal lines without their times.
  QStringList JournalTexts() const {
    QStringList out;
    for (const QString& line : JournalToday()) out << line.mid(9).chopped(1);
    return out;
  }
  QString OutFile() const { return Path(QStringLiteral("exchange/out/svodka.DAT")); }
  // What the communications station took, as text.
  QStringList Telegrams() const {
    QStringList out;
    for (const QByteArray& t : comm->Telegrams()) out << zv::FromCp1251(t);
    return out;
  }

  zv::ManualSteadyClock steady;
  std::unique_ptr<sim::CommStation> comm;
  std::unique_ptr<sim::ExchangeSystem> exchange;
};

QByteArray ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A full disk: every write fails.
qint64 FullDisk(int, const char*, qint64) {
  errno = ENOSPC;
  return -1;
}

// ---- The other-telegrams tab and the exchange folders ----

TEST(TelegramsOut, AStormTelegramReachesTheExchangeSystemInCp866AndIsReportedSent) {
  TelegramStation s(2, zv::WallTime(2026, 12, 10, 14, 5, 20));
  ASSERT_TRUE(s.Start());
  s.Run(1);
  // STORM opens with the date group and "1 ", whatever was typed before.
  s.form->TabReport->setCurrentIndex(ostrel::Form1::kTabOtherTelegrams);
  s.form->VidTelegr->setCurrentIndex(s.form->VidTelegr->findText(QStringLiteral("STORM")));
  EXPECT_EQ(ostrel::EditSvodkaText(*s.form), QStringLiteral("1014051 "));
  ostrel::SetEditSvodkaText(*s.form, QStringLiteral("1014051 WIND 27025G35MPS\r\nVIS 0800 +TSRA"));
  s.form->SendSvodka->click();
  // Handed over at the press: the file in the outgoing folder, the button off.
  const QByteArray written = ReadFile(s.OutFile());
  const QString telegram = Q(
      "ZCZC РРА\r\r\nSS UUUUYMYX UUUUYPYX\r\r\n101405 ZQDMYMYX\r\r\nSTORM ZQDM 1014051 WIND 27025G35MPS\r\r\nVIS 0800 "
      "+TSRA=\r\r\nNNNN");
  EXPECT_EQ(written, zv::ToCp866(telegram));
  EXPECT_FALSE(s.form->SendSvodka->isEnabled());
  EXPECT_TRUE(s.form->Svodka_Timer->isActive());
  EXPECT_EQ(s.JournalTexts().last(),
            Q("Отправляется телеграмма \"STORM\": 1014051 WIND 27025G35MPS  VIS 0800 +TSRA"));  // CR, LF as blanks
  // The exchange system takes it after a second; three seconds out of both
  // folders, and it counts as sent.
  ASSERT_TRUE(s.RunUntil([&s] { return !s.form->Svodka_Timer->isActive(); }, 10));
  ASSERT_EQ(s.exchange->SentFiles().size(), 1U);
  EXPECT_EQ(ReadFile(s.exchange->SentFiles()[0]), zv::ToCp866(telegram));
  EXPECT_EQ(s.JournalTexts().last(), Q("Телеграмма \"STORM\" была отправлена. Квитанция получена."));
  EXPECT_EQ(s.station->Services.StatusText(), Q("Телеграмма \"STORM\" была отправлена. Квитанция получена."));
  EXPECT_TRUE(s.form->SendSvodka->isEnabled());
  EXPECT_FALSE(QFile::exists(s.OutFile()));
}

TEST(TelegramsOut, TheErrorFolderAndAFileLeftInPlaceAreNotSent) {
  TelegramStation s(2, zv::WallTime(2026, 12, 10, 14, 5, 20));
  ASSERT_TRUE(s.Start());
  s.exchange->SetMode(sim::ExchangeSystem::Mode::kError);
  s.SendOther(QStringLiteral("AVIA"), QStringLiteral("1014051 TEST"));
  ASSERT_TRUE(s.RunUntil([&s] { return !s.form->Svodka_Timer->isActive(); }, 10));
  EXPECT_EQ(s.JournalTexts().last(), Q("Ошибка связи!!! Телеграмма \"AVIA\" не отправлена."));
  EXPECT_FALSE(QFile::exists(s.Path(QStringLiteral("exchange/errors/svodka.DAT"))));  // deleted
  EXPECT_EQ(s.exchange->MovedToErrors(), 1);
  // The exchange system does not take it: after Zadergka (3) ticks it fails
  // and the file is deleted.
  s.exchange->SetMode(sim::ExchangeSystem::Mode::kKeep);
  s.SendOther(QStringLiteral("AVIA"), QStringLiteral("1014052 TEST"));
  s.Run(2);
  EXPECT_TRUE(QFile::exists(s.OutFile()));
  s.Run(1);
  EXPECT_EQ(s.JournalTexts().last(), Q("Ошибка связи!!! Телеграмма \"AVIA\" не отправлена."));
  EXPECT_FALSE(QFile::exists(s.OutFile()));
  EXPECT_TRUE(s.form->SendSvodka->isEnabled());
  EXPECT_FALSE(s.form->Svodka_Timer->isActive());
}

TEST(TelegramsOut, TelegramsHandedOverTogetherGoOneAfterTheOtherUnderTheirOwnNames) {
  TelegramStation s(2, zv::WallTime(2026, 12, 10, 14, 5, 20));
  ASSERT_TRUE(s.Start());
  ostrel::RunDispatchTelegram(*s.station, *s.form, QStringLiteral("METAR 1"), QString(), QStringLiteral("box 1"));
  ostrel::RunDispatchTelegram(*s.station, *s.form, QStringLiteral("SPECI 2"), QString(), QStringLiteral("box 2"));
  ostrel::RunDispatchTelegram(*s.station, *s.form, QStringLiteral("STORM 3"), QStringLiteral("STORM"),
                              QStringLiteral("box 3"));
  EXPECT_EQ(ReadFile(s.OutFile()), QByteArray("METAR 1"));
  ASSERT_TRUE(s.RunUntil([&s] { return s.exchange->Taken() == 3 && !s.form->Svodka_Timer->isActive(); }, 30));
  QStringList sent;
  for (const QString& file : s.exchange->SentFiles()) sent << QString::fromLatin1(ReadFile(file));
  EXPECT_EQ(sent, (QStringList{"METAR 1", "SPECI 2", "STORM 3"}));
  QStringList folderLines;
  for (const QString& line : s.JournalTexts()) {
    if (line.startsWith(Q("Отправляется")) || line.startsWith(Q("Телеграмма"))) folderLines << line;
  }
  EXPECT_EQ(folderLines, (QStringList{Q("Отправляется телеграмма \"METAR\": box 1"),
                                      Q("Телеграмма \"METAR\" была отправлена. Квитанция получена."),
                                      Q("Отправляется телеграмма \"SPECI\": box 2"),
                                      Q("Телеграмма \"SPECI\" была отправлена. Квитанция получена."),
                                      Q("Отправляется телеграмма \"STORM\": box 3"),
                                      Q("Телеграмма \"STORM\" была отправлена. Квитанция получена.")}));
}

// The outgoing folder gone while its notice waits for the observer: the
// watch goes on meanwhile, and the telegram goes out once the folder is back
// (the observer reads the notice only then).
TEST(TelegramsOut, TheWatchGoesOnWhileTheFolderNoticeIsOpen) {
  TelegramStation s(2, zv::WallTime(2026, 12, 10, 14, 5, 20));
  ASSERT_TRUE(s.Start());
  ASSERT_TRUE(QDir(s.Path(QStringLiteral("exchange/out"))).removeRecursively());
  bool sentMeanwhile = false;
  s.dialogs.whileNoticeOpen = [&s, &sentMeanwhile] {
    s.dialogs.whileNoticeOpen = nullptr;
    ASSERT_TRUE(s.form->Svodka_Timer->isActive());
    s.Run(2);
    ASSERT_TRUE(QDir().mkpath(s.Path(QStringLiteral("exchange/out"))));
    sentMeanwhile = s.RunUntil([&s] { return s.exchange->Taken() == 1 && !s.form->Svodka_Timer->isActive(); }, 10);
  };
  s.SendOther(QStringLiteral("STORM"), QStringLiteral("1014051 GUSTS"));
  EXPECT_TRUE(sentMeanwhile);
  EXPECT_EQ(s.dialogs.shown.size(), 1U);
  EXPECT_EQ(s.JournalTexts().last(), Q("Телеграмма \"STORM\" была отправлена. Квитанция получена."));
}

// The outgoing folder gone, then the disk full: the telegram waits, is told
// once, and goes out whole when the folder takes it again.
TEST(TelegramsOut, AFolderThatCannotBeWrittenKeepsTheTelegramUntilItCan) {
  TelegramStation s(2, zv::WallTime(2026, 12, 10, 14, 5, 20));
  ASSERT_TRUE(s.Start());
  ASSERT_TRUE(QDir(s.Path(QStringLiteral("exchange/out"))).removeRecursively());
  s.SendOther(QStringLiteral("STORM"), QStringLiteral("1014051 GUSTS"));
  ASSERT_EQ(s.dialogs.shown.size(), 1U);
  EXPECT_EQ(s.dialogs.shown[0].kind, Shown::Notice);
  EXPECT_TRUE(s.dialogs.shown[0].text.startsWith(Q("Телеграмма \"STORM\" не записана в каталог связи: нет папки")));
  EXPECT_FALSE(s.form->SendSvodka->isEnabled());
  s.Run(5);
  EXPECT_EQ(s.dialogs.shown.size(), 1U);  // told once
  EXPECT_EQ(s.station->Reports.Telegrams.Folder.FolderQueue.size(), 1U);
  // The folder back on a full disk: still nothing but the one notice.
  ASSERT_TRUE(QDir().mkpath(s.Path(QStringLiteral("exchange/out"))));
  s.station->Files.Write = FullDisk;
  s.Run(3);
  EXPECT_EQ(s.dialogs.shown.size(), 1U);
  EXPECT_FALSE(QFile::exists(s.OutFile()));
  // Space again: written whole at the next tick, taken and reported sent.
  s.station->Files.Write = ostrel::SystemWrite;
  ASSERT_TRUE(s.RunUntil([&s] { return !s.form->Svodka_Timer->isActive(); }, 10));
  ASSERT_EQ(s.exchange->SentFiles().size(), 1U);
  EXPECT_TRUE(ReadFile(s.exchange->SentFiles()[0]).contains("STORM ZQDM 1014051 GUSTS=\r\r\nNNNN"));
  const QStringList journal = s.JournalTexts();
  EXPECT_EQ(journal.filter(Q("Отправляется телеграмма \"STORM\"")).size(), 1);
  EXPECT_EQ(journal.filter(Q("не записана в каталог связи")).size(), 1);
  EXPECT_EQ(journal.filter(Q("Телеграмма \"STORM\" записана в каталог связи")).size(), 1);
  EXPECT_EQ(journal.last(), Q("Телеграмма \"STORM\" была отправлена. Квитанция получена."));
  EXPECT_TRUE(s.form->SendSvodka->isEnabled());
}

// The first kind is chosen at start, but its date group is taken when the
// tab is first shown (or a kind chosen), not at start: the editor never
// offers the time of the start as a telegram's.
TEST(TelegramsOut, TheDateGroupIsTakenWhenTheTabIsFirstShown) {
  TelegramStation s(2, zv::WallTime(2026, 12, 10, 14, 5, 20));
  ASSERT_TRUE(s.Start());
  EXPECT_EQ(s.form->VidTelegr->currentText(), QStringLiteral("AVIA"));
  EXPECT_TRUE(s.form->SendSvodka->isEnabled());
  EXPECT_EQ(ostrel::EditSvodkaText(*s.form), QString());
  s.Run(120);
  s.form->TabReport->setCurrentIndex(ostrel::Form1::kTabOtherTelegrams);
  EXPECT_EQ(ostrel::EditSvodkaText(*s.form), QStringLiteral("1014071 "));
  // Shown again later: what stands there stays.
  ostrel::SetEditSvodkaText(*s.form, QStringLiteral("1014071 WIND"));
  s.form->TabReport->setCurrentIndex(ostrel::Form1::kTabParameters);
  s.Run(60);
  s.form->TabReport->setCurrentIndex(ostrel::Form1::kTabOtherTelegrams);
  EXPECT_EQ(ostrel::EditSvodkaText(*s.form), QStringLiteral("1014071 WIND"));
  // A kind chosen: the time of the choice.
  s.form->VidTelegr->setCurrentIndex(s.form->VidTelegr->findText(QStringLiteral("STORM")));
  EXPECT_EQ(ostrel::EditSvodkaText(*s.form), QStringLiteral("1014081 "));
}

TEST(TelegramsOut, KeptTextsPerKindAndTheSendOffUntilAKindIsChosen) {
  TelegramStation s(2, zv::WallTime(2026, 12, 10, 14, 5, 20));
  ASSERT_TRUE(s.Start());
  s.form->TabReport->setCurrentIndex(ostrel::Form1::kTabOtherTelegrams);
  const int review = s.form->VidTelegr->findText(Q("ОБЗОР"));
  s.form->VidTelegr->setCurrentIndex(review);
  const QString longText = QStringLiteral("  ") + QString(310, QLatin1Char('w')) + QStringLiteral("\r\nend  ");
  ostrel::SetEditSvodkaText(*s.form, longText);
  ostrel::EditSvodkaLeft(*s.station, *s.form);
  s.form->VidTelegr->setCurrentIndex(s.form->VidTelegr->findText(QStringLiteral("AVIA")));
  EXPECT_EQ(ostrel::EditSvodkaText(*s.form), QStringLiteral("1014051 "));
  s.form->VidTelegr->setCurrentIndex(review);
  // Kept whole (no 300-character cut), shown without the outer blanks.
  EXPECT_EQ(ostrel::EditSvodkaText(*s.form), longText.trimmed());
  // No kind chosen: the send is off and does nothing.
  s.form->VidTelegr->setCurrentIndex(-1);
  EXPECT_FALSE(s.form->SendSvodka->isEnabled());
  ostrel::SendSvodkaClicked(*s.station, *s.form);
  EXPECT_FALSE(QFile::exists(s.OutFile()));
  s.form->VidTelegr->setCurrentIndex(review);
  EXPECT_TRUE(s.form->SendSvodka->isEnabled());
}

TEST(TelegramsOut, ModeThreeSendsNothingAndSaysSo) {
  TelegramStation s(3, zv::WallTime(2026, 12, 10, 14, 5, 20));
  ASSERT_TRUE(s.Start());
  s.SendOther(QStringLiteral("STORM"), QStringLiteral("1014051 X"));
  ASSERT_EQ(s.dialogs.shown.size(), 1U);
  EXPECT_EQ(s.dialogs.shown[0].text,
            Q("При способе передачи VidPosilkiSvodki=3 телеграммы не передаются\rТелеграмма не отправлена"));
  EXPECT_TRUE(s.form->SendSvodka->isEnabled());
  EXPECT_FALSE(QFile::exists(s.Path(QStringLiteral("svodka.DAT"))));
  EXPECT_FALSE(s.form->Svodka_Timer->isActive());
}

// ---- The transmitter on the communications-station line ----

// Mode 4: the other telegram goes out at the press, then at the next two
// runs without a receipt; the alarm comes at the fourth run.
TEST(TelegramsOut, ModeFourTransmitsAtThePressAndAtTheNextTwoRuns) {
  TelegramStation s(4, zv::WallTime(2026, 12, 10, 14, 5, 0));
  ASSERT_TRUE(s.Start());
  s.comm->SetReceipt(sim::CommStation::Receipt::kSilent);
  s.Run(3);  // 14:05:03
  s.SendOther(QStringLiteral("STORM"), QStringLiteral("1014051 X"));
  EXPECT_TRUE(s.form->SendSvodka->isEnabled());  // stays usable in mode 4
  s.Run(1);
  EXPECT_EQ(s.comm->Telegrams().size(), 1U);
  s.Run(5);  // 14:05:09
  EXPECT_EQ(s.comm->Telegrams().size(), 1U);
  s.Run(1);
  EXPECT_EQ(s.comm->Telegrams().size(), 2U);
  s.Run(10);  // 14:05:19, 20
  EXPECT_EQ(s.comm->Telegrams().size(), 3U);
  EXPECT_FALSE(s.JournalTexts().last().contains(Q("НЕ ОТВЕЧАЕТ")));
  s.Run(10);  // the alarm at 14:05:29
  EXPECT_EQ(s.comm->Telegrams().size(), 3U);
  EXPECT_EQ(s.JournalToday().last().left(8), QStringLiteral("14:05:29"));
  // Characters 2 to 20 of the telegram, its line breaks as blanks.
  EXPECT_EQ(s.JournalTexts().last(), Q("*** Станция связи НЕ ОТВЕЧАЕТ! Телеграмма CZC РРА   SS UUUUYM...  НЕ ПЕРЕДАНА ***"));
  for (const QString& t : s.Telegrams()) EXPECT_TRUE(t.startsWith(Q("ZCZC РРА\r\r\nSS UUUUYMYX"))) << t.toStdString();
}

// The timeline of a telegram armed at second 8 and one armed at second 10.
TEST(TelegramsOut, ArmedAtSecondEightFirstTransmittedAtNineArmedAtTenAtNineteen) {
  for (const int armedAt : {8, 10}) {
    TelegramStation s(1, zv::WallTime(2026, 12, 10, 14, 5, 0));
    ASSERT_TRUE(s.Start());
    s.comm->SetReceipt(sim::CommStation::Receipt::kSilent);
    s.Run(armedAt);
    ostrel::RunArmTelegram(*s.station, QStringLiteral("METAR ZQ99 101230Z NIL"), QString());
    std::vector<int> sentAt;
    size_t seen = 0;
    while (s.clock.Now().time().second() < 55) {
      s.Run(1);
      // A telegram is taken by the station at the second after it left.
      if (s.comm->Telegrams().size() > seen) {
        seen = s.comm->Telegrams().size();
        sentAt.push_back(s.clock.Now().time().second() - 1);
      }
    }
    EXPECT_EQ(sentAt, (armedAt == 8 ? std::vector<int>{9, 19, 29} : std::vector<int>{19, 29, 39})) << armedAt;
    const QStringList journal = s.JournalToday();
    EXPECT_EQ(journal.last().left(8), armedAt == 8 ? QStringLiteral("14:05:39") : QStringLiteral("14:05:49"));
    EXPECT_TRUE(journal.last().contains(Q("ETAR ZQ99 101230Z N...  НЕ ПЕРЕДАНА")));
    // Mode 1 sends the telegram in fill bytes; the station took it without them.
    EXPECT_EQ(s.Telegrams().value(0), QStringLiteral("METAR ZQ99 101230Z NIL"));
  }
}

TEST(TelegramsOut, ReceiptsOfTheCommunicationsStationEndTheExchange) {
  struct Case {
    int mode;
    sim::CommStation::Receipt receipt;
    const char* journal;
  };
  const std::vector<Case> cases = {
      {1, sim::CommStation::Receipt::kEcho, "Сообщение передано станции связи. Квитанция получена."},
      {4, sim::CommStation::Receipt::kOk, "Сообщение передано станции связи. Квитанция получена."},
      // The detail from the character "length of the Error reply" (4: "<1>QTA").
      {4, sim::CommStation::Receipt::kReject, "Ошибка в телеграмме. A НЕВЕРНЫЙ АДРЕС"},
  };
  for (const Case& c : cases) {
    TelegramStation s(c.mode, zv::WallTime(2026, 12, 10, 14, 5, 0));
    ASSERT_TRUE(s.Start());
    s.comm->SetReceipt(c.receipt);
    s.Run(2);
    ostrel::RunArmTelegram(*s.station, Q("METAR ZQDM 101400Z 27005MPS CAVOK М"), QString());
    s.Run(30);
    EXPECT_EQ(s.comm->Telegrams().size(), 1U) << c.mode;  // once: the receipt came before the next run
    EXPECT_EQ(s.JournalTexts().last(), Q(c.journal)) << c.mode;
    EXPECT_FALSE(s.station->Reports.Telegrams.Transmitter.TelegramPending);
    EXPECT_EQ(s.dialogs.shown.size(), c.receipt == sim::CommStation::Receipt::kReject ? 1U : 0U);
  }
}

}  // namespace
