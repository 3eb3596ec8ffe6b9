#pragma once
// The frame decoder of the controller's display (onReceive): for every
// observer's data frame that passed its checksum it notes that the link is
// alive, sets the program's clock to the observer's time, and writes the 38
// positional fields into the tower screen (ControllerDisplay::Screen),
// converted for the controller: wind directions magnetic and rounded to ten
// degrees, speeds and temperatures whole, pressures in whole hPa and mm Hg,
// left and right mirrored for a controller on the other side of the runway.
//
// Fields are cut one by one at their ";" (the common frame reader,
// common/link/observer_data_frame.h, cuts them). A field that is missing or a
// course that is not a number ends the decoding of the frame where it stands:
// one line "Ошибка: " & frame goes to the day's text log, what was already
// shown stays and the rest of the screen keeps its older values. A frame in
// the text log is quoted on one readable line (common/link/journal_quote.h:
// control bytes such as the checksum byte and line breaks as "\x0D", a
// quote past kFrameQuoteLimit characters cut, its whole length told).
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "common/link/link_items.h"
#include "common/link/listener_line.h"
#include "common/link/observer_data_frame.h"

namespace zv {
class Clock;
}

namespace kestan {

class ControllerDisplay;

// What decoding a frame leaves for the rest of the program, besides the
// screen and the state it changed.
struct FrameEffects {
  bool Decoded = false;        // every step ran
  bool MinuteSkipped = false;  // a frame off the minute while only minute frames are decoded
  bool Failed = false;         // a decoding error ended it (logged)
  // The trust check refused it (common/link/link_trust.h): nothing of it
  // was shown, filed or taken as a sign of the link.
  bool Refused = false;
  // The clock was set to this time (the observer's time plus the
  // transmission time).
  std::optional<QDateTime> ClockSetTo;
  // The whole QNH changed (or is the first): the QNH alarm starts.
  bool QnhAlarm = false;
  // The tagged blocks after field 38, in the order they stand (the report
  // blocks of the tower put them on the screen).
  std::vector<zv::LinkItem> Blocks;
  // What the report blocks ask for: voice files to play, in this order, and
  // lines for the telegram log.
  QStringList Sounds;
  QStringList TeleLines;
  // The frame was filed in the hour archive at Archive.ArchiveSlot;
  // ArchiveUnwritten: its record (or an earlier one) is not in the file yet
  // and waits in the table for the next attempt.
  bool ArchiveRecordDue = false;
  bool ArchiveUnwritten = false;
};

// Decodes one frame, "{<" through ">}", whose checksum holds.
FrameEffects OnReceive(ControllerDisplay& display, QByteArrayView frame);
// One receive event of the observer's line: the bytes go into the receiver
// (common/link/receive_buffer.h), and every frame it completes whose
// checksum holds is handled in order: a trusted frame is decoded; a refused
// one changes nothing but the text log, once per burst of refusals: the
// first gives "Ошибка: кадр отклонен: " & the fault & ": " & the frame
// (quoted as above), the trusted frame after a burst of more than one
// "Ошибка: отклонено кадров подряд: " & their number. A frame with a bad
// checksum gives nothing.
std::vector<FrameEffects> OnComm(ControllerDisplay& display, QByteArrayView bytes);

// ---- The rules, as plain functions ----

// Ten-degree rounding of a direction: n = x rounded (halves to even), the
// remainder of n / 360 with the sign of n, r = floor((n + 5) / 10) * 10, and
// 360 added when r is 0 or less. 4 gives 360, 5 gives 10, -7 gives 350.
int TenDegreeRound(double x);
// A speed caption: the whole m/s (halves away from zero) and " м/с".
QString SpeedCaption(double speed);
// The temperature rule and "°C" (a Latin C): blank as received; v >= 0
// whole degrees, halves away from zero; v < 0 as Format(v + 0.01, "#0"), so
// negative halves go towards zero and -0.4 shows "-0".
QString TemperatureCaption(const QString& field);
// The QFE rule for a pair of fields: empty when the hPa field is -1000,
// else "760мм (1013гПа)" (each field without its last two characters).
QString QfeCaption(const QString& hpa, const QString& mm);
// "1013 гПа (759 мм)": the whole QNH and the mm field without its last two
// characters.
QString QnhCaption(double wholeQnh, const QString& mm);

// The observer's time of field 1 (common/link/listener_line.h).
using zv::ReadObservationTime;
// The time a body takes on the line: its length / 121 characters a second,
// rounded to whole seconds.
qint64 TransmissionSeconds(qsizetype bodyLength);
// The most a frame's transmission moves the clock on from its observation
// time: the frame keeps within its 15-s slot, so the clock stays in it.
inline constexpr qint64 kLongestTransmission = zv::kFrameSlotSeconds - 1;
// The observer's time when the frame has arrived (Time_OSTREL): its
// observation time plus the transmission time of its body, at most
// kLongestTransmission, so a frame never moves the clock past its slot.
QDateTime ObserverTimeOnArrival(const QDateTime& observation, qsizetype bodyLength);
// The clock rule: the time to set the clock to (ObserverTimeOnArrival) when
// it differs from `now` by more than 3 s, else nothing. The whole date and time are compared, so a stamp just before
// midnight whose transmission ends after it sets the new day's time.
std::optional<QDateTime> ClockTarget(const QDateTime& observation, qsizetype bodyLength, const QDateTime& now);
// The 15-s slot of the hour a time falls in: minute x 4 + second / 15
// rounded, so 59:53 .. 59:59 give 240.
int ArchiveSlotOf(const QDateTime& tickTime);
// A decoded frame is filed at its own time (the observation time): the
// archive moves to that time's hour first when it stands at another (the
// tick has not moved it on yet, or the frame set the clock back across the
// hour). Nothing moves before the archive has an hour (start-up opens it).
void MoveArchiveToHourOf(ControllerDisplay& display, const QDateTime& at);
// The archive's stamp of a decoded frame (the record being built) filed at
// `at`: the slot time is the tick's stamp of the quarter-minute of `at`, or
// `at` itself while no tick has stamped that quarter-minute (after a start,
// or while Kestan's clock and the observer's disagree); the seconds offset is
// the observation's time of day minus the slot time, as a signed number cut
// to three characters; the course in use as received and the left course as
// a number.
void StampArchiveRecord(ControllerDisplay& display, const QDateTime& at, const QDateTime& observation,
                        const QString& courseInUse);

// The tooltip of the clock caption: how far the PC clock is from the
// program's clock (the observer's time); empty when the program runs on a
// clock of its own (KESTAN_CLOCK).
QString PcClockTip(const zv::Clock& clock);

}  // namespace kestan
