// The criteria threshold file: the SPECI and SPECIAL list parsers (sentinels,
// order, trailing ",", the 39-item limit, the items' rounding), the two
// readers with every notice they give, and the first band edges.
#include "station/reports/criteria_thresholds.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/codepage.h"
#include "tests/support/utf8.h"

namespace {

using ostrel::OperatorMessage;
using ostrel::OperatorMessages;
using ostrel::ThresholdList;
using testing_support::Q;

// Wraps an initializer list in a vector so the expected SPECI lists can be written inline and
// compared, through the optional, with EXPECT_EQ.
std::vector<int32_t> V(std::initializer_list<int32_t> v) { return v; }

// Copies only the first count elements, so a test compares just the part a parse wrote and checks
// the element after it separately.
std::vector<float> Head(const ThresholdList& list, int count) {
  return {list.begin(), list.begin() + count};
}

// Collects the message texts in order, and fails the test for any message that is not a Notice, so
// the expected lists compare plain texts.
QStringList Notices(const OperatorMessages& m) {
  QStringList out;
  for (const OperatorMessage& i : m.Items) {
    EXPECT_EQ(i.What, OperatorMessage::Kind::Notice);
    out << i.Text;
  }
  return out;
}

// A rising list is framed by -1 and 99999, a falling one by 99999 and -1, with the items sorted
// between them. Spaces inside an item are dropped and trailing letters ignored: "30 00" gives 3000
// and "1500x" gives 1500. A zero or unreadable first item reads as 0, but a later zero, a trailing
// comma or a blank value refuses the whole list.
TEST(SpeciList, SentinelsOrderAndRefusals) {
  struct Case {
    const char* text;
    int kind;
    std::optional<std::vector<int32_t>> list;
  };
  const Case cases[] = {
      {"5,10,15", ostrel::kSpeciRisingList, V({-1, 5, 10, 15, 99999})},
      // Any order is read in the order the band search needs.
      {"10,5,15", ostrel::kSpeciRisingList, V({-1, 5, 10, 15, 99999})},
      {"800,3000,1500", ostrel::kSpeciFallingList, V({99999, 3000, 1500, 800, -1})},
      {"5000, 30 00,1500x", ostrel::kSpeciFallingList, V({99999, 5000, 3000, 1500, -1})},
      // Halves to the even neighbour.
      {"2.5,1.5", ostrel::kSpeciFallingList, V({99999, 2, 2, -1})},
      {"0,300", ostrel::kSpeciFallingList, V({99999, 300, 0, -1})},
      {"abc,300", ostrel::kSpeciFallingList, V({99999, 300, 0, -1})},
      {"300,0", ostrel::kSpeciFallingList, std::nullopt},
      {"300,", ostrel::kSpeciFallingList, std::nullopt},
      {"300,abc", ostrel::kSpeciFallingList, std::nullopt},
      {" ", ostrel::kSpeciFallingList, std::nullopt},
  };
  // A refused list comes back as nullopt, so the nullopt cases compare against no list at all.
  for (const Case& c : cases) EXPECT_EQ(ostrel::ParseSpeciList(Q(c.text), c.kind), c.list) << c.text;
}

// Builds "1,2,…,count", one distinct number per item, so an item's position can be read off its
// value.
QString Items(int count) {
  QStringList items;
  for (int i = 1; i <= count; ++i) items << QString::number(i);
  return items.join(u',');
}

// Item i lands at index i behind the opening -1, so 39 items give 41 entries. A fortieth item is
// refused rather than cut.
TEST(SpeciList, ThirtyNineItemsAtMost) {
  const auto list = ostrel::ParseSpeciList(Items(39), ostrel::kSpeciRisingList);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->size(), 41U);
  EXPECT_EQ(list->back(), 99999);
  EXPECT_EQ(list->at(39), 39);
  EXPECT_FALSE(ostrel::ParseSpeciList(Items(40), ostrel::kSpeciRisingList));
}

