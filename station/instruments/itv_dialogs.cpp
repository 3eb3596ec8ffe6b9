/*
 * Fills the meter dialogs from the station and applies their buttons. DialogRecord maps a dialog
 * channel to its meter record, DialogView reads that record and the current values into what the
 * dialog shows, and FramesAfterOption follows option clicks. On "Ввод" the window hands a
 * DialogEntry to ApplyDialogEntry, which applies the meter choice and then takes or refuses the
 * typed value through ManualNumber and ManualValueInRange. Choosing a meter and "Запрос" both set
 * PollCounter to PollPeriod, so the next poll tick sends a measuring request.
 */
#include "station/instruments/itv_dialogs.h"

#include <QRegularExpression>

#include <cmath>
#include <utility>

#include "common/value_codes.h"
#include "platform/numtext.h"
#include "platform/palette.h"
#include "station/model/operator_dialogs.h"
#include "station/model/station.h"
#include "station/processing/samples.h"

namespace ostrel {

namespace {

bool IsPrecipitation(ItvDialogChannel channel) { return channel == kDialogPrecipitation; }

// The value label of the channel on the main window (none for precipitation).
LabelState* ChannelLabel(Station& st, ItvDialogChannel channel) {
  // Precipitation has no main-window label, so callers must check for null.
  switch (channel) {
    case kDialogTemperature:
      return &st.Labels.L_ITV(0);
    case kDialogHumidity:
      return &st.Labels.L_ITV(1);
    case kDialogPressure:
      return &st.Labels.L_BAR;
    case kDialogPrecipitation:
      break;
  }
  return nullptr;
}

QString OptionCaption(int slot, int16_t type, bool pressureDialog, bool* enabled) {
  // Slot 1 is the main meter; any other slot is captioned as the reserve.
  const QString base = slot == 1 ? QStringLiteral("Основной") : QStringLiteral("Резервный");
  *enabled = true;
  if (IsImitator(type)) return base + QStringLiteral(" (имитатор)");
  if (type == kItv) return base + QStringLiteral(" (ИТВ)");
  if (type == kBar1 && pressureDialog) return base + QStringLiteral(" (БАР1)");
  *enabled = false;
  return base;
}

}  // namespace

const ItvMeterRecord& DialogRecord(const Station& station, ItvDialogChannel channel) {
  switch (channel) {
    case kDialogTemperature:
      return station.Meters.ItvMeters[0];
    case kDialogHumidity:
      return station.Meters.ItvMeters[1];
    case kDialogPressure:
      return station.Meters.BaroMeter;
    case kDialogPrecipitation:
      break;
  }
  // Precipitation, and any value outside the enum, lands on ItvMeters[2].
  return station.Meters.ItvMeters[2];
}

ItvMeterRecord& DialogRecord(Station& station, ItvDialogChannel channel) {
  // Shares the mapping with the const overload; the reference it returns points into the station
  // passed in, which is not const here.
  return const_cast<ItvMeterRecord&>(DialogRecord(std::as_const(station), channel));
}

ItvDialogView DialogView(const Station& station, ItvDialogChannel channel) {
  const ItvMeterRecord& rec = DialogRecord(station, channel);
  const CurrentValuesRecord& cv = station.CurrentValues;
  ItvDialogView v;
  v.SlotAtOpening = rec.ActiveSlot;
  v.LinkAtOpening = rec.LinkOk;
  v.Caption = QStringLiteral("Управление измерителем - ") + rec.ParamName;
  switch (channel) {
    case kDialogTemperature:
    case kDialogHumidity: {
      if (channel == kDialogTemperature) {
        const bool known = cv.AirTemperature != zv::NoData;
        // Without a current value the boxes show zeros rather than the no-data code.
        v.Text1 = known ? zv::FormatSingle(cv.AirTemperature, u"##0.0") : QStringLiteral("0.0");
        v.LbT = known ? zv::FormatSingle(cv.AirTemperature, u"##0.00") : QStringLiteral("0.00");
      } else {
        // The humidity dialog shows the air temperature beside the humidity.
        const bool known = cv.RelHumidity != zv::NoData;
        v.Text1 = known ? zv::FormatNumber(cv.RelHumidity, u"##0") : QStringLiteral("0.0");
        v.LbT = known ? zv::FormatSingle(cv.AirTemperature, u"##0.00") : QStringLiteral("0.00");
      }
      v.LbH = zv::CStrSingle(station.PressureHumidity.DialogHumidity);
      // With a meter in use the measured frame shows; with all meters off the manual frame shows.
      v.Frame2Visible = v.SlotAtOpening != 0;
      v.Frame1Visible = !v.Frame2Visible;
      break;
    }
    case kDialogPressure:
      v.Text1 = cv.StationPressure != zv::NoData ? zv::FormatSingle(cv.StationPressure, u"###0.0")
                                                 : QStringLiteral("1000.0");
      break;
    case kDialogPrecipitation:
      v.Lb3 = zv::FormatSingle(station.HourRecords.HourPrecipitation, u"0.0");
      break;
  }
  v.LabelWVisible = v.SlotAtOpening != 0;
  // The fault text in colour 4 shows when the link is down or all meters are off; otherwise the
  // good text shows in colour 2.
  if (!v.LinkAtOpening || v.SlotAtOpening == 0) {
    v.LabelWText = QStringLiteral("Измеритель неисправен");
    v.LabelWFore = zv::PaletteColour(4);
  } else {
    v.LabelWText = QStringLiteral("Измеритель исправен");
    v.LabelWFore = zv::PaletteColour(2);
  }
  v.SelectedOption = v.SlotAtOpening;
  // A lost link overrides the slot choice above, so the observer can type a value by hand.
  if (!v.LinkAtOpening) {
    v.Frame1Visible = true;
    v.Frame2Visible = false;
  }
  v.OptionCaption[0] = QStringLiteral("Все отключены");
  for (int slot = 1; slot <= 2; ++slot) {
    bool enabled = true;
    v.OptionCaption[static_cast<size_t>(slot)] =
        OptionCaption(slot, rec.MeterType[static_cast<size_t>(slot - 1)], !IsPrecipitation(channel), &enabled);
    v.OptionEnabled[static_cast<size_t>(slot)] = enabled;
    // A slot in use whose meter type disables its option leaves no button preselected; option 0 is
    // never disabled.
    if (!enabled && v.SelectedOption == slot) v.SelectedOption = -1;
  }
  return v;
}

DialogFrames FramesAfterOption(ItvDialogChannel channel, int16_t k, DialogFrames now) {
  DialogFrames out = now;
  if (k == 0) {
    out.Frame1Visible = true;
    // Choosing all off brings the manual frame; precipitation keeps its measured frame as it was.
    if (!IsPrecipitation(channel)) out.Frame2Visible = false;
  } else {
    out.Frame1Visible = false;
    // Picking a meter hides the manual frame; pressure and precipitation keep the measured frame
    // as it was, while temperature and humidity hide it too.
    if (channel == kDialogTemperature || channel == kDialogHumidity) out.Frame2Visible = false;
  }
  return out;
}

std::optional<float> ManualNumber(const QString& text) {
  // Accepts for example "12", "-3.5", "12.", ".5" and "1e3", with an optional sign; "1,5", "" and
  // "abc" fail.
  static const QRegularExpression kNumber(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
  const QString t = text.trimmed();
  if (!kNumber.match(t).hasMatch()) return std::nullopt;
  const double v = zv::Val(t);
  // Values beyond ±3.0e38 are refused, so the conversion to a single stays inside its range.
  if (!std::isfinite(v) || std::fabs(v) > 3.0e38) return std::nullopt;
  return zv::CSng(v);
}

bool ManualValueInRange(ItvDialogChannel channel, float v) {
  switch (channel) {
    case kDialogTemperature:
      return v >= -40 && v <= 50;
    case kDialogHumidity:
      return v >= 5 && v <= 100;
    case kDialogPressure:
      return v >= 650 && v <= 1100;
    case kDialogPrecipitation:
      return v >= 0 && v < 500;
  }
  return false;
}

QString ManualValueJournal(ItvDialogChannel channel, float v) {
  const QString lead = QStringLiteral("Оператор вручную ввел значение ");
  switch (channel) {
    case kDialogTemperature:
      return lead + QStringLiteral("температуры равное ") + zv::FormatSingle(v, u"##0.0");
    case kDialogHumidity:
      return lead + QStringLiteral("влажности равное ") + zv::FormatSingle(v, u"##0") + QStringLiteral("%");
    case kDialogPressure:
      return lead + QStringLiteral("давления равное ") + zv::FormatSingle(v, u"###0") + QStringLiteral(" Гпа");
    case kDialogPrecipitation:
      break;
  }
  return lead + QStringLiteral("количества осадков за час равное ") + zv::FormatSingle(v, u"##0.0") +
         QStringLiteral(" мм");
}

QString MeterChoiceJournal(int16_t slot, const QString& paramName) {
  if (slot == 1) return QStringLiteral("Оператор включил основной измеритель ") + paramName;
  if (slot == 2) return QStringLiteral("Оператор включил резервный измеритель ") + paramName;
  return QStringLiteral("Оператор отключил все измерители ") + paramName;
}

DialogOutcome ApplyDialogEntry(Station& st, const DialogEntry& entry) {
  // The meter choice first: it stands even when the value typed with it is
  // refused below.
  ItvMeterRecord& rec = DialogRecord(st, entry.Channel);
  if (entry.SelectedSlot != entry.SlotAtOpening) {
    rec.ActiveSlot = entry.SelectedSlot;
    st.Journal.WriteJournal(MeterChoiceJournal(entry.SelectedSlot, rec.ParamName));
    LabelState* label = ChannelLabel(st, entry.Channel);
    if (entry.SelectedSlot == 1 || entry.SelectedSlot == 2) {
      // Choosing a meter assumes the link is good, restarts error counting and gives the label the
      // sensor look.
      rec.LinkOk = true;
      rec.ErrorCounter = 0;
      rec.PollCounter = rec.PollPeriod;  // the next poll tick asks for a measurement
      if (label != nullptr) {
        label->Opaque = false;
        label->Fore = zv::PaletteColour(11);
      }
    } else {
      rec.LinkOk = false;
      // All off puts the link down with ErrorCounter 4, as the poll sets it for a lost link, and
      // gives the label the fault look.
      rec.ErrorCounter = 4;
      if (label != nullptr) {
        label->Opaque = true;
        label->Back = zv::PaletteColour(11);
        label->Fore = zv::PaletteColour(0);
      }
    }
  }

  if (entry.ManualFrameVisible) {
    // A decimal comma keeps the dialog open without the range notice below.
    if (st.Services.HasDecimalComma(entry.Text)) return DialogOutcome::StayOpen;
    const std::optional<float> value = ManualNumber(entry.Text);
    // A text that is no number gets the same out-of-range notice.
    if (!value || !ManualValueInRange(entry.Channel, *value)) {
      st.Dialogs.ShowMessage(QString::fromUtf16(kValueOutOfRange));
      return DialogOutcome::StayOpen;
    }
    const float v = *value;
    ManualEntries& manual = st.Manual;
    switch (entry.Channel) {
      case kDialogTemperature:
        // Each value goes to the processing marked as manual and into the manual entries that the
        // imitator's values build on. Temperature, humidity and pressure are stored as zv::CInt of
        // the value, and precipitation as typed.
        ComputeHumidityValues(st, 0, v, true);
        manual.ManualTemperature = zv::CInt(v);
        break;
      case kDialogHumidity:
        ComputeHumidityValues(st, 1, v, true);
        manual.ManualHumidity = zv::CInt(v);
        break;
      case kDialogPressure:
        ComputePressureValues(st, v, true);
        manual.ManualPressure = zv::CInt(v);
        break;
      case kDialogPrecipitation:
        ComputeHumidityValues(st, 2, v, true);
        manual.ManualPrecipitation = v;
        break;
    }
    st.Journal.WriteJournal(ManualValueJournal(entry.Channel, v));
    // A value typed by hand stands on the manual look (black on light cyan):
    // the fresh value's light cyan text would not show on it.
    LabelState* label = ChannelLabel(st, entry.Channel);
    if (label != nullptr && label->Opaque) label->Fore = zv::PaletteColour(0);
  }
  return DialogOutcome::Close;
}

void RequestMeasurement(Station& station, ItvDialogChannel channel) {
  ItvMeterRecord& rec = DialogRecord(station, channel);
  // The poll requests when PollCounter has reached PollPeriod, so this makes the next tick ask
  // without waiting a full period.
  rec.PollCounter = rec.PollPeriod;
}

}  // namespace ostrel
