/*
 * Reads the criteria threshold file into the lists the SPECI and SPECIAL checks search, along with
 * the notices for the operator. The SPECI reader walks the four rows of kSpeciRows, turns each
 * value into a sorted list bounded by sentinels (ParseSpeciList) and sets its band's first edges.
 * The SPECIAL reader walks the five quantities of kSpecialQuantities, parses the day and night
 * lists in place (ParseThresholdList) and marks each quantity that fails. Both readers start from
 * the snapshot's values and change only what the file gives. Both use ListItems to refuse
 * over-long lists.
 */
#include "station/reports/criteria_thresholds.h"

#include <QStringList>

#include <algorithm>
#include <functional>

#include "common/notice_text.h"
#include "platform/numtext.h"
#include "platform/profile.h"

namespace ostrel {

namespace {

// One SPECI row of the file: where it stands, its kind, and how its notice
// names it (the notices write the sections of MOR, RVR and cloud base in
// capitals, and the cloud base "НГО").
struct SpeciRowKey {
  const char16_t* Section;
  const char16_t* Key;
  int Kind;
  const char16_t* NoticeSection;
  const char16_t* Word;
};

// The row order is the index into SpeciThresholdsRead::Lists and SpeciBands: 0 wind, 1 MOR, 2 RVR,
// 3 cloud base. The file is read under Section, and the notices print NoticeSection.
constexpr std::array<SpeciRowKey, 4> kSpeciRows = {{
    {u"Wind_SPECI", u"wind", kSpeciRisingList, u"Wind_SPECI", u"Скорости ветра"},
    {u"MDV_Speci", u"mdv", kSpeciFallingList, u"MDV_SPECI", u"МДВ"},
    {u"RVR_Speci", u"rvr", kSpeciFallingList, u"RVR_SPECI", u"RVR"},
    {u"NGO_Speci", u"ngo", kSpeciFallingList, u"NGO_SPECI", u"НГО"},
}};

// The SPECIAL quantities in reading order, with the word their notices use.
struct SpecialQuantity {
  const char16_t* Section;
  const char16_t* Word;
  // Member pointers let one loop fill each quantity's day and night lists inside
  // SpecialThresholds.
  ThresholdList SpecialThresholds::*Day;
  ThresholdList SpecialThresholds::*Night;
};

// This order is the index into SpecialThresholdsRead::Failed.
constexpr std::array<SpecialQuantity, 5> kSpecialQuantities = {{
    {u"CROSS_WIND", u"Боковому ветру", &SpecialThresholds::SpecialCrossWindDay,
     &SpecialThresholds::SpecialCrossWindNight},
    {u"WIND", u"Скорости ветра", &SpecialThresholds::SpecialWindDay, &SpecialThresholds::SpecialWindNight},
    {u"MDV", u"МДВ", &SpecialThresholds::SpecialMorDay, &SpecialThresholds::SpecialMorNight},
    {u"RVR", u"RVR", &SpecialThresholds::SpecialRvrDay, &SpecialThresholds::SpecialRvrNight},
    {u"NGO", u"ВНГО", &SpecialThresholds::SpecialCloudBaseDay, &SpecialThresholds::SpecialCloudBaseNight},
}};

QString Text(const char16_t* text) { return QString::fromUtf16(text); }

// A section that is not in kSpecialQuantities is printed as it stands.
QString QuantityWord(const QString& section) {
  for (const SpecialQuantity& q : kSpecialQuantities) {
    if (section == Text(q.Section)) return Text(q.Word);
  }
  return section;
}

bool RisingSection(const QString& section) {
  return section == QStringLiteral("WIND") || section == QStringLiteral("CROSS_WIND");
}

// The items of a list: refused (none) when there are more than 39 or the
// last reads as 0 (an empty last item after a trailing "," included).
std::optional<QStringList> ListItems(const QString& text) {
  QStringList items = text.split(u',');
  // Only the item count and the last item are tested here; the order and the other items are left
  // to the parsers.
  if (items.size() > kMostThresholds || zv::Val(items.back()) == 0) return std::nullopt;
  return items;
}

}  // namespace

std::optional<std::vector<int32_t>> ParseSpeciList(const QString& text, int kind) {
  const std::optional<QStringList> items = ListItems(text);
  if (!items) return std::nullopt;
  const bool rising = kind == kSpeciRisingList;
  std::vector<int32_t> values;
  values.reserve(static_cast<size_t>(items->size()) + 2);
  for (const QString& item : *items) values.push_back(zv::CLng(zv::Val(item)));
  // The band search walks the list in its order: a file that gives the
  // thresholds in another order is read in that order.
  if (rising) {
    // Sorting makes the search order independent of the file. Rising "30,10,20" becomes -1, 10,
    // 20, 30, 99999, and falling "800,1500,550" becomes 99999, 1500, 800, 550, -1. Equal values
    // keep their file order.
    std::stable_sort(values.begin(), values.end());
  } else {
    std::stable_sort(values.begin(), values.end(), std::greater<>());
  }
  values.insert(values.begin(), rising ? -1 : 99999);
  values.push_back(rising ? 99999 : -1);
  return values;
}

bool ParseThresholdList(const QString& text, ThresholdList& list, const QString& section, const QString& key,
                        const QString& path, OperatorMessages& messages) {
  const bool rising = RisingSection(section);
  const std::optional<QStringList> items = ListItems(text);
  bool accepted = items.has_value();
  if (accepted) {
    const auto n = static_cast<size_t>(items->size());
    // Items are written from element 2 before the order check, so a list refused by that check
    // leaves them written.
    for (size_t i = 0; i < n; ++i) list[i + 2] = zv::CSng(zv::Val(items->at(static_cast<qsizetype>(i))));
    // Element 0 is the index of the closing sentinel: three items give 5, with the sentinels at 1
    // and 5. The rising closing sentinel here is 9999.
    list[0] = static_cast<float>(n + 2);
    list[1] = rising ? -1.0F : 99999.0F;
    list[n + 2] = rising ? 9999.0F : -1.0F;
    // The check runs through both sentinels, so a rising item must lie between -1 and 9999, and a
    // falling one between 99999 and -1. WIND "10,15,20" gives -1, 10, 15, 20, 9999 and passes;
    // "10,10" fails at the second 10, where the loop stops.
    for (size_t j = 2; j <= n + 2 && accepted; ++j) {
      accepted = rising ? list[j] > list[j - 1] : list[j] < list[j - 1];
    }
  }
  if (accepted) return true;
  list[0] = 0;
  messages.Notice(QStringLiteral("Ошибка в секции [") + section + QStringLiteral("] параметр \"") + key +
                  QStringLiteral("\" файла ") + path + u'.' + zv::LineBreak +
                  QStringLiteral("Формирование SPECI(M) по \"") + QuantityWord(section) +
                  QStringLiteral("\" будет исключено из программы"));
  return false;
}

QString ThresholdFilePath(const ReportFileInputs& files) {
  return files.WorkFolder + QStringLiteral("izmerit\\") + files.SpecialThresholdFile;
}

SpeciThresholdsRead ReadSpeciThresholds(const ReportFileInputs& files, const ReportInputs& in) {
  SpeciThresholdsRead read;
  read.SpeciBands = in.SpeciBands;
  // When no file is named, the snapshot's bands come back unchanged, with no lists and no notices.
  if (files.SpecialThresholdFile.isEmpty()) return read;
  const QString path = ThresholdFilePath(files);
  // The file is not looked for: a missing file reads as one without lists.
  const zv::Profile file = zv::Profile::Load(files.Folders.FsPath(path));
  for (size_t row = 0; row < kSpeciRows.size(); ++row) {
    const SpeciRowKey& k = kSpeciRows[row];
    const QString value = file.GetString(k.Section, k.Key);
    std::optional<std::vector<int32_t>> list;
    // An empty value and a refused list both lead to the same "missing values" notice, and the
    // row's band keeps its incoming edges.
    if (!value.isEmpty()) list = ParseSpeciList(value, k.Kind);
    if (list) {
      // Wind "5,10" gives -1, 5, 10, 99999, so the worse edge is 5 (the first threshold) and the
      // better edge is -1 (the opening sentinel).
      read.SpeciBands[row].WorseThreshold = static_cast<float>(list->at(1));
      read.SpeciBands[row].BetterThreshold = static_cast<float>(list->at(0));
      read.Lists[row] = std::move(list);
      continue;
    }
    read.Messages.Notice(QStringLiteral("Отсутствуют значения в секции [") + Text(k.NoticeSection) +
                         QStringLiteral("], параметр \"") + Text(k.Key) + QStringLiteral("\" файла ") + path + u'.' +
                         zv::LineBreak + QStringLiteral("Формирование SPECI по \"") + Text(k.Word) +
                         QStringLiteral("\" будет исключено из программы."));
  }
  return read;
}

SpecialThresholdsRead ReadSpecialThresholds(const ReportFileInputs& files, const ReportInputs& in) {
  SpecialThresholdsRead read;
  read.Thresholds = in.Thresholds;
  if (files.SpecialThresholdFile.isEmpty()) return read;
  const QString path = ThresholdFilePath(files);
  // Unlike the SPECI reader, this reader reports a missing file, switches the tab off and leaves
  // Failed all false.
  if (!files.Folders.PathExists(path)) {
    read.Messages.Notice(QStringLiteral("  Не найден файл порогов для SPECIAL - ") + path + u'\n' +
                         QStringLiteral("формирование сообщений SPECIAL будет исключено из программы"));
    read.TableTabOff = true;
    return read;
  }
  const zv::Profile file = zv::Profile::Load(files.Folders.FsPath(path));
  int failures = 0;
  for (size_t q = 0; q < kSpecialQuantities.size(); ++q) {
    const SpecialQuantity& quantity = kSpecialQuantities[q];
    const QString section = Text(quantity.Section);
    ThresholdList& day = read.Thresholds.*quantity.Day;
    ThresholdList& night = read.Thresholds.*quantity.Night;
    bool failed = false;
    const QString dayText = file.GetString(section, u"day");
    if (dayText.isEmpty()) {
      read.Messages.Notice(QStringLiteral("Отсутствуют значения в секции [") + section +
                           QStringLiteral("], параметр \"day\" файла ") + path + u'.' + zv::LineBreak +
                           QStringLiteral("Формирование SPECI(M) по \"") + Text(quantity.Word) +
                           QStringLiteral("\" будет исключено из программы."));
      failed = true;
    } else if (!ParseThresholdList(dayText, day, section, QStringLiteral("day"), path, read.Messages)) {
      failed = true;
    } else {
      const QString nightText = file.GetString(section, u"night");
      if (nightText.isEmpty()) {
        // The day list serves the night too: its elements up to the closing
        // sentinel, count included.
        const auto last = static_cast<size_t>(day[0]);
        // This copies day[0] + 1 elements: with three thresholds, day[0] is 5, so elements 0 to 5
        // are copied.
        std::copy(day.begin(), day.begin() + static_cast<std::ptrdiff_t>(last) + 1, night.begin());
      } else {
        failed = !ParseThresholdList(nightText, night, section, QStringLiteral("night"), path, read.Messages);
      }
    }
    if (failed) {
      read.Failed[q] = true;
      ++failures;
    }
  }
  // The tab goes off only when all five quantities fail; one working quantity keeps it on.
  if (failures == static_cast<int>(kSpecialQuantities.size())) {
    read.TableTabOff = true;
    read.Messages.Notice(QStringLiteral("Отсутствуют или с ошибками пороги для SPECI(M).") + zv::LineBreak +
                         QStringLiteral("Формирование SPECI(M) будет исключено из программы"));
  }
  return read;
}

}  // namespace ostrel
