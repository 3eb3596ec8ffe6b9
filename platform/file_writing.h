#pragma once
// How the programs write their files so that a failed write never leaves half
// a line or half a record behind.
//
// A file system that is full, a file that is write-protected or a disk that
// fails makes a write stop part way: the system writes what fits and then
// reports ENOSPC (or EACCES, EIO ...). A line file that keeps such a piece
// and is appended to again once space is back holds a spliced line that no
// reader can place. So every writer of the three programs goes through these
// helpers:
// - AppendWhole appends a line (or a record) all or nothing: a piece written
//   before the failure is cut off again. CutTornEnd, before appending to a
//   file just opened, cuts off a torn end that an earlier failure or a crash
//   left (anything after the last terminator), so what is appended always
//   follows a whole line. AppendWholeToFile does both.
// - RewriteWhole writes a small file over from its start (the heartbeat,
//   sensor.dat) and cuts it to the new text; a failure leaves it empty
//   rather than holding a mix of two texts.
// - ReplaceWhole writes a file aside, syncs it and puts it in the old one's
//   place (the month file): a failure leaves the old file as it was.
//
// Each helper gives back the outcome: the system's error number of the
// failure (errno), 0 when every byte went out. The helpers write through a
// WriteCall, the system's write(2) unless a test gives another one (one that
// fails like a full disk, or stops half way) to check the writers' answer.
#include <QByteArrayView>
#include <QString>

#include <functional>

namespace zv {

// write(2) as the station calls it: bytes written, or -1 with errno set.
using WriteCall = std::function<qint64(int fd, const char* data, qint64 size)>;

// The system's write(2), and the same as a WriteCall.
qint64 SystemWrite(int fd, const char* data, qint64 size);
const WriteCall& SystemWriteCall();

// What a write came to: OsError is the errno of the failure, 0 for success.
struct WriteOutcome {
  int OsError = 0;
  bool Ok() const { return OsError == 0; }
};

// The terminator of a text line (CR LF lines end with it too).
inline constexpr char kLineEnd = '\n';

// Cuts a torn end off the file open on `fd` (for reading and writing):
// whatever follows its last `terminator`, all of it when it holds none. A
// file that ends with `terminator` costs one read of a byte. Anything but an
// ordinary file is left alone.
WriteOutcome CutTornEnd(int fd, char terminator = kLineEnd);

// Appends `bytes` (one or more whole records, each ending with a
// terminator) to the file open on `fd` for appending: all of them or none; a
// piece written before a failure is cut off again. A writer that keeps its
// file open calls CutTornEnd once after opening it.
WriteOutcome AppendWhole(int fd, QByteArrayView bytes, const WriteCall& write);

// Opens the file at `fsPath` (made when missing) for reading and appending,
// CutTornEnd, AppendWhole, closes it.
WriteOutcome AppendWholeToFile(const QString& fsPath, QByteArrayView bytes, const WriteCall& write,
                               char terminator = kLineEnd);

// Writes `bytes` over the file open on `fd` for reading and writing, from
// its start, and cuts the file to them. On a failure the file is left empty.
WriteOutcome RewriteWhole(int fd, QByteArrayView bytes, const WriteCall& write);

// Opens (makes) the file at `fsPath` and RewriteWhole.
WriteOutcome RewriteWholeFile(const QString& fsPath, QByteArrayView bytes, const WriteCall& write);

// Writes `bytes` to a new file beside `fsPath`, syncs it and renames it over
// `fsPath`. On a failure the new file is removed and `fsPath` is untouched.
WriteOutcome ReplaceWhole(const QString& fsPath, QByteArrayView bytes, const WriteCall& write);

// The system's text of an error number (for the trace).
QString OsErrorText(int osError);

}  // namespace zv
