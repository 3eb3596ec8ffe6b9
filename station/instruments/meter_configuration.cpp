#include "station/instruments/meter_configuration.h"

#include <QColor>

#include <functional>
#include <vector>

#include "common/notice_text.h"
#include "platform/devices.h"
#include "platform/numtext.h"
#include "platform/palette.h"
#include "platform/profile.h"
#include "platform/settings_reader.h"
#include "station/instruments/kom_file.h"
#include "station/instruments/meter_types.h"
#include "station/instruments/peleng/peleng.h"
#include "station/model/operator_dialogs.h"
#include "station/model/station.h"

namespace ostrel {

namespace {

using zv::LineBreak;
using zv::SettingEntry;
using zv::SettingKind;
using zv::SettingResponse;
using zv::SettingValue;

const QColor kLightCyan(0, 255, 255);
const QColor kPaleCyan(128, 255, 255);
const QColor kBlack(0, 0, 0);

// The lines of a notice, joined with LineBreak.
QString Lines(std::initializer_list<QString> lines) {
  QString out;
  bool first = true;
  for (const QString& l : lines) {
    if (!first) out += LineBreak;
    out += l;
    first = false;
  }
  return out;
}

// A number as the settings' default names write it: with the blank that
// stands for its sign.
QString Signed(int n) { return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n); }

// ---- The notices of the meter readers ----

QString NoticeK2(const QString& section) {
  return Lines({QStringLiteral("Количество измерителей не может быть больше 2-х (осн. и резерв.)"),
                QStringLiteral("Проверьте секцию ") + section + QStringLiteral(" в файле velk2_n.INI"),
                QStringLiteral("До исправления параметра <Kolizmerit> измерители будут ОТКЛЮЧЕНЫ")});
}

QString NoticeK0(const QString& section) {
  return Lines({QStringLiteral("Количество измерителей не может быть равным нулю"),
                QStringLiteral("Проверьте секцию ") + section + QStringLiteral(" в файле velk2_n.INI"),
                QStringLiteral("До исправления параметра <Kolizmerit> программа не выполняется")});
}

QString NoticeS(const QString& section) {
  return Lines({QStringLiteral("Количество и перечень датчиков не соответствуют друг другу") +
                    QStringLiteral(" для секции velk2_n.INI файла ") + section,
                QStringLiteral("До исправления ошибки датчик исключается")});
}

QString NoticeF(const QString& file, const QString& folder) {
  return Lines({QStringLiteral("Нет файла описания протокола связи с датчиком ") + file,
                QStringLiteral("Проверьте наличие этого файла в директории ") + folder, QString(),
                QStringLiteral("До исправления ошибки датчик исключается")});
}

// The key and its value as the file holds them stand on a line of their own.
QString NoticeU(const QString& section, const QString& key, const QString& value) {
  return Lines({QStringLiteral("Неизвестный тип датчика, описанный в") + QStringLiteral(" секции ") + section +
                    QStringLiteral(" файла  velk2_n.INI"),
                key + QLatin1Char('=') + value, QStringLiteral("До исправления ошибки датчик исключается")});
}

QString NoticeP(const QString& section) {
  return Lines({QStringLiteral(" В файле velk2_n.INI  неправильно определён период опроса в ") + section,
                QStringLiteral(" Будет установлено 60 секунд")});
}

QString NoticeNoSoilFile() {
  return Lines({QStringLiteral("Не найден файл \"Vekl_Pochva.ini\"."),
                QStringLiteral("Датчики почвы будут исключены.")});
}

QString NoticeSoilKey(const QString& key, int sensor) {
  return QStringLiteral("Не найден параметр ") + key + QStringLiteral(", описанный в секции Pochva_") +
         QString::number(sensor) + QStringLiteral("файла Vekl_Pochva.ini");
}

// A poll period outside its range (a period of 0 was taken silently as the
// default): the notice names the file, the section, the key and the value,
// and the program does not start on it. A missing key keeps the default.
zv::SettingApply PeriodOutOfRange(const QString& section, int lo, int hi) {
  return [section, lo, hi](const SettingValue& v) -> SettingResponse {
    if (v.text.isEmpty()) return {};
    return zv::EndAfter(
        zv::SettingRangeNotice(QStringLiteral("Period_Oprosa"), v.text, section, QStringLiteral("velk2_n.INI"), lo, hi));
  };
}

// ---- What every reader works with ----

class Reader {
 public:
  explicit Reader(Station& station)
      : st(station), profile_(zv::Profile::Load(station.MainIniPath)), show_(SettingsNoticesTo(station.Dialogs)) {}

