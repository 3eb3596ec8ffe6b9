#include "station/model/ten_minute_queries.h"

#include <QStringList>

#include <algorithm>

#include "station/model/daily_database.h"

namespace ostrel {

namespace {

QString MinutesFrom(const QDateTime& at, int offset) { return DbTimeText(at.addSecs(60LL * offset)); }

// The rows stamped at the whole minutes from `fromMinutes` to `toMinutes`
// (offsets from `at`, the update's minute; none after it): "Vremya IN
// (:W0,...)", their times put into `values`. Each minute is found by its time
// in the index on Vremya, instead of every row of the span being read and its
// second looked at (a record has four wind rows and six MOR rows, four
// records a minute); the rows are the same, a time being written whole to the
// second.
QString WholeMinutes(const QDateTime& at, int fromMinutes, int toMinutes, QVariantMap& values) {
  QStringList names;
  for (int m = fromMinutes; m <= std::min(toMinutes, 0); ++m) {
    const QString name = QStringLiteral("W") + QString::number(names.size());
    names << QLatin1Char(':') + name;
    values.insert(name, MinutesFrom(at, m));
  }
  if (names.isEmpty()) return QStringLiteral("0");
  return QStringLiteral("Vremya IN (") + names.join(QLatin1Char(',')) + QLatin1Char(')');
}

// The minutes of the rows read at once.
constexpr int kTenMinutes = 10;

// The whole minutes of the last ten up to the update's: (DT - 10 min, DT].
QString LastTenMinutes(const QDateTime& at, QVariantMap& values) {
  return WholeMinutes(at, -(kTenMinutes - 1), 0, values);
}

}  // namespace

TenMinuteReader::TenMinuteReader(DailyDatabaseStore* store, const QDateTime& at) : at_(at) {
  if (store != nullptr) {
    db_ = store->DayReader(at, opened_);
    if (db_ != nullptr && db_ == store->DailyDatabase()) today_ = store;
  }
  for (int m = -(kTenMinutes - 1); m <= 0; ++m) minutes_ << MinutesFrom(at, m);
}

TenMinuteReader::~TenMinuteReader() = default;

std::optional<zv::DbRows> TenMinuteReader::Query(const QString& sql, QVariantMap values) {
  if (!db_) return std::nullopt;
  values.insert(QStringLiteral("DT"), DbTimeText(at_));
  return db_->QueryNamed(sql, values);
}

std::optional<qint64> TenMinuteReader::Changes() {
  if (!db_) return std::nullopt;
  return db_->QueryNumber(QStringLiteral("SELECT total_changes()"));
}

std::optional<std::vector<MinuteRows>> TenMinuteReader::ReadRows() {
  QVariantMap values;
  const QString minutes = LastTenMinutes(at_, values);
  const auto wind = Query(
      QStringLiteral("SELECT rowid,Vremya,Kurs,Vsr1m,Fsr1m,Vsr2m,Fsr2m,Vmax2m FROM VeterZnacheniya WHERE IsActive=1 AND %1")
          .arg(minutes),
      values);
  if (!wind) return std::nullopt;
  const auto morRvr =
      Query(QStringLiteral("SELECT rowid,Vremya,Kurs,MainRes,MDV,RVR,IsActiveMDV FROM NGO_MDV_RVR WHERE %1").arg(minutes),
            values);
  if (!morRvr) return std::nullopt;
  std::vector<MinuteRows> out(static_cast<size_t>(kTenMinutes));
  for (const QVariantList& r : wind->rows) {
    const qsizetype minute = r.size() < 8 ? -1 : minutes_.indexOf(r[1].toString());
    if (minute < 0) continue;
    out[static_cast<size_t>(minute)].Wind.push_back({r[0].toLongLong(), r[2].toInt(), r[3], r[4], r[5], r[6], r[7]});
  }
  for (const QVariantList& r : morRvr->rows) {
    const qsizetype minute = r.size() < 7 ? -1 : minutes_.indexOf(r[1].toString());
    if (minute < 0) continue;
    out[static_cast<size_t>(minute)].MorRvr.push_back(
        {r[0].toLongLong(), r[2].toInt(), r[3], r[4], r[5], !r[6].isNull() && r[6].toInt() == 1});
  }
  // Each minute's rows in the order written.
  for (MinuteRows& m : out) {
    std::stable_sort(m.Wind.begin(), m.Wind.end(), [](const auto& a, const auto& b) { return a.Order < b.Order; });
    std::stable_sort(m.MorRvr.begin(), m.MorRvr.end(), [](const auto& a, const auto& b) { return a.Order < b.Order; });
  }
  return out;
}

const std::vector<MinuteRows>* TenMinuteReader::Rows() {
  const std::optional<qint64> changes = Changes();
  if (!changes) return nullptr;
  if (rows_ && rowsChanges_ == *changes) return &*rows_;
  rows_.reset();
  if (today_) rows_ = today_->KnownMinuteRows(minutes_, *changes);
  if (!rows_) {
    rows_ = ReadRows();
    if (!rows_) return nullptr;
    if (today_) today_->KeepMinuteRows(minutes_, *rows_, *changes);
  }
  rowsChanges_ = *changes;
  return &*rows_;
}

namespace {

// The age in minutes of the minute at `index` of the ten (oldest first).
int AgeOf(size_t index) { return kTenMinutes - 1 - static_cast<int>(index); }

// A value SQL compares as not equal to `v`: not NULL and another number.
bool NotEqual(const QVariant& value, double v) { return !value.isNull() && value.toDouble() != v; }

// The rows of every minute in the order of rowid (the order written), each
// with the age of its minute.
template <typename Row, typename Of>
std::vector<std::pair<int, const Row*>> ByRowId(const std::vector<MinuteRows>& minutes, Of rowsOf) {
  std::vector<std::pair<int, const Row*>> out;
  for (size_t i = 0; i < minutes.size(); ++i) {
    for (const Row& r : rowsOf(minutes[i])) out.emplace_back(AgeOf(i), &r);
  }
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second->Order < b.second->Order; });
  return out;
}

}  // namespace

