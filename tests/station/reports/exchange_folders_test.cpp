// The exchange folder's decisions: the reader of its settings, the names of
// telegrams, the watch tick by tick, the writes and their failures; and the
// telegram of the other-telegrams tab.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <vector>

#include "platform/codepage.h"
#include "station/reports/exchange_folders.h"
#include "station/reports/other_telegrams.h"
#include "tests/support/utf8.h"

namespace {

using ostrel::ExchangeFolderState;
using ostrel::FolderLook;
using ostrel::FolderStep;
using ostrel::OperatorMessage;
using testing_support::Q;
using Kind = OperatorMessage::Kind;

// Writes the lines under a [VEKL_Svyaz] header into Velk2_N.ini in a fresh temporary directory,
// CRLF-ended and encoded by ToCp1251, and points MainIniPath at that file. QTemporaryDir deletes
// the directory when this function returns, so ReadExchangeFolders has to read the file here; its
// result comes back by value.
ostrel::ExchangeFoldersRead ReadFolders(const QString& section) {
  QTemporaryDir dir;
  QFile f(dir.filePath(QStringLiteral("Velk2_N.ini")));
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(zv::ToCp1251(QStringLiteral("[VEKL_Svyaz]\r\n") + section));
  f.close();
  ostrel::ReportFileInputs files;
  files.MainIniPath = f.fileName();
  return ostrel::ReadExchangeFolders(files);
}

// The key written Outbox is still read for the outgoing folder. A folder already ending in a
// backslash keeps one, and a relative name such as in gets one. With no Zadergka line the wait is
// 3, while Zadergka=0 stays 0 rather than falling back to the default.
TEST(ExchangeFolders, TheThreeFoldersEndWithABackslashAndTheWaitIsThreeSecondsByDefault) {
  auto read = ReadFolders(QStringLiteral("Outbox=x:\\out\r\nSendErrorBox=x:\\err\\\r\nInBox=in\r\n"));
  ASSERT_TRUE(read.Ok);
  EXPECT_EQ(read.OutBoxFolder, QStringLiteral("x:\\out\\"));
  EXPECT_EQ(read.SendErrorBoxFolder, QStringLiteral("x:\\err\\"));
  EXPECT_EQ(read.InBoxFolder, QStringLiteral("in\\"));
  EXPECT_EQ(read.FolderWait, 3);
  read = ReadFolders(QStringLiteral("Outbox=o\r\nSendErrorBox=e\r\nInBox=i\r\nZadergka=0\r\n"));
  EXPECT_EQ(read.FolderWait, 0);
}

TEST(ExchangeFolders, AMissingFolderEndsTheProgramAfterItsMessageBox) {
  const QString CR(QChar(13));
  const auto text = [&CR](const char* key) {
    return Q("                                       Не определен  каталог связи") + CR + CR +
           Q("Укажите параметр ") + QLatin1String(key) + Q("=путь в секции Vekl_Svyaz в файле velk2_n.ini") + CR +
           Q("                    Дальнейшие выполнение программы невозможно!!!");
  };
  // Each case takes away one folder. OutBox has no line at all, SendErrorBox has a line with an
  // empty value, which also counts as missing, and InBox has no line. Each must give Ok false and
  // exactly one MessageBox naming the missing key.
  const std::vector<std::pair<QString, QString>> cases = {
      {QStringLiteral("SendErrorBox=e\r\nInBox=i\r\n"), text("OutBox")},
      {QStringLiteral("Outbox=o\r\nSendErrorBox=\r\nInBox=i\r\n"), text("SendErrorBox")},
      {QStringLiteral("Outbox=o\r\nSendErrorBox=e\r\n"), text("InBox")},
  };
  for (const auto& [section, box] : cases) {
    const auto read = ReadFolders(section);
    EXPECT_FALSE(read.Ok);
    ASSERT_EQ(read.Messages.Items.size(), 1U);
    EXPECT_EQ(read.Messages.Items[0].What, Kind::MessageBox);
    EXPECT_EQ(read.Messages.Items[0].Text, box);
  }
}

// The tests match case exactly, so lowercase metar gets the unnamed text. SPECI METAR yields
// SPECI, and a COR after the kind becomes part of the name.
TEST(ExchangeFolders, NamesTakenFromTheTextTheLaterTestWinning) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"METAR ZQ99 101230Z", "METAR"},
      {"SPECI ZQ99 101241Z", "SPECI"},
      {"METAR COR ZQ99 101230Z", "METAR COR"},
      {"SPECI COR ZQ99", "SPECI COR"},
      {"metar zq99", "без названия"},  // the tests are exact
      {"SPECI METAR", "SPECI"},
  };
  for (const auto& [text, name] : cases) EXPECT_EQ(ostrel::TelegramNameOf(Q(text)), Q(name)) << text;
}

