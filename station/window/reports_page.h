#pragma once
// The page "METAR" of the main window (SSTab1 page 0): the tab control
// TabReport (never narrower than its six page captions) with the tabs
// "Параметры " (ParametersTab), "Другие телеграммы" (OtherTelegramsTab),
// "Пороги SPECI" and "Пороги SPECIAL" (ThresholdTabs), "COR" and "Опоз."
// (CorrectionTabs), and beside it the report column (ReportColumn). It
// paints its part of the observer screen; the tab the observer chooses is
// written back into it (Screen.Pages.ReportTabShown).
#include <QWidget>

#include <memory>

#include "station/model/observer_screen.h"
#include "station/model/report_area.h"

class QTabWidget;

namespace ostrel {

class CorrectionTabs;
class DialogHost;
class OtherTelegramsTab;
class ParametersTab;
class ReportColumn;
class Station;
class ThresholdTabs;
struct MainWindowActions;

class ReportsPage : public QWidget {
  Q_OBJECT
 public:
  ReportsPage(Station& station, const DialogHost& host, const MainWindowActions& actions, QWidget* parent = nullptr);
  ~ReportsPage() override;

  void Paint(const MainWindowReportArea& area, const ObserverScreen& screen);
  // Gives the focus to `box` when it is on this page; false otherwise.
  bool Focus(ScreenBox box);

  ParametersTab& Parameters() { return *parameters_; }
  OtherTelegramsTab& OtherTelegrams() { return *otherTelegrams_; }
  CorrectionTabs& Corrections() { return *corrections_; }
  ReportColumn& Column() { return *column_; }

  // TabReport.Click.
  void TabReport_Click(int shown);

 private:
  Station& station_;
  QTabWidget* TabReport = nullptr;
  ParametersTab* parameters_ = nullptr;
  OtherTelegramsTab* otherTelegrams_ = nullptr;
  std::unique_ptr<ThresholdTabs> thresholds_;
  std::unique_ptr<CorrectionTabs> corrections_;
  ReportColumn* column_ = nullptr;
};

}  // namespace ostrel