std::vector<Wind2mMinute> TenMinuteReader::Wind2mMinutes(int kurs) {
  std::vector<Wind2mMinute> out;
  const std::vector<MinuteRows>* rows = Rows();
  if (!rows) return out;
  for (const auto& [age, r] : ByRowId<MinuteWindRow>(*rows, [](const MinuteRows& m) -> const auto& { return m.Wind; })) {
    if (r->Kurs == kurs) out.push_back({age, r->Vsr2m.toFloat(), r->Fsr2m.toInt()});
  }
  return out;
}

std::vector<Wind1mMinute> TenMinuteReader::Wind1mMinutes(int kurs, int fromMinutes, int toMinutes) {
  std::vector<Wind1mMinute> out;
  if (fromMinutes < -(kTenMinutes - 1)) {
    // A span beyond the ten minutes read: its own query.
    QVariantMap values{{QStringLiteral("K"), kurs}};
    const QString minutes = WholeMinutes(at_, fromMinutes, toMinutes, values);
    const auto rows = Query(
        QStringLiteral("SELECT Vsr1m,Fsr1m FROM VeterZnacheniya WHERE Vsr1m<>-1000 AND Kurs=:K AND IsActive=1 AND %1")
            .arg(minutes),
        values);
    if (!rows) return out;
    out.reserve(rows->rows.size());
    for (const QVariantList& r : rows->rows) out.push_back({r.value(0).toDouble(), r.value(1).toDouble()});
    return out;
  }
  const std::vector<MinuteRows>* rows = Rows();
  if (!rows) return out;
  // In the order of the index on Vremya (oldest minute first), as the
  // query's own reading gives them.
  const int youngest = -std::min(toMinutes, 0);
  const int oldest = -fromMinutes;
  for (size_t i = 0; i < rows->size(); ++i) {
    const int age = AgeOf(i);
    if (age < youngest || age > oldest) continue;
    for (const MinuteWindRow& r : (*rows)[i].Wind) {
      if (r.Kurs == kurs && NotEqual(r.Vsr1m, -1000)) out.push_back({r.Vsr1m.toDouble(), r.Fsr1m.toDouble()});
    }
  }
  return out;
}

