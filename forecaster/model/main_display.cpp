/*
 * Fills the window's design state: unit captions in Lisva 34 to 36, end 1's frame in use in dark
 * red, and end 2's course label hidden under an empty dark green frame. It also sets matching rose
 * colours and the report and TREND titles.
 */
#include "forecaster/model/main_display.h"

namespace prenta {

MainDisplay DesignMainDisplay() {
  MainDisplay d;
  d.Lisva[34] = d.Lisva[35] = QStringLiteral("°C");
  d.Lisva[36] = QStringLiteral("%");
  d.Dire2.Visible = false;
  d.Frame1 = {QStringLiteral("Рабочий курс"), kInUseBackColor};
  d.Frame2 = {QString(), kOtherBackColor};
  d.Roses[0].BackColor = kInUseBackColor;
  d.Roses[1].BackColor = kOtherBackColor;
  d.LabelTimeMetar = QStringLiteral("Текст сообщения METAR");
  d.LabelTimeMetrep = QStringLiteral("Текст сообщения MET REPORT");
  d.LabelTimeSoob = QStringLiteral("Дополнительная  информация");
  d.Trend.LabelTimeTrend = QString::fromUtf8(kTrendTitle);
  d.Trend.LabelTimeTrendMetrep = QString::fromUtf8(kTrendMetrepTitle);
  return d;
}

}  // namespace prenta
