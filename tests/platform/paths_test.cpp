#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/codepage.h"
#include "platform/paths.h"
#include "platform/scramble.h"
#include "platform/single_instance.h"

namespace {

class PathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    QDir(home_.path()).mkpath(QStringLiteral("izmerit/PochvaDatch"));
    QFile f(home_.path() + QStringLiteral("/izmerit/MDV0M.kom"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  QString H(const QString& rel) const { return home_.path() + QLatin1Char('/') + rel; }
  QTemporaryDir home_;
  // The program runs in home_; it was started in another folder.
  const QString start_ = QDir::tempPath() + QStringLiteral("/start");
  const zv::ProgramFolders folders_{home_.path(), start_};
};

TEST_F(PathsTest, MapsWindowsPaths) {
  struct Case {
    QString windows;
    QString fs;
  } cases[] = {
      {QStringLiteral("IZMERIT\\MDV0M.KOM"), H(QStringLiteral("izmerit/MDV0M.kom"))},
      {QStringLiteral("izmerit\\pochvadatch\\Datch1.KOM"), H(QStringLiteral("izmerit/PochvaDatch/Datch1.KOM"))},
      {QStringLiteral("BASE\\2026_12\\10_12\\"), H(QStringLiteral("BASE/2026_12/10_12/"))},
      {QStringLiteral(".\\IZMERIT\\"), H(QStringLiteral("izmerit/"))},
      {QStringLiteral("c:\\Ostrel.sys"), H(QStringLiteral("drive_c/Ostrel.sys"))},
      {QStringLiteral("\\reserv.sys"), H(QStringLiteral("drive_c/reserv.sys"))},
      {QStringLiteral("D:\\Arh\\"), H(QStringLiteral("drive_d/Arh/"))},
      {QStringLiteral("/tmp/some/where"), QStringLiteral("/tmp/some/where")},
      {H(QStringLiteral("IZMERIT\\mdv0m.KOM")), H(QStringLiteral("izmerit/MDV0M.kom"))},
      {home_.path() + QStringLiteral("\\BASE\\2026_12\\"), H(QStringLiteral("BASE/2026_12/"))},
  };
  for (const auto& c : cases) EXPECT_EQ(folders_.FsPath(c.windows), c.fs) << c.windows.toStdString();
}

TEST_F(PathsTest, AFoundPathIsKeptOnlyWhileItExists) {
  const QString windows = QStringLiteral("IZMERIT\\MDV0M.KOM");
  EXPECT_EQ(folders_.FsPath(windows), H(QStringLiteral("izmerit/MDV0M.kom")));
  // A copy of the folders knows it too; gone and made again in another
  // spelling, it is found anew.
  const zv::ProgramFolders copy = folders_;
  ASSERT_TRUE(QFile::rename(H(QStringLiteral("izmerit/MDV0M.kom")), H(QStringLiteral("izmerit/mdv0m.KOM"))));
  EXPECT_EQ(copy.FsPath(windows), H(QStringLiteral("izmerit/mdv0m.KOM")));
  EXPECT_EQ(folders_.FsPath(windows), H(QStringLiteral("izmerit/mdv0m.KOM")));
  ASSERT_TRUE(QFile::remove(H(QStringLiteral("izmerit/mdv0m.KOM"))));
  EXPECT_EQ(folders_.FsPath(windows), H(QStringLiteral("izmerit/MDV0M.KOM")));  // as given
}

TEST_F(PathsTest, OfNamesDifferingOnlyInCaseTheFirstInNameOrderIsTaken) {
  ASSERT_TRUE(QDir(home_.path()).mkpath(QStringLiteral("drive_d/arh")));
  ASSERT_TRUE(QDir(home_.path()).mkpath(QStringLiteral("drive_d/ARH")));
  const QString first = QDir(H(QStringLiteral("drive_d"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot).first();
  EXPECT_EQ(folders_.FsPath(QStringLiteral("D:\\Arh\\x.dat")), H(QStringLiteral("drive_d/") + first + "/x.dat"));
  // One name in another case is found; none keeps the spelling given.
  EXPECT_EQ(folders_.FsPath(QStringLiteral("IZMERIT\\POCHVADATCH\\")), H(QStringLiteral("izmerit/PochvaDatch/")));
  EXPECT_EQ(folders_.FsPath(QStringLiteral("c:\\RESERV.SYS")), H(QStringLiteral("drive_c/RESERV.SYS")));
}

TEST_F(PathsTest, DriveFolderFollowsTheEnvironment) {
  qputenv("ZORVEK_DRIVE_C", H(QStringLiteral("cdrive")).toUtf8());
  EXPECT_EQ(folders_.FsPath(QStringLiteral("C:\\Ostrel.sys")), H(QStringLiteral("cdrive/Ostrel.sys")));
  // A relative folder is the user's, taken from where the program was
  // started, not from the program folder it has entered since.
  qputenv("ZORVEK_DRIVE_C", "rel/./cdrive");
  EXPECT_EQ(folders_.FsPath(QStringLiteral("C:\\Ostrel.sys")), QDir::cleanPath(start_ + QStringLiteral("/rel/cdrive/Ostrel.sys")));
  qunsetenv("ZORVEK_DRIVE_C");
}

TEST_F(PathsTest, MakesFoldersWithTheGivenSpellingAndReusesExistingOnes) {
  ASSERT_TRUE(folders_.MakeFolders(QStringLiteral("BASE\\2026_12\\10_12\\")));
  EXPECT_TRUE(QDir(H(QStringLiteral("BASE/2026_12/10_12"))).exists());
  ASSERT_TRUE(folders_.MakeFolders(QStringLiteral("base\\2026_12\\11_12\\")));
  EXPECT_TRUE(QDir(H(QStringLiteral("BASE/2026_12/11_12"))).exists());
  EXPECT_FALSE(QDir(H(QStringLiteral("base"))).exists());
  EXPECT_TRUE(folders_.PathExists(QStringLiteral("Base\\2026_12")));
}

TEST_F(PathsTest, FoldersOfAProgramAreTakenFromWhereItStarts) {
  // A relative home is taken from the current folder at start.
  const QString saved = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(home_.path()));
  const zv::ProgramFolders f = zv::FoldersIn(QStringLiteral("station/./one"));
  EXPECT_EQ(f.Home, H(QStringLiteral("station/one")));
  EXPECT_EQ(f.Start, home_.path());
  ASSERT_TRUE(zv::EnterProgramHome(f));
  EXPECT_EQ(QDir::currentPath(), f.Home);
  QDir::setCurrent(saved);
  // Relative Windows paths are the program folder's, whatever the current folder.
  EXPECT_EQ(f.FsPath(QStringLiteral("IZMERIT\\X.KOM")), H(QStringLiteral("station/one/IZMERIT/X.KOM")));
}

TEST(SingleInstanceLock, SecondHolderIsRefusedUntilTheFirstLetsGo) {
  QTemporaryDir dir;
  zv::SingleInstanceLock first, second, other;
  ASSERT_TRUE(first.TryAcquire(dir.path(), QStringLiteral("ostrel")));
  EXPECT_FALSE(second.TryAcquire(dir.path(), QStringLiteral("ostrel")));
  EXPECT_TRUE(other.TryAcquire(dir.path(), QStringLiteral("kestan")));
  first.Release();
  EXPECT_TRUE(second.TryAcquire(dir.path(), QStringLiteral("ostrel")));
}

TEST(SingleInstanceLock, AReadOnlyFolderStillHasOneLock) {
  QTemporaryDir dir;
  ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  zv::SingleInstanceLock first, second;
  ASSERT_TRUE(first.TryAcquire(dir.path(), QStringLiteral("ostrel")));
  EXPECT_FALSE(second.TryAcquire(dir.path(), QStringLiteral("ostrel")));
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(Scramble, KeepsTextsAndSeparatorsUnambiguous) {
  for (unsigned char key : {zv::kJournalXor, zv::kArchiveXor}) {
    for (int b = 0; b < 256; ++b) {
      const auto s = static_cast<unsigned char>(b ^ key);
      // Printable bytes stay printable, so no text byte becomes a line end,
      // NUL or end-of-file byte.
      EXPECT_EQ(b >= 0x20, s >= 0x20) << b;
    }
    const QByteArray text("12:00:00 \xcd\xe0\xf7\xe0\xeb\xe8 \xb9\xb6=");
    const QByteArray s = zv::Scrambled(text, key);
    EXPECT_FALSE(s.contains('\r') || s.contains('\n') || s.contains('\0') || s.contains('\x1a'));
    EXPECT_EQ(s.count(char('=' ^ key)), 1);
    EXPECT_EQ(zv::Scrambled(s, key), text);
  }
  EXPECT_NE(zv::kJournalXor, zv::kArchiveXor);
}

TEST(Scramble, ArchiveCharactersKeepTheirCp1251Byte) {
  // What the archive's fields hold: ASCII (and the zero character of a blank
  // record), Russian letters, "°" of the temperatures, the no-break blank.
  QString held;
  for (char16_t c = 0; c < 0x80; ++c) held += QChar(c);
  for (char16_t c = 0x410; c <= 0x44F; ++c) held += QChar(c);
  held += QStringLiteral("Ёё°\u00A0");
  const QString scrambled = zv::ScrambledChars(held, zv::kArchiveXor);
  ASSERT_EQ(scrambled.size(), held.size());
  for (qsizetype i = 0; i < held.size(); ++i) {
    const QString one = scrambled.mid(i, 1);
    // Stored as its cp1251 byte and read back, it unscrambles to the character.
    const QString back = zv::ScrambledChars(zv::FromCp1251(zv::ToCp1251(one)), zv::kArchiveXor);
    EXPECT_EQ(back, held.mid(i, 1)) << "U+" << QString::number(held[i].unicode(), 16).toStdString();
  }
  // The high eight bits stay: "А" (U+0410) becomes U+0417, "З".
  EXPECT_EQ(zv::ScrambledChars(QStringLiteral("А"), zv::kArchiveXor), QStringLiteral("З"));
  EXPECT_EQ(zv::ScrambledChars(scrambled, zv::kArchiveXor), held);
  // A blank record is bytes of the scrambled zero character.
  EXPECT_EQ(zv::ToCp1251(zv::ScrambledChars(QString(205, QChar(0)), zv::kArchiveXor)),
            QByteArray(205, char(zv::kArchiveXor)));
}

}  // namespace