// Element 0 holds the count of the entries after it, the items plus two sentinels: "3,5,8" gives
// 5, then -1, 3, 5, 8, 9999. Unlike the SPECI parser, this one does not sort. An MDV list that
// rises, a repeated item, a wind of 10000, a negative crosswind, a trailing comma, an NGO of 0 or
// 100000 are each refused with a notice naming the quantity.
TEST(SpecialList, SentinelsOrderAndNotices) {
  struct Case {
    const char* section;
    const char* text;
    std::vector<float> head;  // elements 0.. of an accepted list
    const char* word;         // the refusal's quantity word
  };
  const Case cases[] = {
      {"WIND", "3,5,8", {5, -1, 3, 5, 8, 9999}, nullptr},
      {"CROSS_WIND", "12.5, 15", {4, -1, 12.5F, 15, 9999}, nullptr},
      {"MDV", "1500, 800 ,550", {5, 99999, 1500, 800, 550, -1}, nullptr},
      {"MDV", "550,800", {}, "МДВ"},
      {"WIND", "5,5,10", {}, "Скорости ветра"},
      {"WIND", "12,10000", {}, "Скорости ветра"},
      {"CROSS_WIND", "0.5,-1", {}, "Боковому ветру"},
      {"RVR", "800,550,", {}, "RVR"},
      {"NGO", "300,0", {}, "ВНГО"},
      {"NGO", "100000,300", {}, "ВНГО"},
  };
  for (const Case& c : cases) {
    ThresholdList list{};
    // A marker in every element shows, at list[head.size()], that an accepted parse leaves the
    // elements past its closing sentinel as they were.
    list.fill(7);
    OperatorMessages m;
    const bool ok = ostrel::ParseThresholdList(Q(c.text), list, Q(c.section), QStringLiteral("day"),
                                               QStringLiteral("C:\\W\\izmerit\\P.ini"), m);
    EXPECT_EQ(ok, c.word == nullptr) << c.text;
    if (ok) {
      EXPECT_EQ(Head(list, static_cast<int>(c.head.size())), c.head) << c.text;
      EXPECT_EQ(list[c.head.size()], 7) << "later elements stay: " << c.text;
      EXPECT_TRUE(m.Items.empty());
      continue;
    }
    // A refusal zeroes element 0. The readers below show such a list as 0 at element 0, which
    // means not in use.
    EXPECT_EQ(list[0], 0) << c.text;
    EXPECT_EQ(Notices(m), QStringList{Q("Ошибка в секции [") + Q(c.section) +
                                      Q("] параметр \"day\" файла C:\\W\\izmerit\\P.ini.\r") +
                                      Q("Формирование SPECI(M) по \"") + Q(c.word) +
                                      Q("\" будет исключено из программы")})
        << c.text;
  }
}

// 39 items: element 0 is 41 (39 + 2), item 39 sits at index 40, and the closing 9999 at index 41.
TEST(SpecialList, ThirtyNineItemsAtMost) {
  ThresholdList list{};
  OperatorMessages m;
  const QString path = QStringLiteral("P");
  ASSERT_TRUE(ostrel::ParseThresholdList(Items(39), list, QStringLiteral("WIND"), QStringLiteral("day"), path, m));
  EXPECT_EQ(list[0], 41);
  EXPECT_EQ(list[40], 39);
  EXPECT_EQ(list[41], 9999);
  // A fortieth item would put the closing sentinel over the last element's
  // neighbour: the list is refused with its notice.
  EXPECT_FALSE(ostrel::ParseThresholdList(Items(40), list, QStringLiteral("WIND"), QStringLiteral("day"), path, m));
  // The refusal zeroes the 41 left by the accepted parse. Its single notice is the only one in m,
  // since the 39-item parse added none.
  EXPECT_EQ(list[0], 0);
  EXPECT_EQ(m.Items.size(), 1U);
}

