#pragma once
// Winder: the wind-rose control of the three programs.
//
// A dark disc with the labels "36", "09", "18", "27" and a tick every 10°,
// the runway drawn as a strip through the centre (StripDir), the 2-minute
// direction sector as a band of five arcs from WindMin clockwise to WindMax,
// the mean wind as an 8° wedge (WindDir) and, in the observer's workstation,
// a point mark near the rim (PoinDir). The control draws only what its
// members say; the hosts set them.
//
// Directions are bearings in degrees, 0 at the top, clockwise. Every write of
// a member (BorderStyle excepted) and SetWind redraw the picture, as does a
// resize; reading never does. The picture is kept (Image) and painted from
// there, so covering and uncovering the window needs no redraw.
//
// The members are Qt properties under their own names, so hosts that bind
// late reach them by name. Writing a member through its setter reports it as
// changed (PropertyChanged(name)); ReadProperties and WriteProperties load
// and save the twelve persisted members by name with their defaults.
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

namespace zv {

// Where the rose stands on a surface of `width` x `height` pixels whose
// label font has the text height `textHeight` and the widths `width27` of
// "27" and `width09` of "09": the square (Left, Top) to (Left + D, Top + D).
struct WinderLayout {
  int Left = 0;
  int Top = 0;
  int D = 0;  // diameter; 0 or less: no room for a rose
};
WinderLayout LayoutWinder(int width, int height, int textHeight, int width27, int width09);

class Winder : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QColor BackColor READ BackColor WRITE SetBackColor)
  Q_PROPERTY(int BorderStyle READ BorderStyle WRITE SetBorderStyle)
  Q_PROPERTY(float WindDir READ WindDir WRITE SetWindDir)
  Q_PROPERTY(float StripDir READ StripDir WRITE SetStripDir)
  Q_PROPERTY(float WindMin READ WindMin WRITE SetWindMin)
  Q_PROPERTY(float WindMax READ WindMax WRITE SetWindMax)
  Q_PROPERTY(QColor WColor READ WColor WRITE SetWColor)
  Q_PROPERTY(QColor WLColor READ WLColor WRITE SetWLColor)
  Q_PROPERTY(QColor SColor READ SColor WRITE SetSColor)
  Q_PROPERTY(QColor PoinColor READ PoinColor WRITE SetPoinColor)
  Q_PROPERTY(float PoinDir READ PoinDir WRITE SetPoinDir)
  Q_PROPERTY(QColor STColor READ STColor WRITE SetSTColor)

 public:
  // `pointMark`: draw the point mark (the observer's workstation); the
  // controller's display and the forecaster's workstation draw without it.
  explicit Winder(QWidget* parent = nullptr, bool pointMark = false);

  // Background of the surface (the system button face by default).
  QColor BackColor() const { return backColor_; }
  void SetBackColor(const QColor& colour);
  // Border of the surface: 0 none, 1 a single line. Does not redraw.
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int style);
  // Refreshes the surface from the picture.
  void Refresh();
  // The drawn picture.
  const QImage& Image() const { return image_; }

  float WindDir() const { return windDir_; }
  void SetWindDir(float degrees);
  float StripDir() const { return stripDir_; }
  void SetStripDir(float degrees);
  float WindMin() const { return windMin_; }
  void SetWindMin(float degrees);
  float WindMax() const { return windMax_; }
  void SetWindMax(float degrees);
  // Draws the rose into the picture and refreshes the surface.
  void Redraw();
  QColor WColor() const { return wColor_; }
  void SetWColor(const QColor& colour);
  QColor WLColor() const { return wlColor_; }
  void SetWLColor(const QColor& colour);
  QColor SColor() const { return sColor_; }
  void SetSColor(const QColor& colour);
  // Wedge, sector and point mark at once; reports nothing as changed and
  // redraws once (also with the values it had).
  void SetWind(float windDir, float windMin, float windMax, float poinDir);
  QColor PoinColor() const { return poinColor_; }
  void SetPoinColor(const QColor& colour);
  float PoinDir() const { return poinDir_; }
  void SetPoinDir(float degrees);
  // Kept and saved; no drawing uses it.
  QColor STColor() const { return stColor_; }
  void SetSTColor(const QColor& colour);

  bool PointMarkShown() const { return pointMark_; }

  // The persisted members in their order: "BackColor", "BorderStyle",
  // "WindDir", "StripDir", "WindMin", "WindMax", "WColor", "WLColor",
  // "SColor", "PoinColor", "PoinDir", "STColor".
  static QStringList PersistedNames();
  // Loading a saved instance: each member from `bag` by name, its default
  // when absent, without reporting changes; then one redraw.
  void ReadProperties(const QVariantMap& bag);
  // Saving: the members that differ from their defaults, by name.
  QVariantMap WriteProperties() const;

  // Redraws so far, and where the last one placed the rose (tests).
  int RedrawCount() const { return redraws_; }
  WinderLayout LastLayout() const { return layout_; }

  QSize sizeHint() const override { return {150, 150}; }

 signals:
  // A member was written through its setter (persistence marks it).
  void PropertyChanged(const QString& name);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Changed(const char* name);
  QColor DefaultBackColor() const;

  QColor backColor_;
  int borderStyle_ = 0;
  float windDir_ = 70;    // the defaults of a new control
  float stripDir_ = 250;
  float windMin_ = 40;
  float windMax_ = 110;
  QColor wColor_{128, 255, 128};
  QColor wlColor_{255, 255, 255};
  QColor sColor_{128, 0, 128};
  QColor poinColor_{0, 0, 0};
  float poinDir_ = 82;
  QColor stColor_{128, 0, 0};
  bool pointMark_ = false;
  QImage image_;
  WinderLayout layout_;
  int redraws_ = 0;
};

}  // namespace zv
