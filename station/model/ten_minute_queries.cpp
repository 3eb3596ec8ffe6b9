#include "station/model/ten_minute_queries.h"

#include <QStringList>

#include <algorithm>

#include "station/model/daily_database.h"

namespace ostrel {

namespace {

// The age of a row in whole minutes.
const QString kAge = QStringLiteral("(strftime('%s',:DT)-strftime('%s',Vremya))/60");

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

// The whole minutes of the last ten up to the update's: (DT - 10 min, DT].
QString LastTenMinutes(const QDateTime& at, QVariantMap& values) { return WholeMinutes(at, -9, 0, values); }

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

std::vector<Wind2mMinute> TenMinuteReader::Wind2mMinutes(int kurs) {
  QVariantMap values{{QStringLiteral("K"), kurs}};
  const QString minutes = LastTenMinutes(at_, values);
  const auto rows = Query(
      QStringLiteral("SELECT %1 AS Age,Vsr2m,Fsr2m FROM VeterZnacheniya WHERE Kurs=:K AND IsActive=1 AND %2 "
                     "ORDER BY rowid")
          .arg(kAge, minutes),
      values);
  std::vector<Wind2mMinute> out;
  if (!rows) return out;
  out.reserve(rows->rows.size());
  for (const QVariantList& r : rows->rows) {
    out.push_back({r.value(0).toInt(), r.value(1).toFloat(), r.value(2).toInt()});
  }
  return out;
}

std::vector<Wind1mMinute> TenMinuteReader::Wind1mMinutes(int kurs, int fromMinutes, int toMinutes) {
  QVariantMap values{{QStringLiteral("K"), kurs}};
  const QString minutes = WholeMinutes(at_, fromMinutes, toMinutes, values);
  const auto rows =
      Query(QStringLiteral("SELECT Vsr1m,Fsr1m FROM VeterZnacheniya WHERE Vsr1m<>-1000 AND Kurs=:K AND IsActive=1 AND "
                           "%1")
                .arg(minutes),
            values);
  std::vector<Wind1mMinute> out;
  if (!rows) return out;
  out.reserve(rows->rows.size());
  for (const QVariantList& r : rows->rows) out.push_back({r.value(0).toDouble(), r.value(1).toDouble()});
  return out;
}

std::optional<float> TenMinuteReader::HighestVmax2m(int kurs, int fromMinutes) {
  QVariantMap values{{QStringLiteral("K"), kurs}};
  const QString minutes = WholeMinutes(at_, fromMinutes, 0, values);
  const auto rows = Query(
      QStringLiteral("SELECT max(Vmax2m) FROM VeterZnacheniya WHERE Kurs=:K AND IsActive=1 AND Vsr2m<>-1000 AND %1")
          .arg(minutes),
      values);
  if (!rows || rows->rows.empty() || rows->rows.front().value(0).isNull()) return std::nullopt;
  return rows->rows.front().value(0).toFloat();
}

std::vector<MorMinute> TenMinuteReader::MorMinutes() {
  QVariantMap values;
  const QString minutes = LastTenMinutes(at_, values);
  const auto rows = Query(
      QStringLiteral("SELECT Kurs,%1 AS Age,MDV,MainRes FROM NGO_MDV_RVR WHERE IsActiveMDV=1 AND %2 ORDER BY rowid")
          .arg(kAge, minutes),
      values);
  std::vector<MorMinute> out;
  if (!rows) return out;
  out.reserve(rows->rows.size());
  for (const QVariantList& r : rows->rows) {
    out.push_back({r.value(0).toInt(), r.value(1).toInt(), r.value(2).toInt(), r.value(3).toInt()});
  }
  return out;
}

std::vector<RvrMinute> TenMinuteReader::RvrMinutes(int point) {
  QVariantMap values{{QStringLiteral("K"), point}};
  const QString minutes = LastTenMinutes(at_, values);
  const auto rows = Query(
      QStringLiteral("SELECT %1 AS Age,RVR FROM NGO_MDV_RVR WHERE Kurs=:K AND IsActiveMDV=1 AND "
                     "MainRes=(SELECT MainRes FROM NGO_MDV_RVR WHERE Kurs=:K AND IsActiveMDV=1 AND "
                     "Vremya=(SELECT Vremya FROM NGO_MDV_RVR WHERE Kurs=:K AND Vremya<=:DT "
                     "ORDER BY Vremya DESC LIMIT 1)) AND %2 ORDER BY rowid")
          .arg(kAge, minutes),
      values);
  std::vector<RvrMinute> out;
  if (!rows) return out;
  out.reserve(rows->rows.size());
  for (const QVariantList& r : rows->rows) out.push_back({r.value(0).toInt(), r.value(1).toInt()});
  return out;
}

}  // namespace ostrel
