/*
 * Copies the soil sensors' texts from the station's SoilState into the main window's boxes. A box
 * is written only when its text differs.
 */
#include "station/window/soil_page.h"

#include <QLineEdit>

#include "station/model/station.h"
#include "station/window/form1.h"

namespace ostrel {

namespace {

void Put(QLineEdit* box, const QString& text) {
  if (box != nullptr && box->text() != text) box->setText(text);
}

}  // namespace

void PaintSoilPage(const Station& station, Form1& form) {
  const SoilState& soil = station.Soil;
  // Index 0 of soil.PochDatch is never read, because the sensors run 1..13 like their boxes.
  for (int i = 1; i <= 13; ++i) Put(form.PochDatch(i), soil.PochDatch[static_cast<size_t>(i)]);
  Put(form.PochDatchMin, soil.PochDatchMin);
  Put(form.PochDatchMax, soil.PochDatchMax);
  Put(form.PochDatchMin2cm, soil.PochDatchMin2cm);
}

}  // namespace ostrel
