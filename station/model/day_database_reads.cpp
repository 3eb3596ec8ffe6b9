/*
 * Reads a day database back for the data table and the graphs. ReadHourRecords runs three queries
 * over one hour: the OsnZnacheniya rows become the records and fill a hash from stored time text
 * to record index, and the VeterZnacheniya and NGO_MDV_RVR rows are then attached to the record of
 * the same Vremya through that hash. Rows with no matching record are dropped. ReadDayValues
 * builds one query from the table, column and in-use flag that QueryOf picks for a quantity, and
 * returns time-value pairs. Both functions turn a query failure into a status carrying the store's
 * or database's error text.
 */
#include "station/model/day_database_reads.h"

#include <QFileInfo>
#include <QHash>

#include <memory>

#include "common/notice_text.h"

namespace ostrel {

namespace {

// Half-open bound of one hour, shared by the three queries of ReadHourRecords: FROM is included
// and TO excluded, so a row at exactly from + 3600 s belongs to the next hour.
const QString kHour = QStringLiteral("Vremya>=:FROM AND Vremya<:TO");

// The stored time text as a wall time (the clock's times are wall times
// kept as UTC, so nothing shifts them).
QDateTime StoredTime(const QString& vremya) {
  // Only text of the exact "yyyy-MM-dd hh:mm:ss" length is parsed. The date comes from the first
  // ten characters and the time from index 11 on, which skips the separator. Anything else gives
  // an invalid QDateTime.
  if (vremya.size() != 19) return {};
  const QDate date = QDate::fromString(vremya.left(10), QStringLiteral("yyyy-MM-dd"));
  const QTime time = QTime::fromString(vremya.mid(11), QStringLiteral("HH:mm:ss"));
  if (!date.isValid() || !time.isValid()) return {};
  return QDateTime(date, time, Qt::UTC);
}

// Indexes follow the SELECT list of the OsnZnacheniya query, with index 0 being Vremya. A value
// past the end of the row converts to 0 or an empty string.
OsnZnacheniyaRow MainRowOf(const QVariantList& r) {
  OsnZnacheniyaRow m;
  m.NGO_Ruch = r.value(1).toInt();
  m.MDV_Ruch = r.value(2).toInt();
  m.RVR_Ruch = r.value(3).toInt();
  m.Tv = r.value(4).toDouble();
  m.Vv = r.value(5).toInt();
  m.PAtm = r.value(6).toDouble();
  m.QFE1 = r.value(7).toDouble();
  m.QFE2 = r.value(8).toDouble();
  m.QNH = r.value(9).toDouble();
  m.DPC = r.value(10).toDouble();
  m.KodObl = r.value(11).toString();
  m.yavl = r.value(12).toString();
  m.Obl2 = r.value(13).toString();
  m.Obl3 = r.value(14).toString();
  m.NGO2 = r.value(15).toDouble();
  m.NGO3 = r.value(16).toDouble();
  return m;
}

VeterZnacheniyaRow WindRowOf(const QVariantList& r) {
  VeterZnacheniyaRow w;
  w.Kurs = r.value(1).toInt();
  w.MainRes = r.value(2).toInt();
  w.Vsr1m = r.value(3).toDouble();
  w.Fsr1m = r.value(4).toDouble();
  w.Vsr2m = r.value(5).toDouble();
  w.Fsr2m = r.value(6).toInt();
  w.Vmax2m = r.value(7).toDouble();
  w.vp2m = r.value(8).toDouble();
  w.vpmax2m = r.value(9).toDouble();
  w.vprod2m = r.value(10).toDouble();
  w.vprodmax2m = r.value(11).toDouble();
  w.IsActive = r.value(12).toInt();
  return w;
}

NgoMdvRvrRow PointRowOf(const QVariantList& r) {
  NgoMdvRvrRow p;
  p.Kurs = r.value(1).toInt();
  p.MainRes = r.value(2).toInt();
  p.NGO = r.value(3).toInt();
  p.MDV = r.value(4).toInt();
  p.RVR = r.value(5).toInt();
  p.IsActiveNGO = r.value(6).toInt();
  p.IsActiveMDV = r.value(7).toInt();
  return p;
}

// The first row counts where the flags mark more than one meter.
template <typename Row>
void Keep(std::optional<Row>& slot, const Row& row) {
  // An empty slot takes the row and a filled one is left alone; because the queries order by
  // rowid, the row written first stays.
  if (!slot) slot = row;
}

struct QuantityQuery {
  const char* table;
  const char* column;
  const char* inUse;  // flag of the meter in use; empty for one row a record
};

// Maps a graph quantity to its table, value column and in-use flag; Rvr is filtered by the MOR
// meter's flag. The triple after the switch is reached only for a value outside the enum.
QuantityQuery QueryOf(DayQuantity q) {
  switch (q) {
    case DayQuantity::Mor: return {"NGO_MDV_RVR", "MDV", "IsActiveMDV"};
    case DayQuantity::Rvr: return {"NGO_MDV_RVR", "RVR", "IsActiveMDV"};
    case DayQuantity::CloudBase: return {"NGO_MDV_RVR", "NGO", "IsActiveNGO"};
    case DayQuantity::WindSpeed: return {"VeterZnacheniya", "Vsr2m", "IsActive"};
    case DayQuantity::WindMax: return {"VeterZnacheniya", "Vmax2m", "IsActive"};
    case DayQuantity::Pressure: return {"OsnZnacheniya", "PAtm", ""};
    case DayQuantity::Temperature: return {"OsnZnacheniya", "Tv", ""};
    case DayQuantity::Humidity: return {"OsnZnacheniya", "Vv", ""};
  }
  return {"OsnZnacheniya", "PAtm", ""};
}

}  // namespace

DayRecords ReadHourRecords(DailyDatabaseStore& store, const QDateTime& from) {
  DayRecords out;
  out.File = store.DayDatabaseFile(from);
  // A missing file is reported as NoFile before any open, so a day without data is not shown as a
  // read failure.
  if (!QFileInfo(out.File).isFile()) {
    out.Status = DayReadStatus::NoFile;
    return out;
  }
  const std::unique_ptr<zv::Database> db = store.OpenDayReader(from);
  // Every later failure clears the records gathered so far and returns a copy of out, so a Failed
  // result never carries partial data.
  auto fail = [&out](const QString& error) {
    out.Status = DayReadStatus::Failed;
    out.Error = error;
    out.Records.clear();
    return out;
  };
  if (!db) return fail(store.LastError());
  const QVariantMap hour{{QStringLiteral("FROM"), DbTimeText(from)},
                         {QStringLiteral("TO"), DbTimeText(from.addSecs(3600))}};

  const auto main = db->QueryNamed(
      QStringLiteral("SELECT Vremya,NGO_Ruch,MDV_Ruch,RVR_Ruch,Tv,Vv,PAtm,QFE1,QFE2,QNH,DPC,KodObl,yavl,Obl2,Obl3,"
                     "NGO2,NGO3 FROM OsnZnacheniya WHERE %1 ORDER BY Vremya,rowid")
          .arg(kHour),
      hour);
  if (!main) return fail(db->LastError());
  QHash<QString, size_t> byTime;
  out.Records.reserve(main->rows.size());
  for (const QVariantList& r : main->rows) {
    DayRecord rec;
    rec.Vremya = r.value(0).toString();
    rec.Time = StoredTime(rec.Vremya);
    rec.Main = MainRowOf(r);
    byTime.insert(rec.Vremya, out.Records.size());  // a second row of one time: the first stays
    out.Records.push_back(std::move(rec));
  }
  // With no main rows, no wind or point row could find a record, so the other two queries are
  // skipped.
  if (out.Records.empty()) return out;

  const auto wind = db->QueryNamed(
      QStringLiteral("SELECT Vremya,Kurs,MainRes,Vsr1m,Fsr1m,Vsr2m,Fsr2m,Vmax2m,vp2m,vpmax2m,vprod2m,vprodmax2m,"
                     "IsActive FROM VeterZnacheniya WHERE %1 AND IsActive=1 AND Vsr2m<>-1000 ORDER BY rowid")
          .arg(kHour),
      hour);
  if (!wind) return fail(db->LastError());
  for (const QVariantList& r : wind->rows) {
    const auto it = byTime.constFind(r.value(0).toString());
    const VeterZnacheniyaRow row = WindRowOf(r);
    // Kurs 1 and 2 are the runway ends and are stored at Wind index 0 and 1. Any other Kurs, or a
    // time without a main row, is dropped.
    if (it == byTime.constEnd() || row.Kurs < 1 || row.Kurs > 2) continue;
    Keep(out.Records[*it].Wind[static_cast<size_t>(row.Kurs - 1)], row);
  }

  const auto points = db->QueryNamed(
      QStringLiteral("SELECT Vremya,Kurs,MainRes,NGO,MDV,RVR,IsActiveNGO,IsActiveMDV FROM NGO_MDV_RVR WHERE %1 AND "
                     "((IsActiveMDV=1 AND MDV<>-1000) OR (IsActiveNGO=1 AND NGO<>-1000)) ORDER BY rowid")
          .arg(kHour),
      hour);
  if (!points) return fail(db->LastError());
  for (const QVariantList& r : points->rows) {
    const auto it = byTime.constFind(r.value(0).toString());
    const NgoMdvRvrRow row = PointRowOf(r);
    // Points 0..2 index the arrays directly. The query lets in rows that pass either the MOR or
    // the cloud-base test, so each slot is checked again by its own flag and value, and one row
    // may fill both.
    if (it == byTime.constEnd() || row.Kurs < 0 || row.Kurs > 2) continue;
    DayRecord& rec = out.Records[*it];
    const auto point = static_cast<size_t>(row.Kurs);
    if (row.IsActiveMDV == 1 && row.MDV != -1000) Keep(rec.Mor[point], row);
    if (row.IsActiveNGO == 1 && row.NGO != -1000) Keep(rec.CloudBase[point], row);
  }
  return out;
}

DayValues ReadDayValues(DailyDatabaseStore& store, DayQuantity quantity, int kurs, const QDateTime& from,
                        const QDateTime& to) {
  const QuantityQuery q = QueryOf(quantity);
  const QString column = QLatin1String(q.column);
  // Both bounds are inclusive here, unlike the half-open hour of ReadHourRecords.
  QString where = column + QStringLiteral("<>-1000 AND Vremya<=:TO AND Vremya>=:FROM");
  QVariantMap values{{QStringLiteral("FROM"), DbTimeText(from)}, {QStringLiteral("TO"), DbTimeText(to)}};
  // Only quantities with an in-use flag are filtered by Kurs; for the OsnZnacheniya quantities
  // kurs is not bound at all.
  if (*q.inUse != '\0') {
    where = QLatin1String(q.inUse) + QStringLiteral("=1 AND Kurs=:K AND ") + where;
    values.insert(QStringLiteral("K"), kurs);
  }
  // strftime('%s') turns the stored text into epoch seconds as if it were UTC, which matches
  // StoredTime keeping wall times as UTC. Text SQLite cannot parse gives NULL, which the loop
  // below skips.
  const auto rows = store.OpenRecordset(QStringLiteral("SELECT CAST(strftime('%s',Vremya) AS INTEGER),%1 FROM %2 "
                                                       "WHERE %3 ORDER BY Vremya,rowid")
                                            .arg(column, QLatin1String(q.table), where),
                                        values);
  DayValues out;
  // File is set from the store's open daily database even when the read fails, and stays empty
  // when none is open.
  if (const zv::Database* today = store.DailyDatabase()) out.File = today->FilePath();
  if (!rows) {
    out.Ok = false;
    out.Error = store.LastError();
    return out;
  }
  out.Values.reserve(rows->rows.size());
  for (const QVariantList& r : rows->rows) {
    if (r.value(0).isNull()) continue;  // not a time
    out.Values.push_back({QDateTime::fromSecsSinceEpoch(r.value(0).toLongLong(), Qt::UTC), r.value(1).toDouble()});
  }
  return out;
}

// For file "x.db" and error "e" the result is the message, a space, "x.db", a line break and "e";
// an empty file drops both the space and the name.
QString DayReadFailureText(const QString& file, const QString& error) {
  QString text = QStringLiteral("Не удалось прочитать суточную базу данных");
  if (!file.isEmpty()) text += QLatin1Char(' ') + file;
  return text + zv::LineBreak + error;
}

}  // namespace ostrel
