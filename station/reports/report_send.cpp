#include "station/reports/report_send.h"

#include <QRegularExpression>

#include <algorithm>

#include "common/link/observer_data_frame.h"
#include "common/notice_text.h"
#include "common/value_codes.h"
#include "platform/numtext.h"
#include "station/reports/report_compose.h"
#include "station/reports/report_text.h"
#include "station/reports/telegrams.h"

namespace ostrel {

namespace {

// The section of each report template in Vekl_Tel.ini, by TelegramTemplate.
constexpr const char16_t* kTemplateSection[kTelegramTemplateCount] = {
    u"Metar_M", u"Metar_D", u"Speci", u"Metar_M_COR", u"Metar_D_COR", u"Metar_M_OPOZ", u"Metar_D_OPOZ", u"Speci_COR"};

constexpr int kSentColour = 10;  // light green

QString NotSent() { return QString(zv::LineBreak) + QStringLiteral("Телеграмма не отправлена"); }

// A METAR or SPECI longer than a frame carries (only a text lengthened so by
// hand can be) would leave in frames the listeners refuse whole, every 15 s
// until the next report: it does not leave, the box kept for correction.
bool FitsTheFrame(const QString& box, const QString& keyword, ReportSend& out) {
  if (box.size() <= zv::kMetarTextLimit) return true;
  out.Messages.Notice(QStringLiteral("Сообщение %1 длиннее %2 знаков (%3).").arg(keyword).arg(zv::kMetarTextLimit).arg(box.size()) +
                      zv::LineBreak +
                      QStringLiteral("Сократите его: ПД и АРМ синоптика передается не более %1 знаков").arg(zv::kMetarTextLimit) +
                      NotSent());
  return false;
}

// The status line of a report handed over: `what` and the time hh:mm.
void SentStatus(const SendInputs& in, ReportSend& out, const QString& what) {
  out.Messages.StatusLine(kSentColour, false, what + zv::FormatTime(in.NowTime, u"hh:nn"));
}

// What a press starts from: everything as it came in.
ReportSend Unchanged(const SendInputs& in) {
  ReportSend out;
  out.ReportArea = in.ReportArea;
  out.Link = in.Link;
  out.References = in.References;
  out.Counters = in.Counters;
  return out;
}

// A box's text as the body of its telegram: the box's line ends become
// blanks (the layout decides the lines), blanks at both ends dropped.
QString TelegramBody(QString box) {
  box.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  box.replace(u'\n', u' ');
  box.replace(u'\r', u' ');
  return WithoutOuterBlanks(box);
}

// How a button builds its telegram in dispatch modes 2 to 4.
struct TemplateChoice {
  TelegramTemplate Template;
  QString Date;     // DDHHMM
  bool LaidOut;     // passed through WrapTelegramLinesWx after filling
};

// The telegram of `box` under `kind` (the kind word of the layout's notice):
// in mode 1 the box laid out, otherwise filled into the chosen template. ""
// when the layout refuses a group or the template has no {TEXT} (a notice
// says which). The counters move on only for a telegram built.
QString BuildTelegram(const SendInputs& in, const QString& box, const QString& kind, const TemplateChoice& choice,
                      ReportSend& out) {
  const QString body = TelegramBody(box);
  if (in.DispatchMode == 1) return WrapTelegramLinesWx(body, kind, out.Messages);
  TelegramCounterArray counters = in.Counters;
  const QString filled =
      FillTelegramTemplate(body, in.TelegramTemplates[static_cast<size_t>(choice.Template)], choice.Date, counters);
  if (filled.isEmpty()) {
    out.Messages.Notice(QStringLiteral("В шаблоне ") + QString::fromUtf16(kTemplateSection[choice.Template]) +
                        QStringLiteral(" файла Vekl_Tel.ini нет {TEXT}") + NotSent());
    return {};
  }
  const QString telegram = choice.LaidOut ? WrapTelegramLinesWx(filled, kind, out.Messages) : filled;
  if (!telegram.isEmpty()) out.Counters = counters;
  return telegram;
}

// The routine template of the minute of a date group: `atHour` when it is
// 00, `atHalfHour` otherwise.
TelegramTemplate ByMinute(const QString& date, TelegramTemplate atHour, TelegramTemplate atHalfHour) {
  return date.endsWith(QStringLiteral("00")) ? atHour : atHalfHour;
}

// The date group of a correction or late report: its own header's, or that
// of `fallback`.
QString OwnDateGroup(const QString& box, const QDateTime& fallback) {
  return ReportHeaderDateGroup(box).value_or(TelegramDateGroup(fallback));
}

void Arm(const SendInputs& in, ReportSend& out, const QString& telegram, const QString& journalText) {
  out.DisableSendSvodka = in.DispatchMode == 2;
  out.Telegram = ArmedTelegram{telegram, journalText};
}

// The MET REPORT or SPECIAL handed to the link (steps shared by the METAR
// send and the MET REPORT send): its lines on the status line and in the
// journal, in every dispatch mode.
void MetReportSentLines(const SendInputs& in, ReportSend& out) {
  const QString& box = in.ReportArea.txtMetRep;
  if (ContainsNoCase(box, u"SPECIAL")) {
    SentStatus(in, out, QStringLiteral("Сообщение SPECIAL отправлено в "));
    out.Messages.Journal(QStringLiteral("* !!! * Отправлено ") + box);
  }
  if (ContainsNoCase(box, u"MET REPORT")) {
    SentStatus(in, out, QStringLiteral("Сообщение METREP передано в "));
    out.Messages.Journal(QStringLiteral("Отправлен ") + box);
  }
}

// The reason handed to the link with the MET REPORT box: the SPECIAL's reason
// when the box holds a SPECIAL, none with a routine MET REPORT. A proposal's
// reason stays on its label until a send, so a routine report composed after
// a proposal that was never sent would otherwise reach the tower and the
// forecaster beside that old reason.
QString LinkReasonOf(const SendInputs& in) {
  if (!ContainsNoCase(in.ReportArea.txtMetRep, u"SPECIAL")) return {};
  // The SPECIAL already on the link, handed over again with the SPECI after
  // it left alone, keeps the reasons it left with: that send emptied its
  // label, and the tower would lose them beside the report.
  if (in.ReportArea.lbSPLmotiv.isEmpty() && in.ReportArea.txtMetRep == in.Link.LinkMetReportText) {
    return in.Link.LinkSpecialReason;
  }
  return in.ReportArea.lbSPLmotiv;
}

void LockMetReport(ReportSend& out) {
  out.Window.Boxes.MetReportBack = SentMetReportColour();
  out.Window.Boxes.MetReportLocked = true;
}

}  // namespace

QColor SentMetReportColour() { return QColor(240, 240, 240); }

namespace {

// Day, hour and minute of a DDHHMM group (captures `first` .. `first` + 2)
// that a report can carry.
bool IsReportTime(const QRegularExpressionMatch& m, int first) {
  const int day = m.captured(first).toInt();
  const int hour = m.captured(first + 1).toInt();
  const int minute = m.captured(first + 2).toInt();
  return day >= 1 && day <= 31 && hour <= 23 && minute <= 59;
}

// The measured cloud base as the question names it; none for a code that
// is no base (no data, above the meter's range) or a height of 0 or less.
std::optional<QString> MeasuredBaseText(int16_t v, float minCloudBase) {
  if (v == zv::CloudBelowMin) return QStringLiteral("ниже ") + zv::CStrNumber(minCloudBase) + QStringLiteral(" м");
  if (v <= 0) return std::nullopt;
  return QString::number(v) + QStringLiteral(" м");
}

}  // namespace

std::optional<QString> ReportHeaderDateGroup(const QString& text) {
  static const QRegularExpression kHeader(QStringLiteral("(?:^|(?<=\\s))([0-9]{2})([0-9]{2})([0-9]{2})Z(?=\\s|=|$)"));
  const QRegularExpressionMatch m = kHeader.match(text);
  if (!m.hasMatch() || !IsReportTime(m, 1)) return std::nullopt;
  return m.captured(1) + m.captured(2) + m.captured(3);
}

bool HasCorrectionHeader(const QString& text, const QString& kind, const QString& aerodrome) {
  const QRegularExpression header(QStringLiteral("^\\s*") + QRegularExpression::escape(kind) +
                                      QStringLiteral("\\s+COR\\s+") + QRegularExpression::escape(aerodrome.trimmed()) +
                                      QStringLiteral("\\s+([0-9]{2})([0-9]{2})([0-9]{2})Z(?=\\s|=|$)"),
                                  QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = header.match(text);
  return m.hasMatch() && IsReportTime(m, 1);
}

bool ReportsSkyClear(const QString& box) {
  static const QRegularExpression kBlanks(QStringLiteral("\\s+"));
  for (QString group : box.split(kBlanks, Qt::SkipEmptyParts)) {
    while (group.endsWith(u'=')) group.chop(1);
    if (EqualsNoCase(group, u"NOSIG") || EqualsNoCase(group, u"BECMG") || EqualsNoCase(group, u"TEMPO") ||
        EqualsNoCase(group, u"RMK")) {
      return false;
    }
    if (EqualsNoCase(group, u"SKC")) return true;
  }
  return false;
}

std::optional<QString> SkyClearQuestion(const SendInputs& in, const QStringList& texts) {
  if (std::none_of(texts.begin(), texts.end(), ReportsSkyClear)) return std::nullopt;
  // The lowest base measured at either runway end.
  const auto rank = [](int16_t v) { return v == zv::CloudBelowMin ? 0 : int(v); };
  std::optional<int16_t> lowest;
  for (const int16_t v : in.MeasuredCloudBase) {
    if (MeasuredBaseText(v, in.MinCloudBase) && (!lowest || rank(v) < rank(*lowest))) lowest = v;
  }
  if (!lowest) return std::nullopt;
  return QStringLiteral("В сообщении облачность SKC, а измеритель ВНГО в работе измеряет нижнюю границу облаков ") +
         *MeasuredBaseText(*lowest, in.MinCloudBase) + QStringLiteral(". Отправить сообщение с SKC?");
}

namespace {

// The press carries `texts` out: when one says "SKC" over a measured base and
// the observer has not answered yes for these texts, the question is all the
// press returns (true).
bool AskSkyClear(const SendInputs& in, const QStringList& texts, ReportSend& out) {
  if (in.SkyClearConfirmed == texts) return false;
  std::optional<QString> question = SkyClearQuestion(in, texts);
  if (!question) return false;
  out.Question = std::move(question);
  out.QuestionFor = texts;
  return true;
}

}  // namespace

ReportSend SendMetar(const SendInputs& in) {
  ReportSend out = Unchanged(in);
  const QString& box = in.ReportArea.txtMetar;
  const bool speci = ContainsNoCase(box, u"SPECI");
  const bool metar = ContainsNoCase(box, u"METAR");
  if (!speci && !metar) {
    out.Messages.Notice(QStringLiteral("В окне METAR нет сообщения METAR или SPECI") + NotSent());
    return out;
  }
  if (!FitsTheFrame(box, speci ? QStringLiteral("SPECI") : QStringLiteral("METAR"), out)) return out;
  // "SKC" over a measured base leaves only when the observer says so: in the
  // METAR or in the MET REPORT that goes to the link with it.
  if (AskSkyClear(in, {box, in.ReportArea.txtMetRep}, out)) return out;
  // The report goes out under its own time, as the corrections and the late
  // METAR do: a METAR sent again at 13:27 is the 13:00 report, not the 13:30
  // one, and a SPECI sent a few minutes after it was composed keeps its
  // minute. The time of the press only when the text has no date group.
  TemplateChoice choice{kSpeci, OwnDateGroup(box, in.NowTime), true};
  if (!speci) {
    const QString date = OwnDateGroup(box, TermTime(in.NowTime));
    choice = {ByMinute(date, kMetarM, kMetarD), date, true};
  }
  const QString telegram = BuildTelegram(in, box, speci ? QStringLiteral("SPECI") : QStringLiteral("METAR"), choice, out);
  if (telegram.isEmpty()) return out;

  // The report leaves: the link, the references and the boxes follow it.
  out.Window.SendMetReportEnabled = false;
  out.Link.LinkMetarText = box;
  out.Link.LinkMetReportText = in.ReportArea.txtMetRep;
  out.Link.LinkSpecialReason = LinkReasonOf(in);
  out.ReportArea.LabelPrS.clear();
  out.ReportArea.lbSPLmotiv.clear();
  out.References.SentMetarRef = in.References.LastMetarRef;
  if (metar) {
    out.ReportArea.txtCorMetar = ReplaceNoCase(box, u"METAR", u"METAR COR");
    out.ReportArea.TxtOpoz = box;
  }
  if (speci) out.ReportArea.TxtCorSpeci = ReplaceNoCase(box, u"SPECI", u"SPECI COR");
  // The direction shown at the send, when the report states one: a wind the
  // report could not state ("/////MPS") or a direction not shown is none.
  out.References.SentMetarWindDir =
      in.Direction10m && in.References.LastMetarRef.Direction != zv::NoData ? zv::CInt(*in.Direction10m) : -99;
  out.Window.Boxes.MetarBack = ClosedWindowColour();
  out.Window.Boxes.MetarLocked = true;

  Arm(in, out, telegram, box);
  out.Bands = {CriteriaBandsCall::Metar, CriteriaBandsCall::MetReport};
  if (speci) {
    SentStatus(in, out, QStringLiteral("Сообщение SPECI отправлено в "));
    if (in.DispatchMode == 1) out.Messages.Journal(QStringLiteral("* !!! * Отправлено ") + out.Link.LinkMetarText);
  }
  if (metar) {
    SentStatus(in, out, QStringLiteral("Сообщение METAR передано в "));
    if (in.DispatchMode == 1) out.Messages.Journal(QStringLiteral("Отправлен ") + out.Link.LinkMetarText);
  }
  out.Window.Focus = ReportBox::txtMetar;
  out.MetReportSentFlag = true;
  LockMetReport(out);
  out.Bands.push_back(CriteriaBandsCall::MetReport);
  MetReportSentLines(in, out);
  return out;
}

ReportSend SendMetReport(const SendInputs& in) {
  ReportSend out = Unchanged(in);
  if (AskSkyClear(in, {in.ReportArea.txtMetRep}, out)) return out;
  out.Window.SendMetReportEnabled = false;
  out.MetReportSentFlag = true;
  out.Link.LinkMetReportText = in.ReportArea.txtMetRep;
  out.Link.LinkSpecialReason = LinkReasonOf(in);
  out.ReportArea.lbSPLmotiv.clear();
  LockMetReport(out);
  out.Bands = {CriteriaBandsCall::MetReport};
  MetReportSentLines(in, out);
  return out;
}

namespace {

// A correction or the late report: `box` must hold `keyword`; its telegram by
// `choice`; handed to the link and armed; the status line `sent` and, in
// dispatch mode 1, the journal line `journal` & the text.
struct LaterSend {
  const QString& Box;
  const char16_t* Keyword;
  const char16_t* BoxName;  // in the notice of a box without its keyword
  TemplateChoice Choice;
  const char16_t* Sent;
  const char16_t* Journal;
  ReportBox Focus;
  bool Correction = false;  // the text must begin with the correction's header
};

bool SendLater(const SendInputs& in, const LaterSend& s, ReportSend& out) {
  const QString keyword = QString::fromUtf16(s.Keyword);
  if (!ContainsNoCase(s.Box, keyword)) {
    out.Messages.Notice(QStringLiteral("В окне ") + QString::fromUtf16(s.BoxName) + QStringLiteral(" нет сообщения ") +
                        keyword + NotSent());
    return false;
  }
  // A correction is a report: a text that merely holds the keyword somewhere
  // would leave as one.
  if (s.Correction && !HasCorrectionHeader(TelegramBody(s.Box), keyword, in.AerodromeCode)) {
    out.Messages.Notice(QStringLiteral("Сообщение ") + keyword + QStringLiteral(" COR должно начинаться с ") + keyword +
                        QStringLiteral(" COR, индекса аэродрома ") + in.AerodromeCode.trimmed() +
                        QStringLiteral(" и группы даты и времени ДДЧЧММZ") + NotSent());
    return false;
  }
  if (!FitsTheFrame(s.Box, keyword, out)) return false;
  const QString telegram = BuildTelegram(in, s.Box, keyword, s.Choice, out);
  if (telegram.isEmpty()) return false;
  out.Window.SendMetReportEnabled = false;
  out.Link.LinkMetarText = s.Box;
  Arm(in, out, telegram, s.Box);
  SentStatus(in, out, QString::fromUtf16(s.Sent));
  if (in.DispatchMode == 1) out.Messages.Journal(QString::fromUtf16(s.Journal) + out.Link.LinkMetarText);
  out.Window.Focus = s.Focus;
  return true;
}

}  // namespace

ReportSend SendCorMetar(const SendInputs& in) {
  ReportSend out = Unchanged(in);
  const QString& box = in.ReportArea.txtCorMetar;
  const QString date = OwnDateGroup(box, TermTime(in.NowTime));
  SendLater(in,
            {box, u"METAR", u"METAR COR", {ByMinute(date, kMetarMCor, kMetarDCor), date, false},
             u"Сообщение METAR COR передано в ", u"Отправлен ", ReportBox::txtCorMetar, true},
            out);
  return out;
}

ReportSend SendCorSpeci(const SendInputs& in) {
  ReportSend out = Unchanged(in);
  const QString& box = in.ReportArea.TxtCorSpeci;
  SendLater(in,
            {box, u"SPECI", u"SPECI COR", {kSpeciCor, OwnDateGroup(box, in.NowTime), true},
             u"Сообщение SPECI COR отправлено в ", u"* !!! * Отправлено ", ReportBox::TxtCorSpeci, true},
            out);
  return out;
}

ReportSend SendLateMetar(const SendInputs& in) {
  ReportSend out = Unchanged(in);
  const QString& box = in.ReportArea.TxtOpoz;
  const QString date = OwnDateGroup(box, TermTime(in.NowTime));
  // A late box holding only a SPECI has no late template: it is refused as
  // a box without a METAR.
  if (SendLater(in,
                {box, u"METAR", u"опоздавшего METAR", {ByMinute(date, kMetarMOpoz, kMetarDOpoz), date, false},
                 u"Сообщение METAR ОПОЗДАВШИЙ передано в ", u"Отправлен ", ReportBox::TxtOpoz},
                out)) {
    out.ReportArea.txtCorMetar = ReplaceNoCase(box, u"METAR", u"METAR COR");
  }
  return out;
}

ReportSend SendSynop(const SendInputs& in) {
  ReportSend out = Unchanged(in);
  if (in.DispatchMode != 1) {
    // The template file has no SYNOP template: the SYNOP goes on the
    // communications-station line in dispatch mode 1 only.
    out.Messages.Notice(QStringLiteral("При способе передачи VidPosilkiSvodki=%1 сообщение SYNOP не передается")
                            .arg(in.DispatchMode) +
                        NotSent());
    return out;
  }
  const QString& box = in.ReportArea.TextSynop;
  const QString body = TelegramBody(box);
  if (body.isEmpty()) {
    out.Messages.Notice(QStringLiteral("В окне SYNOP нет сообщения") + NotSent());
    return out;
  }
  const QString telegram = WrapTelegramLines(body, QStringLiteral("SYNOP"), out.Messages);
  if (telegram.isEmpty()) return out;
  out.Window.SynopBack = ClosedWindowColour();
  out.Window.SynopLocked = true;
  out.SynopTelegramText = box;
  Arm(in, out, telegram, box);
  const QString time = zv::FormatTime(in.NowTime, u"hh:nn");
  SentStatus(in, out, QStringLiteral("Сообщение SYNOP отправлено в "));
  out.Window.LTimeSYNOP = QStringLiteral("Это сообщение отправлено в ") + time;
  out.Messages.Journal(QStringLiteral("Отправлен SYNOP - ") + box);
  out.Window.Focus = ReportBox::txtMetar;
  return out;
}

}  // namespace ostrel
