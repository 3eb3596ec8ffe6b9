#pragma once
// The observer's cloud groups: what "Ввод" of the clouds dialog (FrmOblN)
// takes and what it changes. The dialog's state is CloudEntryForm
// (station/model/cloud_entry_form.h); AcceptCloudEntry checks the whole
// entry first and refuses it with a notice, changing nothing, or returns
// every change in the order the station applies it: the sky-clear alarm
// acknowledged, the manual cloud mode, the first layer's code and caption,
// the ceiling flag with the SPECI cloud-base panel boxes, the observer's
// first-layer height (ShowCloudBase), layers 2 and 3 with their captions,
// the freshness of the groups and the journal lines. Layers 2 and 3 come
// with what their captions show (UpperCloud), taken with the captions.
//
// Taken: a first-layer code of the amount lists (SKC, NSC, NSD, VV, or FEW,
// SCT, BKN, OVC followed by CB or TCU or nothing), layers 2 and 3 empty or
// FEW, SCT, BKN, OVC with CB, TCU or nothing (empty after SKC, NSC, NSD and
// VV, which leave no further layers), letters in capitals; heights
// that are numbers (a layer 3 height must fit the record's 16-bit field),
// the observer's first-layer height 10 m or more (kept to 10 m below, a
// smaller one would be kept as 0 m or less), layers 2 and 3 not negative;
// layers from the lowest up: a layer's height as kept not below that of the
// layer under it (the first layer's the observer's own, else the meter's
// 2-minute cloud base when that is a height), so that the reports state the
// layers the observer sees in the order he sees them.
// Kept as the workstation has them: heights of layers 2 and 3 below 50 m
// become 50 and above 999 m go down to 100-m steps; the first-layer height
// is capped at 30000; VV counts as a ceiling. The ceiling is judged by the
// amount alone: FEWCB and SCTTCU form none.
#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "station/model/cloud_entry_form.h"
#include "station/model/criteria_records.h"
#include "station/model/freshness.h"
#include "station/model/main_window_labels.h"
#include "station/model/operator_messages.h"
#include "station/model/report_area.h"

namespace ostrel {

struct CloudEntryAccept {
  bool Accepted = false;
  QString Notice;  // when refused: what the observer is told

  // When accepted, the new value of everything the accept changes.
  bool AcknowledgeAlarm = false;  // SkyClearAlarm lowered, SkyClearAlarmAckTime := NowTime
  bool ManualCloudMode = false;
  bool ManualModeEnded = false;   // ManualCloudBase of the end in use := -1000
  LabelState Ngo_Ruch;            // of the end in use, before ShowCloudBase
  std::optional<float> ManualHeight;  // the observer's first-layer height for ShowCloudBase
  QString CloudAmount1;
  std::array<QString, 2> CloudAmountUpper;
  std::array<float, 2> CloudHeightUpper{};
  bool SkyClearEntered = false;
  bool CeilingPresent = false;
  std::array<LabelState, 3> L_HNDL;
  std::array<ShownCloudLayer, 2> UpperCloud;  // what L_HNDL(1), (2) show
  LabelState L_NGO;
  SpeciBandRow CloudBaseBand;
  PanelBox TextPB, TextPG;  // TextPB(3), TextPG(3)
  std::array<int16_t, 3> CloudFormIndex{};
  std::vector<FreshnessGroup> Fresh;  // the groups whose values are new
  OperatorMessages Messages;          // the journal lines, in order
};

CloudEntryAccept AcceptCloudEntry(const CloudEntryForm& form, const CloudEntryInputs& in);

// A cloud code as the accept takes it: blanks cut off, letters in capitals.
QString TidyCloudCode(const QString& code);
// A code the lists of layer 1..3 can give (see above); an empty code only
// for layers 2 and 3.
bool IsCloudCode(const QString& code, int layer);
// A height box holding a number: blanks at both ends, an optional sign,
// digits with "." as the decimal point.
bool IsHeightNumber(const QString& text);

// The heights as kept: the first layer's and the further layers' readings
// (the number the box starts with) to 10 m below; the further layers' at
// least 50 m, above 999 m to 100 m below.
float FirstLayerHeight(double reading);
float UpperLayerHeight(double reading);

// The notice of a layer whose height (as kept) is below that of the layer
// under it: what is wrong, that layers are entered from the lowest up, and
// that nothing was taken.
QString CloudLayerBelowNotice(int layer, float height, int under, float underHeight);

// The notice texts.
inline constexpr char16_t kCloudHeightMissing[] = u"Необходимо ввести высоту облаков";
inline constexpr char16_t kCloudHeightNotNumber[] = u"Высота облаков %1-го слоя должна быть числом метров: ";
inline constexpr char16_t kCloudHeightTooLarge[] = u"Высота облаков %1-го слоя слишком велика: ";
inline constexpr char16_t kCloudHeightTooLow[] = u"Высота облаков %1-го слоя должна быть не меньше 10 м: ";
inline constexpr char16_t kCloudHeightNegative[] = u"Высота облаков %1-го слоя не может быть отрицательной: ";
inline constexpr char16_t kCloudCodeRefused[] = u"Код облачности %1-го слоя не принят: ";
inline constexpr char16_t kCloudCodeForms[] =
    u"Допустимы SKC, NSC, NSD, VV или FEW, SCT, BKN, OVC, за которыми может стоять CB или TCU.";
inline constexpr char16_t kCloudLayerAlone[] = u"При SKC, NSC, NSD и VV в первом слое других слоев нет.";
inline constexpr char16_t kCloudLayerBelow[] = u"Высота облаков %1-го слоя (%2 м) ниже высоты %3-го слоя (%4 м).";
inline constexpr char16_t kCloudLayersFromBelow[] =
    u"Слои облаков вводятся снизу вверх: первый слой самый нижний, каждый следующий не ниже предыдущего.";
inline constexpr char16_t kCloudLayersNotTaken[] =
    u"Облачность не принята, введенные слои остаются в окне для исправления.";
inline constexpr char16_t kUpperCloudCodeForms[] =
    u"Допустимы FEW, SCT, BKN, OVC, за которыми может стоять CB или TCU, или пустой код (нет слоя).";

}  // namespace ostrel
