#include "station/instruments/soil_sensors.h"

#include <QFile>

#include "common/value_codes.h"
#include "platform/codepage.h"
#include "platform/devices.h"
#include "platform/numtext.h"
#include "station/instruments/soil/soil_answer.h"
#include "station/model/archive_folders.h"
#include "station/model/station.h"

namespace ostrel {

namespace {

// Sensors 1 and 2 are asked for a measurement every this many ticks + 1.
constexpr int16_t kFirstSensorsRequestTicks = 60;
constexpr float kNoSoilValue = static_cast<float>(zv::NoData);

// A sensor in use: switched on by the settings (and not off for wrong
// coefficients since), with its exchange complex.
bool SensorOn(const Station& st, int sensor) {
  const auto i = static_cast<size_t>(sensor);
  return st.Soil.SoilSensorEnabled[i] && st.Soil.SoilSensorComplex[i] != 0 && st.Devices != nullptr;
}

// The answer of a sensor in the format of the meters' protocol.
int16_t SoilAnswer(Station& st, int sensor, float& value) {
  const int32_t complex = st.Soil.SoilSensorComplex[static_cast<size_t>(sensor)];
  const auto s = static_cast<int16_t>(sensor);
  return st.Settings.TypeItv == 0 ? ParseSoilAnswerA(st, s, complex, value) : ParseSoilAnswerB(st, s, complex, value);
}

QString SoilText(float t) { return zv::FormatSingle(t, u"#0.00"); }

// A temperature as its text denotes it (two decimals).
float ShownValue(const QString& text) { return zv::CSng(zv::Val(text)); }

// Appends one line to a day file of the soil sensors; false when it cannot.
bool AppendDayLine(Station& st, const QString& name, const QString& line) {
  const QString path =
      st.Folders.FsPath(DayFolder(st.Settings.ArchiveRoot, st.Times.NowTime.date()) + name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
  const QByteArray bytes = zv::ToCp1251(line + QStringLiteral("\r\n"));
  const bool written = file.write(bytes) == bytes.size();
  file.close();
  return written && file.error() == QFileDevice::NoError;
}

// The time of the computer clock at writing, as the day files carry it.
QString ClockTime(const Station& st) { return zv::FormatTime(st.Clock.Now(), u"hh:nn:ss"); }

void ShowSensor(Station& st, int sensor, int16_t result, float v) {
  const auto i = static_cast<size_t>(sensor);
  QString& shown = st.Screen.Soil.PochDatch[i];
  if (result == kPollGood) {
    shown = SoilText(v);
    st.Soil.SoilValue[i] = ShownValue(shown);
  } else if (result == kPollBad) {
    shown = QStringLiteral("---");
    st.Soil.SoilValue[i] = kNoSoilValue;
  }
}

}  // namespace

void OprosPochvaFirstDatch(Station& st) {
  SoilState& soil = st.Soil;
  SoilPageLooks& page = st.Screen.Soil;
  float v1 = 0;
  float v2 = 0;
  // Both answers are read before anything is shown.
  const int16_t s1 = SensorOn(st, 1) ? SoilAnswer(st, 1, v1) : int16_t{kPollNothing};
  const int16_t s2 = SensorOn(st, 2) ? SoilAnswer(st, 2, v2) : int16_t{kPollNothing};
  bool fileFault = false;

  if (s1 == kPollGood) {
    if (soil.Tg0Max == kNoSoilValue) {
      soil.Tg0Max = v1;
      soil.Tg0Min = v1;
    }
    if (v1 > soil.Tg0Max) soil.Tg0Max = v1;
    if (v1 < soil.Tg0Min) soil.Tg0Min = v1;
    ShowSensor(st, 1, s1, v1);
    page.PochDatchMax = SoilText(soil.Tg0Max);
    page.PochDatchMin = SoilText(soil.Tg0Min);
    const QString line = ClockTime(st) + QLatin1Char(' ') + page.PochDatch[1] + QLatin1Char(' ') + page.PochDatchMin +
                         QLatin1Char(' ') + page.PochDatchMax;
    if (AppendDayLine(st, QStringLiteral("Tg0.DAT"), line)) {
      WriteTrace(st, QStringLiteral(";;;OprosPochvaFirstDatch Tg0.DAT ok"));
    } else {
      fileFault = true;  // sensor 2's answer of this tick is still taken in
    }
  } else if (s1 == kPollBad) {
    ShowSensor(st, 1, s1, v1);
  }

  if (s2 == kPollGood) {
    if (soil.Ta2Min == kNoSoilValue) soil.Ta2Min = v2;
    if (v2 < soil.Ta2Min) soil.Ta2Min = v2;
    ShowSensor(st, 2, s2, v2);
    page.PochDatchMin2cm = SoilText(soil.Ta2Min);
    const QString line = ClockTime(st) + QLatin1Char(' ') + page.PochDatch[2] + QLatin1Char(' ') + page.PochDatchMin2cm;
    if (AppendDayLine(st, QStringLiteral("Ta2.DAT"), line)) {
      WriteTrace(st, QStringLiteral(";;;OprosPochvaFirstDatch Tg2.DAT ok"));
    } else {
      fileFault = true;
    }
  } else if (s2 == kPollBad) {
    ShowSensor(st, 2, s2, v2);
  }

  if (fileFault) {
    // A tick that could not write its lines leaves the request count alone.
    WriteTrace(st, QStringLiteral(";;;OprosPochvaFirstDatch ERR exit"));
    return;
  }
  if (soil.SoilRequestTicks < kFirstSensorsRequestTicks) {
    ++soil.SoilRequestTicks;
  } else {
    soil.SoilRequestTicks = 0;
    // Only sensors in use are asked; one still busy with the last request
    // has it dismissed first.
    const std::pair<int, int16_t> sensors[] = {{1, s1}, {2, s2}};
    for (const auto& [sensor, result] : sensors) {
      if (!SensorOn(st, sensor)) continue;
      const int32_t complex = soil.SoilSensorComplex[static_cast<size_t>(sensor)];
      if (result == kPollUnderWay) st.Devices->_dvKillCurrentKadr(complex);
      st.Devices->_dvAddRequest(complex, kCommandMeasure, 0);
    }
  }
  WriteTrace(st, QStringLiteral(";;;OprosPochvaFirstDatch Norm exit"));
}

void OprosPochvaDatchAll(Station& st) {
  SoilState& soil = st.Soil;
  for (int i = 3; i <= 13; ++i) {
    if (!SensorOn(st, i)) continue;
    float v = 0;
    const int16_t s = SoilAnswer(st, i, v);
    ShowSensor(st, i, s, v);
    if (s == kPollNothing) {
      st.Devices->_dvAddRequest(soil.SoilSensorComplex[static_cast<size_t>(i)], kCommandMeasure, 0);
    }
  }
}

}  // namespace ostrel
