#pragma once
// The soil page of the main window (SSTab3 page 1): the texts the soil
// sensors' driver keeps in the station (SoilState), painted into their boxes.
namespace ostrel {

class Form1;
class Station;

// Paints PochDatch(1..13), PochDatchMin, PochDatchMax and PochDatchMin2cm;
// only boxes whose text changed are touched.
void PaintSoilPage(const Station& station, Form1& form);

}  // namespace ostrel
