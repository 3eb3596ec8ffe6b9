#pragma once
// Paints the value labels of the station (MainWindowLabels, the labels as
// data) into the main window. Only what changed since the last paint is
// applied, so a field never set leaves the label as the window built it, and
// a paint after every pass of the main cycle costs next to nothing.
#include <memory>

#include "station/model/main_window_labels.h"
#include "station/model/wind_roses.h"

namespace ostrel {

class Form1;

class LabelPainter {
 public:
  explicit LabelPainter(Form1& form);
  ~LabelPainter();
  LabelPainter(const LabelPainter&) = delete;
  LabelPainter& operator=(const LabelPainter&) = delete;

  void Paint(const MainWindowLabels& labels);
  // The wind roses, the same way: only the members that changed.
  void PaintRoses(const MainWindowRoses& roses);

 private:
  Form1& form_;
  MainWindowLabels painted_;  // what the labels show now, as far as it was painted
  MainWindowRoses paintedRoses_;
};

}  // namespace ostrel
