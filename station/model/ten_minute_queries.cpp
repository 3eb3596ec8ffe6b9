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

// The age of a row of the last ten minutes in whole minutes (0 the update's
// minute), by the minute of LastTenMinutes its time is: the minutes from the
// row's time to the update's, as the time texts of whole minutes give it.
QString LastTenMinutesAge() {
  QString age = QStringLiteral("CASE Vremya");
  for (int k = 0; k < kTenMinutes; ++k) {
    age += QStringLiteral(" WHEN :W%1 THEN %2").arg(k).arg(kTenMinutes - 1 - k);
  }
  return age + QStringLiteral(" END");
}

}  // namespace

TenMinuteReader::TenMinuteReader(DailyDatabaseStore* store, const QDateTime& at) : at_(at) {
  if (store != nullptr) db_ = store->DayReader(at, opened_);
}

TenMinuteReader::~TenMinuteReader() = default;

std::optional<zv::DbRows> TenMinuteReader::Query(const QString& sql, QVariantMap values) {
  if (!db_) return std::nullopt;
  values.insert(QStringLiteral("DT"), DbTimeText(at_));
  return db_->QueryNamed(sql, values);
}

std::optional<qint64> TenMinuteReader::Changes() {
  if (!db_) return std::nullopt;
  const auto rows = db_->Query(QStringLiteral("SELECT total_changes()"));
  if (!rows || rows->rows.empty() || rows->rows.front().isEmpty()) return std::nullopt;
  return rows->rows.front().value(0).toLongLong();
}

const std::vector<TenMinuteReader::WindRow>* TenMinuteReader::WindRows() {
  const std::optional<qint64> changes = Changes();
  if (!changes) return nullptr;
  if (wind_ && windChanges_ == *changes) return &*wind_;
  wind_.reset();
  QVariantMap values;
  const QString minutes = LastTenMinutes(at_, values);
  const auto rows = Query(
      QStringLiteral("SELECT rowid,%1 AS Age,Kurs,Vsr1m,Fsr1m,Vsr2m,Fsr2m,Vmax2m FROM VeterZnacheniya WHERE IsActive=1 AND %2")
          .arg(LastTenMinutesAge(), minutes),
      values);
  if (!rows) return nullptr;
  std::vector<WindRow> out;
  out.reserve(rows->rows.size());
  for (const QVariantList& r : rows->rows) {
    if (r.size() < 8) continue;
    out.push_back({r[0].toLongLong(), r[1].toInt(), r[2].toInt(), r[3], r[4], r[5], r[6], r[7]});
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const WindRow& a, const WindRow& b) { return a.Age != b.Age ? a.Age > b.Age : a.RowId < b.RowId; });
  wind_ = std::move(out);
  windChanges_ = *changes;
  return &*wind_;
}

const std::vector<TenMinuteReader::MorRvrRow>* TenMinuteReader::MorRvrRows() {
  const std::optional<qint64> changes = Changes();
  if (!changes) return nullptr;
  if (morRvr_ && morRvrChanges_ == *changes) return &*morRvr_;
  morRvr_.reset();
  QVariantMap values;
  const QString minutes = LastTenMinutes(at_, values);
  const auto rows =
      Query(QStringLiteral("SELECT rowid,%1 AS Age,Kurs,MainRes,MDV,RVR FROM NGO_MDV_RVR WHERE IsActiveMDV=1 AND %2")
                .arg(LastTenMinutesAge(), minutes),
            values);
  if (!rows) return nullptr;
  std::vector<MorRvrRow> out;
  out.reserve(rows->rows.size());
  for (const QVariantList& r : rows->rows) {
    if (r.size() < 6) continue;
    out.push_back({r[0].toLongLong(), r[1].toInt(), r[2].toInt(), r[3], r[4], r[5]});
  }
  std::stable_sort(out.begin(), out.end(), [](const MorRvrRow& a, const MorRvrRow& b) { return a.RowId < b.RowId; });
  morRvr_ = std::move(out);
  morRvrChanges_ = *changes;
  return &*morRvr_;
}

namespace {

// Rows of a ten-minute read in the order of rowid (the order written).
template <typename Row>
std::vector<const Row*> ByRowId(const std::vector<Row>& rows) {
  std::vector<const Row*> out;
  out.reserve(rows.size());
  for (const Row& r : rows) out.push_back(&r);
  std::stable_sort(out.begin(), out.end(), [](const Row* a, const Row* b) { return a->RowId < b->RowId; });
  return out;
}

// A value SQL compares as not equal to `v`: not NULL and another number.
bool NotEqual(const QVariant& value, double v) { return !value.isNull() && value.toDouble() != v; }

}  // namespace

std::vector<Wind2mMinute> TenMinuteReader::Wind2mMinutes(int kurs) {
  std::vector<Wind2mMinute> out;
  const std::vector<WindRow>* rows = WindRows();
  if (!rows) return out;
  for (const WindRow* r : ByRowId(*rows)) {
    if (r->Kurs == kurs) out.push_back({r->Age, r->Vsr2m.toFloat(), r->Fsr2m.toInt()});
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
  const std::vector<WindRow>* rows = WindRows();
  if (!rows) return out;
  const int youngest = -std::min(toMinutes, 0);
  const int oldest = -fromMinutes;
  for (const WindRow& r : *rows) {
    if (r.Kurs == kurs && r.Age >= youngest && r.Age <= oldest && NotEqual(r.Vsr1m, -1000)) {
      out.push_back({r.Vsr1m.toDouble(), r.Fsr1m.toDouble()});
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
  const std::vector<WindRow>* rows = WindRows();
  if (!rows) return std::nullopt;
  std::optional<double> highest;
  for (const WindRow& r : *rows) {
    if (r.Kurs != kurs || r.Age > -fromMinutes || !NotEqual(r.Vsr2m, -1000) || r.Vmax2m.isNull()) continue;
    const double v = r.Vmax2m.toDouble();
    if (!highest || v > *highest) highest = v;
  }
  if (!highest) return std::nullopt;
  return static_cast<float>(*highest);
}

std::vector<MorMinute> TenMinuteReader::MorMinutes() {
  std::vector<MorMinute> out;
  const std::vector<MorRvrRow>* rows = MorRvrRows();
  if (!rows) return out;
  for (const MorRvrRow& r : *rows) {
    out.push_back({r.Kurs, r.Age, r.MDV.toInt(), r.MainRes.toInt()});
  }
  return out;
}

std::vector<RvrMinute> TenMinuteReader::RvrMinutes(int point) {
  std::vector<RvrMinute> out;
  // The meter in use at the point in the newest row up to `at`.
  const auto meter = Query(QStringLiteral("SELECT MainRes FROM NGO_MDV_RVR WHERE Kurs=:K AND IsActiveMDV=1 AND "
                                          "Vremya=(SELECT Vremya FROM NGO_MDV_RVR WHERE Kurs=:K AND Vremya<=:DT "
                                          "ORDER BY Vremya DESC LIMIT 1) LIMIT 1"),
                           {{QStringLiteral("K"), point}});
  if (!meter || meter->rows.empty() || meter->rows.front().value(0).isNull()) return out;
  const qint64 inUse = meter->rows.front().value(0).toLongLong();
  const std::vector<MorRvrRow>* rows = MorRvrRows();
  if (!rows) return out;
  for (const MorRvrRow& r : *rows) {
    if (r.Kurs == point && !r.MainRes.isNull() && r.MainRes.toLongLong() == inUse) {
      out.push_back({r.Age, r.RVR.toInt()});
    }
  }
  return out;
}

}  // namespace ostrel