// A folder driven step by step as the orchestration drives it.
struct Folder {
  // Queues a telegram whose journal text is 'journal of ' plus its text, and keeps only the
  // returned State. An empty name does not stay empty: the first watch test hands over ZCZC METAR
  // COR ZQ99 unnamed, and it is announced as METAR COR, found in its text.
  void HandOver(const QString& text, const QString& name = QString()) {
    state = ostrel::QueueFolderTelegram(state, {name, text, QStringLiteral("journal of ") + text}).State;
  }
  FolderStep Write(int osError = 0) { return Take(ostrel::TakeFolderWrite(state, osError)); }
  FolderStep Tick(FolderLook look) { return Take(ostrel::WatchExchangeFolder(state, wait, look)); }
  // Stores each step's State back so that the next call starts from it, just as the orchestration
  // passes state from one call to the next.
  FolderStep Take(FolderStep step) {
    state = step.State;
    return step;
  }
  ExchangeFolderState state;
  int wait = 3;
};

constexpr FolderLook kInOutBox{true, false};
constexpr FolderLook kGone{false, false};
constexpr FolderLook kInErrorBox{false, true};

// Trace with wait 3: tick 1 still finds the file in the outgoing folder and says nothing. Ticks 2,
// 3 and 4 find it gone, and only the third of those reports success, so the file must stay out of
// both folders for three ticks in a row.
TEST(ExchangeFolders, SentOnceTheFileStaysOutOfBothFoldersForTheWait) {
  Folder f;
  f.HandOver(QStringLiteral("ZCZC METAR COR ZQ99"));
  ASSERT_TRUE(ostrel::FolderWritesNext(f.state));
  FolderStep step = f.Write();
  ASSERT_EQ(step.Messages.Items.size(), 1U);
  EXPECT_EQ(step.Messages.Items[0].Text, Q("Отправляется телеграмма \"METAR COR\": journal of ZCZC METAR COR ZQ99"));
  EXPECT_TRUE(f.state.FolderBusy);
  EXPECT_TRUE(f.state.FolderQueue.empty());
  EXPECT_FALSE(ostrel::FolderWritesNext(f.state));
  EXPECT_TRUE(ostrel::FolderWatchRuns(f.state));
  EXPECT_TRUE(f.Tick(kInOutBox).Messages.Items.empty());
  EXPECT_TRUE(f.Tick(kGone).Messages.Items.empty());  // taken at the second tick
  EXPECT_TRUE(f.Tick(kGone).Messages.Items.empty());
  step = f.Tick(kGone);
  EXPECT_EQ(step.Messages.Items,
            (std::vector<OperatorMessage>{
                {Kind::StatusLine, Q("Телеграмма \"METAR COR\" была отправлена. Квитанция получена."), 10, false},
                {Kind::Journal, Q("Телеграмма \"METAR COR\" была отправлена. Квитанция получена.")}}));
  // Success re-enables sending the summary and asks for no deletion, since the file has already
  // left both folders. The watch then stops.
  EXPECT_TRUE(step.EnableSendSvodka);
  EXPECT_FALSE(step.DeleteFromOutBox || step.DeleteFromErrorBox);
  EXPECT_FALSE(ostrel::FolderWatchRuns(f.state));
}

