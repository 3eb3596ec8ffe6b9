// The core commands of the main window as data, and the keyboard layouts the
// main window lists.
#include "station/model/core_commands.h"

#include <gtest/gtest.h>

#include <map>

#include "station/model/keyboard_layouts.h"
#include "station/model/station.h"
#include "tests/support/station_fixture.h"
#include "tests/support/utf8.h"

namespace {

using testing_support::Q;

TEST(CoreCommands, MinMorFromTheTextAsItStands) {
  struct Case {
    const char* text;
    float minMor;
  };
  for (const Case c : {Case{"300.5", 300.5F}, Case{"300,5", 300}, Case{"", 0}, Case{"abc", 0}, Case{"-20", -20},
                       Case{" 250 m", 250}}) {
    EXPECT_EQ(ostrel::MinMorFromText(Q(c.text)), c.minMor) << c.text;
  }
}

TEST(CoreCommands, CloudChartCaptions) {
  struct Case {
    int course;
    const char* one;
    const char* two;
  };
  for (const Case c : {Case{250, "250", "070"}, Case{180, "180", "000"}, Case{5, "005", "185"}}) {
    const auto captions = ostrel::CloudStatCaptions(c.course);
    EXPECT_EQ(captions[0], Q("Высота НГО ОПН"));
    EXPECT_EQ(captions[1], Q("Высота НГО курс ") + QLatin1String(c.one));
    EXPECT_EQ(captions[2], Q("Высота НГО курс ") + QLatin1String(c.two));
  }
}

TEST(CoreCommands, SummarySendButtonOffAndOn) {
  testing_support::StationFixture fx;
  ostrel::Station& s = *fx.station;
  std::vector<bool> told;
  ostrel::DisableSendSvodka(s);  // no window yet: kept
  EXPECT_FALSE(s.Commands.SendSvodkaEnabled);
  // The window is told of every change, and the screen shows the button
  // usable only while a kind of the template file is chosen.
  s.Changes.Listen([&told, &s](ostrel::ValueGroup) { told.push_back(s.Commands.SendSvodkaEnabled); });
  ostrel::EnableSendSvodka(s);
  EXPECT_FALSE(s.Screen.OtherTelegrams.SendEnabled);
  s.Reports.Telegrams.Templates.ExtraTelegramNames = {{QStringLiteral("AVIA"), QStringLiteral("A {TEXT}")}};
  s.Screen.OtherTelegrams.Chosen = 0;
  ostrel::EnableSendSvodka(s);
  EXPECT_TRUE(s.Screen.OtherTelegrams.SendEnabled);
  ostrel::DisableSendSvodka(s);
  EXPECT_FALSE(s.Screen.OtherTelegrams.SendEnabled);
  EXPECT_EQ(told, (std::vector<bool>{true, true, false}));
}

// Installed layouts as a test gives them: handles 1.., identifiers by handle.
class FakeLayouts : public zv::KeyboardLayoutSystem {
 public:
  explicit FakeLayouts(QStringList ids) : ids_(std::move(ids)) {}
  std::vector<zv::LayoutHandle> GetKeyboardLayoutList(int max) override {
    std::vector<zv::LayoutHandle> out;
    for (int i = 1; i <= ids_.size() && i <= max; ++i) out.push_back(i);
    return out;
  }
  zv::LayoutHandle ActivateKeyboardLayout(zv::LayoutHandle h) override {
    activations.push_back(h);
    return std::exchange(active, h);
  }
  QString GetKeyboardLayoutName() override { return ids_.value(active - 1); }
  zv::LayoutHandle active = 2;
  std::vector<zv::LayoutHandle> activations;

 private:
  QStringList ids_;
};

TEST(KeyboardLayouts, RecognisedLayoutsOfTheFirstThree) {
  ostrel::KeyboardState state;
  FakeLayouts layouts({QStringLiteral("00000409"), QStringLiteral("00000407"), QStringLiteral("00000419")});
  EXPECT_EQ(ostrel::FillKeyboardLayouts(state, layouts), (QStringList{QStringLiteral("En"), QStringLiteral("Ru")}));
  EXPECT_EQ(state.LayoutCount, 2);
  EXPECT_EQ(ostrel::LayoutOfItem(state, 1)->Handle, 3);
  EXPECT_EQ(ostrel::LayoutOfItem(state, 2), nullptr);
  EXPECT_EQ(layouts.active, 2);  // the layout active before is active again
  EXPECT_EQ(layouts.activations, (std::vector<zv::LayoutHandle>{1, 2, 3, 2}));

  // Four installed: only the first three are looked at.
  FakeLayouts four({QStringLiteral("00000407"), QStringLiteral("00000422"), QStringLiteral("00000809"),
                    QStringLiteral("00000409")});
  EXPECT_EQ(ostrel::FillKeyboardLayouts(state, four), QStringList{QStringLiteral("Ua")});
  // None recognised: an empty list.
  FakeLayouts none({QStringLiteral("00000407")});
  EXPECT_TRUE(ostrel::FillKeyboardLayouts(state, none).isEmpty());
  EXPECT_EQ(state.LayoutCount, 0);
  EXPECT_EQ(ostrel::ShortLayoutName(u"00000419 extra"), QStringLiteral("Ru"));
}

}  // namespace
