#pragma once
// A full day database for the benchmarks: 5760 records, one every 15 s of
// 2026-12-10, each of 4 + 6 + 1 rows with values in every column (the main
// meters in use), written in one transaction so that the preparation takes a
// moment and not minutes.
#include "platform/database.h"

namespace bench_support {

inline bool FillDay(zv::Database& db) {
  const QString seq = QStringLiteral(
      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n WHERE i<5759), "
      "r(t) AS (SELECT datetime('2026-12-10 00:00:00', '+'||(i*15)||' seconds') FROM n) ");
  zv::DbTransaction transaction(db);
  return transaction.Active() &&
         db.Exec(seq + QStringLiteral("INSERT INTO VeterZnacheniya SELECT t,e,m,4.2,270,5.3,271,9.1,1.5,2.1,-3.4,-5.2,"
                                      "m=1 FROM r, (SELECT 1 AS e UNION SELECT 2), (SELECT 1 AS m UNION SELECT 2)")) &&
         db.Exec(seq + QStringLiteral("INSERT INTO NGO_MDV_RVR SELECT t,p,m,CASE p WHEN 0 THEN -1000 ELSE 300 END,"
                                      "1500,1800,m=1,m=1 FROM r, (SELECT 0 AS p UNION SELECT 1 UNION SELECT 2), "
                                      "(SELECT 1 AS m UNION SELECT 2)")) &&
         db.Exec(seq + QStringLiteral("INSERT INTO OsnZnacheniya SELECT t,-1000,-1000,-1000,1.5,80,995.1,1001.2,"
                                      "1001.1,1013.2,-1.5,'SKC   ','                  ','      ','      ',0,0,"
                                      "-1000,-1000,-1000,-1000,-1000 FROM r")) &&
         transaction.Commit();
}

}  // namespace bench_support
