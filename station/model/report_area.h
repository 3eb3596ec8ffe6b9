#pragma once
// The report area of the main window as data: the texts of the report boxes,
// of the captions over them, of the reasons of a proposal, of the values
// the SYNOP was composed from and of the threshold panel. The report composer reads them (through the
// reports' snapshot, ReportInputsOf) and its results are written here by the
// orchestration; the window paints what changed (ValueGroup::ReportArea) and
// writes the observer's edits of the boxes back. A text never set (empty)
// leaves its control as the window built it.
#include <QString>

#include <array>
#include <cstdint>

namespace ostrel {

// One box of the threshold panel: its text, lit (light cyan: its criterion
// fired) or not (light grey), usable.
struct PanelBox {
  QString Text;
  bool Lit = false;
  bool Enabled = true;
  bool operator==(const PanelBox&) const = default;
};

// The threshold panel: TextP1 0..1 (the wind-direction criterion, "60" and
// "5" as built), TextPB (deterioration) and TextPG (improvement) 0..9: the
// SPECI bands in 0..3 (wind speed, MOR, RVR, cloud base), the SPECIAL bands
// in 5..9 (crosswind, cloud base, RVR, MOR, wind speed).
struct ThresholdPanel {
  std::array<PanelBox, 2> TextP1;
  std::array<PanelBox, 10> TextPB, TextPG;
  bool operator==(const ThresholdPanel&) const = default;
};

struct MainWindowReportArea {
  // The proposed reports: METAR or SPECI, MET REPORT or SPECIAL, the copy of
  // the last routine METAR (the late report's source), the SYNOP.
  QString txtMetar, txtMetRep, TxtOpoz, TextSynop;
  // The corrections prepared by the send buttons: METAR COR and SPECI COR.
  QString txtCorMetar, TxtCorSpeci;
  // What the composer appends or merges: the TREND of the METAR and of the
  // MET REPORT, the observer's remarks, the additional information of every
  // MET REPORT and SPECIAL (with the wind-shear group).
  QString TextTrend, TextTrendMetrep, txtRMK, MessaSvodka;
  // The reasons of the SPECI and of the SPECIAL proposal.
  QString LabelPrS, lbSPLmotiv;
  // The captions over the METAR (0), MET REPORT (1) and SYNOP (2) boxes.
  std::array<QString, 3> LabelSROK;
  // The caption over the TREND boxes ("Принят TREND HH:NN" when the
  // forecaster's TREND came).
  QString LabelTREND;
  // The values the SYNOP was composed from, L_Synop(0..13).
  std::array<QString, 14> L_Synop;
  ThresholdPanel Panel;
  // The box open for editing: 1 the TREND box, 2 the additional information
  // Messa, 3 the SYNOP box, 0 none.
  int16_t EditedBox = 0;

  bool operator==(const MainWindowReportArea&) const = default;
};

}  // namespace ostrel
