// The command lines of the demo's tools: "--name VALUE" options, the free
// words some tools take, and the refusals that make a tool print its usage.
#include <gtest/gtest.h>

#include <vector>

#include "sim/base/tool_main.h"

namespace {

struct ToolLine {
  std::vector<const char*> args;  // after the program name
  bool takesWords;
  bool accepted;
  const char* clock;  // value of --clock when accepted
  int words;
};

TEST(ToolOptions, ReadsOptionsAndWordsAndRefusesTheRest) {
  const ToolLine cases[] = {
      {{"--clock", "2026-12-10T03:00:00x60", "--folder", "d"}, false, true, "2026-12-10T03:00:00x60", 0},
      {{}, false, true, "", 0},
      {{"--clock"}, false, false, "", 0},                       // option without its value
      {{"--colour", "red"}, false, false, "", 0},               // unknown option
      {{"scenario.txt"}, false, false, "", 0},                  // a word where none is taken
      {{"scenario.txt", "--clock", "x"}, true, true, "x", 1},
      {{"kom", "3", "-1"}, true, true, "", 3},                  // a negative number is a word
      {{"--other", "v"}, true, false, "", 0},                   // "--" never makes a word
  };
  for (const ToolLine& c : cases) {
    std::vector<char*> argv{const_cast<char*>("tool")};
    for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
    QStringList words;
    const auto options = sim::ReadToolOptions(static_cast<int>(argv.size()), argv.data(), {"--clock", "--folder"},
                                              c.takesWords ? &words : nullptr);
    ASSERT_EQ(options.has_value(), c.accepted) << c.args.size();
    if (!c.accepted) continue;
    EXPECT_EQ(options->value(QStringLiteral("--clock")), QString::fromLatin1(c.clock));
    EXPECT_EQ(words.size(), c.words);
  }
}

TEST(ToolOptions, TheClockOfTheCommandLine) {
  QString error;
  EXPECT_NE(sim::MakeToolClock(QString(), &error), nullptr);
  EXPECT_TRUE(error.isEmpty());
  const auto clock = sim::MakeToolClock(QStringLiteral("2026-12-10T03:00:00"), &error);
  ASSERT_NE(clock, nullptr);
  EXPECT_EQ(clock->Now().date(), QDate(2026, 12, 10));
  EXPECT_EQ(sim::MakeToolClock(QStringLiteral("tomorrow"), &error), nullptr);
  EXPECT_EQ(error, QStringLiteral("--clock wants YYYY-MM-DDThh:mm:ss[xN], not tomorrow"));
}

}  // namespace
