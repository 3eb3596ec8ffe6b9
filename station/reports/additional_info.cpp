/*
 * Turns the additional-information edits into plain results. HandOverAdditionalInfo looks at a
 * snapshot of the Messa box. It refuses a text that is too long, hands on the trimmed text, or
 * withdraws it when the trim leaves nothing, and it fills the caption, the status line and the
 * journal messages to match. MessaBackColour and CheckMetReportAdditionalInfo use the same limits
 * for the box colour and for the MET REPORT keypad.
 */
#include "station/reports/additional_info.h"

#include "common/notice_text.h"
#include "platform/palette.h"
#include "station/reports/report_text.h"

namespace ostrel {

namespace {

QString TooLongNotice(const char16_t* text, const QString& typed) {
  // The untrimmed length fills %1 (512 characters give "512"), and the request to shorten follows
  // on a new line.
  return QString::fromUtf16(text).arg(typed.size()) + zv::LineBreak + QString::fromUtf16(kShortenText);
}

}  // namespace

QColor MessaBackColour(const QString& text) {
  // Red starts at 401 characters; exactly 400 still shows the palette colour.
  return text.size() > kAdditionalInfoShownLimit ? zv::ColourFromBgr(0xFF) : zv::PaletteColour(14);
}

AdditionalInfoHandOver HandOverAdditionalInfo(const AdditionalInfoInputs& in) {
  AdditionalInfoHandOver out;
  // A locked box, or a layout just chosen, returns Nothing with no notice or messages.
  if (in.KeyboardLayoutChosen || in.MessaLocked) return out;
  // The length is checked before trimming, so blanks count: 498 characters plus 3 trailing blanks
  // are refused.
  if (in.MessaText.size() > kAdditionalInfoLimit) {
    out.What = AdditionalInfoHandOver::Outcome::Refused;
    out.Notice = TooLongNotice(kAdditionalInfoTooLong, in.MessaText);
    return out;
  }
  const QString time = in.Now.toString(QStringLiteral("HH:mm"));
  out.LinkAdditionalInfo = TrimBlanks(in.MessaText);
  // A box holding only blanks trims to empty and is treated as a withdrawal.
  if (!out.LinkAdditionalInfo.isEmpty()) {
    out.What = AdditionalInfoHandOver::Outcome::HandedOver;
    out.Caption = QString::fromUtf16(kAdditionalInfoCaptionAt) + time;
    out.Messages.StatusLine(10, false, QString::fromUtf16(kAdditionalInfoHandedOverStatus) + time);
    out.Messages.Journal(QString::fromUtf16(kAdditionalInfoHandedOverJournal) + out.LinkAdditionalInfo);
  } else {
    out.What = AdditionalInfoHandOver::Outcome::Withdrawn;
    out.Caption = QString::fromUtf16(kAdditionalInfoCaption);
    out.Messages.StatusLine(10, false, QString::fromUtf16(kAdditionalInfoWithdrawnStatus) + time);
    out.Messages.Journal(QString::fromUtf16(kAdditionalInfoWithdrawnJournal));
  }
  return out;
}

QString CheckMetReportAdditionalInfo(const QString& text) {
  if (text.size() > kAdditionalInfoLimit) return TooLongNotice(kMetReportInfoTooLong, text);
  return {};
}

}  // namespace ostrel
