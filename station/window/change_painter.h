#pragma once
// The main window's answer to the station's change notice: the group of
// values that changed painted again (ValueGroup, station/model/change_notice.h).
#include "station/model/change_notice.h"

namespace ostrel {

class Form1;
class Station;

void PaintChangedGroup(Station& station, Form1& form, ValueGroup group);

}  // namespace ostrel
