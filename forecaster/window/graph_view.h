#pragma once
// The picture box of Prenta's graph (PicGraf): paints a graph's display list,
// drawn for a 432 x 143 surface, scaled to the widget's size.
#include "forecaster/model/graph_picture.h"

#include <QWidget>

class QPainter;

namespace prenta {

// Paints `picture` onto a surface of `width` x `height` pixels.
void PaintGraphPicture(QPainter& painter, const GraphPicture& picture, int width, int height);

class GraphView : public QWidget {
 public:
  explicit GraphView(QWidget* parent = nullptr);
  void SetPicture(GraphPicture picture);
  const GraphPicture& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  GraphPicture picture_;
};

}  // namespace prenta
