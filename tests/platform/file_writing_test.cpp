// Whole lines or nothing: appends, rewrites and replacements that fail part
// way (a full disk, injected through the write call, and a real one from
// /dev/full) leave no piece of a line behind, and torn ends are cut off.
#include "platform/file_writing.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using zv::WriteCall;

// A disk that fills while it is written: every write takes half of what it
// is given, and a single byte not at all (ENOSPC). All but the last byte of
// a line go out before the failure.
qint64 FillingDisk(int fd, const char* data, qint64 size) {
  if (size > 1) return ::write(fd, data, static_cast<size_t>(size / 2));
  errno = ENOSPC;
  return -1;
}

// A disk that fails at once.
WriteCall Refusing(int error) {
  return [error](int, const char*, qint64) -> qint64 {
    errno = error;
    return -1;
  };
}

// A write that takes nothing and names no error.
qint64 TakingNothing(int, const char*, qint64) { return 0; }

class FileWritingTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString Path(const char* name) const { return dir.filePath(QLatin1String(name)); }
  void Put(const char* name, const QByteArray& bytes) {
    QFile f(Path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray Get(const char* name) const {
    QFile f(Path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }

  QTemporaryDir dir;
};

TEST_F(FileWritingTest, AnAppendThatFailsPartWayLeavesTheFileAsItWas) {
  struct Case {
    const char* what;
    WriteCall write;
    int error;
  };
  const Case cases[] = {
      {"filling disk", FillingDisk, ENOSPC},
      {"refusing disk", Refusing(EIO), EIO},
      {"write taking nothing", TakingNothing, ENOSPC},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Put("t.csv", "09:00:00 one\r\n");
    EXPECT_EQ(zv::AppendWholeToFile(Path("t.csv"), "09:00:01 two\r\n", c.write).OsError, c.error);
    EXPECT_EQ(Get("t.csv"), QByteArray("09:00:00 one\r\n"));
    // Space back: the next line follows the last whole one.
    EXPECT_TRUE(zv::AppendWholeToFile(Path("t.csv"), "09:00:02 three\r\n", zv::SystemWrite).Ok());
    EXPECT_EQ(Get("t.csv"), QByteArray("09:00:00 one\r\n09:00:02 three\r\n"));
  }
}

TEST_F(FileWritingTest, ATornEndIsCutOffBeforeTheNextAppend) {
  struct Case {
    QByteArray before;
    char terminator;
    QByteArray after;
  };
  const QByteArray longTear(5000, 'x');  // longer than one block read backwards
  const Case cases[] = {
      {"a\r\nb\r\n09:0", '\n', "a\r\nb\r\nnew\n"},
      {"09:00:00 half", '\n', "new\n"},
      {"a\r\n" + longTear, '\n', "a\r\nnew\n"},
      {"", '\n', "new\n"},
      {"rec1=rec2=re", '=', "rec1=rec2=new\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before.left(20).toStdString());
    Put("f", c.before);
    ASSERT_TRUE(zv::AppendWholeToFile(Path("f"), "new\n", zv::SystemWrite, c.terminator).Ok());
    EXPECT_EQ(Get("f"), c.after);
  }
}

TEST_F(FileWritingTest, AFullDeviceGivesNoSpaceLeft) {
  // /dev/full refuses every write with ENOSPC, as a full file system does.
  struct stat st {};
  if (::stat("/dev/full", &st) != 0 || !S_ISCHR(st.st_mode)) GTEST_SKIP() << "no /dev/full";
  EXPECT_EQ(zv::AppendWholeToFile(QStringLiteral("/dev/full"), "09:00:00 x\r\n", zv::SystemWrite).OsError,
            ENOSPC);
  EXPECT_EQ(zv::RewriteWholeFile(QStringLiteral("/dev/full"), "x\r\n", zv::SystemWrite).OsError, ENOSPC);
}

TEST_F(FileWritingTest, ARewriteHoldsTheNewTextOrNothing) {
  Put("Ostrel.sys", "\"10.12.2026 14:05:07\"\r\n");
  ASSERT_TRUE(zv::RewriteWholeFile(Path("Ostrel.sys"), "\"11.12.2026\"\r\n", zv::SystemWrite).Ok());
  EXPECT_EQ(Get("Ostrel.sys"), QByteArray("\"11.12.2026\"\r\n"));
  EXPECT_EQ(zv::RewriteWholeFile(Path("Ostrel.sys"), "\"11.12.2026 00:00:01\"\r\n", FillingDisk).OsError, ENOSPC);
  EXPECT_EQ(Get("Ostrel.sys"), QByteArray());  // never a mix of two lines
}

TEST_F(FileWritingTest, AReplacementThatFailsKeepsTheOldFileAndLeavesNothingBeside) {
  Put("ALLmonth.TCH", "old");
  ASSERT_EQ(::chmod(QFile::encodeName(Path("ALLmonth.TCH")).constData(), 0640), 0);
  EXPECT_EQ(zv::ReplaceWhole(Path("ALLmonth.TCH"), QByteArray(1000, 'n'), FillingDisk).OsError, ENOSPC);
  EXPECT_EQ(Get("ALLmonth.TCH"), QByteArray("old"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"ALLmonth.TCH"});

  ASSERT_TRUE(zv::ReplaceWhole(Path("ALLmonth.TCH"), "new", zv::SystemWrite).Ok());
  EXPECT_EQ(Get("ALLmonth.TCH"), QByteArray("new"));
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(Path("ALLmonth.TCH")).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640U);  // the old file's permissions
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"ALLmonth.TCH"});

  // Nothing is ever put in the place of something that is not a file.
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe")).constData(), 0600), 0);
  EXPECT_EQ(zv::ReplaceWhole(Path("pipe"), "x", zv::SystemWrite).OsError, EINVAL);
  EXPECT_FALSE(QFileInfo(Path("pipe")).isFile());
}

}  // namespace