// A station folder with the threshold file written in cp1251.
class ThresholdFile : public ::testing::Test {
 protected:
  // WorkFolder ends in a backslash so that Path() spells the file as the notices print it. The
  // izmerit folder must exist before Write can open the file.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    files.Folders = zv::FoldersIn(dir.path());
    files.WorkFolder = dir.path() + QLatin1Char('\\');
    files.SpecialThresholdFile = QStringLiteral("Porogi.ini");
    QDir(dir.path()).mkpath(QStringLiteral("izmerit"));
  }
  // Truncates, so each test's text replaces any earlier file, and encodes it to cp1251 as the
  // readers expect.
  void Write(const QString& text) {
    QFile f(dir.path() + QStringLiteral("/izmerit/Porogi.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(zv::ToCp1251(text));
  }
  QString Path() const { return files.WorkFolder + QStringLiteral("izmerit\\Porogi.ini"); }
  ostrel::SpeciThresholdsRead Speci() const { return ostrel::ReadSpeciThresholds(files, in); }
  ostrel::SpecialThresholdsRead Special() const { return ostrel::ReadSpecialThresholds(files, in); }
  // The notice for a SPECI key without usable values. The test file writes [RVR_Speci], while this
  // notice prints "RVR_SPECI", so the section is spelled the reader's way, not the file's.
  QString SpeciNotice(const char* section, const char* key, const char* word) const {
    return Q("Отсутствуют значения в секции [") + Q(section) + Q("], параметр \"") + Q(key) + Q("\" файла ") + Path() +
           Q(".\rФормирование SPECI по \"") + Q(word) + Q("\" будет исключено из программы.");
  }
  QString DayNotice(const char* section, const char* word) const {
    return Q("Отсутствуют значения в секции [") + Q(section) + Q("], параметр \"day\" файла ") + Path() +
           Q(".\rФормирование SPECI(M) по \"") + Q(word) + Q("\" будет исключено из программы.");
  }
  // Comes last among the SPECIAL notices, after one for each refused or missing day list.
  QString AllFailedNotice() const {
    return Q("Отсутствуют или с ошибками пороги для SPECI(M).\rФормирование SPECI(M) будет исключено из программы");
  }
  QString NoFileNotice() const {
    return Q("  Не найден файл порогов для SPECIAL - ") + Path() +
           Q("\nформирование сообщений SPECIAL будет исключено из программы");
  }

  // The temporary folder is deleted with the fixture, and files and in start from default values
  // that each test adjusts.
  QTemporaryDir dir;
  ostrel::ReportFileInputs files;
  ostrel::ReportInputs in;
};

// The wind list comes back sorted and framed. The trailing comma in rvr and the zero in ngo leave
// no list and give the same "no values" notice as a missing key. A first band edge is the first
// threshold and the opening sentinel: wind {5, -1, 0}, MOR {5000, 99999, 0}.
TEST_F(ThresholdFile, SpeciListsAndTheirFirstEdges) {
  Write(Q("[wind_speci]\nwind=10,5,15\n[MDV_Speci]\nmdv=5000,1500,3000,800\n[RVR_Speci]\nrvr=800,550,\n"
          "[NGO_Speci]\nngo=300,0\n"));
  // A marker row shows that a refused RVR list leaves its band row untouched.
  in.SpeciBands[ostrel::SpeciRvrRow] = {1, 2, 3};
  const ostrel::SpeciThresholdsRead r = Speci();
  EXPECT_EQ(r.Lists[0], V({-1, 5, 10, 15, 99999}));
  EXPECT_EQ(r.Lists[1], V({99999, 5000, 3000, 1500, 800, -1}));
  // A refused list takes no part: none is built.
  EXPECT_FALSE(r.Lists[2]);
  EXPECT_FALSE(r.Lists[3]);
  EXPECT_EQ(r.SpeciBands[ostrel::SpeciWindRow], (ostrel::SpeciBandRow{5, -1, 0}));
  EXPECT_EQ(r.SpeciBands[ostrel::SpeciMorRow], (ostrel::SpeciBandRow{5000, 99999, 0}));
  EXPECT_EQ(r.SpeciBands[ostrel::SpeciRvrRow], (ostrel::SpeciBandRow{1, 2, 3}));
  EXPECT_EQ(Notices(r.Messages), (QStringList{SpeciNotice("RVR_SPECI", "rvr", "RVR"),
                                              SpeciNotice("NGO_SPECI", "ngo", "НГО")}));
}

TEST_F(ThresholdFile, OnlyTheFirst125CharactersOfAValue) {
  // 24 items of five characters and a comma: the 125th character ends the
  // 21st item "11111", the rest is cut off.
  QStringList items(24, QStringLiteral("11111"));
  items[20] = QStringLiteral("22222");
  items[21] = QStringLiteral("0");
  Write(QStringLiteral("[Wind_SPECI]\nwind=") + items.join(u',') + u'\n');
  const ostrel::SpeciThresholdsRead r = Speci();
  ASSERT_TRUE(r.Lists[0]);
  // The 22nd item, "0", lies past the cut, so only 21 items plus two sentinels remain, and the
  // largest, 22222, ends up at index 21.
  EXPECT_EQ(r.Lists[0]->size(), 23U);
  EXPECT_EQ(r.Lists[0]->at(21), 22222);
}

// With no threshold file named, neither reader gives a notice and the SPECIAL thresholds pass
// through unchanged. The marker 3 in SpecialMorDay[0] shows this.
TEST_F(ThresholdFile, NoFileNamedReadsNothing) {
  files.SpecialThresholdFile.clear();
  in.Thresholds.SpecialMorDay[0] = 3;
  EXPECT_TRUE(Speci().Messages.Items.empty());
  const ostrel::SpecialThresholdsRead r = Special();
  EXPECT_TRUE(r.Messages.Items.empty());
  EXPECT_FALSE(r.TableTabOff);
  EXPECT_EQ(r.Thresholds, in.Thresholds);
}

// A named but absent file gives the SPECI reader one notice per key, in the order wind, mdv, rvr,
// ngo. The SPECIAL reader gives one notice, switches the table tab off and marks no list as
// failed.
TEST_F(ThresholdFile, NoFileGivesEveryNoticeAndNoTableTab) {
  const ostrel::SpeciThresholdsRead speci = Speci();
  EXPECT_EQ(Notices(speci.Messages),
            (QStringList{SpeciNotice("Wind_SPECI", "wind", "Скорости ветра"), SpeciNotice("MDV_SPECI", "mdv", "МДВ"),
                         SpeciNotice("RVR_SPECI", "rvr", "RVR"), SpeciNotice("NGO_SPECI", "ngo", "НГО")}));
  const ostrel::SpecialThresholdsRead special = Special();
  EXPECT_EQ(Notices(special.Messages), QStringList{NoFileNotice()});
  EXPECT_TRUE(special.TableTabOff);
  EXPECT_EQ(special.Failed, (std::array<bool, 5>{}));
}

// MDV's rising day list is refused, so both its day and night lists stay 0. RVR's day list is
// accepted (element 0 = 4), but its refused night list still marks RVR as failed. NGO has a night
// list only, which is not read without a day list. As two lists are in use, the table tab stays
// on.
TEST_F(ThresholdFile, SpecialDayAndNightLists) {
  Write(Q("[CROSS_WIND]\nday=5,10\nnight=4,8\n[WIND]\nday=3,5,8\n[MDV]\nday=550,800\n[RVR]\nday=800,550\n"
          "night=800,900\n[NGO]\nnight=300\n"));
  const ostrel::SpecialThresholdsRead r = Special();
  const ostrel::SpecialThresholds& t = r.Thresholds;
  EXPECT_EQ(Head(t.SpecialCrossWindDay, 5), (std::vector<float>{4, -1, 5, 10, 9999}));
  EXPECT_EQ(Head(t.SpecialCrossWindNight, 5), (std::vector<float>{4, -1, 4, 8, 9999}));
  // No night list: the night is the day.
  EXPECT_EQ(Head(t.SpecialWindDay, 6), (std::vector<float>{5, -1, 3, 5, 8, 9999}));
  EXPECT_EQ(t.SpecialWindNight, t.SpecialWindDay);
  EXPECT_EQ(t.SpecialMorDay[0], 0);
  EXPECT_EQ(t.SpecialMorNight[0], 0);
  EXPECT_EQ(t.SpecialRvrDay[0], 4);
  EXPECT_EQ(t.SpecialRvrNight[0], 0);
  EXPECT_EQ(t.SpecialCloudBaseNight[0], 0);  // not read without a day list
  EXPECT_EQ(r.Failed, (std::array<bool, 5>{false, false, true, true, true}));
  EXPECT_FALSE(r.TableTabOff);
  const QString refusedTail = Q(" файла ") + Path() + Q(".\rФормирование SPECI(M) по \"");
  EXPECT_EQ(Notices(r.Messages),
            (QStringList{Q("Ошибка в секции [MDV] параметр \"day\"") + refusedTail +
                             Q("МДВ\" будет исключено из программы"),
                         Q("Ошибка в секции [RVR] параметр \"night\"") + refusedTail +
                             Q("RVR\" будет исключено из программы"),
                         DayNotice("NGO", "ВНГО")}));
}

// Each missing day key gives its own notice, in list order, around WIND's refusal. With all five
// failed, the closing notice follows and the tab goes off.
TEST_F(ThresholdFile, AllSpecialListsFailing) {
  Write(Q("[WIND]\nday=5,\n"));
  const ostrel::SpecialThresholdsRead r = Special();
  EXPECT_EQ(r.Failed, (std::array<bool, 5>{true, true, true, true, true}));
  EXPECT_TRUE(r.TableTabOff);
  const QStringList notices = Notices(r.Messages);
  ASSERT_EQ(notices.size(), 6);
  EXPECT_EQ(notices[0], DayNotice("CROSS_WIND", "Боковому ветру"));
  EXPECT_TRUE(notices[1].startsWith(Q("Ошибка в секции [WIND] параметр \"day\"")));
  EXPECT_EQ(notices.mid(2), (QStringList{DayNotice("MDV", "МДВ"), DayNotice("RVR", "RVR"), DayNotice("NGO", "ВНГО"),
                                         AllFailedNotice()}));
}

// QFile::copy does not overwrite, so any earlier file is removed first. The demo file must give
// every SPECI list and every SPECIAL day list without a notice.
TEST_F(ThresholdFile, TheDemoFileReadsWithoutANotice) {
  QFile::remove(dir.path() + QStringLiteral("/izmerit/Porogi.ini"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(ZORVEK_SOURCE_DIR "/demo/izmerit/Porogi.ini"),
                          dir.path() + QStringLiteral("/izmerit/Porogi.ini")));
  const ostrel::SpeciThresholdsRead speci = Speci();
  EXPECT_TRUE(speci.Messages.Items.empty());
  for (const auto& list : speci.Lists) EXPECT_TRUE(list);
  const ostrel::SpecialThresholdsRead special = Special();
  EXPECT_TRUE(special.Messages.Items.empty());
  EXPECT_EQ(special.Failed, (std::array<bool, 5>{}));
}

}  // namespace
