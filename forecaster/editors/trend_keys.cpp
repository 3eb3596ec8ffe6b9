/*
 * Holds the TREND keypad's keys as constant tables, one std::array per row, and hands them out as
 * a span of row spans. The two predicates pick out the keys that get a special font. Each key is
 * built with T or B, which set the control array it belongs to, followed by its index in that
 * array, its caption and, where given, its tooltip. The spans point into these static arrays, so
 * they stay valid for the whole run of the program.
 */
#include "forecaster/editors/trend_keys.h"

#include <QStringView>

#include <array>

namespace prenta {

namespace {

using zv::key_table::B;
using zv::key_table::T;

// Indexes give a key's slot in its own control array, not its column. In this row Text 41 and 42
// sit between Text 5 and Text 20, and frmTrend names each button after its array and index, so "G"
// becomes Text_41.
constexpr std::array kRow1{
    T(0, u"NOSIG", u"Нет значительных изменений"),
    T(1, u"BECMG", u"Устойчивые изменения метеоусловий"),
    T(2, u"TEMPO", u"Временные изменения метеоусловий"),
    T(3, u"FM", u"Начало периода"),
    T(4, u"TL", u"Окончание периода"),
    T(5, u"AT", u"Время, на которое ожидаются прогнозируемые метеоусловия"),
    T(41, u"G"),
    T(42, u"P"),
    T(20, u"VRB", u"Неустойчивый"),
    T(6, u"MPS", u"метры в секунду"),
    T(21, u"KT"),
    T(22, u"FT"),
};
constexpr std::array kRow2{
    T(7, u"+"),   T(8, u"1"),  T(9, u"2"),   T(10, u"3"), T(11, u"4"), T(12, u"5"), T(13, u"6"),
    T(14, u"7"),  T(15, u"8"), T(16, u"9"),  T(17, u"0"), T(18, u"00"), T(19, u"-"), T(23, u"/"),
};
// Button indexes are unique across all rows, but the Text and Button ranges overlap (Button 18
// here, Text 18 in the row above), so a key is identified by the pair of array and index, never by
// index alone.
constexpr std::array kRow3{
    B(34, u"N", u"север"),        B(33, u"S", u"юг"),
    B(32, u"W", u"запад"),        B(31, u"E", u"восток"),
    B(29, u"NW", u"северо-запад"), B(18, u"NE", u"северо-восток"),
    B(16, u"SW", u"юго-запад"),   B(14, u"SE", u"юго-восток"),
};
constexpr std::array kRow4{
    B(35, u"MOV", u"направление смещения"),
    B(5, u"D", u"дальность до"),
    B(6, u"A", u"азимут"),
    B(4, u"H", u"высота"),
};
constexpr std::array kRow5{
    T(43, u"NSW", u"Нет особых явлений погоды"),
    T(44, u"CAVOK"),
    T(45, u"FZ", u"Замерзающие (переохлажденные)"),
    T(46, u"SH", u"Ливень (ливни)"),
    T(47, u"TS", u"Гроза"),
    T(48, u"BL", u"Низовая (пыльная, песчаная или снежная метель)"),
    T(49, u"DR", u"Поземок"),
};
constexpr std::array kRow6{
    B(7, u"DZ", u"Морось"),
    B(8, u"RA", u"Дождь"),
    B(9, u"SN", u"Снег"),
    B(10, u"SG", u"Снежные зерна"),
    B(11, u"PL", u"Ледяной дождь"),
    B(12, u"IC", u"Ледяные иглы(алмазная пыль)"),
    B(13, u"GR", u"Град"),
    B(15, u"DS", u"Пыльная буря"),
    B(17, u"SS", u"Песчаная буря"),
    B(20, u"PO", u"Пыльные/песчаные вихри (пыльные бури)"),
    B(21, u"FC", u"Воронкообразное(ые) облако(а)"),
};
constexpr std::array kRow7{
    B(19, u"FG", u"Туман"),
    B(22, u"BR", u"Дымка"),
    B(23, u"SA", u"Песок"),
    B(24, u"DU", u"Обложная пыль"),
    B(25, u"HZ", u"Мгла"),
    B(26, u"FU", u"Дым"),
    B(27, u"VA", u"Вулканический пепел"),
    B(28, u"SQ", u"Шквалы"),
    B(53, u"GS", u"Небольшой град и/или снежная крупа"),
};
constexpr std::array kRow8{
    B(2, u"BCFG", u"Клочья тумана"),
    B(1, u"MIFG", u"Тонкий поземный туман"),
    B(0, u"PRFG", u"Частично покрывающий туман"),
};
constexpr std::array kRow9{
    T(31, u"SKC", u"Ясное небо"),
    T(32, u"NSC", u"Нет существенных облаков"),
    T(33, u"CB", u"Кучево-дождевые облака"),
    T(34, u"TCU", u"Кучевые мощные большой вертикальной протяженности"),
};
constexpr std::array kRow10{
    T(35, u"560001"),
    T(36, u"FEW", u"Несколько, незначительно"),
    T(37, u"SCT", u"Рассеяные"),
    T(38, u"BKN", u"Разорванная значительная облачность"),
    T(39, u"OVC", u"Сплошная облачность"),
    T(40, u"VV", u"Вертикальная видимость"),
};

// Each constexpr row converts to a KeypadRow span of its own length, so rows of 12, 14, 8, 4, 7,
// 11, 9, 3, 4 and 6 keys share one element type.
const std::array<KeypadRow, 10> kRows{kRow1, kRow2, kRow3, kRow4, kRow5, kRow6, kRow7, kRow8, kRow9, kRow10};

}  // namespace

std::span<const KeypadRow> TrendKeypadRows() { return kRows; }

// The test compares captions only, so any key captioned NOSIG, KT or FT is bold, whatever its
// array or index.
bool KeypadKeyBold(const zv::KeypadKey& key) {
  const QStringView caption(key.Caption);
  return caption == u"NOSIG" || caption == u"KT" || caption == u"FT";
}

bool KeypadKeyLarge(const zv::KeypadKey& key) {
  const QStringView caption(key.Caption);
  return caption == u"-" || caption == u"/";
}

}  // namespace prenta
