/*
 * Tests OperatorServices with recording dialogs, a player and a beeper, the main settings and a
 * folder set. It covers the status line's colour by colour number, with two beeps when asked. A
 * status set before any window attaches is shown on attach. Numbers written with a decimal comma
 * are refused with a notice. Questions are asked only while a main-window-active callback reports
 * active. Sounds that arrive while one plays are queued. The recording doubles let each test see
 * what was shown, played or beeped.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <vector>

#include "station/model/main_settings.h"
#include "station/model/operator_services.h"
#include "support/recording_dialogs.h"
#include "support/recording_sound.h"

namespace {

using ostrel::OperatorServices;
using testing_support::RecordingBeeper;
using testing_support::RecordingDialogs;
using testing_support::RecordingPlayer;

// Must match the shown notice exactly, including the "\r" between its two sentences.
const QString kCommaNotice = QStringLiteral(
    "В системе разделителем целой и дробной частей числа принят символ точка (.)\r"
    "Исправьте, пожалуйста вводимое Вами числовое значение");

// Keeps the last colour and text and counts the calls, so a test can tell whether attaching showed
// the line.
class FakeStatusLine : public ostrel::StatusLine {
 public:
  void ShowStatusLine(const QColor& background, const QString& text) override {
    colour = background;
    this->text = text;
    ++shown;
  }
  QColor colour;
  QString text;
  int shown = 0;
};

class OperatorServicesTest : public ::testing::Test {
 protected:
  RecordingDialogs dialogs_;
  RecordingPlayer player_;
  RecordingBeeper beeper_;
  ostrel::MainSettings settings_;
  FakeStatusLine line_;
  OperatorServices services_{dialogs_, player_, beeper_, settings_, zv::FoldersIn(QDir::tempPath())};
};

TEST_F(OperatorServicesTest, StatusLineColourTextAndBeeps) {
  services_.AttachStatusLine(&line_);
  struct Case {
    int colour;
    bool beep;
    QColor rgb;
    int beeps;
  } cases[] = {
      {14, true, QColor(255, 255, 0), 2},
      {14, false, QColor(255, 255, 0), 0},
      {10, false, QColor(0, 255, 0), 0},
      {4, true, QColor(128, 0, 0), 2},
      {0, false, QColor(0, 0, 0), 0},
      {15, false, QColor(255, 255, 255), 0},
  };
  for (const auto& c : cases) {
    // Reset for each case so the count belongs to one SetStatusLine call.
    beeper_.beeps = 0;
    const QString text = QStringLiteral("08:15:02 Связь восстановлена ") + QString::number(c.colour);
    services_.SetStatusLine(c.colour, c.beep, text);
    EXPECT_EQ(line_.colour, c.rgb) << c.colour;
    EXPECT_EQ(line_.text, text);
    EXPECT_EQ(beeper_.beeps, c.beeps) << c.colour;
  }
}

TEST_F(OperatorServicesTest, StatusLineSetBeforeTheWindowIsShownWhenItAttaches) {
  // The beeps come when the status is set, even though no window is attached yet.
  services_.SetStatusLine(14, true, QStringLiteral("Нет связи"));
  EXPECT_EQ(beeper_.beeps, 2);
  EXPECT_EQ(services_.StatusText(), QStringLiteral("Нет связи"));
  services_.AttachStatusLine(&line_);
  // Attaching shows the stored colour and text once.
  EXPECT_EQ(line_.shown, 1);
  EXPECT_EQ(line_.text, QStringLiteral("Нет связи"));
  EXPECT_EQ(line_.colour, QColor(255, 255, 0));
}

TEST_F(OperatorServicesTest, DecimalCommaIsToldAndRefused) {
  EXPECT_TRUE(services_.HasDecimalComma(QStringLiteral("12,5")));
  EXPECT_EQ(dialogs_.Texts(), QStringList{kCommaNotice});
  EXPECT_EQ(dialogs_.shown[0].kind, RecordingDialogs::Shown::Notice);
  // A lone comma counts too; the notice is shown again, so the list is cleared before the next
  // checks.
  EXPECT_TRUE(services_.HasDecimalComma(QStringLiteral(",")));
  dialogs_.shown.clear();
  // Numbers with no comma, the empty text and an exponent form pass, and no dialog is shown.
  for (const char* ok : {"12.5", "", "-3", "1e3"}) EXPECT_FALSE(services_.HasDecimalComma(QString::fromUtf8(ok)));
  EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(OperatorServicesTest, QuestionsAreAskedOnlyOverTheActiveMainWindow) {
  const QString q = QStringLiteral("Сформировать SPECI?");
  // With no active-window callback set, the answer is false and no dialog is shown.
  EXPECT_FALSE(services_.AskQuestion(q));  // no window yet
  bool active = false;
  services_.SetMainWindowActive([&] { return active; });
  EXPECT_FALSE(services_.AskQuestion(q));
  EXPECT_TRUE(dialogs_.shown.empty());

  active = true;
  dialogs_.answer = true;
  // Once the window is active, the dialog's answer is returned as it is.
  EXPECT_TRUE(services_.AskQuestion(q));
  dialogs_.answer = false;
  EXPECT_FALSE(services_.AskQuestion(q));
  ASSERT_EQ(dialogs_.shown.size(), 2U);
  EXPECT_EQ(dialogs_.shown[0].kind, RecordingDialogs::Shown::Question);
  EXPECT_EQ(dialogs_.shown[0].text, q);
}

TEST_F(OperatorServicesTest, ThreeSoundsInOneSecondPlayInTurn) {
  QTemporaryDir dir;
  // Shadows the fixture's services_ so that sound files resolve under a fresh directory, as
  // dir/Wav/name.
  OperatorServices services_{dialogs_, player_, beeper_, settings_, zv::FoldersIn(dir.path())};
  services_.PlaySound(QStringLiteral("predlSpeci.wav"));
  services_.PlaySound(QStringLiteral("predlSpecial.wav"));
  services_.PlaySound(QStringLiteral("izmQNH.wav"));
  EXPECT_EQ(player_.played, QStringList{dir.filePath(QStringLiteral("Wav/predlSpeci.wav"))});
  // The first sound plays at once; the other two wait in order, each as "name;".
  EXPECT_EQ(services_.SoundQueue(), QStringLiteral("predlSpecial.wav;izmQNH.wav;"));
  // Each finished play starts the head of the queue and removes it from SoundQueue.
  player_.FinishPlay();
  EXPECT_EQ(services_.SoundQueue(), QStringLiteral("izmQNH.wav;"));
  player_.FinishPlay();
  EXPECT_EQ(services_.SoundQueue(), QString());
  player_.FinishPlay();
  EXPECT_EQ(player_.Names(), (QStringList{QStringLiteral("predlSpeci.wav"), QStringLiteral("predlSpecial.wav"),
                                          QStringLiteral("izmQNH.wav")}));
  EXPECT_EQ(beeper_.beeps, 0);
}

TEST_F(OperatorServicesTest, BeepsOnlyGivesOneBeepPerSoundAndQueuesNothing) {
  // Each PlaySound beeps once instead of playing, and nothing is queued even for three calls in a
  // row.
  settings_.BeepsOnly = true;
  for (int i = 0; i < 3; ++i) services_.PlaySound(QStringLiteral("formMetar.wav"));
  EXPECT_EQ(beeper_.beeps, 3);
  EXPECT_TRUE(player_.played.isEmpty());
  EXPECT_TRUE(services_.SoundQueue().isEmpty());
}

}  // namespace
