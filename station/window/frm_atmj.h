#pragma once
// frmatmj: the weather keypad, "WW" for the present weather (a click on
// L_HNDL(3), MeterDialogIndex 1) and "ReWW" for the recent weather (a click
// on l_RE, any other MeterDialogIndex). The keys (station/reports/
// weather_entry.h) insert their captions at the caret, "Пробел" a blank,
// "Backspase" deletes (the keypads' editing); in present weather mode the
// group opens selected, so the first key replaces it; in recent weather mode
// "+" and "-" are hidden. "Ввод явления" (or Enter) takes the text: a group
// the keys cannot make, or one longer than the 18-character field, gives a
// notice and stays in the keypad. Closed otherwise, it changes nothing.
#include <QDialog>

#include "station/reports/weather_entry.h"
#include "station/window/control_array.h"

class QLineEdit;
class QPushButton;

namespace ostrel {

class DialogHost;
class Station;

class frmatmj : public QDialog {
  Q_OBJECT
 public:
  explicit frmatmj(Station& station, QWidget* parent = nullptr);

  // Shown modally over the main window (handed to the host's ModalWindowHook
  // when that is set), for the group MeterDialogIndex names.
  static void ShowModal(Station& station, const DialogHost& host);

  QLineEdit* Text1 = nullptr;
  ControlArray<QPushButton, 0, 53> Button;
  QPushButton* Probel = nullptr;    // "Пробел"
  QPushButton* Back = nullptr;      // "Backspase"
  QPushButton* Command1 = nullptr;  // "Ввод явления", the default button

  WeatherEntryMode Mode() const { return mode_; }

  void Form_Activate();
  void Button_Click(int index);
  void Probel_Click();
  void Back_Click();
  void Command1_Click();

  // Shown: the activation (after the dialog has given its first control
  // the focus).
  void setVisible(bool visible) override;

 private:
  Station& station_;
  WeatherEntryMode mode_;
};

// What an accepted entry changes: the present weather code, L_HNDL(3), its
// freshness and the journal line; or the recent weather's l_RE.
void ApplyWeatherEntry(Station& station, const WeatherEntryAccept& accept);

}  // namespace ostrel
