#include "station/model/ten_minute_queries.h"

#include "station/model/daily_database.h"

namespace ostrel {

namespace {

// The age of a row in whole minutes, and the conditions every query shares:
// stamped at a whole minute, not after :DT.
const QString kAge = QStringLiteral("(strftime('%s',:DT)-strftime('%s',Vremya))/60");
const QString kWholeMinuteUpToDt = QStringLiteral("Vremya<=:DT AND strftime('%S',Vremya)='00'");
const QString kLastTenMinutes = QStringLiteral("Vremya>datetime(:DT,'-10 minutes')");

QString MinutesFrom(const QDateTime& at, int offset) { return DbTimeText(at.addSecs(60LL * offset)); }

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
  const auto rows = Query(
      QStringLiteral("SELECT %1 AS Age,Vsr2m,Fsr2m FROM VeterZnacheniya WHERE Kurs=:K AND IsActive=1 AND %2 AND %3 "
                     "ORDER BY rowid")
          .arg(kAge, kLastTenMinutes, kWholeMinuteUpToDt),
      {{QStringLiteral("K"), kurs}});
  std::vector<Wind2mMinute> out;
  if (!rows) return out;
  out.reserve(rows->rows.size());
  for (const QVariantList& r : rows->rows) {
    out.push_back({r.value(0).toInt(), r.value(1).toFloat(), r.value(2).toInt()});
  }
  return out;
}

std::vector<Wind1mMinute> TenMinuteReader::Wind1mMinutes(int kurs, int fromMinutes, int toMinutes) {
  const auto rows = Query(
      QStringLiteral("SELECT Vsr1m,Fsr1m FROM VeterZnacheniya WHERE Vsr1m<>-1000 AND Kurs=:K AND IsActive=1 AND "
                     "Vremya>=:FROM AND Vremya<=:TO AND %1")
          .arg(kWholeMinuteUpToDt),
      {{QStringLiteral("K"), kurs},
       {QStringLiteral("FROM"), MinutesFrom(at_, fromMinutes)},
       {QStringLiteral("TO"), MinutesFrom(at_, toMinutes)}});
  std::vector<Wind1mMinute> out;
  if (!rows) return out;
  out.reserve(rows->rows.size());
  for (const QVariantList& r : rows->rows) out.push_back({r.value(0).toDouble(), r.value(1).toDouble()});
  return out;
}

std::optional<float> TenMinuteReader::HighestVmax2m(int kurs, int fromMinutes) {
  const auto rows = Query(
      QStringLiteral("SELECT max(Vmax2m) FROM VeterZnacheniya WHERE Kurs=:K AND IsActive=1 AND Vsr2m<>-1000 AND "
                     "Vremya>=:FROM AND %1")
          .arg(kWholeMinuteUpToDt),
      {{QStringLiteral("K"), kurs}, {QStringLiteral("FROM"), MinutesFrom(at_, fromMinutes)}});
  if (!rows || rows->rows.empty() || rows->rows.front().value(0).isNull()) return std::nullopt;
  return rows->rows.front().value(0).toFloat();
}

std::vector<MorMinute> TenMinuteReader::MorMinutes() {
  const auto rows = Query(
      QStringLiteral("SELECT Kurs,%1 AS Age,MDV,MainRes FROM NGO_MDV_RVR WHERE IsActiveMDV=1 AND %2 AND %3 "
                     "ORDER BY rowid")
          .arg(kAge, kLastTenMinutes, kWholeMinuteUpToDt));
  std::vector<MorMinute> out;
  if (!rows) return out;
  out.reserve(rows->rows.size());
  for (const QVariantList& r : rows->rows) {
    out.push_back({r.value(0).toInt(), r.value(1).toInt(), r.value(2).toInt(), r.value(3).toInt()});
  }
  return out;
}

std::vector<RvrMinute> TenMinuteReader::RvrMinutes(int point) {
  const auto rows = Query(
      QStringLiteral("SELECT %1 AS Age,RVR FROM NGO_MDV_RVR WHERE Kurs=:K AND IsActiveMDV=1 AND "
                     "MainRes=(SELECT MainRes FROM NGO_MDV_RVR WHERE Kurs=:K AND IsActiveMDV=1 AND "
                     "Vremya=(SELECT Vremya FROM NGO_MDV_RVR WHERE Kurs=:K AND Vremya<=:DT "
                     "ORDER BY Vremya DESC LIMIT 1)) AND %2 AND %3 ORDER BY rowid")
          .arg(kAge, kLastTenMinutes, kWholeMinuteUpToDt),
      {{QStringLiteral("K"), point}});
  std::vector<RvrMinute> out;
  if (!rows) return out;
  out.reserve(rows->rows.size());
  for (const QVariantList& r : rows->rows) out.push_back({r.value(0).toInt(), r.value(1).toInt()});
  return out;
}

}  // namespace ostrel
