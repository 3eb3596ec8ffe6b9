#pragma once
// FrmOblN, "Ввод данных о количестве и форме облаков": the observer's cloud
// groups, opened by a click on a cloud group L_HNDL(0), (1) or (2); it shows
// and takes all three layers and the observer's own first-layer height. Its
// state is CloudEntryForm (station/model/cloud_entry_form.h): the lists'
// clicks run the model's rules and the window paints the model. "Ввод" takes
// the entry (station/reports/cloud_entry.h): a refused entry gives a notice
// and changes nothing, the window staying open; "Отмена" changes nothing.
#include <QDialog>

#include "station/model/cloud_entry_form.h"
#include "station/window/control_array.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ostrel {

class DialogHost;
class Station;
struct CloudEntryAccept;

class FrmOblN : public QDialog {
  Q_OBJECT
 public:
  explicit FrmOblN(Station& station, QWidget* parent = nullptr);

  // Shown modally over the main window (handed to the host's ModalWindowHook
  // when that is set).
  static void ShowModal(Station& station, const DialogHost& host);

  ControlArray<QGroupBox, 0, 2> Frame1;      // the layers' frames
  ControlArray<QComboBox, 1, 3> cbObl;       // amount
  ControlArray<QComboBox, 1, 3> cbOblForm;   // form
  ControlArray<QLineEdit, 1, 3> eVis;        // eVis1..eVis3, height
  ControlArray<QLineEdit, 1, 3> eKod;        // eKod1..eKod3, code
  ControlArray<QLabel, 0, 7> Label1;         // "Форма" (0, 6, 7), "Высота" (1, 2, 5), "Метеокод" (3, 4)
  QCheckBox* Check1 = nullptr;               // "Ручной ввод высоты 1-го слоя разрешен"
  QPushButton* Command1 = nullptr;           // "Ввод"
  QPushButton* Command2 = nullptr;           // "Отмена"

  void Form_Load();
  void cbObl_Click(int index);
  void cbOblForm_Click(int index);
  void Check1_Click();
  void Command1_Click();
  void Command2_Click();

  const CloudEntryForm& Model() const { return model_; }

 private:
  // The boxes' texts into the model, the model onto the controls.
  void TakeBoxes();
  void Paint();

  Station& station_;
  CloudEntryForm model_;
  bool painting_ = false;
};

// What an accepted entry changes, applied to the station in the accept's
// order: the alarm, the manual mode, the codes and heights, the flags, the
// labels, the SPECI cloud-base boxes, the observer's height (ShowCloudBase),
// the freshness, the journal, then the SPECIAL bands shown again.
void ApplyCloudEntry(Station& station, const CloudEntryAccept& accept);

}  // namespace ostrel
