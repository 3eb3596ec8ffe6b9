/*
 * Builds the free-text telegram of a chosen kind and the text its editor starts with.
 * BuildSummaryTelegram converts line ends, fills the kind's template with the date group and lays
 * out the lines, carrying the counters through. SummaryEditorText seeds AVIA and STORM with the
 * date group.
 */
#include "station/reports/other_telegrams.h"

#include "common/notice_text.h"
#include "station/reports/telegrams.h"

namespace ostrel {

SummaryTelegram BuildSummaryTelegram(const SummaryInputs& in) {
  SummaryTelegram out;
  out.Counters = in.Counters;
  out.JournalText = in.EditorText;
  // Mode 3 returns before any template work, so Telegram stays empty and the counters come back as
  // they came in.
  if (in.DispatchMode == 3) {
    out.Messages.Notice(QStringLiteral("При способе передачи VidPosilkiSvodki=3 телеграммы не передаются") +
                        zv::LineBreak + QStringLiteral("Телеграмма не отправлена"));
    return out;
  }
  QString text = in.EditorText;
  // Line ends are converted before the template is filled, so only the typed text is affected, not
  // the template's own text.
  text.replace(QStringLiteral("\r\n"), QString::fromUtf16(kTelegramLineEnd));
  text = FillTelegramTemplate(text, in.Kind.Template, TelegramDateGroup(in.NowTime), out.Counters);
  out.Telegram = WrapTelegramLinesWx(text, in.Kind.Name, out.Messages);
  return out;
}

bool HasDateOpening(const QString& kindName) {
  return kindName.compare(u"AVIA", Qt::CaseInsensitive) == 0 || kindName.compare(u"STORM", Qt::CaseInsensitive) == 0;
}

QString SummaryEditorText(const QString& kindName, const QString& kept, const QDateTime& now) {
  if (HasDateOpening(kindName)) return TelegramDateGroup(now) + QStringLiteral("1 ");
  return WithoutOuterBlanks(kept);
}

}  // namespace ostrel
