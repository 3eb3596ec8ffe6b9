#pragma once
// The controller's fifteen-second hour archive.
//
// For every decoded frame the tower files what its screen shows as one
// fixed-width record of 205 characters (SecondsArchiveRecord) in the
// quarter-minute slot of the frame's time: one file per hour
// ("DD_HH.IAM" in the day folder), 240 records of 205 bytes with no header,
// record n (from 1) at byte (n - 1) x 205 holding slot n - 1. A frame in slot
// 240 (hh:59:53 .. hh:59:59) adds a 241st record to the hour of its time; the
// viewer never shows it. The current hour is also kept in memory
// (LiveHourTable), so the viewer never reads the file being written.
//
// A record is scrambled character by character before it is stored: the low
// eight bits of each character's code are XORed with zv::kArchiveXor (the
// high bits stay), then the text is stored in cp1251, one byte a character.
// An empty slot holds the blank record: 205 zero characters, stored
// scrambled.
//
// Writing never leaves a file with a gap of zero bytes or a torn record:
// - a file that is missing (a new hour, a removed folder) is made whole from
//   LiveHourTable (blank where nothing was filed yet): the day folders are
//   made, the file is written aside, synced and renamed into place;
// - a record goes in place as one positioned write of its 205 bytes,
//   followed by a data sync;
// - a file that is shorter than its records (damaged) is made whole again
//   the same way, from the table, which holds every record it could read.
// A record that cannot be written stays in the table, marked unwritten, and
// goes out with the next filing (the program also tries again on a timer a
// few times); the display never waits for the file. An hour that ends with
// records still unwritten (a full disk, an archive folder that cannot be
// used) keeps its whole file in memory (PendingHours) until the file can be
// written whole, tried every quarter-minute; the work journal tells once
// that the hour could not be written, and again when it has been.
#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <array>
#include <bitset>
#include <optional>
#include <vector>

#include "platform/file_writing.h"

namespace kestan {

class ControllerDisplay;
struct TowerScreen;

inline constexpr int kArchiveRecordChars = 205;
inline constexpr int kArchiveSlotsPerHour = 240;     // records of a new file, rows of the viewer
inline constexpr int kLiveHourSlots = 241;           // slot 240 lies past the hour's last row
inline constexpr qint64 kBlankHourFileBytes = qint64{kArchiveSlotsPerHour} * kArchiveRecordChars;  // 49 200

// The members of a record in their order (groups as one field a member of
// the group): 1 and 2 are the left and right wind frames of the screen.
enum class ArchiveField : int {
  SlotTime, SecondsOffset, CourseInUse, LeftCourse, RunwayState,
  MorMiddle, MorLeft, MorRight, RvrMiddle, RvrLeft, RvrRight,
  CloudMain, CloudBase1, CloudBase2,
  CrossWind1, CrossWind2, AlongWind1, AlongWind2,
  WindMax1, WindMax2, WindMean1, WindMean2, WindDir1, WindDir2,
  SectorEnd1, SectorEnd2, SectorStart1, SectorStart2,
  Temperature, Humidity, Weather, Qnh, Qfe1, Qfe2, DewPoint,
  LayerBase2, LayerBase3, LayerText2, LayerText3,
  Count
};
inline constexpr int kArchiveFieldCount = static_cast<int>(ArchiveField::Count);

struct ArchiveFieldPlace {
  int Offset;
  int Width;
};
// Offsets (characters, also bytes in the file) and widths, in member order.
inline constexpr std::array<ArchiveFieldPlace, kArchiveFieldCount> kArchiveFieldPlaces{{
    {0, 8},    {8, 3},    {11, 3},   {14, 3},   {17, 10},                      // time .. runway state
    {27, 6},   {33, 6},   {39, 6},   {45, 7},   {52, 7},   {59, 7},            // MOR, RVR
    {66, 6},   {72, 5},   {77, 5},                                             // clouds
    {82, 5},   {87, 5},   {92, 5},   {97, 5},                                  // crosswind, along-runway
    {102, 5},  {107, 5},  {112, 5},  {117, 5},  {122, 3},  {125, 3},          // wind
    {128, 3},  {131, 3},  {134, 3},  {137, 3},                                 // sectors
    {140, 5},  {145, 3},  {148, 18}, {166, 4},  {170, 4},  {174, 4},  {178, 5},  // T .. dew point
    {183, 5},  {188, 5},  {193, 6},  {199, 6},                                 // layers
}};

// One record: 205 characters. A new record is blank (zero characters).
struct SecondsArchiveRecord {
  QString Text = QString(kArchiveRecordChars, QChar(0));

