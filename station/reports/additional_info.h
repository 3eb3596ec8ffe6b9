#pragma once
// The two texts of additional information, as data:
// - the observer's additional information for the other workstations (the
//   main window's box Messa): handed to the data link by the button
//   Command4 ("Передать дополнительную информацию"), which carries it in the
//   "SN:" block of every frame, or withdrawn when the box is empty;
// - the additional information of every MET REPORT and SPECIAL (the box
//   MessaSvodka, with the wind-shear group), edited on the keypad
//   frmDopInfoMetRep ("Доп. информация для MET REPORT / SPECIAL").
// Neither takes more than 500 characters: a longer text gives a notice and
// stays in its box for the observer to shorten.
#include <QColor>
#include <QDateTime>
#include <QString>

#include "station/model/operator_messages.h"

namespace ostrel {

// The most characters either text may hold; Messa shows red above
// kAdditionalInfoShownLimit.
inline constexpr int kAdditionalInfoLimit = 500;
inline constexpr int kAdditionalInfoShownLimit = 400;

// The background of Messa for its text: light yellow, or red while the text
// is longer than 400 characters.
QColor MessaBackColour(const QString& text);

// Command4 on the box as it stands.
struct AdditionalInfoInputs {
  QString MessaText;
  bool MessaLocked = true;
  bool KeyboardLayoutChosen = false;  // a layout was just chosen for the box
  QDateTime Now;
};
struct AdditionalInfoHandOver {
  enum class Outcome {
    Nothing,     // the box is not open, or a layout was just chosen
    Refused,     // too long: Notice, the box stays open
    HandedOver,  // LinkAdditionalInfo set
    Withdrawn,   // LinkAdditionalInfo emptied
  };
  Outcome What = Outcome::Nothing;
  QString Notice;
  QString LinkAdditionalInfo;  // the text trimmed
  QString Caption;             // Label_Soob_Nabl
  OperatorMessages Messages;   // status line and journal
  // Handed over or withdrawn: the box is locked, light grey, no box in edit.
  bool Done() const { return What == Outcome::HandedOver || What == Outcome::Withdrawn; }
};
AdditionalInfoHandOver HandOverAdditionalInfo(const AdditionalInfoInputs& in);

// The keypad's "Ввод доп. информации": the text as typed (untrimmed), or the
// notice that refuses it.
QString CheckMetReportAdditionalInfo(const QString& text);

inline constexpr char16_t kAdditionalInfoCaption[] = u"Дополнительная  информация";
inline constexpr char16_t kAdditionalInfoCaptionAt[] = u"Дополнительная  информация в ";
inline constexpr char16_t kAdditionalInfoHandedOverStatus[] = u"Дополнительная  информация наблюдателя передана в ";
inline constexpr char16_t kAdditionalInfoWithdrawnStatus[] = u"Дополнительная  информация удалена в ";
inline constexpr char16_t kAdditionalInfoHandedOverJournal[] = u"Наблюдателем передана доп. инф.: ";
inline constexpr char16_t kAdditionalInfoWithdrawnJournal[] = u"Оператором удалена доп.информ. метеонаблюдателя";
// The notices of a text too long: "... %1 знаков ..." is its length.
inline constexpr char16_t kAdditionalInfoTooLong[] =
    u"Дополнительная информация не передана: в тексте %1 знаков, допустимо не более 500.";
inline constexpr char16_t kMetReportInfoTooLong[] =
    u"Доп. информация для MET REPORT / SPECIAL не принята: в тексте %1 знаков, допустимо не более 500.";
inline constexpr char16_t kShortenText[] = u"Сократите текст.";

}  // namespace ostrel
