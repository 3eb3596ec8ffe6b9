/*
 * Each setter of the two recording sinks names its control, formats its value and hands both to
 * the shared Set of CloudWindowRecord, which keeps them in Shown and Calls; tests then read those
 * two public members. The service sink also answers OptionSelected from two flags the test sets.
 */
#pragma once
// Cloud-base meter windows that remember what the decoders showed in them:
// every control's last value by its name ("lDiv(5)", "Text23",
// "Indicator1(11)", "lind2", "Label28(0)"; colours as "#rrggbb", a caption
// with its colour as "#rrggbb caption"), and the calls in order.
#include <QColor>
#include <QMap>
#include <QString>
#include <QStringList>

#include "station/instruments/base/cloud_windows.h"

namespace testing_support {

class CloudWindowRecord {
 public:
  QMap<QString, QString> Shown;
  QStringList Calls;
  // A control never written reads as "<unset>", not as an empty text, so a test can tell it from a
  // control set to "".
  QString operator[](const QString& control) const { return Shown.value(control, QStringLiteral("<unset>")); }
  bool Has(const QString& control) const { return Shown.contains(control); }

 protected:
  // A repeated control overwrites its entry in Shown but adds another line to Calls, so Calls can
  // hold more entries than Shown.
  void Set(const QString& control, const QString& value) {
    Shown[control] = value;
    Calls << control + QLatin1Char('=') + value;
  }
  // A red fore colour with "BKN" gives "#ff0000 BKN".
  static QString Coloured(const QColor& c, const QString& text) { return c.name() + QLatin1Char(' ') + text; }
};

class RecordingCloudControl : public ostrel::CloudMeterControlSink, public CloudWindowRecord {
 public:
  void SetLabel2(const QString& c) override { Set(QStringLiteral("Label2"), c); }
  void SetLabel4(const QString& c) override { Set(QStringLiteral("Label4"), c); }
  void SetLabel6(const QString& c) override { Set(QStringLiteral("Label6"), c); }
  void SetLabel3(const QString& c) override { Set(QStringLiteral("Label3"), c); }
  void SetLabel5(const QString& c) override { Set(QStringLiteral("Label5"), c); }
  void SetLb_2s(const QString& c) override { Set(QStringLiteral("lb_2s"), c); }
  void SetLb_3s(const QString& c) override { Set(QStringLiteral("lb_3s"), c); }
  void SetLPromKadr(const QString& c) override { Set(QStringLiteral("lPromKadr"), c); }
  void SetLPromIsObl(const QString& c) override { Set(QStringLiteral("LPromIsObl"), c); }
  void SetLPromVNGO(const QString& c) override { Set(QStringLiteral("LPromVNGO"), c); }
  void SetLabelW(const QColor& fore, const QString& c) override { Set(QStringLiteral("LabelW"), Coloured(fore, c)); }
};

class RecordingCloudService : public ostrel::CloudMeterServiceSink, public CloudWindowRecord {
 public:
  // The index becomes part of the name: SetLDiv(5, c) records under "lDiv(5)".
  void SetLDiv(int index, const QString& c) override { Set(QStringLiteral("lDiv(%1)").arg(index), c); }
  void SetLind(int slot, const QColor& fore, const QString& c) override {
    // Only slot 1 maps to "lind"; every other slot, not just 2, records under "lind2".
    Set(slot == 1 ? QStringLiteral("lind") : QStringLiteral("lind2"), Coloured(fore, c));
  }
  // The same slot rule: 1 reads Option1, any other slot Option2.
  bool OptionSelected(int slot) const override { return slot == 1 ? Option1 : Option2; }
  void SetText(int k, const QString& text) override { Set(QStringLiteral("Text%1").arg(k), text); }
  void SetIndicator1(int item, const QColor& back) override {
    Set(QStringLiteral("Indicator1(%1)").arg(item), back.name());
  }
  void SetLabel28(int item, const QString& c, const QColor& fore) override {
    Set(QStringLiteral("Label28(%1)").arg(item), Coloured(fore, c));
  }
  void SetLabel27(int item, const QColor& back) override { Set(QStringLiteral("Label27(%1)").arg(item), back.name()); }
  // Both start false, so an option reads as unselected until the test sets its flag.
  bool Option1 = false;
  bool Option2 = false;
};

}  // namespace testing_support
