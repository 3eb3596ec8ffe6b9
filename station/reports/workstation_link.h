#pragma once
// The serial link to the controller's display and the forecaster's
// workstation: every 15 s the exchange takes in the forecaster's reply (the
// TREND it confirmed, and the sign that it is there) and sends the next
// observer's data frame (common/link/observer_data_frame.h) built from what
// the main window shows.
//
// Plain data in, effects through the station's services: the frame is built
// from a snapshot the orchestration takes (ObserverFrameSnapshot), and the
// exchange works on the parts of the station it names (WorkstationLink).
#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>

#include "common/link/forecaster_reply.h"
#include "common/link/observer_data_frame.h"
#include "common/link/receive_buffer.h"
#include "station/model/change_notice.h"
#include "station/model/current_values.h"
#include "station/model/link_state.h"
#include "station/model/main_window_labels.h"
#include "station/model/report_area.h"

namespace zv {
class CommWork;
}  // namespace zv

namespace ostrel {

class OperatorJournal;
class OperatorServices;

// What the data frame is built from.
struct ObserverFrameSnapshot {
  QDateTime ClockTime;   // the workstation's clock as the body is built (the pass's second)
  int16_t CourseIndex;   // 0 runway end 1 in use, 1 the reciprocal end
  int16_t RunwayCourse;  // magnetic course of runway end 1 (Kurs1)
  std::array<int16_t, 2> ActiveWindMeter;  // per runway end: 0 none, 1 main, 2 reserve
  EndMeterInts MeanWindDir2Min;            // 2-minute mean direction per [end, meter], -1000 none
  bool ManualCloudMode;
  const MainWindowLabels& Labels;  // the captions, as shown
  float QnhHpa, QfeHpa1, QfeHpa2;  // hPa, -1000 none
  const LinkTexts& Texts;
};

// The 38 fields and the four blocks of the frame (texts as the window shows
// them; the writer makes them link-safe).
zv::ObserverDataBody BuildObserverDataBody(const ObserverFrameSnapshot& snapshot);

// The parts of the observer's workstation the exchange reads and changes.
struct WorkstationLink {
  zv::CommWork& Comm;
  int32_t LinkPort;              // 0: no link line
  OperatorJournal& Journal;
  OperatorServices& Services;    // status line, sounds
  bool& ForecasterLinkUp;
  int16_t& LinkSilenceSeconds;   // seconds since the last valid reply
  QString& LinkFrame;            // the frame last sent, fill bytes included
  WorkstationLinkState& State;   // link texts
  MainWindowReportArea& ReportArea;  // the TREND boxes and their caption
  const ChangeNotice& Changes;   // told when the TREND boxes changed
  QDateTime NowTime;             // the main cycle's time
  bool SpeciWatch = false;       // the SPECI/SPECIAL criteria are watched
  bool MetarTermWindow = false;  // inside the routine report window
};

// One exchange: reads what arrived on the link line (512 bytes a read, as
// many reads as a reply of the 15-s slot needs), takes every whole
// forecaster's reply out of it and keeps the start of one still coming (the
// receiver WorkstationLinkState::ReplyReceiver, common/link/receive_buffer.h:
// a reply the line cut short is dropped and the next whole one taken), takes
// each trusted reply (TakeForecasterReply) and refuses each other one whole
// (a reply longer than the receiver's buffer too), noting the first refusal
// of a burst in the journal ("Отклонен ответ АРМ синоптика: " & the fault)
// and, at the next reply taken, how many were refused in a row when more
// than one; then builds the frame, keeps it in LinkFrame and sends it. What
// the frame's 15-s slot cannot carry gives way, cut at a blank and marked
// (zv::FitObserverDataBody: the additional information, then the SPECIAL's
// reasons, last a MET REPORT lengthened by free text), with a journal line
// the first time a text is cut; the METAR is never cut.
void ExchangeWithWorkstations(WorkstationLink& link, const ObserverFrameSnapshot& snapshot);

// A reply whose checksum holds: "OK" restores a lost link; the TREND texts
// that differ from the boxes (all of them after "RF") go into the boxes
// (TextTrend with its caption LabelTREND and the status line), with a
// journal line and "trend.wav" each; the silence count goes back to 0.
void TakeForecasterReply(WorkstationLink& link, const zv::ForecasterReply& reply);

// The forecaster's workstation has not answered for more than a minute:
// ForecasterLinkUp := false, the journal and the status line (palette colour
// 12, two beeps) say so, and LinkSilenceSeconds := 101 so that the loss is
// reported once, until a valid reply sets it back to 0.
void ForecasterLinkLost(WorkstationLink& link);
// A reply with "OK" after a loss: up again, journal and status line (palette
// colour 7, two beeps), LinkSilenceSeconds := 0.
void ForecasterLinkRestored(WorkstationLink& link);

inline constexpr char16_t kLinkLostJournalText[] = u"*** Потеряна связь с АРМ синоптика ***";
inline constexpr char16_t kLinkLostStatusText[] = u" - Потеряна связь с АРМ синоптика";
inline constexpr char16_t kLinkRestoredJournalText[] = u"*** Восстановлена связь с АРМ синоптика ***";
inline constexpr char16_t kLinkRestoredStatusText[] = u" - Восстановлена связь с АРМ синоптика";
inline constexpr int kLinkLostMark = 101;
// The most bytes one read of the link line takes, and the reads of one
// exchange: enough for the longest reply of the 15-s slot (1800 bytes) and
// the start of the next.
inline constexpr int kLinkReadBytes = 512;
inline constexpr int kLinkReadsPerExchange = 6;
inline constexpr char16_t kTrendSound[] = u"trend.wav";
inline constexpr char16_t kReplyRefusedJournalText[] = u"Отклонен ответ АРМ синоптика: ";
inline constexpr char16_t kRepliesRefusedJournalText[] = u"Отклонено ответов АРМ синоптика подряд: ";

}  // namespace ostrel
