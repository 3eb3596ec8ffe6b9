#pragma once
// The page "SYNOP" of the main window (SSTab1 page 2) with its tab control
// SSTab3: the SYNOP (the box TextSynop under its caption LabelSROK(2) with
// the compose button GenSynop, the time it was sent LTimeSYNOP with the send
// button Comm2_Peredacha(2), and the values it was composed from, L_Synop
// 0..13 in the frame Frame7; a click on the precipitation labels 12 and 13
// opens the precipitation dialog Form6) and the soil sensors (Frame13: the
// temperature of each sensor PochDatch(1..13), its title Label5, the extremes
// of sensors 1 and 2; the request "Запрос", Command6).
//
// The SYNOP box is locked (read-only, light grey) except while the observer
// edits it. A double click unlocks it in yellow and empties the caption of
// when the SYNOP was sent; leaving the unlocked box locks it again in light
// grey and keeps its text, without leading and trailing blanks, as the SYNOP
// to send (TelegramState::SynopTelegramText). A composition replaces the
// box's text but neither unlocks it nor changes the SYNOP to send. Only a
// move of the focus inside the program counts as leaving: a notice box or
// another program's window coming to the front, or the box's own context
// menu, leave the box unlocked.
//
// The page paints the report area (the box, the captions, the SYNOP values)
// and its part of the observer screen (Screen.Boxes.Synop and its caption,
// Screen.Soil, the soil page in use).
#include <QWidget>

#include "station/model/observer_screen.h"
#include "station/model/report_area.h"
#include "station/window/control_array.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace ostrel {

class DialogHost;
class Station;
struct MainWindowActions;

class SynopPage : public QWidget {
  Q_OBJECT
 public:
  SynopPage(Station& station, const DialogHost& host, const MainWindowActions& actions, QWidget* parent = nullptr);

  void Paint(const MainWindowReportArea& area, const ObserverScreen& screen);
  // Gives the focus to `box` when it is on this page; false otherwise.
  bool Focus(ScreenBox box);

  // ---- Event handlers ----
  void TextSynop_DblClick();
  void TextSynop_LostFocus();
  // "Запрос" of the soil sensors: one more pass over sensors 3..13; the
  // request waits 30 s for the round.
  void Command6_Click();
  void L_Synop_Click(int index);

 private:
  QWidget* BuildSynopTab(const MainWindowActions& actions);
  QWidget* BuildSoilTab();

  Station& station_;
  const DialogHost& host_;
  QTabWidget* SSTab3 = nullptr;  // the pages SynopTab
  QLabel* LabelSROK_2 = nullptr;
  QPlainTextEdit* TextSynop = nullptr;
  QLabel* LTimeSYNOP = nullptr;  // when the SYNOP was sent
  QPushButton* GenSynop = nullptr;
  QPushButton* Comm2_Peredacha_2 = nullptr;  // sends the SYNOP
  QGroupBox* Frame7 = nullptr;
  ControlArray<QLabel, 0, 13> L_Synop;
  QGroupBox* Frame13 = nullptr;
  ControlArray<QLineEdit, 1, 13> PochDatch;
  ControlArray<QLabel, 0, 14> Label5;  // 1..13 the sensors' titles, 0 "min ", 14 "max"
  QLineEdit* PochDatchMin = nullptr;
  QLineEdit* PochDatchMax = nullptr;
  QLineEdit* PochDatchMin2cm = nullptr;
  QPushButton* Command6 = nullptr;  // "Запрос"
};

}  // namespace ostrel
