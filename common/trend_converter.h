#pragma once
// The TREND converter: a TREND in the coded form of the METAR (BECMG FM1030
// 25010G15MPS 3000 -SHRA BKN010CB) turned group by group into the
// abbreviated plain language of the MET REPORT (TREND BECMG FM1030 250/10MPS
// MAX 15 VIS 3000M FBL SHRA CLD BKN CB 300M), with the message of the last
// group it could not read.
//
// A pure text function over its vocabulary: the observer's workstation and
// the forecaster's editors build it with vocabularies of their own (the
// forecaster's is smaller) and share every rule. A faulty group never stops
// the conversion: it is copied unchanged and named in the message; the caller
// decides what to do with a TREND that has one.
#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace zv {

// The word classes of the vocabulary (TrendTokenRecord::gr) and what the
// converter does with a group of each.
enum TrendWordClass : int16_t {
  kTrendUnknownWord = 0,  // not in the vocabulary: copied, with the not-in-vocabulary message
  kTrendChange = 1,       // NOSIG, BECMG ...: copied
  kTrendPeriod = 2,       // FM, TL, AT: copied after the test of ConvertChangePeriod
  kTrendWind = 3,         // ConvertWind
  kTrendVisibility = 4,   // a group of exactly four digits (by shape, never by the table): ConvertVisibility
  kTrendWeather = 5,      // weather with intensity: ConvertWeather
  kTrendCloud = 7,        // "CLD " before the first cloud group, then ConvertClouds
  kTrendOtherWord = 51,   // other known words: copied when they are letters only
};

// One vocabulary entry: the word and its class.
struct TrendTokenRecord {
  QString zn;
  int16_t gr = kTrendUnknownWord;
  bool operator==(const TrendTokenRecord&) const = default;
};

// The vocabulary: one array per word length, 1 to 6 letters. A word is looked
// up only among the words of its own length, and of several equal entries
// the last one decides.
struct TrendVocabulary {
  std::array<std::vector<TrendTokenRecord>, 6> ByLength;

  // The entries, each put in the array of its length (words longer than six
  // letters or empty cannot be looked up and are left out).
  static TrendVocabulary Of(std::initializer_list<TrendTokenRecord> entries);
  // The class of `word`: that of its last entry, kTrendUnknownWord when none.
  int16_t ClassOf(QStringView word) const;
  bool operator==(const TrendVocabulary&) const = default;
};

// The observer's workstation's vocabulary (all Latin capital letters).
TrendVocabulary ObserverTrendVocabulary();

// The result of a conversion: the MET REPORT text, and the message of the
// last faulty group (empty when every group was read).
struct TrendConversion {
  QString Text;
  QString Error;
  bool operator==(const TrendConversion&) const = default;
};

class TrendConverter {
 public:
  explicit TrendConverter(TrendVocabulary vocabulary) : vocabulary_(std::move(vocabulary)) {}

  // The TREND in MET REPORT wording: "TREND " and the groups converted one by
  // one (capitals, blanks at both ends cut off); an empty TREND gives an
  // empty text without a message. Two blanks in a row make an empty group,
  // which is not in the vocabulary (callers trim what the observer typed).
  TrendConversion ConvertTrendToMetReport(const QString& trend) const;

  // The class of one group as cut from the TREND (without its blank).
  int16_t ClassifyTrendGroup(QStringView group) const;

  const TrendVocabulary& Vocabulary() const { return vocabulary_; }

 private:
  TrendVocabulary vocabulary_;
};

// The group converters. Each takes one group and returns its MET REPORT
// form; a faulty group comes back unchanged and, where the converter takes
// one, sets `error` to its message.
QString ConvertChangePeriod(const QString& group, QString& error);
QString ConvertWind(const QString& group, QString& error);
QString ConvertVisibility(const QString& group);
QString ConvertWeather(const QString& group, int16_t wordClass, QString& error);
QString ConvertClouds(const QString& group, QString& error);

// `text` without the blanks at both ends (only blanks: a TREND's groups are
// parted by blanks).
QString TrimBlanks(const QString& text);

// The messages, each naming its group.
QString UnknownTrendGroupMessage(const QString& group);
QString TrendPeriodMessage(const QString& group);
QString TrendWindMessage(const QString& group);
QString TrendWeatherMessage(const QString& group);
QString TrendCloudMessage(const QString& group);

}  // namespace zv
