#include "platform/tod.h"

#include "platform/clock.h"

#include <QDate>
#include <QFile>
#include <QList>

#include <cmath>

namespace zv {

namespace {

constexpr int kMinutesPerDay = 1440;

int Gap(int from, int to) { return ((to - from) % kMinutesPerDay + kMinutesPerDay) % kMinutesPerDay; }

// The moments of a day at which the answer changes, in the order they follow
// one another from the start of morning twilight: dawn (or, when twilight
// lasts all night, the sun's lowest point), sunrise, noon, sunset, dusk.
// Noon changes nothing on a day with a sunrise; on a day without one it
// parts morning from evening twilight.
struct Step {
  int minute;
  int32_t code;
};
struct Steps {
  std::array<Step, 5> at{};
  int count = 0;
  void Add(int minute, int32_t code) { at[count++] = {minute, code}; }
};

Steps StepsOf(const TimeOfDayEntry& e) {
  using Pass = TimeOfDayEntry::Pass;
  Steps s;
  if (e.twilight == Pass::Crosses) s.Add(e.dawn, TodMorningTwilight);
  if (e.twilight == Pass::AlwaysAbove) s.Add((e.noon + kMinutesPerDay / 2) % kMinutesPerDay, TodMorningTwilight);
  if (e.sun == Pass::Crosses) {
    s.Add(e.sunrise, TodDay);
    s.Add(e.noon, TodDay);
    s.Add(e.sunset, TodEveningTwilight);
  } else {
    s.Add(e.noon, TodEveningTwilight);
  }
  if (e.twilight == Pass::Crosses) s.Add(e.dusk, TodNight);
  return s;
}

// The steps follow one another within one turn of the clock.
bool InOrder(const Steps& s) {
  int total = 0;
  for (int i = 1; i < s.count; ++i) total += Gap(s.at[i - 1].minute, s.at[i].minute);
  return total < kMinutesPerDay;
}

bool IsConsistent(const TimeOfDayEntry& e) {
  using Pass = TimeOfDayEntry::Pass;
  // Above the horizon all day is above -6 degrees all day; below -6 all day is below the horizon.
  if (e.sun == Pass::AlwaysAbove && e.twilight != Pass::AlwaysAbove) return false;
  if (e.twilight == Pass::AlwaysBelow && e.sun != Pass::AlwaysBelow) return false;
  if (e.sun == Pass::AlwaysAbove || e.twilight == Pass::AlwaysBelow) return true;
  return InOrder(StepsOf(e));
}

// A field: a time "HH:MM", or the marker "UP" or "DOWN".
struct Field {
  TimeOfDayEntry::Pass pass = TimeOfDayEntry::Pass::Crosses;
  int minute = 0;
};

std::optional<Field> ReadField(const QByteArray& token) {
  const QByteArray upper = token.toUpper();
  if (upper == "UP") return Field{TimeOfDayEntry::Pass::AlwaysAbove, 0};
  if (upper == "DOWN") return Field{TimeOfDayEntry::Pass::AlwaysBelow, 0};
  if (token.size() != 5 || token[2] != ':') return std::nullopt;
  for (int i : {0, 1, 3, 4}) {
    if (token[i] < '0' || token[i] > '9') return std::nullopt;
  }
  const int h = (token[0] - '0') * 10 + (token[1] - '0');
  const int m = (token[3] - '0') * 10 + (token[4] - '0');
  if (h > 23 || m > 59) return std::nullopt;
  return Field{TimeOfDayEntry::Pass::Crosses, h * 60 + m};
}

// "DD.MM" (one or two digits each) of a real day of a leap year.
bool ReadDate(const QByteArray& token, int& day, int& month) {
  const QList<QByteArray> parts = token.split('.');
  if (parts.size() != 2) return false;
  bool okDay = false;
  bool okMonth = false;
  const int d = parts[0].toInt(&okDay);
  const int m = parts[1].toInt(&okMonth);
  if (!okDay || !okMonth || parts[0].size() > 2 || parts[1].size() > 2 || parts[0].startsWith('+') ||
      parts[1].startsWith('+') || !QDate(2024, m, d).isValid()) {
    return false;
  }
  day = d;
  month = m;
  return true;
}

// One pair of fields (dawn and dusk, or sunrise and sunset): two times, or
// the same marker twice.
bool ReadPair(const Field& first, const Field& second, TimeOfDayEntry::Pass& pass, int& a, int& b) {
  if (first.pass != second.pass) return false;
  pass = first.pass;
  a = first.minute;
  b = second.minute;
  return true;
}

std::optional<TimeOfDayEntry> ReadEntry(const QList<QByteArray>& tokens) {
  if (tokens.size() != 6) return std::nullopt;
  TimeOfDayEntry e;
  if (!ReadDate(tokens[0], e.day, e.month)) return std::nullopt;
  std::array<Field, 5> f;
  for (int i = 0; i < 5; ++i) {
    const auto field = ReadField(tokens[i + 1]);
    if (!field) return std::nullopt;
    f[i] = *field;
  }
  if (f[2].pass != TimeOfDayEntry::Pass::Crosses) return std::nullopt;  // noon is always a time
  e.noon = f[2].minute;
  if (!ReadPair(f[0], f[4], e.twilight, e.dawn, e.dusk)) return std::nullopt;
  if (!ReadPair(f[1], f[3], e.sun, e.sunrise, e.sunset)) return std::nullopt;
  if (!IsConsistent(e)) return std::nullopt;
  return e;
}

QByteArray FieldText(TimeOfDayEntry::Pass pass, int minute) {
  switch (pass) {
    case TimeOfDayEntry::Pass::AlwaysAbove: return "UP   ";
    case TimeOfDayEntry::Pass::AlwaysBelow: return "DOWN ";
    case TimeOfDayEntry::Pass::Crosses: break;
  }
  return QByteArray::number(minute / 60).rightJustified(2, '0') + ':' +
         QByteArray::number(minute % 60).rightJustified(2, '0');
}

}  // namespace

int TimeOfDayTableIndex(int month, int day) {
  const QDate date(2024, month, day);  // a leap year: every day has its entry
  return date.isValid() ? date.dayOfYear() - 1 : -1;
}

int32_t TimeOfDayCode(const TimeOfDayEntry& entry, int minuteOfDay) {
  if (entry.sun == TimeOfDayEntry::Pass::AlwaysAbove) return TodDay;
  if (entry.twilight == TimeOfDayEntry::Pass::AlwaysBelow) return TodNight;
  const Steps s = StepsOf(entry);
  // The last step at or before the minute, counted round the clock from the first step.
  const int start = s.at[0].minute;
  const int since = Gap(start, minuteOfDay);
  int32_t code = s.at[0].code;
  int offset = 0;
  for (int i = 1; i < s.count; ++i) {
    offset += Gap(s.at[i - 1].minute, s.at[i].minute);
    if (offset > since) break;
    code = s.at[i].code;
  }
  return code;
}

std::optional<TimeOfDayTable> ParseTimeOfDayTable(QByteArrayView text, int32_t& day, int32_t& month) {
  TimeOfDayTable table;
  int next = 0;  // entry expected next
  const QList<QByteArray> lines = text.toByteArray().split('\n');
  for (QByteArray line : lines) {
    const qsizetype hash = line.indexOf('#');
    if (hash >= 0) line.truncate(hash);
    line = line.simplified();
    if (line.isEmpty()) continue;
    const QList<QByteArray> tokens = line.split(' ');
    if (next == TimeOfDayTableDays) {
      int d = 0;
      int m = 0;
      if (!ReadDate(tokens[0], d, m)) d = m = 0;
      day = d;
      month = m;
      return std::nullopt;
    }
    // The entry at this place describes the next day of the leap year.
    const QDate expected = QDate(2024, 1, 1).addDays(next);
    const auto entry = ReadEntry(tokens);
    if (!entry || entry->day != expected.day() || entry->month != expected.month()) {
      day = expected.day();
      month = expected.month();
      return std::nullopt;
    }
    table[next++] = *entry;
  }
  if (next < TimeOfDayTableDays) {
    const QDate missing = QDate(2024, 1, 1).addDays(next);
    day = missing.day();
    month = missing.month();
    return std::nullopt;
  }
  return table;
}

QString FormatTimeOfDayTable(const TimeOfDayTable& table, const QStringList& comment) {
  QByteArray out;
  for (const QString& c : comment) out += "# " + c.toUtf8() + '\n';
  out += "# DD.MM dawn  sunrise noon  sunset dusk\n";
  for (const TimeOfDayEntry& e : table) {
    out += QByteArray::number(e.day).rightJustified(2, '0') + '.' + QByteArray::number(e.month).rightJustified(2, '0');
    for (const QByteArray& f : {FieldText(e.twilight, e.dawn), FieldText(e.sun, e.sunrise),
                                FieldText(TimeOfDayEntry::Pass::Crosses, e.noon), FieldText(e.sun, e.sunset),
                                FieldText(e.twilight, e.dusk)}) {
      out += ' ' + f;
    }
    while (out.endsWith(' ')) out.chop(1);
    out += '\n';
  }
  return QString::fromUtf8(out);
}

int32_t TimeOfDayLibrary::CreateTimeOfDayCalc(const QString& tableFile, int32_t& day, int32_t& month) {
  QFile file(tableFile);
  if (!file.open(QIODevice::ReadOnly)) return TodTableNotFound;
  const QByteArray text = file.readAll();
  if (file.error() != QFileDevice::NoError) return TodTableNotFound;
  auto table = ParseTimeOfDayTable(text, day, month);
  if (!table) return TodTableFaulty;
  while (calcs_.contains(nextHandle_)) nextHandle_ = nextHandle_ == INT32_MAX ? 1 : nextHandle_ + 1;
  const int32_t handle = nextHandle_;
  nextHandle_ = nextHandle_ == INT32_MAX ? 1 : nextHandle_ + 1;
  calcs_[handle] = *table;
  return handle;
}

int32_t TimeOfDayLibrary::CalcTimeOfDay(int32_t handle, double moment) const {
  const auto it = calcs_.find(handle);
  if (it == calcs_.end()) return TodNoAnswer;
  // Dates from the year 100 to 9999, as the stored date-times allow.
  if (!std::isfinite(moment) || moment < -657434.0 || moment >= 2958466.0) return TodNoAnswer;
  const QDateTime t = FromOleDate(moment);
  if (!t.isValid()) return TodNoAnswer;
  const int index = TimeOfDayTableIndex(t.date().month(), t.date().day());
  if (index < 0) return TodNoAnswer;
  const TimeOfDayEntry& entry = it->second[static_cast<size_t>(index)];
  return TimeOfDayCode(entry, t.time().hour() * 60 + t.time().minute());
}

void TimeOfDayLibrary::DestroyTimeOfDayCalc(int32_t handle) { calcs_.erase(handle); }

}  // namespace zv
