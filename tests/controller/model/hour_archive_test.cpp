// The fifteen-second hour archive: the record's layout and the rules of its
// members, the scramble over every character a field can hold, the blank
// hour file, the slots of decoded frames (slot 240 as a 241st record), two
// frames in one slot, a restart reloading the table, the hidden crosswind
// rows and the mirrored screen; and the mended faults: a removed day folder,
// a missing or short hour file, a file that cannot be opened (retried on
// the next ticks, then with the next frame), a full disk.
#include "controller/model/hour_archive.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cerrno>
#include <numeric>

#include "controller/model/archive_viewer.h"
#include "controller/model/clock_tick.h"
#include "controller/model/controller_display.h"
#include "controller/model/controller_startup.h"
#include "controller/model/frame_decoder.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "platform/scramble.h"
#include "tests/support/controller_fixture.h"
#include "tests/support/utf8.h"

namespace {

using kestan::ArchiveField;
using kestan::SecondsArchiveRecord;
using testing_support::BracketedFrame;
using testing_support::ControllerBody;
using testing_support::ControllerFixture;
using testing_support::Q;

// Kestan started on the demo's settings (or others) at `start`, ticked and
// fed by the test on the manual clock.
class Archiving {
 public:
  explicit Archiving(const QDateTime& start = zv::WallTime(2026, 12, 10, 13, 0, 0),
                     const char* settings = testing_support::kDemoControllerSettings)
      : f(start), d(*f.display) {
    f.WriteSettings(settings);
    const kestan::StartResult started = kestan::StartController(d, f.notices);
    EXPECT_TRUE(started.Running);
    EXPECT_TRUE(started.ArchiveFault.isEmpty()) << started.ArchiveFault.toStdString();
    // The window's activation shows the optional wind rows.
    kestan::ActivateController(d);
  }
  kestan::TickEffects TickTo(const QDateTime& t) {
    f.clock.SetTo(t);
    return kestan::OnTimer1(d);
  }
  // A tick at `t`, then a frame stamped with `t` (the observer's clock
  // agrees with ours).
  kestan::FrameEffects FrameAt(const QDateTime& t) {
    TickTo(t);
    return kestan::OnReceive(d, BracketedFrame(ControllerBody(zv::FormatTime(t, u"DD.MM.YYYY hh:mm:ss"))));
  }
  QString HourFile(const QDateTime& t) const { return d.Folders.FsPath(kestan::HourArchivePathFor(d, t)); }
  QByteArray FileBytes(const QDateTime& t) const {
    QFile file(HourFile(t));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  SecondsArchiveRecord StoredRecord(const QDateTime& t, int slot) const {
    return kestan::ArchiveRecordFromBytes(FileBytes(t).mid(qsizetype{slot} * kestan::kArchiveRecordChars,
                                                           kestan::kArchiveRecordChars));
  }

  ControllerFixture f;
  kestan::ControllerDisplay& d;
};

QDateTime At(int hour, int minute, int second) { return zv::WallTime(2026, 12, 10, hour, minute, second); }

// write(2) of a disk that is full while `full` is set.
zv::WriteCall FullDiskWhile(const bool& full) {
  return [&full](int fd, const char* data, qint64 size) -> qint64 {
    if (full) {
      errno = ENOSPC;
      return -1;
    }
    return zv::SystemWrite(fd, data, size);
  };
}

TEST(HourArchiveRecord, LayoutIsOneTableOfTwoHundredFiveCharacters) {
  int offset = 0;
  for (const kestan::ArchiveFieldPlace& place : kestan::kArchiveFieldPlaces) {
    EXPECT_EQ(place.Offset, offset);
    offset += place.Width;
  }
  EXPECT_EQ(offset, kestan::kArchiveRecordChars);
  EXPECT_EQ(kestan::kBlankHourFileBytes, 49200);

  SecondsArchiveRecord r;
  EXPECT_TRUE(r.IsBlank());
  r.Set(ArchiveField::Weather, QStringLiteral("BR"));
  r.Set(ArchiveField::Qnh, QStringLiteral("101325"));
  EXPECT_EQ(r.Field(ArchiveField::Weather), QStringLiteral("BR                "));
  EXPECT_EQ(r.Field(ArchiveField::Qnh), QStringLiteral("1013"));
  EXPECT_EQ(r.Text.size(), kestan::kArchiveRecordChars);
  EXPECT_EQ(r.Text.mid(148, 18), QStringLiteral("BR                "));

  // Head and tail of a caption.
  EXPECT_EQ(kestan::CaptionHead(QStringLiteral("4 м/с")), QStringLiteral("4"));
  EXPECT_EQ(kestan::CaptionHead(QStringLiteral("OVC030")), QString());
  EXPECT_EQ(kestan::CaptionTail(QStringLiteral("450 OVC")), QStringLiteral("OVC"));
  EXPECT_EQ(kestan::CaptionTail(QStringLiteral("OVC030")), QStringLiteral("OVC030"));
}

TEST(HourArchiveRecord, ScrambleKeepsEveryCharacterAFieldCanHold) {
  // What the captions are made of: printable ASCII, the Russian letters with
  // Ё and ё, the degree sign, the no-break blank. Each, scrambled, still has
  // its cp1251 byte and reads back; scrambled twice it is itself.
  QString field;
  for (char16_t c = 0x20; c < 0x7F; ++c) field += QChar(c);
  for (char16_t c = 0x410; c <= 0x44F; ++c) field += QChar(c);
  field += Q("Ёё°") + QChar(0xA0);
  for (qsizetype from = 0; from < field.size(); from += kestan::kArchiveRecordChars) {
    SecondsArchiveRecord r{field.mid(from, kestan::kArchiveRecordChars).leftJustified(kestan::kArchiveRecordChars)};
    EXPECT_EQ(kestan::ScrambleRecord(kestan::ScrambleRecord(r)), r);
    EXPECT_EQ(kestan::ArchiveRecordFromBytes(kestan::ArchiveRecordBytes(r)), r);
    EXPECT_EQ(kestan::ArchiveRecordBytes(r).size(), kestan::kArchiveRecordChars);
  }
  // Any other character of the line's code page reads back as itself or,
  // for the few signs whose scrambled form cp1251 lacks, as "?" (never as
  // another character).
  int questionMarks = 0;
  for (int b = 0x20; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    SecondsArchiveRecord r;
    r.Set(ArchiveField::Weather, zv::FromCp1251(QByteArrayView(&byte, 1)));
    const QString back = kestan::ArchiveRecordFromBytes(kestan::ArchiveRecordBytes(r)).Field(ArchiveField::Weather);
    if (back != r.Field(ArchiveField::Weather)) {
      EXPECT_EQ(back.trimmed(), QStringLiteral("?")) << "byte " << b;
      ++questionMarks;
    }
  }
  EXPECT_LE(questionMarks, 22);
  // The blank record is stored as the scrambled zero character.
  EXPECT_EQ(kestan::ArchiveRecordBytes(SecondsArchiveRecord{}),
            QByteArray(kestan::kArchiveRecordChars, static_cast<char>(zv::kArchiveXor)));
}

TEST(HourArchive, StartMakesTheBlankHourFile) {
  Archiving a;
  EXPECT_TRUE(a.d.Archive.HourArchivePath.endsWith(QStringLiteral("2026_12\\10_12\\10_13.IAM")));
  EXPECT_EQ(a.FileBytes(At(13, 0, 0)), kestan::BlankHourFileBytes());
  EXPECT_EQ(a.d.Archive.ArchiveSlot, 0);
}

TEST(HourArchive, RecordHoldsTheShownCaptions) {
  Archiving a;
  // The tick stamps 13:00:15; the observer's frame says 13:00:17.
  a.TickTo(At(13, 0, 15));
  a.f.clock.SetTo(At(13, 0, 16));
  const kestan::FrameEffects e =
      kestan::OnReceive(a.d, BracketedFrame(ControllerBody(QStringLiteral("10.12.2026 13:00:17"))));
  ASSERT_TRUE(e.Decoded);
  EXPECT_FALSE(e.ArchiveUnwritten);
  EXPECT_EQ(a.d.Archive.ArchiveSlot, 1);
  const SecondsArchiveRecord r = a.StoredRecord(At(13, 0, 0), 1);
  EXPECT_EQ(r, a.d.Archive.LiveHourTable[1]);
  const std::vector<std::pair<ArchiveField, const char*>> expected{
      {ArchiveField::SlotTime, "13:00:15"},   {ArchiveField::SecondsOffset, "2  "},
      {ArchiveField::CourseInUse, "125"},     {ArchiveField::LeftCourse, "125"},
      {ArchiveField::RunwayState, "R12/290155"},
      {ArchiveField::MorMiddle, "3000  "},    {ArchiveField::MorLeft, "2500  "},
      {ArchiveField::MorRight, "2800  "},     {ArchiveField::RvrMiddle, "       "},
      {ArchiveField::RvrLeft, "1200   "},     {ArchiveField::RvrRight, "1100   "},
      {ArchiveField::CloudMain, "BKN   "},    {ArchiveField::CloudBase1, "450  "},
      {ArchiveField::CloudBase2, "480  "},    {ArchiveField::CrossWind1, "3.0  "},
      {ArchiveField::CrossWind2, "2.0  "},    {ArchiveField::AlongWind1, "-2.0 "},
      {ArchiveField::AlongWind2, "1.0  "},    {ArchiveField::WindMax1, "9    "},
      {ArchiveField::WindMax2, "10   "},    {ArchiveField::WindMean1, "4    "},
      {ArchiveField::WindMean2, "5    "},    {ArchiveField::WindDir1, "140"},
      {ArchiveField::WindDir2, "320"},        {ArchiveField::SectorEnd1, "180"},
      {ArchiveField::SectorEnd2, "   "},      {ArchiveField::SectorStart1, "120"},
      {ArchiveField::SectorStart2, "   "},    {ArchiveField::Temperature, "-2°C "},
      {ArchiveField::Humidity, "87%"},        {ArchiveField::Weather, "BR                "},
      {ArchiveField::Qnh, "1013"},            {ArchiveField::Qfe1, "748 "},
      {ArchiveField::Qfe2, "748 "},           {ArchiveField::DewPoint, "-4°C "},
      {ArchiveField::LayerBase2, "600  "},    {ArchiveField::LayerBase3, "     "},
      {ArchiveField::LayerText2, " OVC  "},   {ArchiveField::LayerText3, "      "},
  };
  for (const auto& [field, text] : expected) {
    EXPECT_EQ(r.Field(field), Q(text)) << static_cast<int>(field);
  }
}

TEST(HourArchive, SlotsOfTheTickAndSlotTwoHundredFortyAsA241stRecord) {
  Archiving a;
  struct Case {
    int minute, second, slot;
  };
  for (const Case c : {Case{0, 7, 0}, Case{0, 8, 1}, Case{14, 53, 60}, Case{59, 55, 240}}) {
    a.FrameAt(At(13, c.minute, c.second));
    EXPECT_EQ(a.d.Archive.ArchiveSlot, c.slot) << c.minute << ":" << c.second;
    EXPECT_EQ(a.StoredRecord(At(13, 0, 0), c.slot), a.d.Archive.LiveHourTable[static_cast<std::size_t>(c.slot)]);
    EXPECT_FALSE(a.d.Archive.LiveHourTable[static_cast<std::size_t>(c.slot)].IsBlank());
  }
  EXPECT_EQ(a.FileBytes(At(13, 0, 0)).size(), 241 * kestan::kArchiveRecordChars);
  // The next hour starts its own blank file; the 13 h file keeps its 241.
  a.TickTo(At(14, 0, 0));
  EXPECT_EQ(a.FileBytes(At(14, 0, 0)), kestan::BlankHourFileBytes());
  EXPECT_TRUE(a.d.Archive.LiveHourTable[0].IsBlank());
  EXPECT_EQ(a.FileBytes(At(13, 0, 0)).size(), 241 * kestan::kArchiveRecordChars);
}

// Mended: the first record after a (re)start went into the slot of the
// start time (the latest tick's) but was labelled with its arrival time,
// when it came before the clock had ticked again (at x5: slot 204 labelled
// 09:51:32). Each record goes into the slot of the frame's own time,
// labelled with it; with the ticks running (x1), the quarter-minute's stamp
// and slot.
TEST(HourArchive, EachRecordGoesIntoTheSlotOfItsOwnTime) {
  Archiving a(At(9, 51, 0));
  const auto frame = [&a](const QDateTime& observed) {
    return kestan::OnReceive(a.d, BracketedFrame(ControllerBody(zv::FormatTime(observed, u"DD.MM.YYYY hh:mm:ss"))));
  };
  const auto label = [&a](int slot) {
    return a.d.Archive.LiveHourTable[static_cast<std::size_t>(slot)].Field(ArchiveField::SlotTime);
  };
  // The first frame, no tick since the start.
  a.f.clock.SetTo(At(9, 51, 32));
  EXPECT_TRUE(frame(At(9, 51, 30)).Decoded);
  EXPECT_EQ(a.d.Archive.ArchiveSlot, 206);
  EXPECT_EQ(label(206), QStringLiteral("09:51:30"));
  EXPECT_TRUE(a.d.Archive.LiveHourTable[204].IsBlank()) << "not the slot of the start";
  EXPECT_EQ(a.StoredRecord(At(9, 0, 0), 206), a.d.Archive.LiveHourTable[206]);
  // The clock ticking every second, frames 2 s after their observation.
  for (int s = 33; s <= 62; ++s) {
    a.TickTo(At(9, 51, 0).addSecs(s));
    if (s == 47) frame(At(9, 51, 45));
    if (s == 62) frame(At(9, 52, 0));
  }
  EXPECT_EQ(label(207), QStringLiteral("09:51:45"));
  EXPECT_EQ(label(208), QStringLiteral("09:52:00"));
  EXPECT_EQ(a.d.Archive.LiveHourTable[208].Field(ArchiveField::SecondsOffset).trimmed(), QStringLiteral("0"));
  // Ticks lagging behind: a frame in a quarter-minute no tick has stamped.
  a.f.clock.SetTo(At(9, 52, 17));
  frame(At(9, 52, 15));
  EXPECT_EQ(a.d.Archive.ArchiveSlot, 209);
  EXPECT_EQ(label(209), QStringLiteral("09:52:15"));
  EXPECT_EQ(label(208), QStringLiteral("09:52:00")) << "the slot before keeps its record";
}

// Mended: a frame of a new hour decoded before the tick had moved the archive
// on (Kestan's clock a few seconds behind the observer's) went into a slot of
// the old hour, overwriting its record there, and the new hour's slot 0
// stayed blank. The frame moves the archive to its hour; the tick of the new
// hour finds it there and keeps what it holds.
TEST(HourArchive, AFrameOfTheNextHourIsFiledInThatHour) {
  Archiving a(At(13, 59, 40));
  a.FrameAt(At(13, 59, 45));
  a.TickTo(At(13, 59, 55));
  const QByteArray before = a.FileBytes(At(13, 0, 0));
  const kestan::FrameEffects e =
      kestan::OnReceive(a.d, BracketedFrame(ControllerBody(QStringLiteral("10.12.2026 14:00:00"))));
  ASSERT_TRUE(e.Decoded);
  EXPECT_FALSE(e.ArchiveUnwritten);
  EXPECT_EQ(a.d.Archive.HourStart, At(14, 0, 0));
  EXPECT_EQ(a.d.Archive.ArchiveSlot, 0);
  EXPECT_EQ(a.StoredRecord(At(14, 0, 0), 0).Field(ArchiveField::SlotTime), QStringLiteral("14:00:00"));
  EXPECT_EQ(a.FileBytes(At(13, 0, 0)), before) << "the old hour keeps its records";
  a.TickTo(a.f.clock.Now().addSecs(1));
  EXPECT_EQ(a.d.Archive.HourStart, At(14, 0, 0));
  EXPECT_FALSE(a.d.Archive.LiveHourTable[0].IsBlank());
  EXPECT_EQ(a.FileBytes(At(13, 0, 0)), before);
}

TEST(HourArchive, TwoFramesInOneSlotTheLaterWins) {
  Archiving a;
  a.FrameAt(At(13, 0, 14));
  zv::ObserverDataBody later = ControllerBody(QStringLiteral("10.12.2026 13:00:16"));
  later.Field(zv::ObserverDataField::PresentWeather) = QStringLiteral("FG");
  a.TickTo(At(13, 0, 16));
  kestan::OnReceive(a.d, BracketedFrame(later));
  EXPECT_EQ(a.d.Archive.LiveHourTable[1].Field(ArchiveField::Weather).trimmed(), QStringLiteral("FG"));
  EXPECT_EQ(a.StoredRecord(At(13, 0, 0), 1).Field(ArchiveField::Weather).trimmed(), QStringLiteral("FG"));
}

TEST(HourArchive, RestartReloadsTheHourFromItsFile) {
  Archiving a;
  for (int s = 0; s < 120; ++s) a.FrameAt(At(13, 0, 0).addSecs(s * 15));
  const QByteArray before = a.FileBytes(At(13, 0, 0));
  // A new display on the same folders, started at 13:30:00.
  a.f.clock.SetTo(At(13, 30, 0));
  kestan::ControllerDisplay again(a.f.clock, a.f.folders);
  again.Settings = a.d.Settings;
  EXPECT_FALSE(kestan::OpenHourArchive(again, a.f.clock.Now()));
  EXPECT_EQ(again.Archive.ArchiveSlot, 120);
  for (int s = 0; s < 120; ++s) {
    EXPECT_EQ(again.Archive.LiveHourTable[static_cast<std::size_t>(s)],
              a.d.Archive.LiveHourTable[static_cast<std::size_t>(s)]);
  }
  EXPECT_TRUE(again.Archive.LiveHourTable[120].IsBlank());
  EXPECT_EQ(a.FileBytes(At(13, 0, 0)), before);
}

TEST(HourArchive, HiddenCrosswindRowsAreFiveBlanksAndMirroredFramesFollowPosition) {
  // No VklBokVeter: the crosswind rows hidden; Position 1: the left frame
  // shows runway end 2.
  Archiving a(At(13, 0, 0),
              "[PARAMAIR]\r\nM_Deviac=10\r\nKurs1=125\r\nPosition=1\r\nComPortSv=2\r\nVklProdVeter=1\r\n"
              "PathWork=.\\\r\nPathArh=.\\BASE\\\r\n");
  a.FrameAt(At(13, 0, 15));
  const SecondsArchiveRecord& r = a.d.Archive.LiveHourTable[1];
  EXPECT_EQ(r.Field(ArchiveField::CrossWind1), QStringLiteral("     "));
  EXPECT_EQ(r.Field(ArchiveField::CrossWind2), QStringLiteral("     "));
  EXPECT_EQ(r.Field(ArchiveField::LeftCourse), QStringLiteral("305"));
  EXPECT_EQ(r.Field(ArchiveField::WindDir1), QStringLiteral("320"));
  EXPECT_EQ(r.Field(ArchiveField::WindDir2), QStringLiteral("140"));
  EXPECT_EQ(r.Field(ArchiveField::AlongWind1), QStringLiteral("1.0  "));
  EXPECT_EQ(r.Field(ArchiveField::MorLeft).trimmed(), QStringLiteral("2800"));
  EXPECT_EQ(r.Field(ArchiveField::CloudBase1).trimmed(), QStringLiteral("480"));
}

// Fault: a removed day folder froze the display (the open retried without
// end); now the frame is shown and the folder and the whole file come back
// at the filing, with the records filed before.
TEST(HourArchiveFaults, RemovedDayFolderComesBackWholeAtTheNextFiling) {
  Archiving a;
  a.FrameAt(At(13, 0, 15));
  ASSERT_TRUE(QDir(a.f.Path(QStringLiteral("BASE/2026_12/10_12"))).removeRecursively());
  const kestan::FrameEffects e = a.FrameAt(At(13, 0, 30));
  EXPECT_TRUE(e.Decoded);
  EXPECT_FALSE(e.ArchiveUnwritten);
  const QByteArray bytes = a.FileBytes(At(13, 0, 0));
  ASSERT_EQ(bytes.size(), kestan::kBlankHourFileBytes);
  EXPECT_FALSE(bytes.contains('\0'));
  EXPECT_EQ(a.StoredRecord(At(13, 0, 0), 1), a.d.Archive.LiveHourTable[1]);
  EXPECT_EQ(a.StoredRecord(At(13, 0, 0), 2), a.d.Archive.LiveHourTable[2]);
  EXPECT_TRUE(a.StoredRecord(At(13, 0, 0), 3).IsBlank());
}

// Fault: a failed CreateHourArchive was silent and a later record made a
// file of zero bytes around it; a missing or short file is now made whole.
TEST(HourArchiveFaults, MissingOrShortFileIsMadeWholeNeverWithZeroGaps) {
  Archiving a;
  a.FrameAt(At(13, 0, 15));
  ASSERT_TRUE(QFile::remove(a.HourFile(At(13, 0, 0))));
  a.FrameAt(At(13, 10, 0));
  QByteArray bytes = a.FileBytes(At(13, 0, 0));
  ASSERT_EQ(bytes.size(), kestan::kBlankHourFileBytes);
  EXPECT_FALSE(bytes.contains('\0'));
  EXPECT_EQ(a.StoredRecord(At(13, 0, 0), 40), a.d.Archive.LiveHourTable[40]);

  // Cut short (a torn record at its end): a record beyond the end would
  // leave a gap; the file is made whole from the table.
  ASSERT_TRUE(QFile::resize(a.HourFile(At(13, 0, 0)), 1000));
  a.FrameAt(At(13, 30, 0));
  bytes = a.FileBytes(At(13, 0, 0));
  ASSERT_EQ(bytes.size(), kestan::kBlankHourFileBytes);
  EXPECT_FALSE(bytes.contains('\0'));
  EXPECT_EQ(a.StoredRecord(At(13, 0, 0), 1), a.d.Archive.LiveHourTable[1]);
  EXPECT_EQ(a.StoredRecord(At(13, 0, 0), 120), a.d.Archive.LiveHourTable[120]);
}

TEST(HourArchiveFaults, FileThatCannotBeOpenedIsRetriedOnTheNextTicksThenWithTheNextFrame) {
  Archiving a;
  const QString file = a.HourFile(At(13, 0, 0));
  ASSERT_TRUE(QFile::remove(file));
  ASSERT_TRUE(QDir().mkdir(file));  // a folder in the file's place: the open fails
  const kestan::FrameEffects e = a.FrameAt(At(13, 0, 15));
  EXPECT_TRUE(e.Decoded);
  EXPECT_TRUE(e.ArchiveUnwritten);
  EXPECT_TRUE(a.d.Archive.Unwritten.test(1));
  EXPECT_FALSE(a.d.Archive.LiveHourTable[1].IsBlank());
  // The next ticks try again a few times; the fault is reported once.
  int reported = 0;
  for (int s = 16; s < 16 + kestan::kArchiveRetries + 3; ++s) reported += a.TickTo(At(13, 0, s)).NewFaults.size();
  EXPECT_EQ(reported, 1);
  EXPECT_EQ(a.d.Tick.ArchiveRetriesLeft, 0);
  // Once the file can be written, the next frame writes both records.
  ASSERT_TRUE(QDir().rmdir(file));
  a.FrameAt(At(13, 0, 30));
  EXPECT_TRUE(a.d.Archive.Unwritten.none());
  EXPECT_EQ(a.StoredRecord(At(13, 0, 0), 1), a.d.Archive.LiveHourTable[1]);
  EXPECT_EQ(a.StoredRecord(At(13, 0, 0), 2), a.d.Archive.LiveHourTable[2]);

  // A full disk: the record waits, a tick writes it once there is room.
  bool full = true;
  a.d.Archive.Write = FullDiskWhile(full);
  EXPECT_TRUE(a.FrameAt(At(13, 0, 45)).ArchiveUnwritten);
  full = false;
  EXPECT_TRUE(a.TickTo(At(13, 0, 46)).NewFaults.isEmpty());
  EXPECT_TRUE(a.d.Archive.Unwritten.none());
  EXPECT_EQ(a.StoredRecord(At(13, 0, 0), 3), a.d.Archive.LiveHourTable[3]);
}

// Fault: an hour whose records could not be written by its end (a full
// disk) was dropped at the hour change, said only on the error output. Now
// the hour waits whole in memory and its file is made whole once there is
// room again; the work journal tells once that it could not be written and
// once that it has been. The hour files that could not even be made while
// the disk was full (14 h) come whole too.
TEST(HourArchiveFaults, HoursThatCannotBeWrittenOnAFullDiskAreWrittenWholeOnceThereIsRoom) {
  Archiving a;
  bool full = false;
  a.d.Archive.Write = FullDiskWhile(full);
  a.FrameAt(At(13, 59, 0));
  full = true;
  EXPECT_TRUE(a.FrameAt(At(13, 59, 45)).ArchiveUnwritten);
  a.TickTo(At(13, 59, 46));
  const kestan::TickEffects hourChange = a.TickTo(At(14, 0, 0));
  EXPECT_FALSE(hourChange.NewFaults.isEmpty()) << "said on the error output";
  EXPECT_FALSE(QFile::exists(a.HourFile(At(14, 0, 0)))) << "no room for the new hour's file";
  a.FrameAt(At(14, 0, 15));
  a.FrameAt(At(14, 30, 0));
  const kestan::SecondsArchiveRecord filed14 = a.d.Archive.LiveHourTable[120];
  a.TickTo(At(15, 0, 0));
  a.TickTo(At(15, 0, 14));
  EXPECT_EQ(a.d.Archive.PendingHours.size(), 2U);
  EXPECT_NE(a.StoredRecord(At(13, 0, 0), 239).Field(ArchiveField::SlotTime), QStringLiteral("13:59:45"));
  // Meanwhile the viewer shows the waiting hour from memory.
  a.d.SecondsViewHour = At(14, 0, 0);
  EXPECT_EQ(kestan::SecondsTableOf(a.d).Records[120], filed14);

  full = false;
  a.TickTo(At(15, 0, 15));  // the next quarter-minute
  EXPECT_TRUE(a.d.Archive.PendingHours.empty());
  EXPECT_EQ(a.StoredRecord(At(13, 0, 0), 239).Field(ArchiveField::SlotTime), QStringLiteral("13:59:45"));
  EXPECT_EQ(a.StoredRecord(At(13, 0, 0), 236).Field(ArchiveField::SlotTime), QStringLiteral("13:59:00"));
  EXPECT_EQ(a.FileBytes(At(14, 0, 0)).size(), kestan::kBlankHourFileBytes);
  EXPECT_EQ(a.StoredRecord(At(14, 0, 0), 120), filed14);
  EXPECT_EQ(a.StoredRecord(At(14, 0, 0), 1).Field(ArchiveField::SlotTime), QStringLiteral("14:00:15"));

  struct Entry {
    const char* text;
    int count;
  } entries[] = {
      {"13:59:46 Не удалось записать архив за 13 час 10_12, записи часа хранятся в памяти и будут записаны, как "
       "только это станет возможным.",
       1},
      {"14:30:00 Не удалось записать архив за 14 час 10_12, записи часа хранятся в памяти и будут записаны, как "
       "только это станет возможным.",
       1},
      {"15:00:15 Архив за 13 час 10_12 записан.", 1},
      {"15:00:15 Архив за 14 час 10_12 записан.", 1},
  };
  for (const Entry& e : entries) EXPECT_EQ(a.f.journal.count(Q(e.text)), e.count) << e.text << a.f.journal.join(u'|').toStdString();
  EXPECT_EQ(a.f.journal.filter(Q("архив")).size() + a.f.journal.filter(Q("Архив")).size(), 4)
      << a.f.journal.join(u'|').toStdString();
}

TEST(HourArchiveFaults, ReaderTakesShortAndDamagedFilesAsBlankRows) {
  const QByteArray whole = kestan::BlankHourFileBytes();
  SecondsArchiveRecord r;
  r.Set(ArchiveField::Weather, QStringLiteral("SN"));
  QByteArray bytes = kestan::ArchiveRecordBytes(r) + kestan::ArchiveRecordBytes(r) + QByteArray(100, 'x');
  const kestan::HourFileReading shortFile = kestan::ReadHourFile(bytes);
  EXPECT_FALSE(shortFile.Whole);
  EXPECT_EQ(shortFile.RecordsRead, 2);
  EXPECT_EQ(shortFile.Records[1], r);
  EXPECT_TRUE(shortFile.Records[2].IsBlank());
  EXPECT_TRUE(kestan::ReadHourFile(whole).Whole);
  EXPECT_TRUE(kestan::ReadHourFile(whole + kestan::ArchiveRecordBytes(r)).Whole);
  EXPECT_FALSE(kestan::ReadHourFile(QByteArray()).Whole);
}

}  // namespace
