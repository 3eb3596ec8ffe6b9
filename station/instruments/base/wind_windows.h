#pragma once
// The wind meter windows as the wind decoders and the wind poll see them:
// what they show there, one method per control. A window implements its sink
// and registers it in MeterWindows (WindControl, WindService) while it is the
// active window; a decoder writes only through MeterWindows::SinkFor, so only
// while the window serves the decoder's runway course.
//
// Colours are the colours the controls get; slots are 1 (main meter) and 2
// (reserve meter).
#include <QColor>
#include <QString>

namespace ostrel {

// The wind meter control window of a runway course.
class WindMeterControlSink {
 public:
  virtual ~WindMeterControlSink() = default;
  // Option1(slot): the meter chosen in the window (read, not written).
  virtual bool Option1Selected(int slot) const = 0;
  // МАРК-60 values: speed, direction and the frame text.
  virtual void SetLbSpeed(const QString& text) = 0;
  virtual void SetLbDir(const QString& text) = 0;
  virtual void SetLbKadr(const QString& text) = 0;
  // М63 values: speed (Label2), direction range "0 - 180" / "0 - 360"
  // (Label3) and direction (Label4).
  virtual void SetLabel2(const QString& text) = 0;
  virtual void SetLabel3(const QString& text) = 0;
  virtual void SetLabel4(const QString& text) = 0;
};

// The wind meters' service window of a runway course.
class WindMeterServiceSink {
 public:
  virtual ~WindMeterServiceSink() = default;
  // Label5(index): status indicator (background only); Label6(index): its
  // status text. Items 0..4 and 6 belong to the main meter, 7..11 and 13 to
  // the reserve meter.
  virtual void SetLabel5Back(int index, const QColor& back) = 0;
  virtual void SetLabel6(int index, const QString& caption, const QColor& fore) = 0;
  // Label7(slot): the meter's state, caption and text colour; ShowLabel7
  // makes it visible.
  virtual void SetLabel7(int slot, const QString& caption, const QColor& fore) = 0;
  virtual void ShowLabel7(int slot) = 0;
  // lDiv(item) (main meter) and lDiv2(item) (reserve meter): the values.
  virtual void SetLDiv(int item, const QString& text) = 0;
  virtual void SetLDiv2(int item, const QString& text) = 0;
  // The heater buttons' captions, which tell a click what to switch:
  // MarkPodogrevNC / MarkPodogrevNC2 (low-frequency heater of the main /
  // reserve meter), MarkPodogrev / MarkPodogrev2 (high-frequency heater).
  virtual void SetMarkPodogrevNC(int slot, const QString& caption) = 0;
  virtual void SetMarkPodogrev(int slot, const QString& caption) = 0;
};

}  // namespace ostrel
