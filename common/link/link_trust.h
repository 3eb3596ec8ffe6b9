#pragma once
// The trust check of the line's messages: whether a data frame or a
// forecaster's reply whose checksum held is laid out and worded as its
// writer writes it. A one-byte checksum holds by chance for one cut or
// spliced message in 256; the form says the bytes mean what they seem.
//
// A data frame's body is trusted when
//   - the frame, fill bytes included, keeps within its 15-s slot of the line
//     (kFrameSlotBytes, the writer's own limit);
//   - it has exactly 38 fields before its blocks;
//   - every field stands in one of the forms the observer's workstation
//     writes into it (the main window's captions as they are shown, the
//     no-data forms included: an empty caption, "-1000.0" and "-750.1" for
//     a missing pressure, "////M", "BLW 50", ">6000", the first cloud group
//     with its blanks ...): a number where a number goes, the time a real
//     date and time, the course 001 to 360, a wind direction or sector edge
//     of 0 to 360 degrees (or a negative no-data code), a speed with its unit, a
//     crosswind with its side, a cloud group of the amount lists, a weather
//     group of the keypad's groups, a runway-state group, each pressure in
//     mm Hg agreeing with its hPa;
//   - behind the fields stand only blocks "TAG:" text ";", nothing after the
//     last ";", the four blocks MR, MP, MPR and SN each once and in this
//     order; a block of another tag (of capital letters and figures) may
//     stand among them and is ignored (the readers do with it what they
//     always did);
//   - its texts hold only characters of code page 1251 a text box can hold
//     (no control character but CR, LF and TAB, no "{" or "}").
// A reply ("[" through "]", the checksum byte after it) is trusted when it
// keeps within the 15-s slot of the line, its items are a mark of two
// capital letters ("OK"), optionally "RF", then tagged items, each ended by
// ";", the TREND blocks TM and TMR together, once each, in this order, each
// TREND text no longer than kTrendTextLimit (the forecaster's workstation
// sends none longer), and every item's text is printable cp1251 (line breaks
// allowed, as the TREND boxes take them) without "[" or "]".
//
// Each check gives the fault in words for the journals ("поле 30 \"1023°C\"
// не по форме"), empty when the message is trusted. A field it quotes is
// quoted as common/link/journal_quote.h writes it (control characters
// escaped, cut to kFieldQuoteLimit), so the fault is one readable line.
#include <QByteArrayView>
#include <QString>

namespace zv {

// The faults of a message longer than its 15-s slot (also of one longer
// than the receiver's buffer).
inline constexpr char16_t kFrameOverSlotFault[] = u"кадр длиннее 15 с линии";
inline constexpr char16_t kReplyOverSlotFault[] = u"ответ длиннее 15 с линии";

// The body of a frame whose checksum held (the bytes between "{<" and the
// checksum byte).
QString ObserverDataBodyFault(QByteArrayView body);
// Whether one field (1 to 38) stands in a form the observer writes into it.
bool IsObserverFieldForm(int field, const QString& text);

// A reply whose checksum held: "[" through "]" and the checksum byte.
QString ForecasterReplyFault(QByteArrayView reply);

}  // namespace zv
