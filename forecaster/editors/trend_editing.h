#pragma once
// What the forecaster's TREND and RMK keypads decide when their accept
// button is pressed, as data: the edit text and the two TREND boxes in; a
// refusal notice (a text the reply to the observer cannot carry: a character
// it cannot hold, or either TREND text longer than zv::kTrendTextLimit), or
// the question to put in FrmDaNet ("Ошибка!!!"), and the boxes' new texts
// out. The window asks the question first and stores the
// new texts only once they are taken, so a declined question leaves both
// boxes as they were and the keypad open with its text.
//
// The TREND for MET REPORT may end in an RMK part: everything from the first
// "RMK" (case-sensitive) on. The TREND keypad keeps it behind the converted
// TREND; the RMK keypad replaces it.
#include <QString>

#include "common/trend_converter.h"

namespace prenta {

// The forecaster's vocabulary of the TREND converter (smaller than the
// observer's: no RMK words, no compass points, no units but MPS; VV and CB
// are cloud words).
zv::TrendVocabulary ForecasterTrendVocabulary();
// The converter over that vocabulary, built once.
const zv::TrendConverter& ForecasterTrendConverter();

// The texts of the two boxes of the tab "Тренд".
struct TrendTexts {
  QString Metar;      // TextTrend
  QString MetReport;  // TextTrendMetrep
  bool operator==(const TrendTexts&) const = default;
};

// The captions of the question window.
inline constexpr char16_t kKeypadQuestionCaption[] = u"Ошибка!!!";

// What an accept decides.
struct KeypadAccept {
  QString Notice;    // not empty: the text is refused with this notice, nothing stored
  QString Question;  // not empty: ask it first; "Принять" stores Boxes, "Отмена" nothing
  TrendTexts Boxes;  // the boxes once the text is taken
  bool operator==(const KeypadAccept&) const = default;
};

// The RMK part of a TREND for MET REPORT: from the first "RMK" to the end,
// untrimmed; empty when there is none.
QString RmkPartOf(const QString& metReport);

// The TREND keypad's "Ввести тренд": `edit` (trimmed, in capitals) becomes
// the TREND for METAR, its MET REPORT wording followed by the box's RMK part
// the TREND for MET REPORT.
KeypadAccept AcceptTrendKeypad(const QString& edit, const TrendTexts& boxes);

// What the RMK keypad opens with: the box's RMK part, or "RMK" when it has
// none.
QString RmkKeypadStart(const QString& metReport);
// The RMK keypad's "Ввести RMK": `edit` (trimmed, in capitals, with "RMK "
// put in front when it does not begin with "RMK") replaces the RMK part of
// the TREND for MET REPORT (or is appended when there is none); an empty
// edit removes the part. The converter only checks the edit. The TREND for
// METAR stays as it is.
KeypadAccept AcceptRmkKeypad(const QString& edit, const TrendTexts& boxes);

// The notice of a keypad text the reply to the observer cannot carry (";",
// "[", "]" or a character code page 1251 lacks); `keypad` names it ("TREND",
// "RMK").
QString KeypadForbiddenNotice(QChar character, const QString& keypad);

}  // namespace prenta