  // A table of the main settings file; nothing more once a value ended the
  // reading (a number setting that is no number: the program does not start).
  zv::SettingsEnd Read(const std::vector<SettingEntry>& table) {
    return Read(profile_, table, QStringLiteral("velk2_n.INI"));
  }
  zv::SettingsEnd Read(const zv::Profile& profile, const std::vector<SettingEntry>& table, const QString& file) {
    if (ended_) return zv::SettingsEnd::EndProgram;
    const zv::SettingsEnd end = zv::ReadSettings(profile, table, show_, file);
    if (end == zv::SettingsEnd::EndProgram) ended_ = true;
    return end;
  }
  // A reading ended: the program must end.
  bool Ended() const { return ended_; }

  // The folder of the protocol files.
  QString Izmerit() const { return st.Settings.WorkFolder + QStringLiteral("IZMERIT\\"); }

  // The complex of protocol file `file` (a Windows path), 0 when the loader
  // left the meter out (after its own notice).
  int32_t Load(const QString& file) const {
    if (!st.Devices) return 0;
    return LoadKomFile(st.Folders, file, *st.Devices, st.Dialogs, st.Complexes);
  }

  Station& st;

 private:
  zv::Profile profile_;
  zv::SettingsNoticeSink show_;
  bool ended_ = false;
};

// The calibration defaults of a slot: the identity in both sets, no mask.
void DefaultCalibration(MeterRecord& rec) {
  rec.CoefA1 = rec.CoefA2 = 0;
  rec.CoefB1 = rec.CoefB2 = 1;
  rec.CoefC1 = rec.CoefC2 = 0;
  rec.StatusMask = 0;
}

// "K_T_A1" + letter ... of a slot: set 1, and set 2 when `both`; each key
// present replaces its default.
void AddCalibration(std::vector<SettingEntry>& t, const QString& section, int slot, MeterRecord& rec, bool both,
                    const std::function<bool()>& when) {
  const QString l = SlotLetter(slot);
  const auto key = [&](const char* name) { return QLatin1String(name) + l; };
  t.push_back({.section = section, .key = key("K_T_A1"), .kind = SettingKind::Number, .when = when,
               .target = zv::Into(rec.CoefA1)});
  t.push_back({.section = section, .key = key("K_T_B1"), .kind = SettingKind::Number, .when = when,
               .target = zv::Into(rec.CoefB1)});
  t.push_back({.section = section, .key = key("K_T_C1"), .kind = SettingKind::Number, .when = when,
               .target = zv::Into(rec.CoefC1)});
  if (!both) return;
  t.push_back({.section = section, .key = key("K_T_A2"), .kind = SettingKind::Number, .when = when,
               .target = zv::Into(rec.CoefA2)});
  t.push_back({.section = section, .key = key("K_T_B2"), .kind = SettingKind::Number, .when = when,
               .target = zv::Into(rec.CoefB2)});
  t.push_back({.section = section, .key = key("K_T_C2"), .kind = SettingKind::Number, .when = when,
               .target = zv::Into(rec.CoefC2)});
}

// Name_Param of a slot: the parameter name and the meter name ("... Основной."
// or "... Резервный."); then `tooltips` shows the names again.
SettingEntry NameEntry(const QString& section, int slot, MeterRecord& rec, QString& text,
                       std::function<void()> tooltips) {
  return {.section = section, .key = QStringLiteral("Name_Param"), .kind = SettingKind::Text, .trim = true,
          .target = zv::Into(text), .apply = [&rec, &text, slot, tooltips = std::move(tooltips)] {
            rec.ParamName = text;
            rec.MeterName = text + (slot == 1 ? QStringLiteral(" Основной.") : QStringLiteral(" Резервный."));
            tooltips();
          }};
}

// The type key of a slot ("Istochnik_dannih" + slot): a type text of the
// group, else notice U naming the key and the value, and `rejectedToo`;
// missing, notice S and `missingToo`. With `skipAfterU` a text that is no
// type of the group skips the rest of the slot's table. The set-up of the
// type is `setUp`: none here when the table sets the meter up at its end,
// after the keys that depend on the type text (which are so read whatever
// becomes of the meter's port).
SettingEntry TypeEntry(const QString& section, int slot, MeterGroup group, QString& text,
                       std::function<void()> missingToo, zv::SettingApply setUp, bool skipAfterU = true,
                       std::function<void()> rejectedToo = {}) {
  const QString key = QStringLiteral("Istochnik_dannih") + QString::number(slot);
  return {.section = section,
          .key = key,
          .kind = SettingKind::Text,
          .target = zv::Into(text),
          .accept = zv::Rule([group](const SettingValue& v) { return MeterTypeOfText(group, v.text) != nullptr; }),
          .missing = zv::SkipRestAfter(NoticeS(section)),
          .rejected = skipAfterU ? zv::SkipRestAfter() : zv::Silently(),
          .apply = std::move(setUp),
          .otherwise = [section, key, missingToo = std::move(missingToo),
                        rejectedToo = std::move(rejectedToo)](const SettingValue& v) -> SettingResponse {
            // A rejected text is never empty: an empty one is missing.
            if (v.text.isEmpty()) {
              if (missingToo) missingToo();
              return {};
            }
            if (rejectedToo) rejectedToo();
            return zv::WithNotice(NoticeU(section, key, v.text));
          }};
}

// Whether a slot's type text names the type `code` of the group.
bool TypeTextIs(MeterGroup group, const QString& text, int16_t code) {
  const MeterTypeEntry* entry = MeterTypeOfText(group, text);
  return entry != nullptr && entry->Code == code;
}

// The count of meters of a place, Kolizmerit (0 when missing): above 2
// (with `belowZeroToo` also below 0) notice K2, `tooMany`, and 0.
SettingEntry CountEntry(const QString& section, int16_t& count, bool belowZeroToo, std::function<void()> tooMany) {
  return {.section = section, .key = QStringLiteral("Kolizmerit"), .kind = SettingKind::Integer,
          .profileDefault = 0, .target = zv::Into(count).Preset(0),
          .accept = belowZeroToo ? zv::Range(0, 2) : zv::AtMost(2),
          .rejected = zv::WithNotice(NoticeK2(section)),
          .otherwise = [&count, tooMany = std::move(tooMany)] {
            if (tooMany) tooMany();
            count = 0;
          }};
}

// The record of slot 1 reset, and copied whole into slot 2.
void ResetPlace(MeterRecord& main, MeterRecord& reserve, int16_t period, const QString& paramName) {
  main.PollPeriod = period;
  main.ParamName = paramName;
  main.MeterType = kNoMeter;
  main.Complex = 0;
  main.PollCounter = 0;
  main.ErrorCounter = 0;
  main.LinkOk = false;
  reserve = main;
}

// ---- MOR meters ----

void ReadMorSlot(Reader& r, int point, int slot, bool& found) {
  Station& st = r.st;
  MeterRecord& rec = st.Meters.MorMeters[static_cast<size_t>(MorIndex(point, slot))];
  const QString section = QStringLiteral("DATCHIK_MDV") + QString::number(point);
  const auto hide = [&st, point] {
    st.Labels.L_MDV(point).Visible = false;
    st.Labels.L_RVR(point).Visible = false;
  };
  const auto tooltip = [&st, point] {
    st.Labels.L_MDV(point).ToolTip = st.Meters.MorMeters[static_cast<size_t>(MorIndex(point, 1))].ParamName;
  };
  QString name, type;
  const auto setUp = [&]() -> SettingResponse {
    const MeterTypeEntry* entry = MeterTypeOfText(MeterGroup::Mor, type);
    if (entry->Code == kImitator) {
      // The imitator leaves the meter in use as it is.
      found = true;
      rec.LinkOk = true;
      rec.MeterType = kImitator;
      return {};
    }
    const QString file = r.Izmerit() + QStringLiteral("MDV") + QString::number(point) + SlotLetter(slot) +
                         QStringLiteral(".KOM");
    if (!st.Folders.PathExists(file)) return zv::SkipRestAfter(NoticeF(file, r.Izmerit()));
    if (entry->Code == kPelengOrPromin) {
      // Served over a port of its own: no complex.
      if (!OpenPelengMeter(st, file, static_cast<int16_t>(point), static_cast<int16_t>(slot))) {
        return zv::SkipRestAfter();
      }
    } else {
      const int32_t complex = r.Load(file);
      if (complex == 0) return zv::SkipRestAfter();
      rec.Complex = complex;
    }
    found = true;
    rec.MeterType = entry->Code;
    st.Meters.ActiveMorMeter[static_cast<size_t>(point)] = 1;
    rec.LinkOk = true;
    return {};
  };
  std::vector<SettingEntry> t = {
      zv::Step([&rec] { DefaultCalibration(rec); }),
      {.section = section, .key = QStringLiteral("Period_Oprosa"), .kind = SettingKind::Integer,
       .target = zv::Into(rec.PollPeriod), .accept = zv::Range(1, 60), .otherwise = PeriodOutOfRange(section, 1, 60)},
      NameEntry(section, slot, rec, name, tooltip),
      {.section = section, .key = QStringLiteral("MinVal") + QString::number(slot), .kind = SettingKind::Integer,
       .target = zv::Into(rec.MinValue), .accept = zv::AtLeast(1),
       .otherwise = [&rec, &st] { rec.MinValue = zv::CInt(st.Settings.MinMor); }},
      TypeEntry(section, slot, MeterGroup::Mor, type, hide, {}),
  };
  // The calibration of a ФИ-1 is read (and must be numbers) whatever
  // becomes of its port; then the meter is set up.
  AddCalibration(t, section, slot, rec, true, [&type] { return TypeTextIs(MeterGroup::Mor, type, kFi1); });
  t.push_back(zv::Step(setUp));
  r.Read(t);
}

// Reads the place; false when the program must end (message K0).
bool ReadMorPoint(Reader& r, int point, bool& found) {
  Station& st = r.st;
  const QString section = QStringLiteral("DATCHIK_MDV") + QString::number(point);
  const auto hide = [&st, point] {
    st.Labels.L_MDV(point).Visible = false;
    st.Labels.L_RVR(point).Visible = false;
  };
  int16_t count = 0;
  bool tooMany = false;
  const std::vector<SettingEntry> head = {
      CountEntry(section, count, false, [&] {
        hide();
        tooMany = true;
      }),
      zv::Step([&]() -> SettingResponse {
        if (point == 2 && count == 0 && !tooMany) return zv::EndAfter(NoticeK0(section), zv::SettingBox::MessageBox);
        return {};
      }),
  };
  if (r.Read(head) == zv::SettingsEnd::EndProgram) {
    st.Journal.WriteJournal(QStringLiteral("Закончили работу до исправления параметра Kolizmerit в секции") + section);
    return false;
  }
  auto& meters = st.Meters.MorMeters;
  ResetPlace(meters[static_cast<size_t>(MorIndex(point, 1))], meters[static_cast<size_t>(MorIndex(point, 2))], 30,
             QStringLiteral("МДВ измеритель N ") + Signed(point));
  st.Labels.L_MDV(point).ToolTip = meters[static_cast<size_t>(MorIndex(point, 1))].ParamName;
  if (count == 0) {
    hide();
    return true;
  }
  for (int slot = 1; slot <= count && !r.Ended(); ++slot) ReadMorSlot(r, point, slot, found);
  return !r.Ended();
}

// ---- Cloud-base meters ----

void ReadCloudSlot(Reader& r, int point, int slot) {
  Station& st = r.st;
  MeterRecord& rec = st.Meters.CloudMeters[static_cast<size_t>(MorIndex(point, slot))];
  const QString section = QStringLiteral("DATCHIK_NGO") + QString::number(point);
  const auto tooltip = [&st, point] {
    st.Labels.L_NGO(point).ToolTip = st.Meters.CloudMeters[static_cast<size_t>(MorIndex(point, 1))].ParamName;
  };
  QString name, type;
  const auto setUp = [&]() -> SettingResponse {
    const MeterTypeEntry* entry = MeterTypeOfText(MeterGroup::Cloud, type);
    const QString file = r.Izmerit() + QStringLiteral("NGO") + QString::number(point) + SlotLetter(slot) +
                         QStringLiteral(".KOM");
    if (!st.Folders.PathExists(file)) return zv::SkipRestAfter(NoticeF(file, r.Izmerit()));
    const int32_t complex = r.Load(file);
    if (complex == 0) return zv::SkipRestAfter();
    rec.MeterType = entry->Code;
    rec.Complex = complex;
    rec.LinkOk = true;
    st.Meters.ActiveCloudMeter[static_cast<size_t>(point)] = 1;
    return {};
  };
  std::vector<SettingEntry> t = {
      zv::Step([&rec] { DefaultCalibration(rec); }),
      NameEntry(section, slot, rec, name, tooltip),
      TypeEntry(section, slot, MeterGroup::Cloud, type, [&st, point] { st.Labels.L_NGO(point).Visible = false; },
                {}),
  };
  // The calibration of a ДВО is read whatever becomes of its port; then the
  // meter is set up.
  AddCalibration(t, section, slot, rec, false, [&type] { return TypeTextIs(MeterGroup::Cloud, type, kDvo); });
  t.push_back(zv::Step(setUp));
  r.Read(t);
}

void ReadCloudPoint(Reader& r, int point) {
  Station& st = r.st;
  const QString section = QStringLiteral("DATCHIK_NGO") + QString::number(point);
  const auto hide = [&st, point] { st.Labels.L_NGO(point).Visible = false; };
  int16_t count = 0;
  if (r.Read({CountEntry(section, count, false, hide)}) == zv::SettingsEnd::EndProgram) return;
  // The cloud-base chart starts over, on its logarithmic scale.
  st.Cloud.ChartLogScale = true;
  MeterRecord& main = st.Meters.CloudMeters[static_cast<size_t>(MorIndex(point, 1))];
  MeterRecord& reserve = st.Meters.CloudMeters[static_cast<size_t>(MorIndex(point, 2))];
  const QString name = QStringLiteral("ВНГО измеритель N ") + Signed(point);
  ResetPlace(main, reserve, 60, name + QStringLiteral(".Основной"));
  reserve.ParamName = name + QStringLiteral(".Резервный");
  st.Labels.L_NGO(point).ToolTip = main.ParamName;
  if (count == 0) {
    hide();
    return;
  }
  // Both periods are read whatever the count.
  r.Read({
      {.section = section, .key = QStringLiteral("Period_Oprosa1"), .kind = SettingKind::Integer,
       .target = zv::Into(main.PollPeriod), .accept = zv::Range(10, 60),
       .missing = zv::WithNotice(NoticeP(section)), .rejected = zv::WithNotice(NoticeP(section))},
      {.section = section, .key = QStringLiteral("Period_Oprosa2"), .kind = SettingKind::Integer,
       .target = zv::Into(reserve.PollPeriod), .accept = zv::Range(10, 60),
       .missing = zv::WithNotice(NoticeP(section)), .rejected = zv::WithNotice(NoticeP(section))},
  });
  for (int slot = 1; slot <= count && !r.Ended(); ++slot) ReadCloudSlot(r, point, slot);
}

// ---- Wind meters ----

void ReadWindSlot(Reader& r, int course, int slot, bool& found) {
  Station& st = r.st;
  auto& meters = st.Meters.WindMeters;
  MeterRecord& rec = meters[static_cast<size_t>(WindIndex(course, slot))];
  const QString section = QStringLiteral("DATCHIK_WIND") + QString::number(course);
  const auto tooltips = [&st, &meters, course] {
    st.Labels.L_Fsr2m(course).ToolTip = meters[static_cast<size_t>(WindIndex(course, 1))].ParamName;
    st.Labels.L_Vsr2m(course).ToolTip = meters[static_cast<size_t>(WindIndex(course, 2))].ParamName;
  };
  QString name, type;
  const auto setUp = [&]() -> SettingResponse {
    const MeterTypeEntry* entry = MeterTypeOfText(MeterGroup::Wind, type);
    if (entry->Code != kImitator) {
      const QString file = r.Izmerit() + QStringLiteral("WIND") + QString::number(course) + SlotLetter(slot) +
                           QStringLiteral(".KOM");
      if (!st.Folders.PathExists(file)) return zv::SkipRestAfter(NoticeF(file, r.Izmerit()));
      const int32_t complex = r.Load(file);
      if (complex == 0) return zv::SkipRestAfter();
      rec.Complex = complex;
    }
    found = true;
    rec.LinkOk = true;
    rec.MeterType = entry->Code;
    st.Meters.ActiveWindMeter[static_cast<size_t>(course - 1)] = 1;
    return {};
  };
  std::vector<SettingEntry> t = {
      zv::Step([&rec] { DefaultCalibration(rec); }),
      {.section = section, .key = QStringLiteral("Period_Oprosa"), .kind = SettingKind::Integer,
       .target = zv::Into(rec.PollPeriod), .accept = zv::Range(2, 19), .otherwise = PeriodOutOfRange(section, 2, 19)},
      // The 2-minute window of this runway end follows its main meter's period.
      zv::Step([&st, &meters, course] {
        st.Wind.WindWindowLength[static_cast<size_t>(course - 1)] =
            zv::CInt(120.0 / meters[static_cast<size_t>(WindIndex(course, 1))].PollPeriod);
      }),
      NameEntry(section, slot, rec, name, tooltips),
      TypeEntry(section, slot, MeterGroup::Wind, type,
                [&st, course] { st.Screen.Roses.Winder1(course).Visible = false; }, {}),
  };
  // The calibration and the reed-switch mask of an М63 are read (and must be
  // numbers) whatever becomes of its port; then the meter is set up.
  const auto isM63 = [&type] { return TypeTextIs(MeterGroup::Wind, type, kM63); };
  AddCalibration(t, section, slot, rec, true, isM63);
  // The reed-switch mask: hexadecimal 0 .. FF. Beyond FF notice U, and, as
  // the notice says, the meter is left out until the value is mended: it is
  // not set up, so its port is not opened and nothing is sent to it.
  const QString gerKon = QStringLiteral("GerKon") + SlotLetter(slot);
  t.push_back({.section = section, .key = gerKon, .kind = SettingKind::Hex, .when = isM63,
               .target = zv::Into(rec.StatusMask), .otherwise = [section, gerKon](const SettingValue& v) {
                 // A missing key keeps 0 silently.
                 if (v.text.isEmpty()) return zv::Silently();
                 return zv::SkipRestAfter(NoticeU(section, gerKon, v.text));
               }});
  t.push_back(zv::Step(setUp));
  r.Read(t);
}

void ReadWindCourse(Reader& r, int course, bool& found) {
  Station& st = r.st;
  const QString section = QStringLiteral("DATCHIK_WIND") + QString::number(course);
  const auto hide = [&st, course] { st.Screen.Roses.Winder1(course).Visible = false; };
  int16_t count = 0;
  if (r.Read({CountEntry(section, count, true, hide)}) == zv::SettingsEnd::EndProgram) return;
  st.Meters.ActiveWindMeter[static_cast<size_t>(course - 1)] = 0;
  MeterRecord& main = st.Meters.WindMeters[static_cast<size_t>(WindIndex(course, 1))];
  MeterRecord& reserve = st.Meters.WindMeters[static_cast<size_t>(WindIndex(course, 2))];
  ResetPlace(main, reserve, 3, QStringLiteral("Основной Ветер. Измерит.N ") + Signed(course));
  reserve.ParamName = QStringLiteral("Резервный Ветер. Измерит.N ") + Signed(course);
  st.Labels.L_Fsr2m(course).ToolTip = main.ParamName;
  st.Labels.L_Vsr2m(course).ToolTip = reserve.ParamName;
  if (count == 0) {
    hide();
    return;
  }
  for (int slot = 1; slot <= count && !r.Ended(); ++slot) ReadWindSlot(r, course, slot, found);
}

// ---- Pressure meter and the ИТВ channels ----

// A pressure or ИТВ record as it is before its section is read.
void ResetItvRecord(ItvMeterRecord& rec, int16_t period, const QString& name) {
  rec.PollPeriod = period;
  rec.ParamName = name;
  rec.ActiveSlot = 0;
  rec.MeterType = {kNoMeter, kNoMeter};
  rec.Complex = {0, 0};
  rec.PollCounter = 0;
  rec.ErrorCounter = 0;
  rec.LinkOk = false;
}

// Period_Oprosa (minPeriod .. 60) and Name_Param of the section; `named`
// runs once a name is taken.
void ReadPeriodAndName(Reader& r, const QString& section, ItvMeterRecord& rec, int minPeriod,
                       const std::function<void()>& named) {
  QString name;
  r.Read({
      {.section = section, .key = QStringLiteral("Period_Oprosa"), .kind = SettingKind::Integer,
       .target = zv::Into(rec.PollPeriod), .accept = zv::Range(minPeriod, 60),
       .otherwise = PeriodOutOfRange(section, minPeriod, 60)},
      {.section = section, .key = QStringLiteral("Name_Param"), .kind = SettingKind::Text, .trim = true,
       .target = zv::Into(name), .apply = [&] {
         rec.ParamName = name;
         named();
       }},
  });
}

// ---- Temperature, humidity and precipitation channels ----

// The protocol file of an ИТВ type text.
QString ItvFilePrefix(const QString& text) {
  if (text.compare(QStringLiteral("ИТВ_Тв"), Qt::CaseInsensitive) == 0) return QStringLiteral("TEMP_");
  if (text.compare(QStringLiteral("ИТВ_Вл"), Qt::CaseInsensitive) == 0) return QStringLiteral("HUM_");
  return QStringLiteral("RAIN_");
}

void ReadItvChannel(Reader& r, int channel) {
  Station& st = r.st;
  ItvMeterRecord& rec = st.Meters.ItvMeters[static_cast<size_t>(channel)];
  const QString section = QStringLiteral("DATCHIK_ITV") + QString::number(channel);
  static const QString kNames[3] = {QStringLiteral("Температура воздуха"), QStringLiteral("Отн.влажность воздуха"),
                                    QStringLiteral("Количество осадков")};
  const auto tooltip = [&st, &rec, channel] {
    if (channel < 2) st.Labels.L_ITV(channel).ToolTip = rec.ParamName;
  };
  bool found = false;
  int16_t count = 0;
  if (r.Read({CountEntry(section, count, false, {})}) == zv::SettingsEnd::EndProgram) return;
  ResetItvRecord(rec, 60, kNames[channel]);
  tooltip();
  if (count != 0) {
    ReadPeriodAndName(r, section, rec, 11, tooltip);
    for (int slot = 1; slot <= count && !r.Ended(); ++slot) {
      const auto s = static_cast<size_t>(slot - 1);
      const QString l = SlotLetter(slot);
      QString type;
      const auto setUp = [&]() -> SettingResponse {
        const MeterTypeEntry* entry = MeterTypeOfText(MeterGroup::Itv, type);
        if (entry->Code == kImitator) {
          found = true;
          rec.LinkOk = true;
          rec.MeterType[s] = kImitator;
          rec.ActiveSlot = 1;
          return {};
        }
        const QString file = r.Izmerit() + ItvFilePrefix(type) + l + QStringLiteral(".KOM");
        if (!st.Folders.PathExists(file)) return zv::WithNotice(NoticeF(file, r.Izmerit()));
        rec.Complex[s] = r.Load(file);
        if (rec.Complex[s] != 0) {
          found = true;
          rec.MeterType[s] = kItv;
          rec.ActiveSlot = 1;
          rec.LinkOk = true;
        }
        return {};
      };
      r.Read({
          zv::Step([&rec, s] {
            rec.CoefA[s] = 0;
            rec.CoefB[s] = 1;
            rec.CoefC[s] = 0;
          }),
          // The calibration is read whatever became of the type, unless the
          // type text is missing.
          TypeEntry(section, slot, MeterGroup::Itv, type, {}, setUp, false),
          {.section = section, .key = QStringLiteral("K_T_A1") + l, .kind = SettingKind::Number,
           .target = zv::Into(rec.CoefA[s])},
          {.section = section, .key = QStringLiteral("K_T_B1") + l, .kind = SettingKind::Number,
           .target = zv::Into(rec.CoefB[s])},
          {.section = section, .key = QStringLiteral("K_T_C1") + l, .kind = SettingKind::Number,
           .target = zv::Into(rec.CoefC[s])},
          {.section = section, .key = QStringLiteral("K_T_R0") + l, .kind = SettingKind::Number,
           .target = zv::Into(rec.CoefR0[s])},
      });
    }
  }
  if (r.Ended()) return;
  if (!found && channel < 2) {
    LabelState& label = st.Labels.L_ITV(channel);
    label.Opaque = true;
    label.Back = kLightCyan;
    label.Fore = kBlack;
  }
}

// The soil sensors, from their own settings file in the program folder.
void ReadSoilSensors(Reader& r) {
  Station& st = r.st;
  SoilState& soil = st.Soil;
  int16_t on = 0;
  if (r.Read({{.section = QStringLiteral("VELK_ALL"), .key = QStringLiteral("PochvaDatch"),
               .kind = SettingKind::Integer, .target = zv::Into(on)}}) == zv::SettingsEnd::EndProgram) {
    return;
  }
  if (on != 1) {
    st.Screen.Pages.SoilTabAvailable = false;
    return;
  }
  const QString file = QStringLiteral("Vekl_Pochva.ini");
  if (!st.Folders.PathExists(file)) {
    st.Dialogs.ShowMessage(NoticeNoSoilFile());
    st.Screen.Pages.SoilTabAvailable = false;
    return;
  }
  const zv::Profile profile = zv::Profile::Load(st.Folders.FsPath(file));
  if (r.Read(profile,
             {{.section = QStringLiteral("General"), .key = QStringLiteral("VremyaOprosa"),
               .kind = SettingKind::Integer, .target = zv::Into(soil.VremyaOprosa)}},
             file) == zv::SettingsEnd::EndProgram) {
    return;
  }
  soil.SoilSensorsOn = true;
  const QString folder = r.Izmerit() + QStringLiteral("PochvaDatch\\");
  for (int n = 1; n <= 13; ++n) {
    const QString section = QStringLiteral("Pochva_") + QString::number(n);
    bool faulty = false;
    std::vector<SettingEntry> t;
    const auto coefficient = [&](const QString& key, float& value) {
      // A missing key reads as 0; the first one of the sensor is told.
      float* target = &value;
      t.push_back({.section = section, .key = key, .kind = SettingKind::Number, .target = zv::Into(value),
                   .otherwise = [&faulty, target, key, n]() -> SettingResponse {
                     *target = 0;
                     if (faulty) return {};
                     faulty = true;
                     return zv::WithNotice(NoticeSoilKey(key, n));
                   }});
    };
    const auto i = static_cast<size_t>(n);
    coefficient(QStringLiteral("A"), soil.SoilA[i]);
    coefficient(QStringLiteral("B"), soil.SoilB[i]);
    coefficient(QStringLiteral("C"), soil.SoilC[i]);
    coefficient(QStringLiteral("R0"), soil.SoilR0[i]);
    if (r.Read(profile, t, file) == zv::SettingsEnd::EndProgram) return;
    if (faulty) continue;
    const QString kom = folder + QStringLiteral("Datch") + QString::number(n) + QStringLiteral(".KOM");
    if (!st.Folders.PathExists(kom)) {
      st.Dialogs.ShowMessage(NoticeF(kom, folder));
      continue;
    }
    soil.SoilSensorComplex[i] = r.Load(kom);
    if (soil.SoilSensorComplex[i] != 0) soil.SoilSensorEnabled[i] = true;
  }
}

}  // namespace

