#pragma once
// The small files of the main cycle that programs outside the system share:
// the heartbeat "c:\Ostrel.sys", rewritten every second for an outside
// watchdog, and the backup marker "c:\reserv.sys" of an outside database
// backup program, read every 30 s to notice a backup starting and ending.
// Both live in the folder that stands for drive C: (zv::ProgramFolders).
//
// Opening these files is guarded: an open that fails is retried a few times
// at once (a file held by another program is often free a moment later),
// each failure is reported on the trace as "<error number> <description>",
// and when the file stays out of reach the step is given up for this pass.
// The cycle never waits on a locked or missing file.
#include <QDateTime>
#include <QFile>
#include <QString>

#include <functional>
#include <optional>

#include "platform/paths.h"

namespace ostrel {

class FileHealth;

inline constexpr char16_t kHeartbeatPath[] = u"c:\\Ostrel.sys";
inline constexpr char16_t kBackupMarkerPath[] = u"c:\\reserv.sys";

// How often a guarded open is tried before the step is given up.
inline constexpr int kGuardedOpenAttempts = 3;

// Receives the trace line of a failed open.
using TraceSink = std::function<void(const QString& text)>;

// The error of a failed open as the platform numbered it: 53 "File not
// found", 55 "File already open", 70 "Permission denied", 75 "Path/File
// access error", 76 "Path not found"; from the system's error number
// `osError` (errno) of the failed operation on `file`.
struct FileError {
  int Number = 0;
  QString Description;
};
FileError FileErrorOf(const QFile& file, int osError);

// Opens `file` in `mode`, at most kGuardedOpenAttempts times; every failure
// goes to `trace` as "<number> <description>". Retries are made only for
// the errors a moment may cure (55, 70); any other error gives up at once.
// `osError`, when given, gets the system's error number of the last failure.
bool GuardedOpen(QFile& file, QIODevice::OpenMode mode, const TraceSink& trace, int* osError = nullptr);

// The platform's general date format: "dd.mm.yyyy hh:mm:ss", the date alone
// at exactly 00:00:00 ("10.12.2026 14:05:07", "11.12.2026").
QString GeneralDateText(const QDateTime& t);

// Rewrites the heartbeat file at `windowsPath` with one line: `now` in the
// general date format in double quotes, CR LF. False when the file could not
// be opened or written (reported on the trace). A line that cannot be written
// whole leaves the file empty, never a mix of two lines. `files` (the
// station's) make the write and are told how it went, by the file's name.
bool WriteHeartbeat(const zv::ProgramFolders& folders, const QString& windowsPath, const QDateTime& now, const TraceSink& trace,
                    FileHealth* files = nullptr);

// The first field of the backup-marker file at `windowsPath`: the text up to
// the first comma or line end, enclosing double quotes removed, blanks around
// it dropped. Empty (no reading) when the file is missing, is not an
// ordinary file, cannot be opened (reported on the trace), or holds nothing.
std::optional<QString> ReadBackupMarker(const zv::ProgramFolders& folders, const QString& windowsPath, const TraceSink& trace);

// What the backup-marker step remembers between its reads.
struct BackupMarkerWatch {
  QString BackupMarker;           // first field at the last read, empty at start
  bool BackupInProgress = false;  // a backup is running
};

// Takes one reading `m` of the marker; returns the journal text to write
// ("Начато резервное копирование баз" or "Прекращено резервное копирование
// баз") or an empty text. The first reading after start only remembers the
// value; a change between two readings starts a backup, an unchanged value
// during a backup ends it. Comparisons ignore letter case.
QString TakeBackupMarker(BackupMarkerWatch& watch, const QString& m);

}  // namespace ostrel
