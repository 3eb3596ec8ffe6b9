#pragma once
// The raw-frame logs: when the setting Write_DAT_Files is on, the decoders
// record the answer frames they receive, one line each, in a file of the day
// folder per instrument type ("hh:mm:ss " n "M"|"R" " " frame CR LF, the
// time of the computer clock at the moment of writing). A line that cannot
// be written waits in its log's pending text and goes out with the next line
// of the same log. A line is appended whole or not at all through the
// station's FileHealth (Files->AppendLine, docs/file-writing.md), which is
// told how every write went.
#include <QString>

#include <array>

namespace ostrel {

class FileHealth;

// The logs and their files in the day folder.
enum class RawLog { Lvvh, Dvo, Promin, Mark60, M63, Fi1, Vv1 };
inline constexpr int kRawLogCount = 7;
// "LVVH.DAT", "DVO.DAT", "PROMIN.DAT", "Mark60.DAT", "M63.DAT", "FI.DAT", "VV1.DAT".
QString RawLogFileName(RawLog log);

class RawFrameLogs {
 public:
  // Appends the line of `frame` of the meter at place `n` (point or course)
  // and `slot` to `log`, when WriteDatFiles is on; nothing otherwise.
  void Log(RawLog log, const QString& frame, int n, int slot);

  // What the station gives the logs: whether they are written at all, and
  // where the day folder is. Set by start-up once the settings are read.
  bool WriteDatFiles = false;

  // The line of each log still waiting for a successful write.
  std::array<QString, kRawLogCount> RawLogPending;

  // Where the lines are written and their writes reported (the station's).
  FileHealth* Files = nullptr;
};

}  // namespace ostrel
