#include "station/instruments/meter_poll.h"

#include <algorithm>

#include "common/value_codes.h"
#include "platform/devices.h"
#include "platform/palette.h"
#include "station/instruments/base/cloud_windows.h"
#include "station/instruments/base/mor_windows.h"
#include "station/instruments/base/wind_windows.h"
#include "station/instruments/itv_poll.h"
#include "station/instruments/meter_types.h"
#include "station/instruments/peleng/peleng.h"
#include "station/instruments/soil_sensors.h"
#include "station/model/station.h"
#include "station/model/shown_numbers.h"
#include "station/model/value_label_looks.h"
#include "station/processing/samples.h"

namespace ostrel {

namespace {

constexpr float kNoData = static_cast<float>(zv::NoData);
// The error count at which a link counts as lost.
constexpr int16_t kLossCount = 4;
constexpr int kRestoredColour = 10;
constexpr int kLostColour = 14;
constexpr int kFaultyColour = 4;

// How a group supervises its records.
struct GroupRules {
  MeterGroup Group;
  int16_t Twin;  // when both slots hold this type, only the slot in use is polled
  void (*Sample)(Station&, int16_t place, int16_t slot, float value1, float value2);
  void (*Restored)(Station&, int16_t place, int16_t slot);
  void (*Faulty)(Station&, int16_t place, int16_t slot);
  bool RestoreOnlyInUse;     // the restore procedure only for the slot in use
  bool ExtraNoDataOnLoss;    // one more no-data sample when the slot in use is lost
};

constexpr GroupRules kWind{MeterGroup::Wind, kM63,  ProcessWindSample, MarkWindMeterRestored,
                           MarkWindMeterFaulty, true, true};
constexpr GroupRules kCloud{MeterGroup::Cloud, kDvo,  ProcessCloudSample, MarkCloudMeterRestored,
                            MarkCloudMeterFaulty, false, false};
constexpr GroupRules kMor{MeterGroup::Mor, kFi1,  ProcessMorSample, MarkMorMeterRestored,
                          MarkMorMeterFaulty, false, false};

// Whether `slot` of a place is polled: the place has a meter in use, and
// the slot is that one when both slots hold the group's twin type.
bool Polled(int16_t active, int slot, const MeterRecord& main, const MeterRecord& reserve, int16_t twin) {
  if (active == 0) return false;
  return !(main.MeterType == twin && reserve.MeterType == twin && slot != active);
}

// One tick of one record: its decoder's PollResult turned into link
// supervision and samples, then the poll period.
void TickRecord(Station& st, const GroupRules& g, const PollSeams& seams, MeterRecord& rec, int16_t place,
                int16_t slot, int16_t active) {
  const bool inUse = slot == active;
  const auto sample = [&](float value1, float value2) {
    if (seams.OnSample) seams.OnSample(g.Group, place, slot, value1, value2);
    g.Sample(st, place, slot, value1, value2);
  };
  DecodeOutputs out;
  int16_t result = kPollNothing;
  const DecodeAnswerFn decode = seams.Decoders != nullptr ? seams.Decoders(g.Group, rec.MeterType) : nullptr;
  if (decode != nullptr && st.Devices) {
    MeterTick tick{*st.Devices, rec,         place,      slot,          st.Settings,
                   st.Times.NowTime, st.Journal, st.Services, st.RawLogs, st.MeterWindowSinks,
                   st.MeterTypes, active,     &st.FreshnessCounters};
    result = decode(tick, out);
  }
  if (result == kPollGood) {
    if (!rec.LinkOk) {
      st.Services.SetStatusLine(kRestoredColour, false,
                                MeterStatusText(st.Times.NowTime, QString::fromUtf16(kLinkRestoredStatus), rec.MeterName));
      st.Journal.WriteJournal(QString::fromUtf16(kLinkRestoredJournal) + rec.MeterName);
      rec.ErrorCounter = 0;
      rec.LinkOk = true;
      if (!g.RestoreOnlyInUse || inUse) g.Restored(st, place, slot);
    }
    if (rec.ServiceMode) {
      sample(kNoData, kNoData);
    } else {
      sample(out.Value1, out.Value2);
    }
  } else if (result == kPollBad) {
    // Bad answers since the last restore: a good answer while the link is up
    // does not clear the count.
    rec.ErrorCounter = std::min<int16_t>(static_cast<int16_t>(rec.ErrorCounter + 1), kLossCount);
    if (rec.ErrorCounter == kLossCount && rec.LinkOk) {
      st.Services.SetStatusLine(kLostColour, false,
                                MeterStatusText(st.Times.NowTime, QString::fromUtf16(kLinkLostStatus), rec.MeterName));
      st.Journal.WriteJournal(QString::fromUtf16(kLinkLostJournal) + rec.MeterName);
      g.Faulty(st, place, slot);
      if (g.ExtraNoDataOnLoss && inUse) sample(kNoData, kNoData);
    }
    sample(kNoData, kNoData);
  }
  // A measuring request every poll period, whatever the answers; a request
  // still under way is dismissed first. ("Запрос" in a meter dialog sets the
  // counter to the period: the next tick asks at once.)
  ++rec.PollCounter;
  if (rec.PollCounter >= rec.PollPeriod) {
    if (rec.Complex != 0 && st.Devices) {
      if (result == kPollUnderWay) st.Devices->_dvKillCurrentKadr(rec.Complex);
      st.Devices->_dvAddRequest(rec.Complex, kCommandMeasure, 0);
    }
    rec.PollCounter = 0;
  }
}

QColor FaultyColour() { return zv::PaletteColour(kFaultyColour); }

}  // namespace

DecodeAnswerFn TableDecoder(MeterGroup group, int16_t code) {
  const MeterTypeEntry* entry = FindMeterType(group, code);
  return entry != nullptr ? entry->Decode : nullptr;
}

void PollWindMeters(Station& st, const PollSeams& seams) {
  MeterTables& m = st.Meters;
  for (int16_t course = 1; course <= 2; ++course) {
    const int16_t active = m.ActiveWindMeter[static_cast<size_t>(course - 1)];
    MeterRecord& main = m.WindMeters[static_cast<size_t>(WindIndex(course, 1))];
    MeterRecord& reserve = m.WindMeters[static_cast<size_t>(WindIndex(course, 2))];
    for (int16_t slot = 1; slot <= 2; ++slot) {
      if (!Polled(active, slot, main, reserve, kWind.Twin)) continue;
      // A record without a complex (the imitator) is polled like the others.
      TickRecord(st, kWind, seams, slot == 1 ? main : reserve, course, slot, active);
    }
  }
}

void PollCloudMeters(Station& st, const PollSeams& seams) {
  MeterTables& m = st.Meters;
  for (int16_t point = 0; point <= 2; ++point) {
    const int16_t active = m.ActiveCloudMeter[static_cast<size_t>(point)];
    MeterRecord& main = m.CloudMeters[static_cast<size_t>(MorIndex(point, 1))];
    MeterRecord& reserve = m.CloudMeters[static_cast<size_t>(MorIndex(point, 2))];
    for (int16_t slot = 1; slot <= 2; ++slot) {
      if (!Polled(active, slot, main, reserve, kCloud.Twin)) continue;
      MeterRecord& rec = slot == 1 ? main : reserve;
      if (rec.Complex == 0) continue;
      TickRecord(st, kCloud, seams, rec, point, slot, active);
    }
  }
}

void PollMorMeters(Station& st, const PollSeams& seams) {
  MeterTables& m = st.Meters;
  // The lower MOR limit: the largest lowest-measurable MOR of the meters in use.
  int16_t minMor = 0;
  for (int point = 0; point <= 2; ++point) {
    const int16_t active = m.ActiveMorMeter[static_cast<size_t>(point)];
    if (active == 1 || active == 2) {
      minMor = std::max(minMor, m.MorMeters[static_cast<size_t>(MorIndex(point, active))].MinValue);
    }
  }
  st.Settings.MinMor = minMor;
  // What the ПЕЛЕНГ reader calls: the MOR samples go through the seams too.
  PelengCalls peleng;
  peleng.ProcessMorSample = [&seams](Station& s, int16_t point, int16_t slot, float mor, float flag) {
    if (seams.OnSample) seams.OnSample(MeterGroup::Mor, point, slot, mor, flag);
    ProcessMorSample(s, point, slot, mor, flag);
  };
  peleng.MarkMorMeterFaulty = MarkMorMeterFaulty;
  peleng.MarkMorMeterRestored = MarkMorMeterRestored;
  for (int16_t point = 0; point <= 2; ++point) {
    const int16_t active = m.ActiveMorMeter[static_cast<size_t>(point)];
    MeterRecord& main = m.MorMeters[static_cast<size_t>(MorIndex(point, 1))];
    MeterRecord& reserve = m.MorMeters[static_cast<size_t>(MorIndex(point, 2))];
    for (int16_t slot = 1; slot <= 2; ++slot) {
      if (!Polled(active, slot, main, reserve, kMor.Twin)) continue;
      MeterRecord& rec = slot == 1 ? main : reserve;
      if (rec.MeterType == kPelengOrPromin) {
        // A ПЕЛЕНГ meter talks over a port of its own: its reader supervises it.
        ReadPelengFrames(st, point, slot, false, peleng);
        rec.PollCounter = 0;
        continue;
      }
      if (rec.Complex == 0) continue;
      TickRecord(st, kMor, seams, rec, point, slot, active);
    }
  }
  ReadPelengFrames(st, 0, 0, true, peleng);
}

void POS_All_Datch(Station& station, const PollSeams& seams) {
  WriteTrace(station, QStringLiteral(";;;Veter"));
  PollWindMeters(station, seams);
  WriteTrace(station, QStringLiteral(";;;NGO"));
  PollCloudMeters(station, seams);
  WriteTrace(station, QStringLiteral(";;;MDV"));
  PollMorMeters(station, seams);
  WriteTrace(station, QStringLiteral(";;;BAR"));
  PollBaroMeters(station);
  WriteTrace(station, QStringLiteral(";;;ITV"));
  PollItvMeters(station);
  WriteTrace(station, QStringLiteral(";;;Pochva"));
  OprosPochvaFirstDatch(station);
}

void MarkWindMeterRestored(Station& st, int16_t course, int16_t slot) {
  MeterRecord& rec = st.Meters.WindMeters[static_cast<size_t>(WindIndex(course, slot))];
  rec.LinkOk = true;
  rec.ErrorCounter = 0;
  st.Screen.Roses.Winder1(course).Visible = true;
  RunwayEndState& end = st.RunwayEnd;
  if (end.ManualWindInput) {
    end.ManualWindInput = false;
    end.ManualWindTexts.fill(QStringLiteral("-1000"));
    MarkWindSensor(st.Labels, end.CourseIndex + 1);
  }
}

void MarkWindMeterFaulty(Station& st, int16_t course, int16_t slot) {
  st.Meters.WindMeters[static_cast<size_t>(WindIndex(course, slot))].LinkOk = false;
  if (st.Meters.ActiveWindMeter[static_cast<size_t>(course - 1)] == slot) {
    st.Screen.Roses.Winder1(course).Visible = false;
    ClearWindLabels(st.Labels, course);
  }
  const MeterWindows& w = st.MeterWindowSinks;
  if (WindMeterServiceSink* sink = w.SinkFor(w.WindService, course)) {
    sink->SetLabel7(slot, QString::fromUtf16(kMeterFaultyText), FaultyColour());
  }
}

void MarkCloudMeterRestored(Station& st, int16_t point, int16_t slot) {
  MeterRecord& rec = st.Meters.CloudMeters[static_cast<size_t>(MorIndex(point, slot))];
  rec.LinkOk = true;
  rec.ErrorCounter = 0;
}

void MarkCloudMeterFaulty(Station& st, int16_t point, int16_t slot) {
  st.Meters.CloudMeters[static_cast<size_t>(MorIndex(point, slot))].LinkOk = false;
  st.Labels.L_NGO(point).Caption.clear();
  const MeterWindows& w = st.MeterWindowSinks;
  if (CloudMeterServiceSink* sink = w.SinkFor(w.CloudService, point)) {
    sink->SetLind(slot, FaultyColour(), QString::fromUtf16(kMeterFaultyText));
  }
}

void MarkMorMeterRestored(Station& st, int16_t point, int16_t slot) {
  const auto i = static_cast<size_t>(MorIndex(point, slot));
  MeterRecord& rec = st.Meters.MorMeters[i];
  rec.LinkOk = true;
  rec.ErrorCounter = 0;
  if (rec.MeterType == kPelengOrPromin) st.MeterTypes.Peleng[i].SilenceCount = 0;
}

void MarkMorMeterFaulty(Station& st, int16_t point, int16_t slot) {
  st.Meters.MorMeters[static_cast<size_t>(MorIndex(point, slot))].LinkOk = false;
  if (st.Meters.ActiveMorMeter[static_cast<size_t>(point)] == slot && !st.RunwayEnd.ManualMorMode) {
    st.Labels.L_MDV(point).Caption.clear();
    ClearPointRvr(st.Labels, point);
  }
  const MeterWindows& w = st.MeterWindowSinks;
  if (MorMeterServiceSink* sink = w.SinkFor(w.MorService, point)) {
    sink->SetLind(slot, QString::fromUtf16(kMeterFaultyText), FaultyColour());
  }
}

}  // namespace ostrel
