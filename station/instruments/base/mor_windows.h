#pragma once
// The MOR meter windows as the MOR decoders and the MOR poll see them: what
// they show there, one method per control. A window implements its sink and
// registers it in MeterWindows (MorControl, MorService) while it is the
// active window; a decoder writes only through MeterWindows::SinkFor, so only
// while the window serves the decoder's point.
//
// Slots are 1 (main meter) and 2 (reserve meter).
#include <QColor>
#include <QString>

namespace ostrel {

// The MOR meter control window of a point ("Измеренные значения").
class MorMeterControlSink {
 public:
  virtual ~MorMeterControlSink() = default;
  virtual void SetLabel2(const QString& text) = 0;  // transmittance, %
  virtual void SetLabel3(const QString& text) = 0;  // base: "ОБ" or "ОД"
  virtual void SetLabel4(const QString& text) = 0;  // MOR
};

// The indicators of the MOR meters' service window: the glass column
// ("Стекла") and the grid of the rows "Передатчик 1:", "Передатчик 2:",
// "Приемник 1:", "Приемник 2:" under "Контроль" and "Подогрев". Each is a
// control array with one item per slot.
enum class MorIndicator {
  iStekla1,
  iStekla2,
  iContrPer1,
  iContrPer2,
  iContrPr1,
  iContrPr2,
  iPodogrPer1,
  iPodogrPer2,
  iPodogrPr1,
  iPodogrPr2,
};

// The MOR meters' service window of a point.
class MorMeterServiceSink {
 public:
  virtual ~MorMeterServiceSink() = default;
  // lDiv(item): items 0..2 transmittance, MOR and base of slot 1, 3..5 of slot 2.
  virtual void SetLDiv(int item, const QString& text) = 0;
  // lind(slot): the meter's state, caption and text colour.
  virtual void SetLind(int slot, const QString& caption, const QColor& fore) = 0;
  // ВВ-1 values: mean ("Среднее"), first ("Первый") and second ("Второй") sensor.
  virtual void SetLbVVsred(int slot, const QString& text) = 0;
  virtual void SetLbVVfirst(int slot, const QString& text) = 0;
  virtual void SetLbVVsecond(int slot, const QString& text) = 0;
  // The background of an indicator of a slot.
  virtual void SetIndicatorBack(MorIndicator indicator, int slot, const QColor& back) = 0;
  // The ПЕЛЕНГ meter of a slot: its state ("Состояние", lbStat), its base and
  // period ("Режим", lbMode, two lines joined by LineBreak), the near-base
  // (lbBB) and far-base (lbDB) values, and the caption of lind(slot) in the
  // colour it has ("Отсутствует или недействительная посылка" while the
  // meter sends nothing valid).
  virtual void SetLbStat(int slot, const QString& text) = 0;
  virtual void SetLbMode(int slot, const QString& text) = 0;
  virtual void SetLbBB(int slot, const QString& text) = 0;
  virtual void SetLbDB(int slot, const QString& text) = 0;
  virtual void SetLindText(int slot, const QString& caption) = 0;
};

}  // namespace ostrel
