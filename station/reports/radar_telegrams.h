#pragma once
// The weather-radar telegrams. An outside radar system drops its telegrams
// as text files (code page 866) into the radar folder (MRLTelDirectory);
// once a second the scan looks there and takes the first telegram addressed
// to the observer: the text after the word "НАБЛЮДАТЕЛЮ" (any letter case)
// up to the first "=" after it. It is announced ("MrlTelFound.wav", the
// journal line "Принята информация с МРЛ") and waits for the observer, the
// button "МРЛ" blinking, until he takes it into the remarks (txtRMK).
//
// The scan reads ordinary files only (no hidden file, no link followed), in
// the order of their names, and takes one telegram a second: the files after
// it stay for the next seconds. A file is deleted once read; one that cannot
// be deleted is kept by name and size and not read again while it stays
// unchanged (journalled once), so the files after it are read. One that
// cannot be read, or whose telegram has no "=" yet (still being written), stays,
// is tried again every second and does not hold up the files after it; it is
// journalled once when it has stayed unchanged and unreadable for a minute.
// Files not addressed to the observer are read and deleted without a word.
//
// The scan reads the folder and returns its effects; the caller deletes the
// files and applies the rest (the main window's TimerMRLTel).
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

#include "station/model/operator_messages.h"
#include "station/model/radar_state.h"

namespace ostrel {

// What one radar file says.
struct RadarReading {
  enum class Kind {
    TooShort,        // fewer than two characters: nothing to read yet
    NotForObserver,  // no address word
    NoEnd,           // the address word without "=" after it
    ForObserver,     // Telegram is the observer's part
  };
  Kind What = Kind::TooShort;
  QString Telegram;
  bool operator==(const RadarReading&) const = default;
};
// The file's bytes read: its lines joined without their line ends, the
// first and last character dropped (the radar's start and end characters),
// from code page 866.
RadarReading ReadRadarText(QByteArrayView bytes);

struct RadarScan {
  std::optional<QString> Telegram;  // taken this second
  QStringList Delete;               // the files read: deleted now (file-system paths)
  RadarState State;                 // with the file faults of this second
  OperatorMessages Messages;        // sound and journal lines, in order
};
// One scan of `folder` (a file-system path, with or without a trailing
// separator) at `now`. State.RadarText and RadarPending are set when a
// telegram is taken; the rest of `state` comes back as it was. A file kept
// (read before, not deleted) and unchanged in size is not read again: it is
// only in Delete, to be tried again.
RadarScan ScanRadarFolder(const QString& folder, const QDateTime& now, RadarState state);
// The files of scan.Delete that could not be deleted: each is kept by name
// and size in scan.State.Kept, so that the next scans pass over it and read
// the files after it; the first time, a journal line says so.
void KeepUndeletedRadarFiles(RadarScan& scan, const QStringList& notDeleted);

// The radar button: the remarks with the telegram appended (both trimmed,
// one blank between).
QString RemarksWithRadarText(const QString& remarks, const QString& radarText);

inline constexpr char16_t kRadarAddressWord[] = u"НАБЛЮДАТЕЛЮ";
inline constexpr char16_t kRadarSound[] = u"MrlTelFound.wav";
inline constexpr char16_t kRadarTakenJournal[] = u"Принята информация с МРЛ";
// A file that stays unreadable: "Файл МРЛ " & name & " не прочитан за минуту: " & reason.
inline constexpr char16_t kRadarFileStuckJournal[] = u"Файл МРЛ %1 не прочитан за минуту: %2";
inline constexpr char16_t kRadarFileNotOpened[] = u"файл не открывается";
inline constexpr char16_t kRadarFileEmpty[] = u"файл пуст";
// A file read that could not be deleted: "Файл МРЛ " & name & ...
inline constexpr char16_t kRadarFileNotDeletedJournal[] = u"Файл МРЛ %1 прочитан, но не удален; повторно не читается";
inline constexpr char16_t kRadarTelegramNoEnd[] = u"нет знака \"равно\" после слова НАБЛЮДАТЕЛЮ";
// The radar folder named by the settings is no folder at start: the scan
// finds nothing until it is there.
inline constexpr char16_t kRadarFolderMissingJournal[] =
    u"Нет каталога телеграмм МРЛ %1: телеграммы МРЛ будут приниматься, когда он появится";
// A file unreadable this long, unchanged, is journalled.
inline constexpr int kRadarFaultJournalSeconds = 60;

}  // namespace ostrel