  // The member as stored, with its filling blanks.
  QString Field(ArchiveField field) const;
  // Puts `text` into the member: a shorter text padded with blanks, a
  // longer one cut to the width.
  void Set(ArchiveField field, const QString& text);
  bool IsBlank() const;
  bool operator==(const SecondsArchiveRecord&) const = default;
};

// The head of a caption (its text before the first blank, nothing without
// one) and its tail (after the first blank, the whole caption without one).
QString CaptionHead(const QString& caption);
QString CaptionTail(const QString& caption);

// Fills the members from the runway state on from the tower screen's
// captions (the left and right wind frames are Lisva 0..8 and 7..17; a
// hidden crosswind or along-runway caption gives five blanks).
void BuildArchiveRecord(SecondsArchiveRecord& record, const TowerScreen& screen);

// The record with every character's low eight bits XORed with the archive
// constant; applied twice it gives the record back.
SecondsArchiveRecord ScrambleRecord(const SecondsArchiveRecord& record);
// The 205 bytes stored for a record, and the record they hold.
QByteArray ArchiveRecordBytes(const SecondsArchiveRecord& record);
SecondsArchiveRecord ArchiveRecordFromBytes(QByteArrayView bytes);
// A new hour file: 240 blank records.
QByteArray BlankHourFileBytes();

// What a reader takes from the bytes of an hour file: records 1 to 240 into
// slots 0 to 239. Records the file lacks (a short file, a torn last record)
// read as blank; Whole tells whether it held all 240 (or 241) records.
struct HourFileReading {
  std::array<SecondsArchiveRecord, kArchiveSlotsPerHour> Records;
  int RecordsRead = 0;   // whole records found, at most 240
  bool Whole = false;    // 240 or 241 records exactly
};
HourFileReading ReadHourFile(QByteArrayView bytes);

// Reading an hour file from disk: a file that exists but cannot be read is
// tried `tries` times, then left with the system's reason.
struct HourFileLoad {
  bool Exists = false;
  bool Read = false;  // opened and read (Reading then holds what it held)
  QString Error;      // the system's reason when not read
  HourFileReading Reading;
};
inline constexpr int kArchiveReadTries = 3;
// The bytes of a file (at most `maxBytes`, all when negative), its open and
// read tried `tries` times; nothing, with the system's reason in `error`,
// when every try failed.
std::optional<QByteArray> ReadFileTrying(const QString& fsPath, int tries, qint64 maxBytes, QString& error);
HourFileLoad LoadHourFile(const QString& fsPath, int tries = kArchiveReadTries);

// A past hour whose file could not be written when the hour ended: the
// whole file as its table stood, written whole as soon as it can be.
struct PendingHourFile {
  QString Path;  // a Windows path
  QDateTime HourStart;
  QByteArray Bytes;
  bool Journalled = false;  // the journal has told that it is not written
};

// The hour archive's state: the current hour's file and table, the slot of
// the record filed last, the record being built.
struct HourArchive {
  // The file of the current hour (a Windows path): ArchiveRoot &
  // "YYYY_MM\DD_MM\DD_HH.IAM".
  QString HourArchivePath;
  QDateTime HourStart;
  // Entry n: the record filed last in slot n of the current hour (or what
  // the hour's file held when the hour was loaded).
  std::array<SecondsArchiveRecord, kLiveHourSlots> LiveHourTable;
  // The slot of the record filed last (the viewer shows the current hour up
  // to it).
  int ArchiveSlot = 0;
  // The record being built (CurrentArchiveRecord).
  SecondsArchiveRecord Current;
  // Slots filed in the table and not yet in the file.
  std::bitset<kLiveHourSlots> Unwritten;
  // The system's reason of the last failed write.
  QString LastError;
  // The journal has told that the current hour's records cannot be written.
  bool FaultJournalled = false;
  // Past hours waiting for their file, oldest first.
  std::vector<PendingHourFile> PendingHours;
  // Each record written is synced to the disk (a benchmark leaves it out).
  bool SyncWrites = true;
  zv::WriteCall Write = zv::SystemWriteCall();
};

// The hour file of `time` (a Windows path under ArchiveRoot).
QString HourArchivePathFor(const ControllerDisplay& display, const QDateTime& time);
// The start of the hour `time` lies in.
QDateTime HourStartOf(const QDateTime& time);

// Start-up (OpenHourArchive) and every hour or day change: the archive
// moves to the hour of `time`: records of the old hour not yet written are
// tried once more, the file of the new hour is made blank when it is
// missing (with its day folders), and LiveHourTable is loaded from it.
// ArchiveSlot becomes the slot of `time`. What failed is returned (the
// program reports it; the next filing makes the file).
std::optional<QString> OpenHourArchive(ControllerDisplay& display, const QDateTime& time);

// Files the record being built, just completed for a decoded frame: into
// LiveHourTable at the slot of `at` (the frame's own time; kept in
// ArchiveSlot) and into the file with every record still unwritten. False
// when some record could not be written (it waits in the table).
bool FileArchiveRecord(ControllerDisplay& display, const QDateTime& at);
// Writes the records still unwritten; true when none is left.
bool WriteUnwrittenRecords(ControllerDisplay& display);
// Writes the past hours waiting for their file, each whole; gives those
// written (the others wait on).
std::vector<PendingHourFile> WritePendingHours(ControllerDisplay& display);

// The work journal's entries of an hour whose records could not be written,
// and of the same hour once written after all (`now` stamps them).
QString ArchiveNotWrittenEntry(const QDateTime& now, const QDateTime& hourStart);
QString ArchiveWrittenEntry(const QDateTime& now, const QDateTime& hourStart);

}  // namespace kestan
