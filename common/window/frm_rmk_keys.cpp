/*
 * Holds the RMK keypad's key layouts as data: rows of KeypadKey built with key_table::B and T,
 * which place a key in the Button or Text array under an index. Both left blocks come from
 * LeftRows, which puts variant-specific rows between a shared direction row on top and the shared
 * weather and cloud rows below. Each public function builds its table once in a function-local
 * static and returns a reference to it. Within one array no index should repeat across a variant's
 * left block and the right column, because frmRMK keeps only the last key stored under an index.
 */
#include "common/window/frm_rmk_keys.h"

namespace zv {

namespace {

using key_table::B;
using key_table::T;

// The rows both variants of the left keypad share: the directions and
// their words on top, the weather and cloud keys below.
RmkKeyRow DirectionRow() {
  // Column order sets where a key is drawn, and the index sets its slot in the array, so the two
  // need not agree.
  return {{B(34, u"N"), B(33, u"S"), B(32, u"W"), B(31, u"E"), B(29, u"NW"), B(18, u"NE"), B(16, u"SW"), B(14, u"SE"),
           B(35, u"MOV"), B(5, u"D"), B(6, u"A"), B(4, u"H")}};
}

// GS is Button 53, the last slot of the 54-slot Button array.
std::vector<RmkKeyRow> WeatherAndCloudRows() {
  return {
      {{B(7, u"DZ"), B(8, u"RA"), B(9, u"SN"), B(10, u"SG"), B(11, u"PL"), B(12, u"IC"), B(13, u"GR"), B(15, u"DS"),
        B(17, u"SS"), B(20, u"PO"), B(21, u"FC")}},
      {{B(19, u"FG"), B(22, u"BR"), B(23, u"SA"), B(24, u"DU"), B(25, u"HZ"), B(26, u"FU"), B(27, u"VA"),
        B(28, u"SQ"), B(53, u"GS")}},
      {{B(2, u"BCFG"), B(1, u"MIFG"), B(0, u"PRFG")}},
      {{T(31, u"SKC"), T(32, u"NSC"), T(33, u"CB"), T(34, u"TCU")}},
      {{T(35, u"560001"), T(36, u"FEW", u"Облачность несколько облаков (незначительная)"),
        T(37, u"SCT", u"Облачность рассеянная"), T(38, u"BKN", u"Облачность разорванная значительная "),
        T(39, u"OVC", u"Облачность сплошная"), T(40, u"VV")}},
  };
}

// The rows above and the shared rows below, in order.
std::vector<RmkKeyRow> LeftRows(std::vector<RmkKeyRow> rows) {
  // Inserted at the front, so the direction row becomes row 0 and the variant's rows follow in
  // their given order.
  rows.insert(rows.begin(), DirectionRow());
  // The range-for keeps the temporary vector alive for the whole loop, and moving each row out
  // avoids copying its key vector.
  for (RmkKeyRow& row : WeatherAndCloudRows()) rows.push_back(std::move(row));
  return rows;
}

}  // namespace

const std::vector<RmkKeyRow>& RmkKeypadLeftRows() {
  // The static is built on the first call, and the initialisation is thread-safe in C++11 and
  // later. The observer's block has 10 rows: the direction row, these 4 and the 5 shared rows.
  // OBST alone at the right end lands in column 14.
  static const std::vector<RmkKeyRow> rows = LeftRows({
      {{T(3, u"FM", u"С...(время, когда начнется прогноз.явление)"),
        T(4, u"TL", u"До..., (время окончания прогноз.явления)"),
        T(5, u"AT", u"На.., В... (время прогнозир. изменения погоды)"), T(41, u"G"), T(42, u"P"), T(20, u"VRB"),
        T(6, u"MPS"), T(21, u"KT"), T(22, u"FT")}},
      {{T(7, u"+"), T(8, u"1"), T(9, u"2"), T(10, u"3"), T(11, u"4"), T(12, u"5"), T(13, u"6"), T(14, u"7"),
        T(15, u"8"), T(16, u"9"), T(17, u"0"), T(18, u"00"), T(19, u"-"), T(23, u"/"), T(60, u"#")}},
      {{B(36, u"OBST", u"информация о закрытии облаками преград")}, true},
      {{T(43, u"NSW"), T(44, u"CAVOK", u"погода хорошая"), T(45, u"FZ"), T(46, u"SH"), T(47, u"TS"), T(48, u"BL"),
        T(49, u"DR"), B(30, u"AND", u"\"И\"")}},
  });
  return rows;
}

const std::vector<RmkKeyRow>& ForecasterRmkKeypadLeftRows() {
  // The first row has 7 keys and no AtRightEnd flag, so it fills columns 0 to 6 of the 15.
  static const std::vector<RmkKeyRow> rows = LeftRows({
      {{T(5, u"AT", u"На.., В... (время прогнозир. изменения погоды)"), T(41, u"G"), T(42, u"P"), T(20, u"VRB"),
        T(6, u"MPS"), T(21, u"KT"), T(22, u"FT")}},
      {{T(7, u"+"), T(8, u"1"), T(9, u"2"), T(10, u"3"), T(11, u"4"), T(12, u"5"), T(13, u"6"), T(14, u"7"),
        T(15, u"8"), T(16, u"9"), T(17, u"0"), T(18, u"00"), T(19, u"-"), T(23, u"/"), T(78, u"#")}},
      {{B(36, u"AND", u"\"И\"")}, true},
      {{T(43, u"NSW"), T(44, u"CAVOK", u"погода хорошая"), T(45, u"FZ"), T(46, u"SH"), T(47, u"TS"), T(48, u"BL"),
        T(49, u"DR"), B(30, u"END")}},
  });
  return rows;
}

const std::vector<RmkKeyRow>& RmkKeypadRightRows() {
  // Eleven rows of at most three keys. The last row has two keys and no AtRightEnd flag, so its
  // third column stays empty.
  static const std::vector<RmkKeyRow> rows = {
      {{B(3, u"RMK", u"Примечание"), T(28, u"WS WRNG", u"предупреждение о сдвиге ветра"),
        T(24, u"AD WRNG", u"предупреждение по аэродрому")}},
      {{T(26, u"MOD WS", u"умеренный сдвиг ветра"), T(25, u"SEV WS", u"сильный сдвиг ветра"),
        T(27, u"IN APCH", u"в зоне посадки (или на подходе)")}},
      {{T(29, u"IN CLIMB-OUT", u"в зоне взлета (или при наборе высоты)"), T(54, u"RWY", u"ВПП (номер)"),
        T(55, u"MBST", u"микропорыв")}},
      {{T(53, u"OBS", u"наблюдается"), T(52, u"FCST", u"прогнозируется"),
        T(51, u"FNA", u"конечный этап захода на посадку")}},
      {{T(50, u"LOSS", u"уменьшение воздушной скорости"), T(30, u"GAIN", u"увеличение воздушной скорости"),
        T(58, u"WIND", u"ветер")}},
      {{T(57, u"SFC", u"поверхность"), T(72, u"RIME", u"иней (изморозь)"), T(59, u"VALID", u"действительно с...")}},
      {{T(67, u"NC", u"без изменений"), T(61, u"REP AT", u"Сообщил в...(время)"),
        T(76, u"TOX CHEM", u"токсические химические выбросы")}},
      {{T(63, u"HVY", u"сильный"), T(64, u"SFC WSPD", u"приземная скорость ветра"),
        T(65, u"SFC WIND", u"приземная скорость и направление ветра")}},
      {{T(75, u"MAX", u"максимум"), T(74, u"MIN SFC T MS", u"предупреждение о мин. Т воздуха"),
        T(73, u"MAX SFC T PS", u"предупреждение о макс.Т воздуха")}},
      {{T(68, u"INTSF", u"Усиливается"), T(69, u"WKN", u"Ослабевает"), T(62, u"CELL", u"очаг")}},
      {{T(56, u"CNL WS WRNG", u"отмена предупреждения о сдвиге ветра"),
        T(66, u"CNL AD WRNG", u"Отмена предупреждения по аэродрому")}},
  };
  return rows;
}

}  // namespace zv
