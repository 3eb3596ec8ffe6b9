/*
 * Builds the page's tab control with its six pages and puts the report column beside it, then
 * keeps them in step with the observer screen. The constructor creates every piece once. Paint
 * pushes the report area and screen down to each part on every repaint. Focus and TabReport_Click
 * carry the observer's actions back, the latter writing the chosen tab into Screen.Pages.
 */
#include "station/window/reports_page.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QTabWidget>

#include "station/model/station.h"
#include "station/window/other_telegrams.h"
#include "station/window/parameters_tab.h"
#include "station/window/report_column.h"
#include "station/window/send_controls.h"
#include "station/window/threshold_panel.h"

namespace ostrel {

ReportsPage::ReportsPage(Station& station, const DialogHost& host, const MainWindowActions& actions, QWidget* parent)
    : QWidget(parent), station_(station) {
  auto* row = new QHBoxLayout(this);
  TabReport = new QTabWidget(this);
  TabReport->setObjectName(QStringLiteral("TabReport"));
  // Both tabs are made without a parent; addTab below gives them TabReport as parent, while the
  // threshold and correction objects stay owned here and only lend their page widgets.
  parameters_ = new ParametersTab(station);
  otherTelegrams_ = new OtherTelegramsTab(station);
  thresholds_ = std::make_unique<ThresholdTabs>();
  corrections_ = std::make_unique<CorrectionTabs>(station.ReportArea, actions);
  TabReport->addTab(parameters_, QStringLiteral("Параметры "));
  TabReport->addTab(otherTelegrams_, QStringLiteral("Другие телеграммы"));
  TabReport->addTab(thresholds_->SpeciPage(), QStringLiteral("Пороги SPECI"));
  TabReport->addTab(thresholds_->SpecialPage(), QStringLiteral("Пороги SPECIAL"));
  TabReport->addTab(corrections_->CorPage(), QStringLiteral("COR"));
  TabReport->addTab(corrections_->LatePage(), QStringLiteral("Опоз."));
  // Every page caption stays in sight: the tab control is never narrower
  // than its row of captions, and the report texts take the rest.
  TabReport->setUsesScrollButtons(false);
  TabReport->setElideMode(Qt::ElideNone);
  // A fixed horizontal policy holds the tab control at its size hint, and the stretch factor 1
  // given to the column takes all remaining width.
  TabReport->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  row->addWidget(TabReport);
  column_ = new ReportColumn(station, host, actions, this);
  row->addWidget(column_, 1);
  // setCurrentIndex in Paint also emits currentChanged, so TabReport_Click runs then too, writing
  // back the index just painted.
  connect(TabReport, &QTabWidget::currentChanged, this, [this](int shown) { TabReport_Click(shown); });
}

ReportsPage::~ReportsPage() = default;

void ReportsPage::Paint(const MainWindowReportArea& area, const ObserverScreen& screen) {
  const ScreenPages& pages = screen.Pages;
  // ReportTabEnabled.at throws if it holds fewer than kReportTabs entries.
  for (int i = 0; i < kReportTabs; ++i) {
    const bool enabled = pages.ReportTabEnabled.at(static_cast<size_t>(i));
    if (TabReport->isTabEnabled(i) != enabled) TabReport->setTabEnabled(i, enabled);
  }
  if (TabReport->currentIndex() != pages.ReportTabShown) TabReport->setCurrentIndex(pages.ReportTabShown);
  parameters_->Paint(screen);
  otherTelegrams_->Paint(screen.OtherTelegrams);
  thresholds_->Paint(area.Panel);
  corrections_->Paint(area);
  column_->Paint(area, screen);
}

// The correction tabs are asked only when the column does not own the box.
bool ReportsPage::Focus(ScreenBox box) { return column_->Focus(box) || corrections_->Focus(box); }

void ReportsPage::TabReport_Click(int shown) {
  station_.Screen.Pages.ReportTabShown = shown;
  if (shown == kTabOtherTelegrams) otherTelegrams_->TabShown();
}

}  // namespace ostrel
