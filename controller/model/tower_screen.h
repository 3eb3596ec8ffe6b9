#pragma once
// The tower screen as data: what every caption, course caption, wind frame
// and wind rose of the controller's display shows. The start-up lays it out
// for the controller's side of the runway, the frame decoder writes the
// values of every frame into it, and the window paints what changed. Other
// parts read the captions from here (the hour archive's record is made of
// them), never from the window.
//
// Control names and indexes are those of the window: Lisva(0..40) the value
// captions, LabZ(0..29) the titles, L_KNGO(0..2) the cloud groups, CABOK the
// present weather, Dire1/Dire2 the course captions over the two ends of the
// runway picture, Frame1/Frame2 the left and right wind frames with the roses
// Winder1 (left) and Winder2 (right). Colours are &HBBGGRR values.
//
// Which Lisva shows what (left / right wind frame):
//   direction 4 / 13, mean speed 5 / 14, maximum 6 / 15, sector from 1 / 10,
//   sector to 2 / 11, crosswind maximum 8 / 17, along-runway maximum 0 / 7,
//   QFE 33 / 40, cloud base 18 / 21, MOR 24 / 28 (26 the middle point),
//   RVR 25 / 29 (27 the middle); QNH 30, air temperature 34, dew point 35,
//   humidity 36, runway state 38.
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

namespace kestan {

// Colours of the screen.
inline constexpr uint32_t kScreenBackColor = 0x400000;  // dark blue: the window, the frame not in use
inline constexpr uint32_t kInUseBackColor = 0x000050;   // dark red: the wind frame of the runway end in use
inline constexpr uint32_t kWedgeColor = 0x80FF80;       // WColor: the wind wedge (the control's default)
inline constexpr uint32_t kSectorColor = 8438015;       // WLColor: the sector arcs
inline constexpr uint32_t kStripColor = 8421376;        // SColor: the runway strip
inline constexpr uint32_t kPointColor = 255;            // PoinColor (stored, not drawn here)
inline constexpr uint32_t kQnhTitleColor = 0x00FF00;    // the QNH title LabZ(24) as designed
inline constexpr uint32_t kQnhFrameBackColor = kScreenBackColor;  // Frame5, where the QNH title hides

// The design caption of the QNH value: the first QNH received always differs
// from it, so the first frame after start sounds the QNH alarm.
inline constexpr char16_t kQnhDesignCaption[] = u"9999 гПа";

struct Caption {
  QString Text;
  bool Visible = true;
  bool operator==(const Caption&) const = default;
};

// One wind rose: its colours, runway strip and course label (set at start),
// its visibility and the last SetWind call.
struct RoseView {
  bool Visible = true;
  uint32_t BackColor = kScreenBackColor;
  uint32_t WColor = kWedgeColor;
  uint32_t WLColor = kSectorColor;
  float StripDir = 0;
  QString CourseLabel;  // Label_KURS: the course of the rose's runway end, top right
  // SetWind(WindDir, WindMin, WindMax, PoinDir)
  float WindDir = 0;
  float WindMin = 0;
  float WindMax = 0;
  float PoinDir = 0;
  bool operator==(const RoseView&) const = default;
};

// The report boxes and the notice box (their texts, colours and font sizes
// in points): what the report blocks of every frame and the link supervision
// write, and what the window paints.
inline constexpr uint32_t kReportBackColor = 0x500000;  // Mentar, Prichina
inline constexpr uint32_t kMessaRed = 0x0000C0;          // the notice box as designed
inline constexpr uint32_t kMessaLossRed = 0x0000FF;      // the link-loss notice, RGB(255, 0, 0)
inline constexpr uint32_t kMessaInfoBlue = 0x400000;     // additional information
QString MentarDesignText();  // "Телеграммы METREP/SPECIAL не поступали" and a line end
QString MessaDesignText();   // the three lines of "no link yet"
QString MetarDesignText();   // "Телеграммы METAR, SPECI не поступали" and a line end

struct ReportBoxes {
  QString Mentar = MentarDesignText();  // MET REPORT or SPECIAL
  double MentarPoints = 13.5;
  QString Prichina;                     // the reasons of the last SPECIAL
  QString Messa = MessaDesignText();    // link-loss notice or additional information
  uint32_t MessaBackColor = kMessaRed;
  double MessaPoints = 12;
  // FormMetar.Mentar: the METAR or SPECI of the popup, which exists from
  // the first MR block on.
  QString Metar = MetarDesignText();
  bool MetarPopupMade = false;
  // Not painted: what the tower knows of the observer's MET REPORT and
  // additional information behind what the boxes show (zv::TakeObserverText:
  // the whole text while a box shows a cut of it or the cut mark alone). It
  // starts as the box's design text and, for Messa, becomes the link-loss
  // notice with the box, so the first text after start or a loss is new.
  QString MentarKnown = MentarDesignText();
  QString MessaKnown = MessaDesignText();
  bool operator==(const ReportBoxes&) const = default;
};

struct TowerScreen {
  static constexpr int kLisvaCount = 41;
  static constexpr int kLabZCount = 30;

  std::array<Caption, kLisvaCount> LisvaCaptions;
  std::array<bool, kLabZCount> LabZVisible{};
  std::array<QString, 3> L_KNGO;  // main cloud group, layers 2 and 3
  QString CABOK;                  // present weather
  Caption Dire1;                  // course caption over the left end of the runway picture
  Caption Dire2;                  // over the right end
  uint32_t Frame1BackColor = kInUseBackColor;
  uint32_t Frame2BackColor = kScreenBackColor;
  bool Frame2Visible = true;      // F10 hides and shows the right wind frame
  std::array<RoseView, 2> Roses;  // Winder1 (left), Winder2 (right)
  bool MessaVisible = true;       // the notice box across the bottom
  ReportBoxes Reports;            // Mentar, Prichina, Messa, the METAR popup
  QString DaTime;                 // the clock caption: a blank and "dd.mm.yyyy hh:mm:ss"
  uint32_t QnhTitleColor = kQnhTitleColor;  // LabZ(24), blinked by the QNH alarm
  QString DaTimeToolTip;          // the difference of the program's clock to the PC clock

  Caption& Lisva(int i) { return LisvaCaptions.at(static_cast<std::size_t>(i)); }
  const Caption& Lisva(int i) const { return LisvaCaptions.at(static_cast<std::size_t>(i)); }
  RoseView& Winder1() { return Roses[0]; }
  RoseView& Winder2() { return Roses[1]; }
  const RoseView& Winder1() const { return Roses[0]; }
  const RoseView& Winder2() const { return Roses[1]; }
  bool operator==(const TowerScreen&) const = default;
};

// The screen as the window is designed: every caption empty but QNH's
// "9999 гПа", the sector captions shown, the crosswind and along-runway rows
// hidden, the left frame in dark red, Dire1 shown and Dire2 hidden, and the
// roses hidden until a frame brings a wind.
TowerScreen DesignTowerScreen();

// The left and right wind frame's captions.
struct WindFrameCaptions {
  int Direction, Mean, Maximum, SectorFrom, SectorTo, CrossWind, AlongWind;
  int SectorTitle;  // LabZ of "Сектор"
};
inline constexpr WindFrameCaptions kLeftFrame{4, 5, 6, 1, 2, 8, 0, 12};
inline constexpr WindFrameCaptions kRightFrame{13, 14, 15, 10, 11, 17, 7, 21};

// ShowWindSector: the sector title and values of the left or right frame
// shown, or hidden with both values emptied.
void ShowWindSector(TowerScreen& screen, bool leftSide, bool show);

}  // namespace kestan
