#pragma once
// The clouds dialog (FrmOblN, "Ввод данных о количестве и форме облаков") as
// data: the amount and form lists of the three layers, their code and height
// boxes, which controls are shown and enabled, and the box "Ручной ввод
// высоты 1-го слоя разрешен". The window paints this state and sends the
// observer's picks in; the rules that cascade (an amount that leaves no
// further layers empties them) live here, so they are tested without a
// window. What the dialog's "Ввод" does is station/reports/cloud_entry.h.
#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

#include "common/value_codes.h"
#include "station/model/criteria_records.h"
#include "station/model/main_window_labels.h"
#include "station/model/report_area.h"

namespace ostrel {

class Station;

// The amount list of the first layer (cbObl(1)) and of layers 2 and 3
// (cbObl(2), (3)), and the form list of every layer (cbOblForm).
inline constexpr std::array<const char16_t*, 8> kFirstLayerAmounts{u"SKC", u"NSC", u"NSD", u"FEW",
                                                                   u"SCT", u"BKN", u"OVC", u"VV"};
inline constexpr std::array<const char16_t*, 5> kUpperLayerAmounts{u"нет", u"FEW", u"SCT", u"BKN", u"OVC"};
inline constexpr std::array<const char16_t*, 3> kCloudForms{u"нет", u"CB", u"TCU"};

// One layer's frame (Frame1(layer - 1)).
struct CloudLayerForm {
  int Amount = -1;        // position in the amount list; -1 none chosen
  int Form = -1;          // position in the form list; -1 none chosen
  QString AmountText;     // the amount word chosen, empty for none
  QString FormText;       // "CB", "TCU" or empty
  QString Code;           // the code box eKod: amount followed by form, editable
  QString Height;         // the height box eVis, metres as typed
  bool FrameEnabled = true;
  bool FormShown = true;         // the form list and its label "Форма"
  bool HeightLabelShown = true;  // the label "Высота"
  bool HeightShown = true;       // the height box
  int InitialAmount = -1;        // Amount when the dialog was loaded
  bool operator==(const CloudLayerForm&) const = default;
};

struct CloudEntryForm {
  std::array<CloudLayerForm, 3> Layers;  // layers 1, 2, 3
  bool ManualHeight = false;             // Check1 ticked
  bool ManualHeightEnabled = true;       // Check1 enabled
  bool operator==(const CloudEntryForm&) const = default;

  CloudLayerForm& Layer(int layer) { return Layers.at(static_cast<std::size_t>(layer - 1)); }
  const CloudLayerForm& Layer(int layer) const { return Layers.at(static_cast<std::size_t>(layer - 1)); }
};

// The amount list of layer 1..3.
int CloudAmountCount(int layer);
QString CloudAmountText(int layer, int position);

// cbObl.Click: the amount at `position` chosen for layer 1..3 (also when the
// dialog itself sets the list), with its rules: layer 1 "SKC", "NSC", "NSD"
// or "VV" leaves no form and no further layers (layer 2 set to "нет", which
// empties layer 3 too); "SKC", "NSC", "NSD" also clear and disable the
// manual height, "VV" keeps it offered. Layer 2 or 3 "нет" empties the
// layer (and layer 2's empties layer 3). The layer's code box is rebuilt
// from the amount and the form.
void SetCloudAmount(CloudEntryForm& form, int layer, int position);
// cbOblForm.Click: the form at `position` (0 "нет", 1 "CB", 2 "TCU") for
// layer 1..3; the code box rebuilt.
void SetCloudForm(CloudEntryForm& form, int layer, int position);
// Check1.Click: the manual first-layer height offered or not; the height box
// of layer 1 and its label shown while it is ticked.
void SetManualHeight(CloudEntryForm& form, bool ticked);

// What the dialog starts from when it opens.
struct CloudEntryStart {
  QString CloudAmount1;                        // CurrentValues, padding and all
  std::array<QString, 2> CloudAmountUpper;     // layers 2 and 3
  std::array<float, 2> CloudHeightUpper{};     // layers 2 and 3
  bool ManualCloudMode = false;
  QString ManualHeightCaption;                 // Ngo_Ruch of the runway end in use
  int16_t MeterCloudBase = 0;                  // the meter's height at that end, m or a value code
  std::array<int16_t, 3> CloudFormIndex{};     // the forms of the last accept
};
// Taken from the station: the meter in use at the runway end in use gives
// its latest sample while its link is good, else the last sample of the
// meter in use there (LastCloudBaseInUse).
CloudEntryStart CloudEntryStartOf(const Station& station);

// Form.Load: the lists set from the values kept (the first three letters of
// each code choose the amount; the kept forms the form), so the code boxes
// show what the lists give; the height boxes from the kept heights; the
// first layer's height from the meter, or the observer's own while the
// manual cloud mode is on (the box then ticked).
CloudEntryForm LoadCloudEntryForm(const CloudEntryStart& start);

// The meter's height as the first layer's height box offers it: -1008 gives
// "1000", -1002 "2000", -1001 "7500", -1003 and -1000 "0", a height its
// whole number.
QString MeterHeightText(int16_t value);

// What the clouds dialog's accept reads of the station besides the dialog:
// the flags it changes, the labels it repaints (those of the runway end in
// use), the meter's cloud base there, the SPECI cloud-base band and list,
// and the two panel boxes of the SPECI cloud base.
struct CloudEntryInputs {
  QDateTime NowTime;
  int16_t CourseIndex = 0;        // the point served is CourseIndex + 1
  bool ManualCloudMode = false;
  bool SkyClearAlarm = false;
  int16_t ActiveCloudMeter = 0;   // the cloud-base meter in use at that point
  // Its 2-minute cloud base, m or a value code (-1000 without a meter in
  // use): the first layer's height when the observer gives none.
  int16_t MeterCloudBase = zv::NoData;
  std::array<LabelState, 3> L_HNDL;
  LabelState Ngo_Ruch;            // of the runway end in use
  LabelState L_NGO;               // of the point of the runway end in use
  SpeciBandRow CloudBaseBand;     // the cloud-base row of SpeciBands
  std::vector<int32_t> SpeciCloudBaseThresholds;
  PanelBox TextPB, TextPG;        // TextPB(3), TextPG(3)
};
CloudEntryInputs CloudEntryInputsOf(const Station& station);

}  // namespace ostrel
