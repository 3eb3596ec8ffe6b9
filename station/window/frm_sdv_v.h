#pragma once
// FrmSdvV, "Ввод группы <Сдвиг ветра> ": the wind-shear entry, opened by a
// click on the wind-shear group L_SDVIG_Vetra. A box per runway end (its
// course in three digits); the group the boxes give shows in L_SDVIG_Vetra at
// once; "OK" takes it (station/reports/wind_shear.h): the flags, the journal,
// the group spliced into the MET REPORT's additional information, and during
// the SPECI watch a SPECIAL proposed. Closed otherwise, the dialog puts back
// the group of the flags, so nothing it showed outlives it.
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace ostrel {

class DialogHost;
class Station;

class FrmSdvV : public QDialog {
  Q_OBJECT
 public:
  explicit FrmSdvV(Station& station, QWidget* parent = nullptr);
  ~FrmSdvV() override;

  // Shown modally over the main window (handed to the host's
  // ModalWindowHook when that is set).
  static void ShowModal(Station& station, const DialogHost& host);

  QLabel* Label1 = nullptr;  // "Курс"
  QLabel* Label4 = nullptr;  // "Курс"
  QLabel* Label2 = nullptr;  // course of runway end 1
  QLabel* Label3 = nullptr;  // course of the reciprocal end
  QCheckBox* chk_LKurs = nullptr;
  QCheckBox* chk_RKurs = nullptr;
  QPushButton* Command3 = nullptr;  // "OK"

  void Form_Load();
  void chk_Click();
  void Command3_Click();

 private:
  void ShowGroup(const QString& group);
  Station& station_;
  bool accepted_ = false;
};

}  // namespace ostrel
