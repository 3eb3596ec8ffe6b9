#include "station/instruments/mor_dialogs.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/notice_text.h"
#include "common/value_codes.h"
#include "platform/devices.h"
#include "platform/numtext.h"
#include "platform/palette.h"
#include "station/instruments/meter_configuration.h"
#include "station/model/meter_links.h"
#include "station/model/operator_dialogs.h"
#include "station/model/shown_numbers.h"
#include "station/model/station.h"
#include "station/model/value_label_looks.h"
#include "station/processing/mor_rvr.h"
#include "station/processing/rvr_new.h"

namespace ostrel {

namespace {

constexpr int kMorGreen = 2;
constexpr int kMorRed = 4;
constexpr int kMorBlack = 0;
// The largest distance SingleLightDistance holds.
constexpr double kFarthestSingleLight = 32767;

const MeterRecord& MorRecord(const Station& st, int point, int slot) {
  return st.Meters.MorMeters[static_cast<size_t>(MorIndex(point, slot))];
}
MeterRecord& MorRecord(Station& st, int point, int slot) {
  return st.Meters.MorMeters[static_cast<size_t>(MorIndex(point, slot))];
}

bool IsMorSlot(int slot) { return slot == 1 || slot == 2; }

// The runway end in use, also a MOR point.
int MorEndInUse(const Station& st) { return st.RunwayEnd.CourseIndex == 1 ? 2 : 1; }

// The name of a MOR meter type in the captions of the meter choices and the
// service window's frames; empty for a slot without a usable meter.
QString MorTypeName(int16_t type) {
  if (IsImitator(type)) return QStringLiteral("имитатор");
  switch (type) {
    case kFi1:
      return QStringLiteral("ФИ-1");
    case kVv1:
      return QStringLiteral("ВВ-1");
    case kPelengOrPromin:
      return QStringLiteral("ПЕЛЕНГ");
    default:
      return {};
  }
}

bool HasMorMeter(const Station& st, int point, int slot) {
  return !MorTypeName(MorRecord(st, point, slot).MeterType).isEmpty();
}

QString MorSlotWord(int slot) { return slot == 1 ? QStringLiteral("Основной") : QStringLiteral("Резервный"); }

QString MorLinkText(bool ok) {
  return ok ? QStringLiteral("Измеритель исправен") : QStringLiteral("Измеритель неисправен");
}
QColor MorLinkColour(bool ok) { return zv::PaletteColour(ok ? kMorGreen : kMorRed); }

// Text1 from the reported MOR of a meter: "0" for no data and the codes of
// a MOR below the meter's range, the largest MOR above it, else the number
// as Str writes it.
QString MorStartText(int16_t mor, float maxMor) {
  if (mor == zv::MorReportedZero || mor == zv::MorBelowMinMor || mor == zv::NoData) return QStringLiteral("0");
  if (mor == zv::MorAboveMax) return zv::StrSingle(maxMor);
  return zv::Str(mor);
}

// Text1 in manual mode: the single-light distance, else the manual MOR.
QString ManualStartText(const CurrentValuesRecord& cv) {
  if (cv.SingleLightDistance != 0) return zv::Str(cv.SingleLightDistance);
  const int16_t m = cv.ManualMor;
  if (m == zv::NoData || m == zv::ManualMorBelowRvrMin || m == 0) return QStringLiteral("0");
  if (m == zv::ManualNotAvailable) return QStringLiteral("////");
  return zv::Str(m);
}

// The threshold illuminance of the new RVR method at the time of day
// (that of the day before the first answer of the calculator).
double ThresholdIlluminanceNow(const Station& st) {
  const int16_t tod = st.Daylight.TimeOfDay;
  const auto& table = st.MorRvr.ThresholdIlluminance;
  return table[tod >= 0 && tod < static_cast<int16_t>(table.size()) ? static_cast<size_t>(tod) : 0];
}

const QString kManualLead = QStringLiteral("Оператор вручную ввел значение ");

}  // namespace

// ---- The switch request ----

int32_t MorSwitchMask(const MeterTables& meters, const std::array<int16_t, 3>& activeMorMeter) {
  int32_t mask = 0;
  for (int point = 0; point <= 2; ++point) {
    const int16_t main = meters.MorMeters[static_cast<size_t>(MorIndex(point, 1))].MeterType;
    const int16_t reserve = meters.MorMeters[static_cast<size_t>(MorIndex(point, 2))].MeterType;
    if (reserve == kFi1 && (main != kFi1 || activeMorMeter[static_cast<size_t>(point)] == 2)) mask |= 1 << point;
  }
  return mask;
}

std::optional<MorSwitchRequest> MorSwitchRequestOf(const Station& station, int32_t mask) {
  // The reserve meter record of point 2 receives it; without a complex there
  // it has no receiver, and no request goes to a handle of nothing.
  const int32_t complex = MorSwitchComplex(station);
  if (complex <= 0) return std::nullopt;
  return MorSwitchRequest{complex, mask};
}

void SendMorSwitchRequest(Station& station, const MorSwitchRequest& request) {
  if (request.Complex <= 0 || !station.Devices) return;
  station.Devices->_dvAddRequest(request.Complex, kCommandMorSwitch, request.Mask);
}

// ---- The MOR meter dialog ----

int16_t MorDialogPoint(const Station& station) {
  return std::clamp<int16_t>(station.MeterWindowSinks.MeterDialogIndex, 0, 2);
}

void ActivateMorDialog(Station& st, MorDialogState& d) {
  const int16_t p = MorDialogPoint(st);
  const int e = MorEndInUse(st);
  const CurrentValuesRecord& cv = st.CurrentValues;
  const bool manual = st.RunwayEnd.ManualMorMode;

  d.Label2.clear();
  d.Label3.clear();
  d.Label4.clear();
  // A single light is looked for at twilight and at night only.
  const int16_t tod = st.Daylight.TimeOfDay;
  if (tod == 1 || tod == 2) {
    d.OgonEnabled = true;
  } else {
    d.SingleLight = false;
    d.OgonEnabled = false;
    st.Manual.ManualSingleLight = false;
  }

  const int16_t active = st.Meters.ActiveMorMeter[static_cast<size_t>(p)];
  d.SelectedSlot = IsMorSlot(active) ? active : int16_t{0};
  d.Activated = false;
  if (d.SelectedSlot == 0) {
    d.LabelWVisible = false;
    d.Frame2Visible = false;
  } else {
    d.LabelWVisible = true;
    d.Frame2Visible = true;
    // From the MOR of the runway end in use, whatever point is served.
    d.Text1 = MorStartText(cv.Mor[static_cast<size_t>(PointMeterIndex(e, d.SelectedSlot))], st.Settings.MaxMor);
    const bool ok = MorRecord(st, p, d.SelectedSlot).LinkOk;
    d.LabelWText = MorLinkText(ok);
    d.LabelWFore = MorLinkColour(ok);
  }
  if (manual) {
    d.Text1 = ManualStartText(cv);
    if (!d.Check1) TickManualEntry(st, d, true);
  }
  d.Caption = QStringLiteral("Управление измерителем - ") + MorRecord(st, p, 1).ParamName;
  d.OptionTicked = d.SelectedSlot;
  ChooseMorMeter(st, d, d.SelectedSlot);
  if (manual) {
    d.Frame1Visible = true;
    d.Frame2Visible = false;
  }
  d.Activated = true;
  for (int slot = 1; slot <= 2; ++slot) {
    const auto s = static_cast<size_t>(slot);
    const QString type = MorTypeName(MorRecord(st, p, slot).MeterType);
    if (type.isEmpty()) {
      d.OptionEnabled[s] = false;
      if (d.OptionTicked == slot) d.OptionTicked = -1;
    } else {
      d.OptionCaption[s] = MorSlotWord(slot) + QStringLiteral(" (") + type + QLatin1Char(')');
    }
  }
}

void ChooseMorMeter(const Station& st, MorDialogState& d, int16_t slot) {
  const int16_t p = MorDialogPoint(st);
  if (d.Activated) {
    d.Frame2Visible = false;
    d.LabelWVisible = false;
    if (st.RunwayEnd.ManualMorMode) {
      // The manual entry is offered when no other point has a meter that
      // answers.
      bool otherAnswers = false;
      for (int q = 0; q <= 2; ++q)
        if (q != p && IsActiveMorMeterOk(st.Meters, q)) otherAnswers = true;
      if (!otherAnswers) d.Frame1Visible = true;
    } else {
      d.Frame1Visible = false;
    }
    d.SelectedSlot = slot;
  }
  d.OptionTicked = slot;
  // A ПЕЛЕНГ sends on its own and is not asked.
  if (IsMorSlot(slot)) d.Command1Enabled = MorRecord(st, p, slot).MeterType != kPelengOrPromin;
}

void ChooseManualQuantity(Station& st, MorDialogState& d, bool singleLight) {
  d.SingleLight = singleLight;
  st.Manual.ManualSingleLight = singleLight;
}

void TickManualEntry(Station& st, MorDialogState& d, bool ticked) {
  const int16_t p = MorDialogPoint(st);
  const int e = MorEndInUse(st);
  MainWindowLabels& labels = st.Labels;
  d.Check1 = ticked;
  // Once the manual mode has been touched the dialog cannot be left
  // without "Ввод" (or its close box).
  d.CommandQEnabled = false;
  if (ticked) {
    d.Frame1Visible = true;
    d.Frame2Visible = false;
    MarkMorManual(labels, e);
    st.RunwayEnd.ManualMorMode = true;
    for (int q = 0; q <= 2; ++q) {
      if (q == e) continue;
      labels.L_MDV(q).Caption.clear();
      ClearPointRvr(labels, q);
    }
    d.OptionEnabled[1] = false;
    d.OptionEnabled[2] = false;
  } else {
    d.Frame1Visible = false;
    // The measured values of a meter; none while no meter is chosen.
    d.Frame2Visible = d.SelectedSlot != 0;
    MarkMorSensor(labels, e);
    st.RunwayEnd.ManualMorMode = false;
    // Only a slot that holds a meter can be chosen again.
    d.OptionEnabled[1] = HasMorMeter(st, p, 1);
    d.OptionEnabled[2] = HasMorMeter(st, p, 2);
    ResetMorRvrLabels(labels, st.CurrentValues);
  }
  st.Changes.Changed(ValueGroup::ValueLabels);
}

void RequestMorMeasurement(Station& st, MorDialogState& d) {
  if (!IsMorSlot(d.SelectedSlot)) return;  // no meter to ask
  MeterRecord& rec = MorRecord(st, MorDialogPoint(st), d.SelectedSlot);
  rec.PollCounter = rec.PollPeriod;
  d.Label2.clear();
  d.Label3.clear();
  d.Label4.clear();
}

QString SingleLightTooFarNotice() {
  return QStringLiteral("Расстояние видимости одиночного огня не может быть больше 32767 м") + zv::LineBreak +
         QStringLiteral("Исправьте, пожалуйста вводимое Вами числовое значение");
}

QString NumberOutOfRangeNotice() {
  return QStringLiteral("Вводимый параметр вне границ допустимого диапазона значений") + zv::LineBreak +
         QStringLiteral("Исправьте, пожалуйста вводимое Вами числовое значение");
}

QString ManualValueMissingNotice() {
  return QStringLiteral("Не введено значение видимости") + zv::LineBreak +
         QStringLiteral("Введите, пожалуйста числовое значение или //// (не наблюдается)");
}

QString ManualValueNotNumberNotice(const QString& typed) {
  return QStringLiteral("Значение видимости должно быть числом метров или //// (не наблюдается): ") +
         typed.trimmed() + zv::LineBreak + QStringLiteral("Исправьте, пожалуйста вводимое Вами числовое значение");
}

QString ManualValueNegativeNotice(const QString& typed) {
  return QStringLiteral("Значение видимости не может быть отрицательным: ") + typed.trimmed() + zv::LineBreak +
         QStringLiteral("Исправьте, пожалуйста вводимое Вами числовое значение");
}

bool IsManualNumber(const QString& text) {
  static const QRegularExpression kNumber(
      QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
  return kNumber.match(text.trimmed()).hasMatch();
}

MorDialogEntry PlanMorDialogEntry(const Station& st, const MorDialogState& d) {
  MorDialogEntry entry;
  const int16_t p = MorDialogPoint(st);
  const MeterTables& meters = st.Meters;
  const QString& text = d.Text1;
  const bool meterChanged = d.SelectedSlot != meters.ActiveMorMeter[static_cast<size_t>(p)];
  // A change of meter in manual mode ticks "Ручной ввод", which shows the
  // manual entry before its value is taken.
  const bool manualFrame =
      d.Frame1Visible || (meterChanged && st.RunwayEnd.ManualMorMode && !d.Check1);
  const bool comma = text.contains(QLatin1Char(','));
  const bool notObservable = text.contains(QLatin1Char('/'));
  const double typed = std::fabs(zv::Val(text));

  // What is no distance, or one the station cannot hold, is refused before
  // anything changes: an empty box or a text that is no number would be
  // taken as 0 m (nothing seen), a negative number as its absolute value.
  if (manualFrame && !comma && !notObservable) {
    if (text.trimmed().isEmpty()) {
      entry.Refusal = ManualValueMissingNotice();
    } else if (!IsManualNumber(text)) {
      entry.Refusal = ManualValueNotNumberNotice(text);
    } else if (zv::Val(text) < 0) {
      entry.Refusal = ManualValueNegativeNotice(text);
    } else if (!(typed <= std::numeric_limits<float>::max())) {
      entry.Refusal = NumberOutOfRangeNotice();
    } else if (d.SingleLight && zv::RoundHalfEven(typed) > kFarthestSingleLight) {
      entry.Refusal = SingleLightTooFarNotice();
    }
    if (entry.Refusal) {
      entry.Outcome = MorDialogOutcome::StayOpen;
      return entry;
    }
  }

  // The meter in use.
  if (meterChanged) {
    MorMeterChange change;
    change.Point = p;
    change.Slot = d.SelectedSlot;
    if (IsMorSlot(d.SelectedSlot)) {
      const int other = 3 - d.SelectedSlot;
      change.Journal = (d.SelectedSlot == 1 ? QStringLiteral("Оператор включил основной измеритель ")
                                            : QStringLiteral("Оператор включил резервный измеритель ")) +
                       MorRecord(st, p, d.SelectedSlot).MeterName;
      // Two ФИ-1 share one line: the one switched off has no value.
      if (MorRecord(st, p, other).MeterType == kFi1) change.ClearedIndex = PointMeterIndex(p, other);
    }
    std::array<int16_t, 3> after = meters.ActiveMorMeter;
    after[static_cast<size_t>(p)] = d.SelectedSlot;
    change.Switch = MorSwitchRequestOf(st, MorSwitchMask(meters, after));
    entry.Change = change;
  }

  if (!manualFrame) {
    entry.ClearManualValues = true;
    return entry;
  }
  if (comma) {
    entry.Comma = true;
    entry.Outcome = MorDialogOutcome::StayOpen;
    return entry;
  }
  MorManualValue m;
  if (notObservable) {
    m.Value = static_cast<float>(zv::ManualNotAvailable);
    m.Journal = kManualLead + QStringLiteral("одиночного огня равное ") + QStringLiteral("////") + QStringLiteral("м");
  } else if (d.SingleLight) {
    double distance = zv::RoundHalfEven(typed);
    if (distance >= 1 && distance <= 49) distance = 0;
    m.SingleLightDistance = static_cast<int16_t>(distance);
    double v = 0;
    if (distance == 0) {
      v = 0;
    } else if (st.Settings.RvrOldMethod) {
      v = zv::CSng(typed);
      if (v < 100) v = 0;
    } else {
      v = MorFromSingleLight(distance, ThresholdIlluminanceNow(st));
    }
    m.Journal = kManualLead + QStringLiteral("одиночного огня равное ") + QString::number(*m.SingleLightDistance) +
                QStringLiteral("м");
    m.Value = zv::CSng(std::min(v, 9999.0));
    m.SingleLight = true;
  } else {
    float v = zv::CSng(typed);
    m.Journal =
        kManualLead + QStringLiteral("М Д В равное ") + zv::CStrNumber(zv::RoundHalfEven(v)) + QStringLiteral("м");
    m.SingleLightDistance = 0;
    if (v > 0 && v < 50) v = 0;
    m.Value = std::min(v, 9999.0F);
    m.SingleLight = false;
  }
  entry.Manual = m;
  return entry;
}

MorDialogOutcome ApplyMorDialogEntry(Station& st, MorDialogState& d, const MorDialogEntry& entry) {
  if (entry.Refusal) {
    st.Dialogs.ShowMessage(*entry.Refusal);
    return MorDialogOutcome::StayOpen;
  }
  CurrentValuesRecord& cv = st.CurrentValues;
  if (entry.Change) {
    const MorMeterChange& c = *entry.Change;
    if (!c.Journal.isEmpty()) st.Journal.WriteJournal(c.Journal);
    if (c.ClearedIndex >= 0) {
      cv.Mor[static_cast<size_t>(c.ClearedIndex)] = zv::NoData;
      cv.Rvr[static_cast<size_t>(c.ClearedIndex)] = zv::NoData;
    }
    st.Meters.ActiveMorMeter[static_cast<size_t>(c.Point)] = c.Slot;
    if (!st.RunwayEnd.ManualMorMode) {
      // The next display refresh fills them from the new meter.
      st.Labels.L_MDV(c.Point).Caption.clear();
      ClearPointRvr(st.Labels, c.Point);
    } else {
      st.Labels.L_MDV(MorEndInUse(st)).Fore = zv::PaletteColour(kMorBlack);
      if (!d.Check1) TickManualEntry(st, d, true);
    }
    if (c.Switch) SendMorSwitchRequest(st, *c.Switch);
  }
  if (entry.Comma) {
    st.Services.HasDecimalComma(d.Text1);
  } else if (entry.Manual) {
    const MorManualValue& m = *entry.Manual;
    if (m.SingleLightDistance) cv.SingleLightDistance = *m.SingleLightDistance;
    // The quantity ShowRvr shows is the one just typed.
    if (m.SingleLight) st.Manual.ManualSingleLight = *m.SingleLight;
    st.Journal.WriteJournal(m.Journal);
    ShowRvr(st, m.Value);
  } else if (entry.ClearManualValues) {
    cv.ManualMor = zv::NoData;
    cv.ManualRvr = zv::NoData;
  }
  st.Changes.Changed(ValueGroup::ValueLabels);
  return entry.Outcome;
}

MorDialogOutcome EnterMorDialog(Station& station, MorDialogState& dialog) {
  return ApplyMorDialogEntry(station, dialog, PlanMorDialogEntry(station, dialog));
}

// ---- The MOR meters' service window ----

MorServiceOpening MorServiceOpeningOf(const Station& st, int16_t point) {
  const int16_t p = std::clamp<int16_t>(point, 0, 2);
  const MeterRecord& main = MorRecord(st, p, 1);
  MorServiceOpening o;
  o.Caption = main.ParamName + QStringLiteral(" (сервис)");
  o.Journal = QStringLiteral("Измерители ") + main.ParamName + QStringLiteral(" на сервисном обслуживании");
  if (main.MeterType != kPelengOrPromin) {
    // The point counted on its main meter while it is serviced.
    std::array<int16_t, 3> active = st.Meters.ActiveMorMeter;
    active[static_cast<size_t>(p)] = 1;
    int32_t mask = 0;
    for (int i = 0; i <= 2; ++i)
      if (active[static_cast<size_t>(i)] == 2) mask |= 1 << i;
    o.Switch = MorSwitchRequestOf(st, mask);
  }
  for (int slot = 1; slot <= 2; ++slot) {
    const MeterRecord& rec = MorRecord(st, p, slot);
    MorServiceSide& side = o.Sides[static_cast<size_t>(slot - 1)];
    side.CommandEnabled = rec.MeterType != kPelengOrPromin;
    side.LindText = MorLinkText(rec.LinkOk);
    side.LindFore = MorLinkColour(rec.LinkOk);
    const QString type = MorTypeName(rec.MeterType);
    if (type.isEmpty()) {
      side.FrameEnabled = false;
      continue;
    }
    side.FrameCaption = MorSlotWord(slot) + QStringLiteral(" (") + type + QLatin1Char(')');
    if (IsImitator(rec.MeterType)) {
      side.Fi1 = FrameShow::Shown;
      side.Peleng = FrameShow::Hidden;
    } else if (rec.MeterType == kFi1) {
      side.Fi1 = FrameShow::Shown;
      side.Vv1 = FrameShow::Hidden;
      side.Peleng = FrameShow::Hidden;
    } else if (rec.MeterType == kVv1) {
      side.Fi1 = FrameShow::Hidden;
      side.Vv1 = FrameShow::Shown;
      side.Peleng = FrameShow::Hidden;
    } else {  // ПЕЛЕНГ: empty until its next message
      side.Fi1 = FrameShow::Hidden;
      side.Vv1 = FrameShow::Hidden;
      side.Peleng = FrameShow::Shown;
      side.ClearPeleng = true;
    }
  }
  return o;
}

MorServiceOpening OpenMorService(Station& st, int16_t point) {
  MorServiceOpening o = MorServiceOpeningOf(st, point);
  st.Journal.WriteJournal(o.Journal);
  if (o.Switch) SendMorSwitchRequest(st, *o.Switch);
  return o;
}

void RequestMorServiceMeasurement(Station& st, int16_t point, int16_t slot) {
  if (point < 0 || point > 2 || !IsMorSlot(slot)) return;
  MeterRecord& rec = MorRecord(st, point, slot);
  rec.PollCounter = rec.PollPeriod;
  rec.ErrorCounter = 0;
  rec.LinkOk = true;
}

MorServiceClosing MorServiceClosingOf(const Station& st, int16_t point, bool openingSentSwitch) {
  const int16_t p = std::clamp<int16_t>(point, 0, 2);
  MorServiceClosing c;
  c.Journal = QStringLiteral("Сервисное обслуживание измерителя ") + MorRecord(st, p, 1).ParamName +
              QStringLiteral(" закончено ");
  // Once the program ends, the exit's own request (every point on its main
  // meter) is the last word to the equipment.
  const bool ending = st.Program.Exiting || st.Program.Ended;
  if (openingSentSwitch && !ending)
    c.Switch = MorSwitchRequestOf(st, MorSwitchMask(st.Meters, st.Meters.ActiveMorMeter));
  return c;
}

void CloseMorService(Station& st, int16_t point, bool openingSentSwitch) {
  const MorServiceClosing c = MorServiceClosingOf(st, point, openingSentSwitch);
  st.Journal.WriteJournal(c.Journal);
  const int16_t p = std::clamp<int16_t>(point, 0, 2);
  MorRecord(st, p, 1).ServiceMode = false;
  MorRecord(st, p, 2).ServiceMode = false;
  if (c.Switch) SendMorSwitchRequest(st, *c.Switch);
}

}  // namespace ostrel