std::optional<float> TenMinuteReader::HighestVmax2m(int kurs, int fromMinutes) {
  if (fromMinutes < -(kTenMinutes - 1)) {
    // A span beyond the ten minutes read: its own query.
    QVariantMap values{{QStringLiteral("K"), kurs}};
    const QString minutes = WholeMinutes(at_, fromMinutes, 0, values);
    const auto rows = Query(
        QStringLiteral("SELECT max(Vmax2m) FROM VeterZnacheniya WHERE Kurs=:K AND IsActive=1 AND Vsr2m<>-1000 AND %1")
            .arg(minutes),
        values);
    if (!rows || rows->rows.empty() || rows->rows.front().value(0).isNull()) return std::nullopt;
    return rows->rows.front().value(0).toFloat();
  }
  const std::vector<MinuteRows>* rows = Rows();
  if (!rows) return std::nullopt;
  std::optional<double> highest;
  for (size_t i = 0; i < rows->size(); ++i) {
    if (AgeOf(i) > -fromMinutes) continue;
    for (const MinuteWindRow& r : (*rows)[i].Wind) {
      if (r.Kurs != kurs || !NotEqual(r.Vsr2m, -1000) || r.Vmax2m.isNull()) continue;
      const double v = r.Vmax2m.toDouble();
      if (!highest || v > *highest) highest = v;
    }
  }
  if (!highest) return std::nullopt;
  return static_cast<float>(*highest);
}

std::vector<MorMinute> TenMinuteReader::MorMinutes() {
  std::vector<MorMinute> out;
  const std::vector<MinuteRows>* rows = Rows();
  if (!rows) return out;
  for (const auto& [age, r] : ByRowId<MinuteMorRvrRow>(*rows, [](const MinuteRows& m) -> const auto& { return m.MorRvr; })) {
    if (r->ActiveMdv) out.push_back({r->Kurs, age, r->MDV.toInt(), r->MainRes.toInt()});
  }
  return out;
}

std::vector<RvrMinute> TenMinuteReader::RvrMinutes(int point) {
  std::vector<RvrMinute> out;
  const std::vector<MinuteRows>* rows = Rows();
  if (!rows) return out;
  // The meter in use at the point in the newest row up to `at`: the update's
  // own minute when it has a row of the point (no row is later), else asked.
  std::optional<QVariant> inUse;
  const MinuteRows& now = rows->back();
  const auto ofPoint = std::find_if(now.MorRvr.begin(), now.MorRvr.end(), [point](const auto& r) { return r.Kurs == point; });
  if (ofPoint != now.MorRvr.end()) {
    const auto active =
        std::find_if(now.MorRvr.begin(), now.MorRvr.end(), [point](const auto& r) { return r.Kurs == point && r.ActiveMdv; });
    inUse = active == now.MorRvr.end() ? QVariant() : active->MainRes;
  } else {
    const auto meter = Query(QStringLiteral("SELECT MainRes FROM NGO_MDV_RVR WHERE Kurs=:K AND IsActiveMDV=1 AND "
                                            "Vremya=(SELECT Vremya FROM NGO_MDV_RVR WHERE Kurs=:K AND Vremya<=:DT "
                                            "ORDER BY Vremya DESC LIMIT 1) LIMIT 1"),
                             {{QStringLiteral("K"), point}});
    if (!meter) return out;
    inUse = meter->rows.empty() ? QVariant() : meter->rows.front().value(0);
  }
  if (inUse->isNull()) return out;
  const qint64 meterInUse = inUse->toLongLong();
  for (const auto& [age, r] : ByRowId<MinuteMorRvrRow>(*rows, [](const MinuteRows& m) -> const auto& { return m.MorRvr; })) {
    if (r->Kurs == point && r->ActiveMdv && !r->MainRes.isNull() && r->MainRes.toLongLong() == meterInUse) {
      out.push_back({age, r->RVR.toInt()});
    }
  }
  return out;
}

}  // namespace ostrel
