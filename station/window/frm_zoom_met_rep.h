#pragma once
// frmZoomMetRep: the MET REPORT in an enlarged window ("METREP/SPECIAL"),
// opened beside the main window by the button cmdZoomMR and not modal. It
// stays on top of other windows where the desktop allows it. It shows the
// text of the MET REPORT box as it was when the button was pressed; when it
// closes (close box or Esc) its text goes back into the MET REPORT box, so
// the observer's edits there reach the report.
#include <QDialog>

class QPlainTextEdit;

namespace ostrel {

class Form1;
class Station;

class frmZoomMetRep : public QDialog {
  Q_OBJECT
 public:
  explicit frmZoomMetRep(Station& station, QWidget* parent = nullptr);

  // The main window's cmdZoomMR: the window shown (the one already open,
  // else a new one), then its text := the MET REPORT box's.
  static frmZoomMetRep* cmdZoomMR_Click(Station& station, Form1& form);

  QPlainTextEdit* txtZoomMR = nullptr;

  void Form_Unload();
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Station& station_;
  bool loaded_ = false;  // shown, its text not yet written back
};

}  // namespace ostrel
