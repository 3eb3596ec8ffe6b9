#pragma once
// The forecaster's reply and the button "Передать TREND" (CommPeredTREND).
//
// Every frame the decoder goes through is answered at once, in the same
// receive event, with the reply of common/link/forecaster_reply.h: "OK;",
// "RF;" on the first reply after each press, and the two confirmed TREND
// texts whenever one of them is not empty (they are never cleared, so every
// reply repeats the last confirmed pair).
//
// The button confirms the two TREND boxes: it acts only while the link is up
// and one of the boxes holds any text (blanks count); then the titles say
// "уточнен и отослан" with the time, the trimmed texts become the confirmed
// pair, both go into the telegram journal, TextTrend gets its trimmed text,
// "RF;" is armed, the boxes turn grey and locked and the status line grey
// and empty. A text holding ";", "[" or "]" (which would end its block or
// the reply at the observer's reader and spoil every later reply) or a
// character code page 1251 cannot hold is refused with a notice naming it,
// and so is a text longer than zv::kTrendTextLimit (the observer's frame
// could not carry it whole) with a notice naming the limit and its length:
// nothing is armed, the boxes keep their texts for correction.
#include <QByteArray>
#include <QString>

#include <optional>

namespace prenta {

class ForecasterWorkstation;

// Builds the reply to the frame just decoded ("RF;" clears the pending
// refresh), writes it to the observer's line in one operation and gives the
// bytes written.
QByteArray SendForecasterReply(ForecasterWorkstation& workstation);

// The first character of a TREND text the reply cannot carry: ";", "[",
// "]", or one code page 1251 lacks.
std::optional<QChar> ForbiddenTrendCharacter(const QString& text);
// The notice of such a character in the box of the TREND for METAR (or for
// MET REPORT).
QString ForbiddenTrendNotice(QChar character, bool metReport);

// The notice of an editor that refuses a text zv::TrendPastLimit names.
QString TrendTooLongEditorNotice(const QString& tooLong);

struct TrendPress {
  bool Armed = false;         // the pair is confirmed and "RF;" armed
  QString Notice;             // a refused text: the notice to show
  bool JournalFailed = false; // a journal entry could not be written
};

// The button "Передать TREND".
TrendPress PressTrendButton(ForecasterWorkstation& workstation);

struct TrendBoxes;

// New texts for the TREND boxes (a keypad's or the template's "Ввод", the
// enlarged window, typing in the opened box). Once a text differs from what
// the boxes hold they no longer show what was sent: the titles are the
// design ones again and the grey look goes, until the next "Передать TREND".
// True when the look changed.
bool ChangeTrendTexts(TrendBoxes& boxes, const QString& metar, const QString& metReport);

// A double click on the box of the TREND for MET REPORT: while the link is
// up it turns yellow and takes typing (true); otherwise nothing changes.
bool UnlockTrendMetrep(ForecasterWorkstation& workstation);

}  // namespace prenta
