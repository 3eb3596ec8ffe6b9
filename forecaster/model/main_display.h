#pragma once
// The forecaster's main window as data: what the decoder, the TREND button,
// the journals and the main timer write and the window paints
// (the window applies what changed). Control names and indexes are those
// of the window: Lisva(0..39) the value captions, L_KNGO(0..2) the cloud
// groups, LabelMSG(0..2) the status line that stands once on each tab and
// is always set as one.
//
// Which Lisva shows which field of the observer's frame (runway end 1 /
// end 2): direction 4 / 13, mean 5 / 14, maximum 6 / 15, sector 1, 2 / 10,
// 11, crosswind 8 / 17, along-runway 0 / 3, QFE 32 / 39; cloud base 18 / 21
// (19 stays empty); MOR 24, 26 (middle), 28; RVR 25, 27, 29; QNH 30; air
// temperature 34, dew point 35, humidity 36; runway state 38.
//
// Colours are &HBBGGRR numbers (zv::ColourFromBgr paints them).
#include <QString>

#include <array>
#include <cstdint>

namespace prenta {

// The colours of the window and of the 16 console colours it uses.
inline constexpr uint32_t kInUseBackColor = 0x000080;     // dark red: the runway end in use
inline constexpr uint32_t kOtherBackColor = 0x004000;     // dark green: the other end
inline constexpr uint32_t kSectorArcColor = 0x80C0FF;     // WLColor of both roses
inline constexpr uint32_t kWedgeColor = 0x80FF80;         // WColor of both roses
inline constexpr uint32_t kLightGrey = 0xC0C0C0;          // QBColor 7
inline constexpr uint32_t kLightGreen = 0x00FF00;         // QBColor 10
inline constexpr uint32_t kStatusDesignColor = 0x00FFFF;  // the status line before the first frame
inline constexpr uint32_t kQnhTitleColor = 0xFFFFFF;      // the QNH title's own colour
inline constexpr uint32_t kValueAreaBackColor = 0x400000; // the back colour the QNH title blinks into

inline constexpr char kNoLinkText[] = "Связь с  АРМ наблюдателя отсутствует!";
// The titles of the TREND boxes while they hold no sent TREND.
inline constexpr char kTrendTitle[] = "Текст TREND  для  METAR";
inline constexpr char kTrendMetrepTitle[] = "Текст TREND  для  MET REPORT";

// A wind rose as the decoder leaves it: whether it is shown, its colours,
// the runway strip and the last SetWind.
struct RoseView {
  bool Visible = false;
  uint32_t BackColor = kInUseBackColor;
  uint32_t WColor = kWedgeColor;
  uint32_t WLColor = kSectorArcColor;
  float StripDir = 0;
  float WindDir = 0;
  float WindMin = 0;
  float WindMax = 0;
  float PoinDir = 0;
  bool operator==(const RoseView&) const = default;
};

// A wind frame: its caption ("Рабочий курс" on the end in use) and colour.
struct WindFrame {
  QString Caption;
  uint32_t BackColor = kInUseBackColor;
  bool operator==(const WindFrame&) const = default;
};

// A course label over the runway picture.
struct CourseLabel {
  QString Text;
  bool Visible = true;
  bool operator==(const CourseLabel&) const = default;
};

// The status line (LabelMSG 0, 1 and 2).
struct StatusLine {
  QString Text = QString::fromUtf8(kNoLinkText);
  uint32_t BackColor = kStatusDesignColor;
  bool operator==(const StatusLine&) const = default;
};

// The two TREND boxes of the tab "Тренд" and their titles.
struct TrendBoxes {
  QString TextTrend;        // the TREND for METAR
  QString TextTrendMetrep;  // the TREND for MET REPORT (with an RMK part)
  QString LabelTimeTrend;
  QString LabelTimeTrendMetrep;
  bool Confirmed = false;   // after "Передать TREND": both grey and locked
  // After a double click while the link was up: TextTrendMetrep yellow and
  // open to typing, until "Передать TREND" locks it again.
  bool MetrepEditable = false;
  bool operator==(const TrendBoxes&) const = default;
};

struct MainDisplay {
  static constexpr int kLisvaCount = 40;
  std::array<QString, kLisvaCount> Lisva;
  std::array<QString, 3> L_KNGO;
  QString CABOK;  // present weather

  CourseLabel Dire1;  // the course of runway end 1 ("045")
  CourseLabel Dire2;  // of the reciprocal end; one of the two is shown
  WindFrame Frame1;
  WindFrame Frame2;
  std::array<RoseView, 2> Roses;  // Winder1, Winder2
  RoseView& Winder1() { return Roses[0]; }
  RoseView& Winder2() { return Roses[1]; }

  uint32_t QnhTitleColor = kQnhTitleColor;  // LabZ(24), which the QNH blink hides

  // The received reports and the observer's additional information.
  QString Mentar;
  QString Metrep;
  QString Messa;
  // Not painted: what the workstation knows of the observer's MET REPORT and
  // additional information behind Metrep and Messa (zv::TakeObserverText:
  // the whole text while a box shows a cut of it or the cut mark alone).
  QString MetrepKnown;
  QString MessaKnown;
  bool MessaVisible = false;
  QString LabelTimeMetar;
  QString LabelTimeMetrep;
  QString LabelTimeSoob;

  StatusLine LabelMSG;
  TrendBoxes Trend;
  QString DaTime;  // " dd.mm.yyyy  hh:mm:ss"

  bool operator==(const MainDisplay&) const = default;
};

// The window as designed: the status line "Связь с  АРМ наблюдателя
// отсутствует!", QNH empty until the first frame (no made-up pressure, so
// the first QNH is no change and blinks nothing), "°C" and "%" in
// temperature and humidity, the end 1 frame in use (dark red, "Рабочий
// курс"), the roses hidden, the report titles.
MainDisplay DesignMainDisplay();

}  // namespace prenta
