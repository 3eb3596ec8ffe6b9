#pragma once
// The traces of finished days, compressed: the day's "test.csv" becomes
// "test.csv.gz" in the same day folder (gzip, readable with zcat or gunzip;
// a day that already has one gets "test.csv.2.gz", and so on). The lines stay
// as they were; only the plain file goes once its compressed copy is whole
// on disk (written aside, synced and renamed into place). A compression that
// fails (a full disk) leaves the plain file as it was and removes what it had
// begun.
//
// A day's trace of a workstation running at real speed is over a hundred
// megabytes, a second or two of work to compress: it is done in a thread of
// its own, so the main cycle never waits for it.
#include <QString>

#include <atomic>
#include <optional>
#include <thread>

#include "station/model/file_writing.h"

namespace ostrel {

// The name of a compressed trace in its day folder.
inline constexpr char kCompressedTraceName[] = "test.csv.gz";

// Compresses the file at `source` into a new gzip file beside it (its name
// and ".gz", or a free numbered name), writing through `write`, then removes
// `source`. Stops early, leaving `source` as it was, when `stop` becomes
// true. The outcome: the errno of a failure (ECANCELED when stopped).
WriteOutcome CompressTrace(const QString& source, const WriteCall& write, const std::atomic<bool>* stop = nullptr);

// One compression at a time, in a thread of its own.
class TraceCompressor {
 public:
  TraceCompressor() = default;
  // Stops a compression under way (its file stays plain: the next start
  // compresses it) and waits for the thread.
  ~TraceCompressor();
  TraceCompressor(const TraceCompressor&) = delete;
  TraceCompressor& operator=(const TraceCompressor&) = delete;

  // Starts compressing `source`; false while another one is under way.
  bool Start(const QString& source, WriteCall write);
  // True from Start until the outcome has been taken.
  bool Busy() const { return thread_.joinable(); }
  // The file under compression (empty when none).
  const QString& Source() const { return source_; }
  // The outcome of a compression that has ended, once; nothing while none
  // has (or one is still under way).
  std::optional<WriteOutcome> TakeOutcome();
  // Waits for the compression under way and gives its outcome (nothing
  // when none was started).
  std::optional<WriteOutcome> Wait();

 private:
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> done_{false};
  WriteOutcome outcome_;
  QString source_;
};

}  // namespace ostrel
