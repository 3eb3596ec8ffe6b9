#pragma once
// frmZoomMetRep: the MET REPORT in an enlarged window ("METREP/SPECIAL"),
// opened beside the main window by the button cmdZoomMR and not modal. It
// stays on top of other windows where the desktop allows it. It shows the
// text of the MET REPORT box as it was when the button was pressed. When it
// closes (close box or Esc) a text edited in it goes back into the MET REPORT
// box, so the observer's edits there reach the report; a text only looked at
// is never written back. Nor is an edit written over a box that changed
// since the window was filled (a report composed, the box edited in the main
// window, or locked by a send): the observer is told, and the box keeps what
// it holds.
#include <QDialog>
#include <QPointer>
#include <QString>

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

  // The box's text put in; `box` is the main window's MET REPORT box, whose
  // lock is compared at the close.
  void Fill(const QString& text, QPlainTextEdit* box);
  bool Edited() const { return edited_; }

  void Form_Unload();
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Station& station_;
  bool loaded_ = false;  // shown, its text not yet written back
  bool filling_ = false;
  bool edited_ = false;
  // The MET REPORT box as it was when the window was filled.
  QString filledFrom_;
  bool filledLocked_ = false;
  QPointer<QPlainTextEdit> box_;
};

// The notice of an edit not written back.
inline constexpr char16_t kZoomEditNotTaken[] =
    u"Сообщение MET REPORT изменено или отправлено, пока было открыто окно METREP/SPECIAL\r"
    u"Исправления из этого окна не перенесены";

}  // namespace ostrel
