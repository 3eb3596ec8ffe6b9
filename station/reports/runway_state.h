#pragma once
// The runway-state group of the METAR (the dialog FrmVVall, "Ввод состояния
// ВПП"), as data. The observer picks a whole-runway code (CLRD//, //99//,
// SNOCLO) or builds the six-character detailed code from the deposit and
// extent lists and the depth and friction boxes, or types the code; "Ввод"
// keeps the code in CurrentValues.RunwayStateCode, writes the complete group
// into the main window's L_HNDL(4), from which the METAR and the data frame
// take it, and journals it.
//
// Only a runway-state group is taken: the code must be empty, CLRD//,
// //99//, SNOCLO or six characters of the group's form (deposit 0-9 or /,
// extent 1, 2, 5, 9 or /, depth 00-90, 92-99 or //, friction two digits or
// //). Anything else, a depth or friction box without a number, or a list
// without one of its items gives a notice and changes nothing.
#include <QString>

#include <optional>

#include "station/model/operator_messages.h"

namespace ostrel {

// The options of the dialog, Option1(0..3).
enum class RunwayStateOption {
  None = -1,
  Clear = 0,               // "ВПП чистая и сухая (CLRD//)"
  ClosedUntilCleared = 1,  // "ВПП закрыта до очистки ( //99// )"
  Detailed = 2,            // "Детализация состояния ВПП"
  SnowClosed = 3,          // "ВПП закрыта. Снежные осадки (SNOCLO)"
};

// The items of Combo1 (deposit) and Combo2 (extent); the first character of
// an item is its digit.
extern const char16_t* const kRunwayDepositItems[11];
extern const char16_t* const kRunwayExtentItems[5];

// The code an option puts into the code box Text3 when it is clicked
// (Detailed empties it).
QString RunwayStateOptionCode(RunwayStateOption option);

// The depth of a deposit as its two-digit code: up to 90 mm the millimetres
// ("00" to "90"), above 90 mm "9" and the nearest 5-cm step (92 for 10 cm ...
// 98 for 40 cm and more; depths above 400 mm count as 400). `millimetres` is
// rounded to whole millimetres, halves to even, its sign dropped.
QString RunwayDepthCode(double millimetres);
// The friction box's two-digit code: the number typed, rounded (halves to
// even), sign dropped, 99 at most. The box takes the table's code directly,
// so 91 to 95 and 99 typed are the braking-action and "unreliable" codes.
QString RunwayFrictionCode(double hundredths);

// The friction box when it gets the focus: blanks cut off, a lone "." emptied.
QString TidyFrictionText(const QString& text);

// Command3, "Сформировать метеокод по выбранным значениям": the code built
// from the option, the list items chosen (index into the item lists, -1 for
// none) and the two boxes, or the notice that refuses the boxes.
struct RunwayStateBuild {
  std::optional<QString> Code;
  QString Notice;  // set when Code is not
};
RunwayStateBuild BuildRunwayStateCode(RunwayStateOption option, int depositItem, int extentItem,
                                      const QString& depthText, const QString& frictionText);

// True for a code the group may carry (see above); `code` is taken as it
// stands (the accept trims it first).
bool IsRunwayStateCode(const QString& code);

// The complete group of a runway-state code at the runway end of
// `courseDesignator`: "" for no code, "R/SNOCLO", else "R" + designator + "/"
// + code (L_HNDL(4) shows it, the METAR carries it).
QString RunwayStateGroup(const QString& code, const QString& courseDesignator);

// Command1, "Ввод": the code box's text accepted with the designator of the
// runway end in use.
struct RunwayStateAccept {
  bool Accepted = false;
  QString Notice;             // when refused: what the observer is told
  QString RunwayStateCode;    // the code, trimmed (CurrentValues.RunwayStateCode)
  QString Caption;            // L_HNDL(4): "", "R/SNOCLO" or "R" + designator + "/" + code
  OperatorMessages Messages;  // the journal line
};
RunwayStateAccept AcceptRunwayState(const QString& typedCode, const QString& courseDesignator);

// The notice texts.
inline constexpr char16_t kRunwayCodeRefused[] = u"Код состояния ВПП не принят: ";
inline constexpr char16_t kRunwayCodeForms[] =
    u"Допустимы CLRD//, //99//, SNOCLO или шесть знаков: вид отложений (0-9 или /), "
    u"площадь (1, 2, 5, 9 или /), толщина (00-90, 92-99 или //), сцепление (00-99 или //).";
inline constexpr char16_t kRunwayDepthNotNumber[] =
    u"Толщина отложений должна быть числом миллиметров или //.";
inline constexpr char16_t kRunwayFrictionNotNumber[] =
    u"Коэффициент сцепления должен быть числом (от 00 до 100) или //.";
inline constexpr char16_t kRunwayListItemMissing[] =
    u"Выберите вид и площадь отложений из списков.";
inline constexpr char16_t kRunwayCodeJournal[] = u"Оператор установил код состояния ВПП равный ";

}  // namespace ostrel
