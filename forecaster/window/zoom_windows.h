#pragma once
// The enlarged windows of the tab "Телеграммы", each a single modeless
// window the main window keeps: frmZoomMet "Текст TREND  для  MET REPORT"
// (the TREND for MET REPORT in a large editable box) and frmZoomMetrep
// "Текст сообщения MET REPORT" (a locked copy of the received MET REPORT,
// taken when its button was pressed). Each press of a zoom button fills the
// window anew from the box.
//
// frmZoomMet hands its text back when it is closed only when it was edited
// there since it was filled: a TREND the keypad wrote meanwhile is never
// put back to an older text by a window the forecaster only looked at.
#include <QString>
#include <QWidget>

#include <functional>

class QPlainTextEdit;

namespace prenta {

class frmZoomMet : public QWidget {
  Q_OBJECT
 public:
  explicit frmZoomMet(QWidget* parent = nullptr);

  QPlainTextEdit* txtZoomMet = nullptr;
  // Receives the edited text when the window closes.
  std::function<void(const QString&)> WriteBack;

  // The box's text put in (the window shown first by the caller).
  void Fill(const QString& text);
  bool Edited() const { return edited_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  bool filling_ = false;
  bool edited_ = false;
};

class frmZoomMetrep : public QWidget {
  Q_OBJECT
 public:
  explicit frmZoomMetrep(QWidget* parent = nullptr);

  QPlainTextEdit* txtZoomMetrep = nullptr;
  void Fill(const QString& text);
};

}  // namespace prenta
