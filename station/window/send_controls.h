#pragma once
// The tabs "COR" and "Опоз." of TabReport: the METAR COR and SPECI COR
// boxes, one shown at a time by OptionCor (0 "METAR", 1 "SPECI"), each with
// its send button, and the late METAR with its send button. The boxes show
// the report area (Station::ReportArea) and write the observer's edits back;
// the send buttons run what the orchestration wired (MainWindowActions).
#include "station/model/observer_screen.h"
#include "station/window/control_array.h"

class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace ostrel {

struct MainWindowActions;
struct MainWindowReportArea;

class CorrectionTabs {
 public:
  // Builds the two pages (added to TabReport, which then owns them).
  CorrectionTabs(MainWindowReportArea& area, const MainWindowActions& actions);
  QWidget* CorPage() const { return corPage_; }
  QWidget* LatePage() const { return latePage_; }

  void Paint(const MainWindowReportArea& area);
  // Gives the focus to `box` when it is one of these; false otherwise.
  bool Focus(ScreenBox box);

  // OptionCor.Click: the correction box of METAR (0) or SPECI (1) with its
  // send button shown.
  void OptionCor_Click(int index);

 private:
  QWidget* BuildCorPage(MainWindowReportArea& area, const MainWindowActions& actions);
  QWidget* BuildLatePage(MainWindowReportArea& area, const MainWindowActions& actions);

  QWidget* corPage_ = nullptr;
  QWidget* latePage_ = nullptr;
  ControlArray<QRadioButton, 0, 1> OptionCor;
  QPlainTextEdit* txtCorMetar = nullptr;
  QPlainTextEdit* TxtCorSpeci = nullptr;
  QPushButton* cmSendCorM = nullptr;
  QPushButton* cmSendCorS = nullptr;
  QPlainTextEdit* TxtOpoz = nullptr;
  QPushButton* cmSendOpoz = nullptr;
};

// A report box of the main window: its text painted from the report area
// when it differs, the observer's edits written back into `text`.
void PaintReportBox(QPlainTextEdit* box, const QString& text);
void WriteReportBoxBack(QPlainTextEdit* box, QString& text);

}  // namespace ostrel
