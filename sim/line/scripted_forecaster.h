#pragma once
// A scripted forecaster's workstation on Prenta's end of the data line, for
// the demo and the tests until Prenta answers there itself: it reads each
// data frame with the common reader, answers every good one at once with a
// forecaster's reply, confirms the TREND pairs of its script at their times
// (the next reply then carries "RF;" and the pair, later replies the pair),
// and falls silent or answers again on a control line.
//
// Script (UTF-8; "#" starts a comment at a line's start or after a blank
// outside quotes, a line starting with ";" is a comment):
//
//   [forecaster]
//   mode = normal                      # normal | silent
//   trend = 05:00 "BECMG FM0600 0300 FG VV002" "TREND BECMG FM0600 VIS 300M FG CLD OBSC VER VIS 60M"
//
// A trend line gives the time of day (hh:mm or hh:mm:ss of the clock it is
// given), the TREND for METAR and the TREND for MET REPORT, each quoted
// (\" and \\ inside). At start the latest pair whose time has passed counts
// as confirmed (the last of the day before when none has).
#include <QDateTime>
#include <QString>
#include <QTime>

#include <memory>
#include <optional>
#include <vector>

#include "common/link/forecaster_reply.h"
#include "common/link/observer_data_frame.h"
#include "platform/line_pump.h"
#include "sim/line/link_messages.h"

namespace zv {
class Clock;
class SerialLine;
}  // namespace zv

namespace sim {

struct ForecasterScript {
  struct Trend {
    QTime at;
    zv::TrendReply pair;
  };
  std::vector<Trend> trends;  // in the order of their times
  bool silent = false;
};

// Nothing, with "line N: reason" in `error`, when the script is not valid.
std::optional<ForecasterScript> ParseForecasterScript(const QString& text, QString* error);
std::optional<ForecasterScript> LoadForecasterScript(const QString& path, QString* error);

class ScriptedForecaster : public zv::Pumped {
 public:
  // Plays `line` (opened here, 1200 baud, 8 bits, no parity) on `clock`'s
  // time of day.
  ScriptedForecaster(std::unique_ptr<zv::SerialLine> line, ForecasterScript script, const zv::Clock& clock);
  ~ScriptedForecaster() override;

  // Reads what arrived and answers each good frame.
  bool Pump() override;
  zv::SteadyTime NextDue() const override { return zv::kNever; }
  // The line's descriptor to wait on (a tty), or -1.
  int PollFd() const;

  // "forecaster silent", "forecaster normal", or "trend "A" "B"" (the pair
  // confirmed now). Gives "ok" or "error: ...".
  QString Control(const QString& line);
  void SetSilent(bool silent) { script_.silent = silent; }

  int GoodFrames() const { return goodFrames_; }
  int BadFrames() const { return badFrames_; }
  int Replies() const { return replies_; }
  const zv::TrendReply& Confirmed() const { return confirmed_; }
  // The body of the last good frame.
  const zv::ObserverDataBody& LastBody() const { return lastBody_; }

 private:
  void Confirm(const zv::TrendReply& pair);
  void ConfirmDue(const QTime& now);
  void Answer(QByteArrayView frame);

  std::unique_ptr<zv::SerialLine> line_;
  ForecasterScript script_;
  const zv::Clock& clock_;
  MessageCutter cutter_{MessageCutter::Kind::kFrame};
  zv::TrendReply confirmed_;
  bool refreshPending_ = false;
  std::optional<QTime> lastLook_;  // the time of day the script was last looked at
  int goodFrames_ = 0;
  int badFrames_ = 0;
  int replies_ = 0;
  zv::ObserverDataBody lastBody_;
};

}  // namespace sim
