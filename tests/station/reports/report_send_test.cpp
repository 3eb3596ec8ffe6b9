// The send buttons as plain functions: the telegram of each button by
// dispatch mode (template, date group, layout), what a press hands to the
// link, the references, the COR and late boxes, the bands renewed, the looks
// and the status and journal lines; the presses that must stop with a notice.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "common/link/observer_data_frame.h"
#include "common/value_codes.h"
#include "platform/clock.h"
#include "station/reports/report_send.h"
#include "station/reports/telegrams.h"
#include "tests/support/utf8.h"

namespace {

using ostrel::CriteriaBandsCall;
using ostrel::OperatorMessage;
using ostrel::OperatorMessages;
using ostrel::ReportBox;
using ostrel::ReportSend;
using ostrel::SendInputs;
using testing_support::Q;
using Kind = OperatorMessage::Kind;

// One section name per template index, in order. Inputs writes each name into its template, so the
// bracketed name in a telegram shows which template the send chose.
const char* kSections[] = {"Metar_M",      "Metar_D",      "Speci",        "Metar_M_COR",
                           "Metar_D_COR",  "Metar_M_OPOZ", "Metar_D_OPOZ", "Speci_COR"};

// Report texts at aerodrome UUEE, matching AerodromeCode in Inputs: a METAR dated 12:30, a SPECI
// dated 12:41, and the MET REPORT and SPECIAL that go beside them.
const QString kMetar = QStringLiteral("METAR UUEE 101230Z 27005MPS 9999 SCT020 M05/M08 Q1015 NOSIG=");
const QString kSpeci = QStringLiteral("SPECI UUEE 101241Z 27012G18MPS 0800 FG VV002 M05/M06 Q1015=");
const QString kMetReport = QStringLiteral("MET REPORT UUEE 101230Z WIND RWY 24 TDZ 270/5MPS VIS 10KM");
const QString kSpecial = QStringLiteral("SPECIAL UUEE 101241Z WIND RWY 24 TDZ 270/12MPS MAX18 VIS 800M");

// All times fall on day 10, so every date group starts with 10.
QDateTime At(int h, int m, int s = 0) { return zv::WallTime(2026, 12, 10, h, m, s); }

// Every template reads "[section] {DATE} {TEXT} NNNN". An expected telegram is therefore the
// section, the six-digit date group and the box text in that frame, laid out as the send lays it.
SendInputs Inputs(int16_t mode, const QDateTime& now) {
  SendInputs in;
  in.NowTime = now;
  in.DispatchMode = mode;
  for (int i = 0; i < ostrel::kTelegramTemplateCount; ++i) {
    in.TelegramTemplates[static_cast<size_t>(i)] = QStringLiteral("[%1] {DATE} {TEXT} NNNN").arg(QLatin1String(kSections[i]));
  }
  in.ReportArea.txtMetar = kMetar;
  in.ReportArea.txtMetRep = kMetReport;
  in.ReportArea.lbSPLmotiv = QStringLiteral("reason of the special");
  in.ReportArea.LabelPrS = QStringLiteral("reason of the speci");
  in.Direction10m = 254;  // L_Fsr10m "254°"
  // LastMetarRef gets markers that a METAR send copies to SentMetarRef. The link starts with "old
  // metar", so a send that leaves the link alone shows it.
  in.References.LastMetarRef.MeanSpeed = 5;
  in.References.LastMetarRef.Direction = 254;
  in.References.LastMetarRef.Visibility = 800;
  in.Link.LinkMetarText = QStringLiteral("old metar");
  in.Link.LinkAdditionalInfo = QStringLiteral("info");
  in.AerodromeCode = QStringLiteral("UUEE");
  return in;
}

// Expected telegrams go through the same layout, so the tests check which text gets laid out, not
// where its lines break.
QString Laid(const QString& text, const char* kind) {
  OperatorMessages unused;
  return ostrel::WrapTelegramLinesWx(text, QLatin1String(kind), unused);
}

std::vector<Kind> KindsOf(const OperatorMessages& m) {
  // The kinds of all messages, in the order they were written, so a test can demand a single
  // Notice and nothing else.
  std::vector<Kind> kinds;
  for (const OperatorMessage& x : m.Items) kinds.push_back(x.What);
  return kinds;
}
QStringList TextsOf(const OperatorMessages& m, Kind kind) {
  // The texts of one kind, in order; the other kinds are skipped.
  QStringList texts;
  for (const OperatorMessage& x : m.Items) {
    if (x.What == kind) texts << x.Text;
  }
  return texts;
}

// Nothing but messages: the press stopped before anything left.
void ExpectNothingSent(const SendInputs& in, const ReportSend& out) {
  // A stopped press leaves the area, link, references and counters equal to the input. It builds
  // no telegram, SYNOP text, band renewal, lock or time label. Each caller checks the messages
  // itself.
  EXPECT_EQ(out.ReportArea, in.ReportArea);
  EXPECT_EQ(out.Link, in.Link);
  EXPECT_FALSE(out.MetReportSentFlag);
  EXPECT_EQ(out.References, in.References);
  EXPECT_FALSE(out.SynopTelegramText);
  EXPECT_FALSE(out.Telegram);
  EXPECT_EQ(out.Counters, in.Counters);
  EXPECT_FALSE(out.DisableSendSvodka);
  EXPECT_TRUE(out.Bands.empty());
  EXPECT_FALSE(out.Window.Boxes.MetarLocked);
  EXPECT_FALSE(out.Window.Boxes.MetReportLocked);
  EXPECT_FALSE(out.Window.SendMetReportEnabled);
  EXPECT_FALSE(out.Window.SynopLocked);
  EXPECT_FALSE(out.Window.LTimeSYNOP);
}

// ---- The telegram of each button ----

TEST(SendTelegram, TemplateDateGroupAndLayoutByButtonModeAndTime) {
  enum Button { Metar, CorMetar, CorSpeci, Late };
  struct Case {
    const char* name;
    Button button;
    QString box;
    int16_t mode;
    QDateTime now;
    QString telegram;
  };
  const QString corMetar = QStringLiteral("METAR COR UUEE 101230Z 27005MPS 9999 SCT020 M05/M08 Q1015=");
  const QString corSpeci = QStringLiteral("SPECI COR UUEE 101241Z 27012G18MPS 0800 FG=");
  // A METAR or SPECI without a date group of its own (the observer took it
  // out) goes under the term time or the time of the press.
  const QString undated = QStringLiteral("METAR UUEE 27005MPS 9999 SCT020 M05/M08 Q1015 NOSIG=");
  const QString metar1300 = QStringLiteral("METAR ZQDM 101300Z 25008MPS 9999 SKC M01/M03 Q1022=");
  const QString metar1200 = QStringLiteral("METAR ZQDM 101200Z 25008MPS 9999 SKC M01/M03 Q1022=");
  const QString undatedSpeci = QStringLiteral("SPECI UUEE 27012G18MPS 0800 FG=");
  // The date group is the report's own when it holds one; the 13:00 METAR sent at 13:27:30 stays
  // 101300. Otherwise TermTime's 190-s rule picks it: 12:26:49 gives 101200 and 12:26:50 gives
  // 101230. An undated SPECI takes the minute of the press. A :30 group selects Metar_D, a :00
  // group Metar_M, and any SPECI selects Speci.
  const std::vector<Case> cases = {
      {"term 12:30 from 12:27", Metar, kMetar, 2, At(12, 27), Laid("[Metar_D] 101230 " + kMetar + " NNNN", "METAR")},
      {"the 13:00 METAR sent again at 13:27:30: its own time", Metar, metar1300, 2, At(13, 27, 30),
       Laid("[Metar_M] 101300 " + metar1300 + " NNNN", "METAR")},
      {"the 12:00 METAR pressed early at 12:28:59: its own time", Metar, metar1200, 3, At(12, 28, 59),
       Laid("[Metar_M] 101200 " + metar1200 + " NNNN", "METAR")},
      {"no date group: term 12:30 from 12:27", Metar, undated, 2, At(12, 27),
       Laid("[Metar_D] 101230 " + undated + " NNNN", "METAR")},
      {"no date group: term 12:00 at 12:26", Metar, undated, 2, At(12, 26),
       Laid("[Metar_M] 101200 " + undated + " NNNN", "METAR")},
      {"190-s edge, before", Metar, undated, 3, At(12, 26, 49), Laid("[Metar_M] 101200 " + undated + " NNNN", "METAR")},
      {"190-s edge, on it", Metar, undated, 4, At(12, 26, 50), Laid("[Metar_D] 101230 " + undated + " NNNN", "METAR")},
      {"next hour", Metar, undated, 2, At(12, 58), Laid("[Metar_M] 101300 " + undated + " NNNN", "METAR")},
      {"mode 1: the box alone", Metar, kMetar, 1, At(12, 31), Laid(kMetar, "METAR")},
      {"SPECI: its own minute", Metar, kSpeci, 4, At(12, 44), Laid("[Speci] 101241 " + kSpeci + " NNNN", "SPECI")},
      {"SPECI without date group: now", Metar, undatedSpeci, 4, At(12, 43),
       Laid("[Speci] 101243 " + undatedSpeci + " NNNN", "SPECI")},
      {"METAR and SPECI: the SPECI", Metar, "METAR SPECI UUEE 101241Z 0800 FG=", 2, At(12, 41),
       Laid("[Speci] 101241 METAR SPECI UUEE 101241Z 0800 FG= NNNN", "SPECI")},
      {"lower case", Metar, QStringLiteral("metar uuee 101230Z 27005MPS="), 2, At(12, 31),
       Laid("[Metar_D] 101230 metar uuee 101230Z 27005MPS= NNNN", "METAR")},
      {"METAR COR: not laid out, its own header", CorMetar, corMetar, 2, At(12, 58),
       "[Metar_D_COR] 101230 " + corMetar + " NNNN"},
      {"METAR COR mode 1", CorMetar, corMetar, 1, At(12, 58), Laid(corMetar, "METAR")},
      {"SPECI COR: laid out, its own header", CorSpeci, corSpeci, 4, At(12, 50),
       Laid("[Speci_COR] 101241 " + corSpeci + " NNNN", "SPECI")},
      {"late METAR of 12:30 at 12:57", Late, kMetar, 2, At(12, 57), "[Metar_D_OPOZ] 101230 " + kMetar + " NNNN"},
      {"late METAR of 12:00 at 12:10", Late, "METAR UUEE 101200Z 27005MPS=", 3, At(12, 10),
       "[Metar_M_OPOZ] 101200 METAR UUEE 101200Z 27005MPS= NNNN"},
      {"late METAR mode 1", Late, kMetar, 1, At(12, 57), Laid(kMetar, "METAR")},
  };
  // Mode 1 sends the laid-out box with no template. Outside mode 1 the METAR COR and late
  // telegrams are not laid out, while a SPECI COR is. A text holding both keywords counts as a
  // SPECI.
  for (const Case& c : cases) {
    SendInputs in = Inputs(c.mode, c.now);
    ReportSend out;
    switch (c.button) {
      // Each button reads its own box: METAR and SPECI from txtMetar, the two corrections from
      // theirs, and the late send from TxtOpoz.
      case Metar: in.ReportArea.txtMetar = c.box; out = ostrel::SendMetar(in); break;
      case CorMetar: in.ReportArea.txtCorMetar = c.box; out = ostrel::SendCorMetar(in); break;
      case CorSpeci: in.ReportArea.TxtCorSpeci = c.box; out = ostrel::SendCorSpeci(in); break;
      case Late: in.ReportArea.TxtOpoz = c.box; out = ostrel::SendLateMetar(in); break;
    }
    // The ASSERT ends the case before Telegram is dereferenced.
    ASSERT_TRUE(out.Telegram) << c.name;
    EXPECT_EQ(out.Telegram->Text, c.telegram) << c.name;
    // JournalText is the box as typed, without template or layout.
    EXPECT_EQ(out.Telegram->JournalText, c.box) << c.name;
    // DisableSendSvodka is set in mode 2 only, whichever button is pressed.
    EXPECT_EQ(out.DisableSendSvodka, c.mode == 2) << c.name;
  }
}

TEST(SendTelegram, TheBoxLineEndsAreBlanksAndTheCountersMoveOnlyForATelegramBuilt) {
  SendInputs in = Inputs(2, At(12, 31));
  // The template's {ЦЦЦ} field is filled in, and Counters[0] moves from 192 to 193.
  in.TelegramTemplates[ostrel::kMetarD] = Q("{ЦЦЦ} {DATE} {TEXT}");
  in.Counters = {192, 192, 192};
  // In the telegram only, a line end in the box becomes a blank and the trailing blanks are
  // dropped.
  in.ReportArea.txtMetar = QStringLiteral("METAR UUEE 101230Z\n27005MPS 9999  ");
  const ReportSend out = ostrel::SendMetar(in);
  ASSERT_TRUE(out.Telegram);
  EXPECT_EQ(out.Telegram->Text, Laid(Q("ЦЦА 101230 METAR UUEE 101230Z 27005MPS 9999"), "METAR"));
  EXPECT_EQ(out.Counters[0], 193);
  // The box text itself goes to the link as the observer left it.
  EXPECT_EQ(out.Link.LinkMetarText, in.ReportArea.txtMetar);

  // Sixty X's make a group the layout refuses. No telegram is built, so no counter moves.
  in.ReportArea.txtMetar = "METAR " + QString(60, u'X');  // a group the layout refuses
  const ReportSend refused = ostrel::SendMetar(in);
  EXPECT_EQ(refused.Counters, in.Counters);
}

TEST(SendTelegram, ReportHeaderDateGroup) {
  // The first standalone six-digit group ending in Z is returned without its Z. A group of another
  // length, day 0, hour 24, minute 60, a group joined to other text such as R24/, or an empty text
  // gives nullopt.
  const std::vector<std::pair<QString, std::optional<QString>>> cases = {
      {QStringLiteral("METAR UUEE 101230Z 27005MPS"), QStringLiteral("101230")},
      {QStringLiteral("METAR COR UUEE 311855Z"), QStringLiteral("311855")},
      {QStringLiteral("METAR UUEE 101230Z 111300Z"), QStringLiteral("101230")},  // the first
      {QStringLiteral("METAR UUEE 27005MPS"), std::nullopt},
      {QStringLiteral("METAR UUEE 1012300Z"), std::nullopt},  // seven digits
      {QStringLiteral("METAR UUEE 101260Z"), std::nullopt},   // minute 60
      {QStringLiteral("METAR UUEE 102430Z"), std::nullopt},   // hour 24
      {QStringLiteral("METAR UUEE 001230Z"), std::nullopt},   // day 0
      {QStringLiteral("R24/101230Z"), std::nullopt},
      {QString(), std::nullopt},
  };
  for (const auto& [text, group] : cases) EXPECT_EQ(ostrel::ReportHeaderDateGroup(text), group) << text.toStdString();
}

// ---- The METAR send ----

TEST(SendMetar, TheMetarLeavesWithTheMetReportAlongToTheLink) {
  // Every mode gives the same outcome; only the journal lines differ, as checked at the end.
  for (const int16_t mode : {1, 2, 3, 4}) {
    SCOPED_TRACE(mode);
    const SendInputs in = Inputs(mode, At(12, 31, 20));
    const ReportSend out = ostrel::SendMetar(in);
    ASSERT_TRUE(out.Telegram);
    EXPECT_EQ(out.Link.LinkMetarText, kMetar);
    EXPECT_EQ(out.Link.LinkMetReportText, kMetReport);
    // A routine MET REPORT goes without the reason a proposal left on the label.
    EXPECT_EQ(out.Link.LinkSpecialReason, QString());
    EXPECT_EQ(out.ReportArea.lbSPLmotiv, QString());
    EXPECT_EQ(out.Link.LinkAdditionalInfo, QStringLiteral("info"));
    EXPECT_TRUE(out.MetReportSentFlag);
    EXPECT_EQ(out.References.SentMetarRef, in.References.LastMetarRef);
    EXPECT_EQ(out.References.SentMetarWindDir, 254);
    // The COR box gets the METAR with COR inserted after the keyword, and the late box gets the
    // METAR as it is.
    EXPECT_EQ(out.ReportArea.txtCorMetar, QStringLiteral("METAR COR UUEE 101230Z 27005MPS 9999 SCT020 M05/M08 Q1015 NOSIG="));
    EXPECT_EQ(out.ReportArea.TxtOpoz, kMetar);
    EXPECT_EQ(out.ReportArea.TxtCorSpeci, QString());
    EXPECT_EQ(out.ReportArea.LabelPrS, QString());
    EXPECT_EQ(out.ReportArea.lbSPLmotiv, QString());
    // The bands are renewed once for the METAR and twice for the MET REPORT, in this order.
    EXPECT_EQ(out.Bands, (std::vector{CriteriaBandsCall::Metar, CriteriaBandsCall::MetReport, CriteriaBandsCall::MetReport}));
    EXPECT_EQ(out.Window.Boxes.MetarLocked, true);
    EXPECT_EQ(out.Window.Boxes.MetarBack, ostrel::ClosedWindowColour());
    EXPECT_EQ(out.Window.Boxes.MetReportLocked, true);
    EXPECT_EQ(out.Window.Boxes.MetReportBack, ostrel::SentMetReportColour());
    EXPECT_EQ(out.Window.SendMetReportEnabled, false);
    EXPECT_EQ(out.Window.Focus, ReportBox::txtMetar);
    // Both status lines give the press time in hours and minutes: 12:31 from 12:31:20.
    EXPECT_EQ(TextsOf(out.Messages, Kind::StatusLine),
              (QStringList{Q("Сообщение METAR передано в 12:31"), Q("Сообщение METREP передано в 12:31")}));
    for (const OperatorMessage& m : out.Messages.Items) {
      if (m.What != Kind::StatusLine) continue;
      // Every sent-status line uses colour 10, not the proposal prompt's 14, and never beeps.
      EXPECT_EQ(m.Colour, 10);
      EXPECT_FALSE(m.Beep);
    }
    // The METAR's journal line in mode 1 only (the exchange folders and the
    // transmitter write theirs); the MET REPORT's in every mode.
    QStringList journal;
    if (mode == 1) journal << Q("Отправлен ") + kMetar;
    journal << Q("Отправлен ") + kMetReport;
    EXPECT_EQ(TextsOf(out.Messages, Kind::Journal), journal);
  }
}

TEST(SendMetar, ASpeciWithASpecialAndTheWindDirectionRounded) {
  SendInputs in = Inputs(1, At(12, 41, 5));
  in.ReportArea.txtMetar = kSpeci;
  in.ReportArea.txtMetRep = kSpecial;
  in.Direction10m = 254.5;  // halves to the even neighbour
  const ReportSend out = ostrel::SendMetar(in);
  ASSERT_TRUE(out.Telegram);
  EXPECT_EQ(out.References.SentMetarWindDir, 254);
  // A SPECI in the box fills the SPECI COR box, with COR after the keyword. The METAR COR box and
  // the late box stay as Inputs left them: empty.
  EXPECT_EQ(out.ReportArea.TxtCorSpeci, QStringLiteral("SPECI COR UUEE 101241Z 27012G18MPS 0800 FG VV002 M05/M06 Q1015="));
  EXPECT_EQ(out.ReportArea.txtCorMetar, QString());  // no METAR in the box: the boxes as they were
  EXPECT_EQ(out.ReportArea.TxtOpoz, QString());
  // SPECI and SPECIAL lines use their own wording, and their journal lines carry the "* !!! * "
  // mark. Mode 1 writes both journal lines.
  EXPECT_EQ(TextsOf(out.Messages, Kind::StatusLine),
            (QStringList{Q("Сообщение SPECI отправлено в 12:41"), Q("Сообщение SPECIAL отправлено в 12:41")}));
  EXPECT_EQ(TextsOf(out.Messages, Kind::Journal),
            (QStringList{Q("* !!! * Отправлено ") + kSpeci, Q("* !!! * Отправлено ") + kSpecial}));
  // No direction is a reference unless L_Fsr10m shows one and the report
  // states one: -99 (none), never 0 (north).
  in.Direction10m = std::nullopt;
  EXPECT_EQ(ostrel::SendMetar(in).References.SentMetarWindDir, -99);
  in.Direction10m = 254;
  in.References.LastMetarRef.Direction = -1000;  // the METAR said "/////MPS"
  EXPECT_EQ(ostrel::SendMetar(in).References.SentMetarWindDir, -99);
}

// A METAR whose telegram would be empty never leaves: no link text, no
// reference, no lock, the telegram armed before stays.
TEST(SendMetar, AnEmptyTelegramStopsTheSendWithANotice) {
  struct Case {
    const char* name;
    QString box;
    QString metarDTemplate;
    int16_t mode;
    const char* notice;  // its first line
  };
  // Each case stops with one Notice whose first line names the cause and whose end says the
  // telegram was not sent. A long group is refused both in mode 1 and through the template, and a
  // template without {TEXT} is named by its section.
  const std::vector<Case> cases = {
      {"no keyword", QStringLiteral("UUEE 101230Z 27005MPS"), {}, 2, "В окне METAR нет сообщения METAR или SPECI"},
      {"empty box", QString(), {}, 1, "В окне METAR нет сообщения METAR или SPECI"},
      {"a group too long", "METAR " + QString(60, u'X'), {}, 1, "Очень длинная группа <"},
      {"a group too long in the template", "METAR " + QString(60, u'X'), {}, 2, "Очень длинная группа <"},
      {"no {TEXT}", kMetar, QStringLiteral("[Metar_D] {DATE}"), 2, "В шаблоне Metar_D файла Vekl_Tel.ini нет {TEXT}"},
  };
  for (const Case& c : cases) {
    SendInputs in = Inputs(c.mode, At(12, 31));
    in.ReportArea.txtMetar = c.box;
    // {} leaves metarDTemplate null, which keeps the Inputs template; only the last case replaces
    // Metar_D.
    if (!c.metarDTemplate.isNull()) in.TelegramTemplates[ostrel::kMetarD] = c.metarDTemplate;
    const ReportSend out = ostrel::SendMetar(in);
    SCOPED_TRACE(c.name);
    ExpectNothingSent(in, out);
    ASSERT_EQ(KindsOf(out.Messages), std::vector<Kind>{Kind::Notice});
    EXPECT_TRUE(out.Messages.Items[0].Text.startsWith(Q(c.notice))) << out.Messages.Items[0].Text.toStdString();
    EXPECT_TRUE(out.Messages.Items[0].Text.endsWith(Q("Телеграмма не отправлена")));
  }
}

// ---- The MET REPORT send ----

TEST(SendMetReport, TheMetReportOrSpecialGoesToTheLinkAlone) {
  SendInputs in = Inputs(2, At(12, 41, 30));
  in.ReportArea.txtMetRep = kSpecial;
  // A MET REPORT press builds no telegram and leaves the summary send enabled. The link gets the
  // box text and the SPECIAL's reason, while the METAR link text and the references stay.
  const ReportSend out = ostrel::SendMetReport(in);
  EXPECT_FALSE(out.Telegram);
  EXPECT_FALSE(out.DisableSendSvodka);
  EXPECT_TRUE(out.MetReportSentFlag);
  EXPECT_EQ(out.Link.LinkMetReportText, kSpecial);
  EXPECT_EQ(out.Link.LinkSpecialReason, QStringLiteral("reason of the special"));
  EXPECT_EQ(out.Link.LinkMetarText, QStringLiteral("old metar"));
  // Only lbSPLmotiv is cleared; LabelPrS waits for a METAR or SPECI send.
  EXPECT_EQ(out.ReportArea.lbSPLmotiv, QString());
  EXPECT_EQ(out.ReportArea.LabelPrS, QStringLiteral("reason of the speci"));
  EXPECT_EQ(out.References, in.References);
  // Only the MET REPORT band is renewed, and only the MET REPORT box is locked.
  EXPECT_EQ(out.Bands, std::vector{CriteriaBandsCall::MetReport});
  EXPECT_EQ(out.Window.Boxes.MetReportLocked, true);
  EXPECT_EQ(out.Window.Boxes.MetReportBack, ostrel::SentMetReportColour());
  EXPECT_FALSE(out.Window.Boxes.MetarLocked);
  EXPECT_EQ(out.Window.SendMetReportEnabled, false);
  EXPECT_EQ(TextsOf(out.Messages, Kind::StatusLine), QStringList{Q("Сообщение SPECIAL отправлено в 12:41")});
  EXPECT_EQ(TextsOf(out.Messages, Kind::Journal), QStringList{Q("* !!! * Отправлено ") + kSpecial});
}

// A proposal's reason stays on its label until a send; a routine MET REPORT
// composed after a SPECIAL that was never sent must not carry it to the tower.
TEST(SendMetReport, TheReasonGoesToTheLinkOnlyWithASpecial) {
  SendInputs in = Inputs(2, At(12, 41, 30));
  in.ReportArea.txtMetRep = kMetReport;
  // A routine MET REPORT goes out without the reason still on lbSPLmotiv, and its send clears the
  // label.
  ReportSend out = ostrel::SendMetReport(in);
  EXPECT_EQ(out.Link.LinkMetReportText, kMetReport);
  EXPECT_EQ(out.Link.LinkSpecialReason, QString());
  EXPECT_EQ(out.ReportArea.lbSPLmotiv, QString());

  in.ReportArea.txtMetar = QStringLiteral("SPECI ZQDM 101241Z 0700 FG=");
  in.ReportArea.txtMetRep = kSpecial;
  // A METAR press with a SPECI and a SPECIAL beside it carries the SPECIAL's reason to the link.
  out = ostrel::SendMetar(in);
  ASSERT_TRUE(out.Telegram);
  EXPECT_EQ(out.Link.LinkSpecialReason, QStringLiteral("reason of the special"));
}

// The SPECIAL sent alone first, then the SPECI with the same SPECIAL beside
// it: the SPECIAL keeps on the link the reasons it left with, though its
// label was emptied by its own send. A new SPECIAL brings its own.
TEST(SendMetReport, TheSpecialSentAgainWithTheSpeciKeepsItsReasons) {
  SendInputs in = Inputs(2, At(12, 41, 30));
  in.ReportArea.txtMetRep = kSpecial;
  const ReportSend alone = ostrel::SendMetReport(in);
  ASSERT_EQ(alone.Link.LinkSpecialReason, QStringLiteral("reason of the special"));

  // The first send's area and link become the inputs, so lbSPLmotiv is empty while the link holds
  // the SPECIAL and its reason.
  in.ReportArea = alone.ReportArea;
  in.Link = alone.Link;
  in.ReportArea.txtMetar = QStringLiteral("SPECI UUEE 101241Z 0700 FG=");
  ReportSend withSpeci = ostrel::SendMetar(in);
  ASSERT_TRUE(withSpeci.Telegram);
  EXPECT_EQ(withSpeci.Link.LinkMetReportText, kSpecial);
  // The reason stays because the SPECIAL text matches the one already on the link.
  EXPECT_EQ(withSpeci.Link.LinkSpecialReason, QStringLiteral("reason of the special"));

  // A changed SPECIAL text takes its reason from the now empty label, so the reason on the link
  // goes empty.
  in.ReportArea.txtMetRep = kSpecial + QStringLiteral(" FG");
  withSpeci = ostrel::SendMetar(in);
  EXPECT_EQ(withSpeci.Link.LinkSpecialReason, QString());
}

// ---- The COR and late sends ----

TEST(SendCorAndLate, WhatEachLeaves) {
  SendInputs in = Inputs(1, At(12, 58));
  in.ReportArea.txtCorMetar = QStringLiteral("METAR COR UUEE 101230Z 27006MPS=");
  in.ReportArea.TxtCorSpeci = QStringLiteral("SPECI COR UUEE 101241Z 0800 FG=");
  in.ReportArea.TxtOpoz = kMetar;

  // A METAR COR replaces only the link's METAR text. The MET REPORT text, references and bands
  // stay, and the MET REPORT send button stays disabled.
  const ReportSend cor = ostrel::SendCorMetar(in);
  ASSERT_TRUE(cor.Telegram);
  EXPECT_EQ(cor.Link.LinkMetarText, in.ReportArea.txtCorMetar);
  EXPECT_EQ(cor.Link.LinkMetReportText, in.Link.LinkMetReportText);
  EXPECT_EQ(cor.References, in.References);
  EXPECT_TRUE(cor.Bands.empty());
  EXPECT_EQ(cor.Window.SendMetReportEnabled, false);
  EXPECT_EQ(cor.Window.Focus, ReportBox::txtCorMetar);
  EXPECT_EQ(TextsOf(cor.Messages, Kind::StatusLine), QStringList{Q("Сообщение METAR COR передано в 12:58")});
  EXPECT_EQ(TextsOf(cor.Messages, Kind::Journal), QStringList{Q("Отправлен ") + in.ReportArea.txtCorMetar});

  const ReportSend corSpeci = ostrel::SendCorSpeci(in);
  ASSERT_TRUE(corSpeci.Telegram);
  EXPECT_EQ(corSpeci.Link.LinkMetarText, in.ReportArea.TxtCorSpeci);
  EXPECT_EQ(corSpeci.Window.Focus, ReportBox::TxtCorSpeci);
  EXPECT_EQ(TextsOf(corSpeci.Messages, Kind::StatusLine), QStringList{Q("Сообщение SPECI COR отправлено в 12:58")});
  EXPECT_EQ(TextsOf(corSpeci.Messages, Kind::Journal), QStringList{Q("* !!! * Отправлено ") + in.ReportArea.TxtCorSpeci});

  // The late send hands the late box to the link and also fills the COR box from it, with COR
  // after the keyword.
  const ReportSend late = ostrel::SendLateMetar(in);
  ASSERT_TRUE(late.Telegram);
  EXPECT_EQ(late.Link.LinkMetarText, kMetar);
  EXPECT_EQ(late.ReportArea.txtCorMetar, QStringLiteral("METAR COR UUEE 101230Z 27005MPS 9999 SCT020 M05/M08 Q1015 NOSIG="));
  EXPECT_EQ(late.Window.Focus, ReportBox::TxtOpoz);
  EXPECT_EQ(TextsOf(late.Messages, Kind::StatusLine), QStringList{Q("Сообщение METAR ОПОЗДАВШИЙ передано в 12:58")});
  EXPECT_EQ(TextsOf(late.Messages, Kind::Journal), QStringList{Q("Отправлен ") + kMetar});

  // No journal line of their own outside mode 1.
  in.DispatchMode = 4;
  // Outside mode 1 each of these sends still builds its telegram but writes no journal line.
  for (const ReportSend& s : {ostrel::SendCorMetar(in), ostrel::SendCorSpeci(in), ostrel::SendLateMetar(in)}) {
    EXPECT_TRUE(s.Telegram);
    EXPECT_TRUE(TextsOf(s.Messages, Kind::Journal).isEmpty());
  }
}

TEST(SendCorAndLate, ABoxWithoutItsReportStopsTheSend) {
  using ostrel::MainWindowReportArea;
  struct Case {
    const char* name;
    ReportSend (*send)(const SendInputs&);
    // A member pointer picks which box of the area a case fills, so one loop serves every button.
    QString MainWindowReportArea::*box;
    QString text;
    const char* notice;
  };
  const std::vector<Case> cases = {
      {"empty METAR COR", ostrel::SendCorMetar, &MainWindowReportArea::txtCorMetar, QString(),
       "В окне METAR COR нет сообщения METAR"},
      {"SPECI in the METAR COR", ostrel::SendCorMetar, &MainWindowReportArea::txtCorMetar, QStringLiteral("SPECI COR X"),
       "В окне METAR COR нет сообщения METAR"},
      {"empty SPECI COR", ostrel::SendCorSpeci, &MainWindowReportArea::TxtCorSpeci, QString(),
       "В окне SPECI COR нет сообщения SPECI"},
      {"late box with a SPECI only", ostrel::SendLateMetar, &MainWindowReportArea::TxtOpoz, kSpeci,
       "В окне опоздавшего METAR нет сообщения METAR"},
      {"late group too long", ostrel::SendLateMetar, &MainWindowReportArea::TxtOpoz, "METAR " + QString(60, u'X'),
       "Очень длинная группа <"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SendInputs in = Inputs(1, At(12, 58));
    // Only the chosen box changes, and the others keep what Inputs set, so the stop comes from
    // this box alone.
    in.ReportArea.*c.box = c.text;
    const ReportSend out = c.send(in);
    ExpectNothingSent(in, out);
    // A stopped press moves the focus nowhere.
    EXPECT_EQ(out.Window.Focus, ReportBox::None);
    ASSERT_EQ(KindsOf(out.Messages), std::vector<Kind>{Kind::Notice});
    EXPECT_TRUE(out.Messages.Items[0].Text.startsWith(Q(c.notice))) << out.Messages.Items[0].Text.toStdString();
  }
}

// A report lengthened by hand past what a frame carries does not leave (the
// frame writer never cuts the METAR, and the listeners would refuse every
// frame that carried it); one at that length leaves.
TEST(SendMetarAndCor, AReportLongerThanAFrameCarriesDoesNotLeave) {
  using ostrel::MainWindowReportArea;
  struct Case {
    const char* name;
    ReportSend (*send)(const SendInputs&);
    QString MainWindowReportArea::*box;
    const char* start;
  };
  const std::vector<Case> cases = {
      {"METAR", ostrel::SendMetar, &MainWindowReportArea::txtMetar, "METAR UUEE 101230Z"},
      {"SPECI", ostrel::SendMetar, &MainWindowReportArea::txtMetar, "SPECI UUEE 101241Z"},
      {"METAR COR", ostrel::SendCorMetar, &MainWindowReportArea::txtCorMetar, "METAR COR UUEE 101230Z"},
      {"SPECI COR", ostrel::SendCorSpeci, &MainWindowReportArea::TxtCorSpeci, "SPECI COR UUEE 101241Z"},
      {"late METAR", ostrel::SendLateMetar, &MainWindowReportArea::TxtOpoz, "METAR UUEE 101230Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The text is grown by " 9999" groups and cut to exactly kMetarTextLimit characters. One
    // character more is refused, and the text at the limit reaches the link.
    QString text = QString::fromLatin1(c.start);
    while (text.size() < zv::kMetarTextLimit) text += QStringLiteral(" 9999");
    text.truncate(zv::kMetarTextLimit);

    SendInputs in = Inputs(2, At(12, 58));
    in.ReportArea.*c.box = text + u'1';
    const ReportSend refused = c.send(in);
    ExpectNothingSent(in, refused);
    ASSERT_EQ(KindsOf(refused.Messages), std::vector<Kind>{Kind::Notice});
    // The notice names only the first word, so a METAR COR reads as METAR. It also gives the limit
    // and the refused length, one above the limit.
    const QString keyword = QString::fromLatin1(c.start).section(u' ', 0, 0);
    EXPECT_TRUE(refused.Messages.Items[0].Text.startsWith(
        QStringLiteral("Сообщение %1 длиннее %2 знаков (%3).").arg(keyword).arg(zv::kMetarTextLimit).arg(text.size() + 1)))
        << refused.Messages.Items[0].Text.toStdString();

    in.ReportArea.*c.box = text;
    // At exactly the limit the press goes through in mode 2, and the text reaches the link whole.
    EXPECT_EQ(c.send(in).Link.LinkMetarText, text);
  }
}

// A correction leaves only as a report: "METAR COR" or "SPECI COR", the
// aerodrome and a DDHHMMZ group open it (once any text holding the keyword
// went out, and the status line said so).
TEST(SendCorAndLate, ACorrectionLeavesOnlyWithItsHeader) {
  struct Case {
    bool speci;
    const char* text;
    bool sent;
  };
  // Leading blanks, small letters and a line end between groups are accepted. The aerodrome must
  // be AerodromeCode, and the date group must be six valid digits with Z: day 32, minute 60 and a
  // short group fail. The text must open with the keyword followed by COR.
  const std::vector<Case> cases = {
      {false, "METAR COR UUEE 101230Z 27006MPS=", true},
      {false, "  metar cor uuee 101230Z 27006MPS=", true},
      {false, "METAR COR\r\nUUEE 101230Z=", true},
      {true, "SPECI COR UUEE 101241Z 0800 FG=", true},
      {false, "METAR COR HELLO WORLD", false},
      {false, "METAR COR 27005MPS 9999=", false},
      {false, "METAR COR UUWW 101230Z 27006MPS=", false},
      {false, "METAR COR UUEE 101260Z 27006MPS=", false},
      {false, "METAR COR UUEE 321230Z 27006MPS=", false},
      {false, "METAR COR UUEE 1012Z 27006MPS=", false},
      {false, "METAR UUEE 101230Z 27006MPS=", false},
      {false, "NIL METAR COR UUEE 101230Z=", false},
      {true, "SPECI COR HELLO WORLD", false},
      {true, "SPECI COR UUEE 101241 0800 FG=", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Both the bare box (mode 1) and the template path (mode 2) check the header.
    for (const int16_t mode : {1, 2}) {
      SendInputs in = Inputs(mode, At(12, 58));
      (c.speci ? in.ReportArea.TxtCorSpeci : in.ReportArea.txtCorMetar) = QString::fromUtf8(c.text);
      const ReportSend out = c.speci ? ostrel::SendCorSpeci(in) : ostrel::SendCorMetar(in);
      EXPECT_EQ(out.Telegram.has_value(), c.sent) << mode;
      if (c.sent) continue;
      ExpectNothingSent(in, out);
      const QString kind = c.speci ? QStringLiteral("SPECI") : QStringLiteral("METAR");
      // The notice names the box's kind twice, its lines are split by \r, and no status line goes
      // out.
      EXPECT_EQ(TextsOf(out.Messages, Kind::Notice),
                QStringList{Q("Сообщение %1 COR должно начинаться с %1 COR, индекса аэродрома UUEE и группы даты и "
                              "времени ДДЧЧММZ\rТелеграмма не отправлена")
                                .arg(kind)});
      EXPECT_TRUE(TextsOf(out.Messages, Kind::StatusLine).isEmpty());
    }
  }
}

// ---- SKC over a measured cloud base ----

// A report saying SKC while a cloud-base meter in use measures a base waits
// for the observer's yes, whichever button sends it: the METAR send for the
// METAR or SPECI and for the MET REPORT or SPECIAL it hands to the link
// along, the MET REPORT send for the MET REPORT or SPECIAL. The question
// names the lowest base measured.
TEST(SendSkyClear, AskedWhileAMeterInUseMeasuresABase) {
  const QString skc = QStringLiteral("METAR UUEE 101200Z 27005MPS 9999 SKC M05/M08 Q1015 NOSIG=");
  const QString speciSkc = QStringLiteral("SPECI UUEE 101241Z 27005MPS 9999 SKC M05/M08 Q1015=");
  const QString sct = QStringLiteral("METAR UUEE 101200Z 27005MPS 9999 SCT020 M05/M08 Q1015 NOSIG=");
  const QString trendSkc = QStringLiteral("METAR UUEE 101200Z 27005MPS 9999 SCT020 M05/M08 Q1015 BECMG SKC=");
  const QString metRepSkc =
      QStringLiteral("MET REPORT UUEE 101200Z WIND RWY 24 TDZ 270/5MPS END 260/4MPS VIS 10KM CLD SKC TMS05 DPMS08");
  const QString specialSkc = QStringLiteral("SPECIAL UUEE 101241Z WIND RWY 24 TDZ 270/5MPS VIS 10KM CLD SKC TMS05");
  const QString metRepSct = QStringLiteral("MET REPORT UUEE 101200Z WIND RWY 24 TDZ 270/5MPS VIS 10KM CLD SCT 600M");
  // NoData marks a meter that has measured no base.
  constexpr int16_t kNone = zv::NoData;
  enum Button { MetarSend, MetReportSend };
  struct Case {
    const char* name;
    Button button;
    QString metar, metReport;
    // One measured base per meter; the question names the lower of the two.
    std::array<int16_t, 2> measured;
    QStringList confirmed;
    const char* asked;  // the height named; nullptr: sent without a question
  };
  // A question comes when a carried text says SKC outside its TREND, or CLD SKC in a MET REPORT or
  // SPECIAL, while a meter measures a base. NoData, CloudAbove7500 and 0 count as no base, and
  // CloudBelowMin is named as below MinCloudBase. A yes holds only for the exact texts now
  // carried, and a MET REPORT press ignores the METAR box.
  const std::vector<Case> cases = {
      {"SKC over 800 m", MetarSend, skc, metRepSct, {800, kNone}, {}, "800 м"},
      {"SPECI SKC over 650 m at the other end", MetarSend, speciSkc, metRepSct, {kNone, 650}, {}, "650 м"},
      {"the lower of two", MetarSend, skc, metRepSct, {900, 600}, {}, "600 м"},
      {"below the minimum", MetarSend, skc, metRepSct, {zv::CloudBelowMin, 600}, {}, "ниже 30 м"},
      {"no base measured", MetarSend, skc, metRepSkc, {kNone, kNone}, {}, nullptr},
      {"above the range, or not computed yet", MetarSend, skc, metRepSkc, {zv::CloudAbove7500, 0}, {}, nullptr},
      {"no SKC", MetarSend, sct, metRepSct, {800, kNone}, {}, nullptr},
      {"SKC in the TREND only", MetarSend, trendSkc, metRepSct, {800, kNone}, {}, nullptr},
      {"the MET REPORT along says SKC", MetarSend, sct, metRepSkc, {800, kNone}, {}, "800 м"},
      {"answered yes for these texts", MetarSend, skc, metRepSkc, {800, kNone}, {skc, metRepSkc}, nullptr},
      {"answered yes for another METAR", MetarSend, skc, metRepSkc, {800, kNone}, {sct, metRepSkc}, "800 м"},
      {"answered yes for another MET REPORT", MetarSend, skc, metRepSkc, {800, kNone}, {skc, metRepSct}, "800 м"},
      {"MET REPORT CLD SKC", MetReportSend, sct, metRepSkc, {700, kNone}, {}, "700 м"},
      {"SPECIAL CLD SKC", MetReportSend, sct, specialSkc, {kNone, 690}, {}, "690 м"},
      {"MET REPORT with a cloud", MetReportSend, skc, metRepSct, {700, kNone}, {}, nullptr},
      {"MET REPORT, no base measured", MetReportSend, skc, metRepSkc, {kNone, kNone}, {}, nullptr},
      {"MET REPORT answered yes", MetReportSend, skc, metRepSkc, {700, kNone}, {metRepSkc}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SendInputs in = Inputs(2, At(12, 1));
    in.ReportArea.txtMetar = c.metar;
    in.ReportArea.txtMetRep = c.metReport;
    // MinCloudBase 30 feeds the below-minimum wording of the question.
    in.MeasuredCloudBase = c.measured;
    in.MinCloudBase = 30;
    // SkyClearConfirmed holds the texts a yes was given for.
    in.SkyClearConfirmed = c.confirmed;
    const ReportSend out = c.button == MetarSend ? ostrel::SendMetar(in) : ostrel::SendMetReport(in);
    if (c.asked == nullptr) {
      EXPECT_FALSE(out.Question);
      if (c.button == MetarSend) {
        EXPECT_TRUE(out.Telegram);
      } else {
        EXPECT_EQ(out.Link.LinkMetReportText, c.metReport);
      }
      continue;
    }
    ASSERT_TRUE(out.Question);
    EXPECT_EQ(*out.Question, Q("В сообщении облачность SKC, а измеритель ВНГО в работе измеряет нижнюю границу облаков ") +
                                 Q(c.asked) + Q(". Отправить сообщение с SKC?"));
    // What the yes is given for: every box text the press carries.
    const QStringList carried = c.button == MetarSend ? QStringList{c.metar, c.metReport} : QStringList{c.metReport};
    EXPECT_EQ(out.QuestionFor, carried);
    // A question stops the press like a notice does, but it writes no message of any kind.
    ExpectNothingSent(in, out);
    EXPECT_FALSE(out.MetReportSentFlag);
    EXPECT_TRUE(out.Messages.Items.empty());
  }
}

// ---- The SYNOP ----

TEST(SendSynop, ModeOneLaysItOutInSeventyColumns) {
  SendInputs in = Inputs(1, At(12, 5));
  in.ReportArea.TextSynop = QStringLiteral("AAXX 10121 27612 42960");
  const ReportSend out = ostrel::SendSynop(in);
  ASSERT_TRUE(out.Telegram);
  OperatorMessages unused;
  // Mode 1 lays the SYNOP out with WrapTelegramLines, not the Wx variant used for METAR and SPECI,
  // and uses no template.
  EXPECT_EQ(out.Telegram->Text, ostrel::WrapTelegramLines(in.ReportArea.TextSynop, QStringLiteral("SYNOP"), unused));
  // SynopTelegramText carries the box text before layout.
  EXPECT_EQ(out.SynopTelegramText, in.ReportArea.TextSynop);
  EXPECT_EQ(out.Window.SynopLocked, true);
  EXPECT_EQ(out.Window.SynopBack, ostrel::ClosedWindowColour());
  // The SYNOP box locks, its time label gives the minute of the press, and the focus goes back to
  // the METAR box.
  EXPECT_EQ(out.Window.LTimeSYNOP, Q("Это сообщение отправлено в 12:05"));
  EXPECT_EQ(out.Window.Focus, ReportBox::txtMetar);
  // The SYNOP send touches neither the link nor the bands.
  EXPECT_EQ(out.Link, in.Link);
  EXPECT_TRUE(out.Bands.empty());
  EXPECT_EQ(TextsOf(out.Messages, Kind::StatusLine), QStringList{Q("Сообщение SYNOP отправлено в 12:05")});
  // The journal line puts "SYNOP - " before the text.
  EXPECT_EQ(TextsOf(out.Messages, Kind::Journal), QStringList{Q("Отправлен SYNOP - AAXX 10121 27612 42960")});
}

TEST(SendSynop, OutsideModeOneOrWithoutTextANoticeAndTheBoxAsItWas) {
  for (const int16_t mode : {1, 2, 3, 4}) {
    SendInputs in = Inputs(mode, At(12, 5));
    // Mode 1 gets a box of blanks and the other modes a real SYNOP, so each stop has one cause.
    in.ReportArea.TextSynop = mode == 1 ? QStringLiteral("  ") : QStringLiteral("AAXX 10121 27612 42960");
    const ReportSend out = ostrel::SendSynop(in);
    SCOPED_TRACE(mode);
    ExpectNothingSent(in, out);
    ASSERT_EQ(KindsOf(out.Messages), std::vector<Kind>{Kind::Notice});
    // Only the mode notice is pinned, with the mode number filled in; for mode 1's blank box the
    // test only checks that a single Notice comes back.
    if (mode > 1) {
      EXPECT_TRUE(out.Messages.Items[0].Text.startsWith(
          Q("При способе передачи VidPosilkiSvodki=%1 сообщение SYNOP не передается").arg(mode)));
    }
  }
}

}  // namespace
