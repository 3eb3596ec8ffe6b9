#include "station/model/runway_end.h"

#include <gtest/gtest.h>

namespace {

TEST(RunwayEnd, DataTableListForCourse125) {
  const QStringList items = ostrel::DataTableItems(125);
  ASSERT_EQ(items.size(), 32);
  const QStringList expected = {
      "ddd 13", "ff 13", "ffm 13", "cvm 13", "lvm 13", "ddd 31", "ff 31", "ffm 31", "cvm 31", "lvm 31",
      "МДВр", "МДВ 13", "МДВ сер", "МДВ 31", "RVR 13", "RVR сер", "RVR 31", "Явления", "Облака", "ВНГОр",
      "ВНГО 13", "ВНГО 31", "Облака Слой 2", "ВНГО Слой 2", "Облака Слой 3", "ВНГО Слой 3", "T°C", "Td°C",
      "f%", "QNH", "QFE 13", "QFE 31"};
  EXPECT_EQ(items, expected);
  EXPECT_EQ(ostrel::DataTableDesignator(355), QStringLiteral(" 36"));
  EXPECT_EQ(ostrel::DataTableDesignator(175), QStringLiteral(" 18"));
  EXPECT_EQ(ostrel::DataTableDesignator(4), QStringLiteral(" 36"));
  EXPECT_EQ(ostrel::DataTableDesignator(245), QStringLiteral(" 25"));
}

}  // namespace
