/*
 * Handles the forecaster's side of the TREND exchange. After each decoded frame,
 * SendForecasterReply builds the reply from the workstation's TrendState and writes it.
 * PressTrendButton checks the two TREND boxes and turns them into the confirmed pair.
 * ChangeTrendTexts and UnlockTrendMetrep update the boxes as they are edited. A press sets
 * TrendRefreshPending, and the next SendForecasterReply puts it into one reply and clears it, so
 * only the first reply after a press carries the refresh.
 */
#include "forecaster/model/trend_reply.h"

#include "common/link/forecaster_reply.h"
#include "common/link/observer_data_frame.h"
#include "common/notice_text.h"
#include "forecaster/model/forecaster_workstation.h"
#include "forecaster/model/journals.h"
#include "platform/codepage.h"
#include "platform/numtext.h"

namespace prenta {

namespace {

// Blanks trimmed at both ends (blanks only, as the boxes' texts are trimmed).
QString TrimBlanks(const QString& text) {
  // Only spaces are cut: "  A B  " gives "A B", while tabs and line breaks at the ends stay.
  qsizetype from = 0;
  qsizetype to = text.size();
  while (from < to && text[from] == QLatin1Char(' ')) ++from;
  while (to > from && text[to - 1] == QLatin1Char(' ')) --to;
  return text.mid(from, to - from);
}

}  // namespace

QByteArray SendForecasterReply(ForecasterWorkstation& workstation) {
  TrendState& trend = workstation.Trend;
  const QByteArray reply = zv::WriteForecasterReply(trend.Reply, trend.TrendRefreshPending);
  // Cleared as soon as it is in the built reply, so the refresh goes out in one reply only.
  trend.TrendRefreshPending = false;
  workstation.Commer.Write(reply);
  return reply;
}

std::optional<QChar> ForbiddenTrendCharacter(const QString& text) {
  for (const QChar c : text) {
    // A literal "?" is let through by the next test, since it maps to itself in cp1251.
    if (c == QLatin1Char(';') || c == QLatin1Char('[') || c == QLatin1Char(']')) return c;
    // A character the code page lacks goes out as "?": not what was confirmed.
    if (c != QLatin1Char('?') && zv::ToCp1251(QString(c)) == "?") return c;
  }
  return std::nullopt;
}

QString ForbiddenTrendNotice(QChar character, bool metReport) {
  return QStringLiteral("В тексте TREND для ") + (metReport ? QStringLiteral("MET REPORT") : QStringLiteral("METAR")) +
         QStringLiteral(" недопустимый знак \"") + character + QStringLiteral("\"") + zv::LineBreak +
         QStringLiteral("Уберите его из текста и нажмите \"Передать TREND\" снова") + zv::LineBreak +
         QStringLiteral("TREND наблюдателю не передан");
}

QString TrendTooLongEditorNotice(const QString& tooLong) {
  return tooLong + zv::LineBreak + QStringLiteral("Сократите его: наблюдателю передается не более %1 знаков")
                                       .arg(zv::kTrendTextLimit) +
         zv::LineBreak + QStringLiteral("Текст не принят");
}

TrendPress PressTrendButton(ForecasterWorkstation& workstation) {
  TrendPress out;
  MainDisplay& d = workstation.Display;
  TrendBoxes& boxes = d.Trend;
  // With both boxes empty or the link down, nothing is armed and no notice is given. A box holding
  // only blanks is not empty and goes on.
  if ((boxes.TextTrend.isEmpty() && boxes.TextTrendMetrep.isEmpty()) || !workstation.Link.ObserverLinkUp) return out;
  // The METAR box is checked first, and only the first refused character is named.
  if (const auto c = ForbiddenTrendCharacter(boxes.TextTrend)) {
    out.Notice = ForbiddenTrendNotice(*c, false);
    return out;
  }
  if (const auto c = ForbiddenTrendCharacter(boxes.TextTrendMetrep)) {
    out.Notice = ForbiddenTrendNotice(*c, true);
    return out;
  }
  // TrendPastLimit gives a non-empty text naming the box that is too long, and nothing is armed.
  if (const QString tooLong = zv::TrendPastLimit(boxes.TextTrend, boxes.TextTrendMetrep); !tooLong.isEmpty()) {
    out.Notice = tooLong + zv::LineBreak + QStringLiteral("Сократите его и нажмите \"Передать TREND\" снова") +
                 zv::LineBreak + QStringLiteral("TREND наблюдателю не передан");
    return out;
  }

  const QString at = zv::FormatTime(workstation.Clock.Now(), u"HH.NN");
  boxes.LabelTimeTrend = QStringLiteral("Текст TREND для METAR уточнен и отослан наблюдателю в ") + at;
  boxes.LabelTimeTrendMetrep = QStringLiteral("Текст TREND для MET REPORT уточнен и отослан в ") + at;
  zv::TrendReply& reply = workstation.Trend.Reply;
  // The trimmed texts become the confirmed pair. Only TextTrend gets its trimmed text back;
  // TextTrendMetrep keeps its blanks.
  reply.ConfirmedMetarTrend = TrimBlanks(boxes.TextTrend);
  reply.ConfirmedMetReportTrend = TrimBlanks(boxes.TextTrendMetrep);
  const bool metar = AppendTelegramJournal(workstation, QStringLiteral("Отправлен TREND для METAR: ") +
                                                            reply.ConfirmedMetarTrend);
  // Both entries are tried even when the first fails. A failed entry is only reported and does not
  // stop the arming below.
  const bool metReport = AppendTelegramJournal(workstation, QStringLiteral("Отправлен TREND для MET REPORT: ") +
                                                                reply.ConfirmedMetReportTrend);
  out.JournalFailed = !metar || !metReport;
  boxes.TextTrend = reply.ConfirmedMetarTrend;
  workstation.Trend.TrendRefreshPending = true;
  boxes.Confirmed = true;
  boxes.MetrepEditable = false;
  d.LabelMSG = {QString(), kLightGrey};
  out.Armed = true;
  return out;
}

bool ChangeTrendTexts(TrendBoxes& boxes, const QString& metar, const QString& metReport) {
  // The same texts again change nothing, so the confirmed look stays.
  if (metar == boxes.TextTrend && metReport == boxes.TextTrendMetrep) return false;
  boxes.TextTrend = metar;
  boxes.TextTrendMetrep = metReport;
  const QString title = QString::fromUtf8(kTrendTitle);
  const QString metrepTitle = QString::fromUtf8(kTrendMetrepTitle);
  // The texts are stored, but boxes already unconfirmed with the design titles keep their look, so
  // this reports no change.
  if (!boxes.Confirmed && boxes.LabelTimeTrend == title && boxes.LabelTimeTrendMetrep == metrepTitle) return false;
  boxes.Confirmed = false;
  boxes.LabelTimeTrend = title;
  boxes.LabelTimeTrendMetrep = metrepTitle;
  return true;
}

bool UnlockTrendMetrep(ForecasterWorkstation& workstation) {
  // With the link down the box stays locked.
  if (!workstation.Link.ObserverLinkUp) return false;
  workstation.Display.Trend.MetrepEditable = true;
  return true;
}

}  // namespace prenta