bool ReadMorMeters(Station& station) {
  Reader r(station);
  bool found = false;
  // The one-minute windows of the ПЕЛЕНГ meters start empty.
  station.MeterTypes.PelengMorSeries.fill(TimedSeries{});
  for (int point = 0; point <= 2; ++point) {
    if (!ReadMorPoint(r, point, found)) return false;
  }
  const int place = station.RunwayEnd.CourseIndex + 1;
  LabelState& mdv = station.Labels.L_MDV(place);
  mdv.Visible = true;
  station.Labels.L_RVR(place).Visible = true;
  if (!found) {
    mdv.Back = kPaleCyan;
    mdv.Fore = kBlack;
  }
  // The points that use their reserve ФИ-1 instead of a main meter of
  // another type.
  MeterTables& m = station.Meters;
  int32_t mask = 0;
  for (int point = 0; point <= 2; ++point) {
    if (m.MorMeters[static_cast<size_t>(MorIndex(point, 2))].MeterType == kFi1 &&
        m.MorMeters[static_cast<size_t>(MorIndex(point, 1))].MeterType != kFi1) {
      mask |= 1 << point;
    }
  }
  m.ReserveFi1Mask = mask;
  // The switch request goes to the reserve MOR meter of point 2; without one
  // it has no receiver and is left out.
  const int32_t complex = MorSwitchComplex(station);
  if (complex != 0 && station.Devices) station.Devices->_dvAddRequest(complex, kCommandMorSwitch, mask);
  return true;
}