TEST(ExchangeFolders, NotSentFromTheErrorFolderOrAfterTheWaitInTheOutgoingFolder) {
  const auto notSent = std::vector<OperatorMessage>{
      {Kind::StatusLine, Q("Ошибка связи!!! Телеграмма \"STORM\" не отправлена."), 12, false},
      {Kind::Journal, Q("Ошибка связи!!! Телеграмма \"STORM\" не отправлена.")}};
  {
    // Zadergka 5: waited for at ticks 1 to 4, not sent at tick 5.
    Folder f;
    // With wait 5, a file still in the outgoing folder is tolerated for four ticks and fails at
    // the fifth. The failing step asks for its deletion from the outgoing folder and clears
    // FolderBusy. A wait of 0, further down, fails at the very first tick.
    f.wait = 5;
    f.HandOver(QStringLiteral("STORM 1"), QStringLiteral("STORM"));
    f.Write();
    for (int tick = 1; tick <= 4; ++tick) EXPECT_TRUE(f.Tick(kInOutBox).Messages.Items.empty()) << tick;
    const FolderStep step = f.Tick(kInOutBox);
    EXPECT_EQ(step.Messages.Items, notSent);
    EXPECT_TRUE(step.DeleteFromOutBox);
    EXPECT_TRUE(step.EnableSendSvodka);
    EXPECT_FALSE(f.state.FolderBusy);
  }
  {
    // Taken away, then put into the error folder within the wait.
    Folder f;
    f.HandOver(QStringLiteral("STORM 1"), QStringLiteral("STORM"));
    f.Write();
    EXPECT_TRUE(f.Tick(kGone).Messages.Items.empty());
    const FolderStep step = f.Tick(kInErrorBox);
    EXPECT_EQ(step.Messages.Items, notSent);
    EXPECT_TRUE(step.DeleteFromErrorBox);
    EXPECT_FALSE(step.DeleteFromOutBox);
  }
  {
    // A wait of 0 fails a file still there at the first tick.
    Folder f;
    f.wait = 0;
    f.HandOver(QStringLiteral("STORM 1"), QStringLiteral("STORM"));
    f.Write();
    EXPECT_EQ(f.Tick(kInOutBox).Messages.Items, notSent);
  }
}

TEST(ExchangeFolders, TelegramsHandedOverMeanwhileKeepTheirOrderNamesAndJournalTexts) {
  Folder f;
  f.HandOver(QStringLiteral("METAR 1"));
  f.Write();
  f.HandOver(QStringLiteral("SPECI 2"));
  f.HandOver(QStringLiteral("AVIA 3"), QStringLiteral("AVIA"));
  EXPECT_FALSE(ostrel::FolderWritesNext(f.state));  // busy
  ASSERT_EQ(f.state.FolderQueue.size(), 2U);
  f.Tick(kGone);
  f.Tick(kGone);
  f.Tick(kGone);
  ASSERT_TRUE(ostrel::FolderWritesNext(f.state));
  const FolderStep step = f.Write();
  // Queue order is kept: SPECI 2 is written next, named SPECI from its text, and
  // FolderTelegramName follows it. AVIA, named by hand, now waits at the front of the queue.
  EXPECT_EQ(step.Messages.Items[0].Text, Q("Отправляется телеграмма \"SPECI\": journal of SPECI 2"));
  EXPECT_EQ(f.state.FolderTelegramName, QStringLiteral("SPECI"));
  EXPECT_EQ(f.state.FolderQueue.front().Name, QStringLiteral("AVIA"));
}

// The outgoing folder missing (or the disk full): the telegram stays first in
// the queue and is written again; the observer is told once when the
// failing begins and once when it goes out.
TEST(ExchangeFolders, ATelegramThatCannotBeWrittenIsKeptAndToldOnce) {
  Folder f;
  f.HandOver(QStringLiteral("STORM 1"), QStringLiteral("STORM"));
  // ENOENT on the first try gives three messages: the sending line, a journal entry and a Notice.
  // Sending the summary is not re-enabled. The telegram stays the next one to write and the watch
  // keeps running, so the orchestration writes it again.
  FolderStep step = f.Write(ENOENT);
  ASSERT_EQ(step.Messages.Items.size(), 3U);
  EXPECT_EQ(step.Messages.Items[0].Text, Q("Отправляется телеграмма \"STORM\": journal of STORM 1"));
  EXPECT_EQ(step.Messages.Items[1].What, Kind::Journal);
  EXPECT_EQ(step.Messages.Items[2].What, Kind::Notice);
  EXPECT_TRUE(step.Messages.Items[2].Text.startsWith(Q("Телеграмма \"STORM\" не записана в каталог связи: нет папки\r")));
  EXPECT_FALSE(step.EnableSendSvodka);
  EXPECT_TRUE(ostrel::FolderWritesNext(f.state));
  EXPECT_TRUE(ostrel::FolderWatchRuns(f.state));
  // A different errno, ENOSPC, stays silent as well: FolderWriteFailing, not the error code,
  // decides whether the observer is told.
  EXPECT_TRUE(f.Write(ENOSPC).Messages.Items.empty());  // told once
  // The successful retry only reports that the telegram was written to the exchange folder,
  // without repeating the sending line. It leaves the folder busy for the watch and clears
  // FolderWriteFailing.
  step = f.Write();
  EXPECT_EQ(step.Messages.Items,
            (std::vector<OperatorMessage>{{Kind::StatusLine, Q("Телеграмма \"STORM\" записана в каталог связи"), 10, false},
                                          {Kind::Journal, Q("Телеграмма \"STORM\" записана в каталог связи")}}));
  EXPECT_TRUE(f.state.FolderBusy);
  EXPECT_FALSE(f.state.FolderWriteFailing);
}

