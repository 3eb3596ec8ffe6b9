#pragma once
// The meters of the observer's workstation: which instrument stands at which
// measuring place, of which type, how often it is polled, how its readings
// are calibrated and how its link stands.
//
// Places: MOR and cloud-base points 0..2 (0 the main observation point, 1 the
// runway end of course Kurs1, 2 the reciprocal end); wind courses 1..2 (the
// same two ends). Each place has slot 1 (main meter) and slot 2 (reserve
// meter). A meter in use is 0 (none), 1 (main) or 2 (reserve).
//
// The meter readers fill these records at start-up; the poll cycle, the
// decoders and the meter dialogs keep them afterwards.
#include <QString>

#include <array>
#include <cstdint>

namespace ostrel {

// MeterTypeCode: the instrument type of a meter record. 12 names two devices,
// told apart by the group (ПЕЛЕНГ among the MOR meters, ПРОМИНЬ among the
// cloud-base meters). Every code above 900 counts as the built-in imitator.
enum MeterTypeCode : int16_t {
  kNoMeter = 0,
  kMark60 = 5,          // МАРК-60, wind
  kM63 = 6,             // М63, wind
  kLvvh = 7,            // ЛВВХ, cloud base
  kDvo = 8,             // ДВО, cloud base
  kFi1 = 9,             // ФИ-1, MOR
  kBar1 = 10,           // БАР1, pressure
  kItv = 11,            // ИТВ, temperature, humidity, precipitation
  kPelengOrPromin = 12, // ПЕЛЕНГ (MOR) or ПРОМИНЬ (cloud base)
  kVv1 = 13,            // ВВ-1, MOR
  kImitator = 1000,     // the built-in imitator
};
inline constexpr bool IsImitator(int16_t type) { return type > 900; }

// The groups of meters: which settings sections, records and decoders a
// meter belongs to.
enum class MeterGroup { Mor, Cloud, Wind, Pressure, Itv };

// PollResult: what an answer decoder gives the poll cycle.
enum PollResult : int16_t {
  kPollNothing = 0,   // nothing finished
  kPollUnderWay = 1,  // the exchange is still under way
  kPollGood = 2,      // good values in the decoder's outputs
  kPollBad = 3,       // bad or missing answer
};

// MeterCommand: the command numbers of the protocol files, queued to the
// instrument exchange engine.
enum MeterCommand : int32_t {
  kCommandMeasure = 0,
  kCommandMorSwitch = 1,  // parameter: ReserveFi1Mask
  kCommandHfHeaterOn = 2,
  kCommandHfHeaterOff = 3,
  kCommandLfHeaterOn = 4,
  kCommandLfHeaterOff = 5,
};

// One meter of the MOR, cloud-base or wind group. Flags are bool here (the
// settings write them as 16-bit numbers).
struct MeterRecord {
  QString ParamName;      // name of the measured parameter at this place (tooltip, dialog caption)
  QString MeterName;      // name in link messages and journal lines; empty without Name_Param
  int16_t MeterType = kNoMeter;
  int32_t Complex = 0;    // exchange handle in the instrument exchange engine, 0 when none
  // Calibration: a decoder turns a raw reading x into A x² + B x + C.
  float CoefA1 = 0, CoefB1 = 1, CoefC1 = 0;  // set 1
  float CoefA2 = 0, CoefB2 = 1, CoefC2 = 0;  // set 2
  uint8_t StatusMask = 0;  // М63: reed-switch mask (GerKon); set bits turn the direction by 180°
  uint8_t LastStatus = 0;  // М63: the last reed-switch state received
  bool LinkOk = false;     // the meter answers
  bool ServiceMode = false;  // being serviced: the poll hands no data to processing
  int16_t PollPeriod = 0;    // poll ticks (one a second) between two measuring requests
  int16_t PollCounter = 0;   // ticks since the last measuring request
  int16_t ErrorCounter = 0;  // bad answers since the link was last restored
  int16_t MinValue = 0;      // MOR meters: lowest MOR the meter measures, m
};

// One measuring channel served by a main (slot 1) and a reserve (slot 2)
// meter whose slot data sit together: the pressure meter and the
// temperature, humidity and precipitation channels. Per-slot arrays are
// indexed by slot - 1.
struct ItvMeterRecord {
  QString ParamName;
  std::array<int16_t, 2> MeterType{};
  std::array<int32_t, 2> Complex{};
  std::array<float, 2> CoefA{}, CoefB{1, 1}, CoefC{}, CoefR0{};
  int16_t ActiveSlot = 0;  // 0 none, 1 main, 2 reserve
  bool LinkOk = false;     // the meter in use answers
  int16_t PollPeriod = 0;
  int16_t PollCounter = 0;
  int16_t ErrorCounter = 0;  // measuring requests since the channel's last good value
  int16_t RetryCounter = 0;  // repeats of a failed control command
};

// Positions in the meter arrays.
constexpr int MorIndex(int point, int slot) { return point + 3 * (slot - 1); }    // MorMeters, CloudMeters
constexpr int WindIndex(int course, int slot) { return (course - 1) + 2 * (slot - 1); }  // WindMeters

// The letter of a slot in protocol-file names and calibration keys: "M" for
// the main meter (slot 1), "R" for the reserve meter.
inline QString SlotLetter(int slot) { return slot == 1 ? QStringLiteral("M") : QStringLiteral("R"); }

// Every configured meter of the workstation.
struct MeterTables {
  std::array<MeterRecord, 6> MorMeters;    // [point 0..2, slot 1..2], MorIndex
  std::array<MeterRecord, 6> CloudMeters;  // [point 0..2, slot 1..2], MorIndex
  std::array<MeterRecord, 4> WindMeters;   // [course 1..2, slot 1..2], WindIndex
  std::array<int16_t, 3> ActiveMorMeter{};    // per point: 0 none, 1 main, 2 reserve
  std::array<int16_t, 3> ActiveCloudMeter{};  // per point
  std::array<int16_t, 2> ActiveWindMeter{};   // per course - 1
  ItvMeterRecord BaroMeter;                   // the pressure meter
  std::array<ItvMeterRecord, 3> ItvMeters;    // temperature, humidity, precipitation channels
  // Bit i set: point i's ФИ-1 line is switched to its reserve ФИ-1 (the
  // parameter of the switch command).
  int32_t ReserveFi1Mask = 0;
};

// The exchange complexes made from the protocol files, one entry per
// complex whatever its handle (also a failed one); kept for the record, read
// by nothing.
struct ComplexEntry {
  QString FilePath;
  QString PortName;
  int32_t Complex = 0;
};

struct ComplexTable {
  static constexpr int kCapacity = 41;
  std::array<ComplexEntry, kCapacity> Entries{};
  int ComplexCount = 0;
};

}  // namespace ostrel
