#pragma once
// The tab "Параметры " of TabReport: the runway end in use ("Курс рабочего
// старта", OptionKurs) and the time of day with the runway lights ("Время
// суток": the label lTOD, the forcing boxes "Сумерки" and "Яркий день", the
// lights list of each RVR method ComboOgni and ComboOgniNew; the manual
// day/twilight/night options of both methods, frTOD and frTODNew).
//
// The station decides (station/model/time_of_day.h, lights_stage.h,
// runway_end.h): each handler sends the observer's choice in, and the tab
// paints the observer screen (the course options from Screen.Ends, the rest
// from Screen.Daylight), only what differs from its controls, with their
// signals blocked: painting runs no handler.
#include <QWidget>

#include "station/model/observer_screen.h"
#include "station/model/time_of_day.h"
#include "station/window/control_array.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace ostrel {

class Station;

class ParametersTab : public QWidget {
  Q_OBJECT
 public:
  explicit ParametersTab(Station& station, QWidget* parent = nullptr);

  void Paint(const ObserverScreen& screen);

  // ---- Event handlers ----
  void OptionKurs_Click(int index);
  // cbSumerki and cbYarkiyDen.
  void ForcingBox_Click(ForcingBox box, bool ticked);
  // OptionDay_Night (old method) and OptionDay_Nightnew.
  void ManualTimeOfDay_Click(int index, bool oldMethod);
  // ComboOgni (old method) and ComboOgniNew.
  void Lights_Click(int item, bool oldMethod);

 private:
  void Connect();

  Station& station_;
  QGroupBox* Frame4 = nullptr;  // "Курс рабочего старта"
  ControlArray<QRadioButton, 0, 1> OptionKurs;
  QGroupBox* Frame5 = nullptr;  // "Время суток"
  QLabel* lTOD = nullptr;
  QCheckBox* cbSumerki = nullptr;
  QCheckBox* cbYarkiyDen = nullptr;
  QComboBox* ComboOgni = nullptr;     // lights of the old RVR method
  QComboBox* ComboOgniNew = nullptr;  // lights of the new RVR method
  QGroupBox* frTOD = nullptr;         // manual day/twilight/night, old RVR method
  ControlArray<QRadioButton, 0, 2> OptionDay_Night;
  QGroupBox* frTODNew = nullptr;  // manual day/twilight/night/bright day, new RVR method
  ControlArray<QRadioButton, 0, 3> OptionDay_Nightnew;
};

}  // namespace ostrel
