#pragma once
// The fifteen-second record of the current values in the day database: four
// rows of VeterZnacheniya (runway end 1, 2 x meter main, reserve), six of
// NGO_MDV_RVR (point 0, 1, 2 x meter) and one of OsnZnacheniya, all with one
// time, in one transaction. Every value is rounded as the record's columns
// keep it ("000#.##" two decimals for the wind speeds and components,
// "####0.0" one for the temperatures, "##000.0" for the pressures, whole
// numbers for the humidity and the upper cloud heights) and then bound; the
// cloud and weather texts are stored with their full width. The flags mark
// the meter in use of each runway end and point (none when it has none). The
// row of a wind meter whose link has been declared lost holds no data
// (-1000) in every value until it answers again: its values would otherwise
// stand at the last the meter gave. (A lost MOR or cloud-base meter's values
// are no data already: the loss hands a no-data sample to processing.)
//
// While the new RVR method is in use, each record also appends the
// observer's single-light distance (when not 0) to the day file Ogon.DAT:
// "hh:mm:ss " & distance & CR LF.
#include <QDateTime>

#include <array>

#include "station/model/current_values.h"
#include "station/model/daily_database.h"
#include "station/model/meter_records.h"

namespace ostrel {

class Station;

// The eleven rows of one record.
struct FifteenSecondRows {
  std::array<VeterZnacheniyaRow, 4> Wind;
  std::array<NgoMdvRvrRow, 6> CloudMorRvr;
  OsnZnacheniyaRow Main;
};

// The rows of the current values; `courseIndex` chooses the manual cloud base
// of the runway end in use.
FifteenSecondRows MakeFifteenSecondRows(const CurrentValuesRecord& values, const MeterTables& meters, int courseIndex);

// Every 15 s: the record stamped NowTime.
void InsertData15SecToDB(Station& station);
// The record stamped `stamp`. A record the database refuses is written to
// the trace file; the station goes on recording.
void InsertData15SecToDB(Station& station, const QDateTime& stamp);

}  // namespace ostrel
