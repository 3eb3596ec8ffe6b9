#pragma once
// The frame decoder of the forecaster's workstation (onReceive): for every
// observer's data frame that passed its checksum it notes that the link is
// up, sets the program's clock to the observer's time, follows the runway
// end in use, writes the 38 positional fields into the main window as
// received (adding only "°", "%" and the pressure units), points the two
// roses, raises the QNH blink on a change of whole hPa, takes the METAR, the
// MET REPORT and the additional information from the tagged blocks (journal
// lines and voice files), has the values stored and answers with the reply.
//
// Fields are cut by the common frame reader
// (common/link/observer_data_frame.h). What the line brings goes through the
// receiver and its trust check (common/link/receive_buffer.h, link_trust.h)
// first: a frame that is not laid out and worded as the observer's writer
// writes frames (a frame cut or spliced by a bad line, whose one-byte
// checksum held by chance) is refused whole: nothing is shown or stored, no
// reply goes out and it does not keep the link up; the link journal notes
// the first refusal of a burst ("Отклонен кадр АРМ наблюдателя: " & the
// fault) and, at the next frame taken, how many were refused in a row when
// more than one. A frame handed to the decoder directly whose first field is
// no date and time, whose course is no number or that lacks fields or a
// block's ";" is abandoned as the decoder always did: no reply.
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace prenta {

class ForecasterWorkstation;

inline constexpr char kSpecialReportWav[] = "GetSpecialTel.wav";
inline constexpr char kRegularReportWav[] = "GetRegularTel.wav";
inline constexpr char kAdditionalInfoWav[] = "GetDopInfo.wav";
inline constexpr char kInfoWithdrawnWav[] = "KillDopInfo.wav";

// What decoding a frame leaves for the rest of the program, besides the
// main window and the state it changed.
struct FrameEffects {
  bool Decoded = false;  // every step ran and the reply went out
  bool Failed = false;   // the frame was abandoned or refused (no reply)
  bool Refused = false;  // the trust check refused it: nothing of it was taken
  // The clock was set to this time (the observer's time plus 2 s).
  std::optional<QDateTime> ClockSetTo;
  // The whole QNH changed: the QNH title blinks (Timer3).
  bool QnhBlink = false;
  // Voice files to play, in this order.
  QStringList Sounds;
  // The reply written to the line.
  QByteArray Reply;
  // A journal or information line that could not be written.
  bool FileFault = false;
};

// Decodes one frame, "{<" through ">}", whose checksum holds, and answers it.
FrameEffects OnReceive(ForecasterWorkstation& workstation, QByteArrayView frame);
// One receive event of the observer's line: the bytes go into the receiver,
// and every frame it completes whose checksum holds is handled in order:
// decoded and answered when trusted, refused otherwise (see above). A frame
// with a bad checksum gives nothing.
std::vector<FrameEffects> OnComm(ForecasterWorkstation& workstation, QByteArrayView bytes);

// ---- The rules, as plain functions ----

// The clock rule: when the observer's time differs from the program's
// (whole seconds) by more than 3 s, the time to set: the observer's plus
// 2 s. The whole date and time are compared and set, so a stamp just before
// midnight never leaves the clock a day behind.
std::optional<QDateTime> ClockTarget(const QDateTime& observation, const QDateTime& now);
// The point direction of a rose: 10 x round((direction - declination) / 10
// + 0.01), halves to even.
float PointDirection(double direction, int declination);
// A pressure caption: hPa, " гПа (", mm, " мм)"; empty when the hPa field
// reads -1000.
QString PressureCaption(const QString& hpa, const QString& mm);
// The QNH alarm test: true when the caption shown is not empty and its
// whole hPa (the number before its first blank, cut) differ from the
// received hPa cut to a whole number.
bool QnhChanged(const QString& shownCaption, const QString& hpa);

}  // namespace prenta