// ---- The other-telegrams tab ----

TEST(OtherTelegrams, AviaAndStormOpenWithTheDateGroupOtherKindsShowTheirKeptText) {
  // For STORM and avia, in either letter case, any kept text is dropped and the editor opens with
  // the date group for the 10th at 14:05, 1014051 plus a trailing blank. Any other kind gets its
  // kept text trimmed at both ends, with the inner CRLF left intact.
  const QDateTime at(QDate(2026, 12, 10), QTime(14, 5, 30), Qt::UTC);
  EXPECT_EQ(ostrel::SummaryEditorText(QStringLiteral("STORM"), QStringLiteral("typed"), at), QStringLiteral("1014051 "));
  EXPECT_EQ(ostrel::SummaryEditorText(QStringLiteral("avia"), QString(), at), QStringLiteral("1014051 "));
  EXPECT_EQ(ostrel::SummaryEditorText(Q("ОБЗОР"), QStringLiteral("  two\r\nlines  "), at),
            QStringLiteral("two\r\nlines"));
}

TEST(OtherTelegrams, TheEditorsLinesBecomeTelegramLinesInTheKindsTemplate) {
  ostrel::SummaryInputs in;
  in.NowTime = QDateTime(QDate(2026, 12, 10), QTime(14, 5, 30), Qt::UTC);
  in.DispatchMode = 2;
  // {DATE} becomes 101405, the day, hour and minute of NowTime. {TEXT} takes the editor's lines,
  // each ended by the template's own CR CR LF, with the = after the last. {РРР} is replaced as
  // well, here by РРГ. Only the third counter steps, from 195 to 196, and the journal keeps the
  // editor text as typed.
  in.Kind = {QStringLiteral("STORM"), QStringLiteral("ZCZC {РРР}\r\r\n{DATE} ZQDM\r\r\n{TEXT}=\r\r\nNNNN")};
  in.EditorText = QStringLiteral("1014051 WIND 27025G35MPS\r\nVIS 0800");
  in.Counters = {192, 192, 195};
  ostrel::SummaryTelegram t = ostrel::BuildSummaryTelegram(in);
  EXPECT_EQ(t.Telegram, Q("ZCZC РРГ\r\r\n101405 ZQDM\r\r\n1014051 WIND 27025G35MPS\r\r\nVIS 0800=\r\r\nNNNN"));
  EXPECT_EQ(t.Counters, (ostrel::TelegramCounterArray{192, 192, 196}));
  EXPECT_EQ(t.JournalText, in.EditorText);
  EXPECT_TRUE(t.Messages.Items.empty());
  // A group too long for the layout: its notice, nothing to send.
  in.EditorText = QString(60, QLatin1Char('X')) + QStringLiteral(" END");
  t = ostrel::BuildSummaryTelegram(in);
  EXPECT_TRUE(t.Telegram.isEmpty());
  ASSERT_EQ(t.Messages.Items.size(), 1U);
  EXPECT_TRUE(t.Messages.Items[0].Text.endsWith(Q("> в телеграмме STORM\rТелеграмма не отправлена")));
  // Dispatch mode 3 hands telegrams to nobody: a notice instead.
  in.DispatchMode = 3;
  t = ostrel::BuildSummaryTelegram(in);
  EXPECT_TRUE(t.Telegram.isEmpty());
  ASSERT_EQ(t.Messages.Items.size(), 1U);
  EXPECT_EQ(t.Messages.Items[0].Text,
            Q("При способе передачи VidPosilkiSvodki=3 телеграммы не передаются\rТелеграмма не отправлена"));
  // The refused build leaves the counters as they came in, so a telegram that is not sent uses up
  // no number.
  EXPECT_EQ(t.Counters, in.Counters);
}

}  // namespace
