#include "controller/model/tower_screen.h"

namespace kestan {

QString MentarDesignText() { return QStringLiteral("Телеграммы METREP/SPECIAL не поступали\r\n"); }

QString MessaDesignText() {
  return QString(17, u' ') + QStringLiteral("Нет связи с АРМ наблюдателя \r\n") + QString(4, u' ') +
         QStringLiteral("ДОПОЛНИТЕЛЬНАЯ ИНФОРМАЦИЯ, ПЕРЕДАННАЯ СИНОПТИКОМ ИЛИ МЕТЕОНАБЛЮДАТЕЛЕМ\r\n") +
         QString(21, u' ') + QStringLiteral("Цвет фона зависит от вида информации\r\n");
}

QString MetarDesignText() { return QStringLiteral("Телеграммы METAR, SPECI не поступали\r\n"); }

TowerScreen DesignTowerScreen() {
  TowerScreen screen;
  screen.LabZVisible.fill(true);
  // The crosswind and along-runway rows wait for the settings to show them.
  for (const int i : {16, 17, 7, 8}) screen.LabZVisible[static_cast<std::size_t>(i)] = false;
  for (const WindFrameCaptions& frame : {kLeftFrame, kRightFrame}) {
    screen.Lisva(frame.CrossWind).Visible = false;
    screen.Lisva(frame.AlongWind).Visible = false;
  }
  screen.Lisva(30).Text = QString::fromUtf16(kQnhDesignCaption);
  screen.Dire2.Visible = false;
  screen.Winder1().BackColor = kInUseBackColor;
  screen.Winder2().BackColor = kScreenBackColor;
  // A rose shows a wind only once a frame has brought one: before that it
  // would show a wind nobody measured.
  for (RoseView& rose : screen.Roses) rose.Visible = false;
  return screen;
}

void ShowWindSector(TowerScreen& screen, bool leftSide, bool show) {
  const WindFrameCaptions& frame = leftSide ? kLeftFrame : kRightFrame;
  screen.LabZVisible[static_cast<std::size_t>(frame.SectorTitle)] = show;
  Caption& from = screen.Lisva(frame.SectorFrom);
  Caption& to = screen.Lisva(frame.SectorTo);
  from.Visible = to.Visible = show;
  if (!show) {
    from.Text.clear();
    to.Text.clear();
  }
}

}  // namespace kestan