bool ReadCloudMeters(Station& station) {
  Reader r(station);
  for (int point = 0; point <= 2 && !r.Ended(); ++point) ReadCloudPoint(r, point);
  if (r.Ended()) return false;
  station.Labels.L_NGO(station.RunwayEnd.CourseIndex + 1).Visible = true;
  return true;
}

bool ReadWindMeters(Station& station) {
  Reader r(station);
  bool found = false;
  for (int course = 1; course <= 2 && !r.Ended(); ++course) ReadWindCourse(r, course, found);
  if (r.Ended()) return false;
  if (!found) {
    const int place = station.RunwayEnd.CourseIndex + 1;
    for (LabelState* label : {&station.Labels.L_Fsr2m(place), &station.Labels.L_Vsr2m(place)}) {
      label->Opaque = true;
      label->Back = kLightCyan;
      label->Fore = kBlack;
    }
  }
  return true;
}

bool ReadBaroMeters(Station& station) {
  Reader r(station);
  ItvMeterRecord& rec = station.Meters.BaroMeter;
  LabelState& label = station.Labels.L_BAR;
  const QString section = QStringLiteral("DATCHIK_BAR");
  const auto hide = [&label] { label.Visible = false; };
  int16_t count = 0;
  if (r.Read({CountEntry(section, count, false, hide)}) == zv::SettingsEnd::EndProgram) return false;
  ResetItvRecord(rec, 30, QStringLiteral("Атм.давление на ОПН"));
  label.ToolTip = rec.ParamName;
  if (count == 0) {
    hide();
  } else {
    ReadPeriodAndName(r, section, rec, 10, [&label, &rec] { label.ToolTip = rec.ParamName; });
    for (int slot = 1; slot <= count && !r.Ended(); ++slot) {
      const auto s = static_cast<size_t>(slot - 1);
      QString type;
      const auto setUp = [&]() -> SettingResponse {
        const MeterTypeEntry* entry = MeterTypeOfText(MeterGroup::Pressure, type);
        if (entry->Code != kImitator) {
          const QString file = r.Izmerit() + QStringLiteral("BAR_") + SlotLetter(slot) + QStringLiteral(".KOM");
          if (!station.Folders.PathExists(file)) {
            hide();
            return zv::SkipRestAfter(NoticeF(file, r.Izmerit()));
          }
          rec.Complex[s] = r.Load(file);
          if (rec.Complex[s] == 0) return zv::SkipRestAfter();
        }
        rec.MeterType[s] = entry->Code;
        rec.LinkOk = true;
        rec.ActiveSlot = 1;
        return {};
      };
      // A text that is no pressure type hides the label too.
      r.Read({TypeEntry(section, slot, MeterGroup::Pressure, type, hide, setUp, true, hide)});
    }
  }
  if (r.Ended()) return false;
  if (!label.Visible) {
    label.Visible = true;
    label.Opaque = true;
    label.Back = kLightCyan;
    label.Fore = kBlack;
  }
  return true;
}

bool ReadItvMeters(Station& station) {
  Reader r(station);
  for (int channel = 0; channel <= 2 && !r.Ended(); ++channel) ReadItvChannel(r, channel);
  if (!r.Ended()) ReadSoilSensors(r);
  return !r.Ended();
}

int32_t MorSwitchComplex(const Station& station) {
  return station.Meters.MorMeters[static_cast<size_t>(MorIndex(2, 2))].Complex;
}

}  // namespace ostrel
