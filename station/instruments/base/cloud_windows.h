#pragma once
// The cloud-base meter windows as the cloud-base decoders see them: the
// control window of a point's cloud-base meters and the cloud-base meters'
// service window. A window registers its sink in MeterWindows while it is
// the active window (station/model/meter_windows.h); a decoder writes to it
// only through MeterWindows::SinkFor, that is only while the window serves
// the decoder's point, and into the control window only for the meter in
// use. Methods are named after the controls they set.
#include <QColor>
#include <QString>

namespace ostrel {

// The control window of a point's cloud-base meters (frames "Измеренные
// значения ДВО", "Измеренные знач. ЛВВХ" and the ПРОМИНЬ labels).
class CloudMeterControlSink {
 public:
  virtual ~CloudMeterControlSink() = default;
  // ДВО: Label2 cloud presence ("Наличие обл."), Label4 height ("Высота обл.").
  virtual void SetLabel2(const QString& caption) = 0;
  virtual void SetLabel4(const QString& caption) = 0;
  // ЛВВХ: Label6 the received frame, Label3 cloud presence, Label5 the first
  // layer, lb_2s the second, lb_3s the third.
  virtual void SetLabel6(const QString& caption) = 0;
  virtual void SetLabel3(const QString& caption) = 0;
  virtual void SetLabel5(const QString& caption) = 0;
  virtual void SetLb_2s(const QString& caption) = 0;
  virtual void SetLb_3s(const QString& caption) = 0;
  // ПРОМИНЬ: lPromKadr the received frame, LPromIsObl cloud presence
  // ("Есть" / "Нет"), LPromVNGO the height.
  virtual void SetLPromKadr(const QString& caption) = 0;
  virtual void SetLPromIsObl(const QString& caption) = 0;
  virtual void SetLPromVNGO(const QString& caption) = 0;
  // LabelW: the meter's state, text colour and caption.
  virtual void SetLabelW(const QColor& fore, const QString& caption) = 0;
};

// The cloud-base meters' service window (" Сервисное окно измерителей ВНГО").
class CloudMeterServiceSink {
 public:
  virtual ~CloudMeterServiceSink() = default;
  // lDiv(index): items 0..4 of the main meter, 5..9 of the reserve meter;
  // within a meter the received frame, cloud presence and the heights of
  // layers 1, 2 and 3.
  virtual void SetLDiv(int index, const QString& caption) = 0;
  // The meter state label of a slot: lind (slot 1) or lind2 (slot 2), text
  // colour and caption.
  virtual void SetLind(int slot, const QColor& fore, const QString& caption) = 0;
  // Whether the slot's option "Показывать состояние измерителя" is selected
  // (Option1 for slot 1, Option2 for slot 2).
  virtual bool OptionSelected(int slot) const = 0;
  // The ЛВВХ status panel: text box Text k (k 1..25) and the background of
  // Indicator1(item) (item 0..24).
  virtual void SetText(int k, const QString& text) = 0;
  virtual void SetIndicator1(int item, const QColor& back) = 0;
  // The ПРОМИНЬ heater (item 0) and heater circuit (item 1): Label28(item)
  // caption and text colour, Label27(item) the indicator's background.
  virtual void SetLabel28(int item, const QString& caption, const QColor& fore) = 0;
  virtual void SetLabel27(int item, const QColor& back) = 0;
};

// lDiv index of the first of a slot's five items: 0 for slot 1, 5 otherwise.
constexpr int CloudLDivBase(int slot) { return slot == 1 ? 0 : 5; }

// The light background of a cleared status indicator, (255, 224, 192).
inline QColor ClearedIndicatorColour() { return QColor(255, 224, 192); }

// Blanks the five value items of `slot` and the whole ЛВВХ status panel
// (every text box empty, every indicator the cleared colour), whichever slot
// is given. The service window calls it when it is activated (slot 1) and
// when a meter's "Запрос" is pressed with its option selected.
void ClearCloudStatus(CloudMeterServiceSink& sink, int slot);

}  // namespace ostrel
