// The Shift_JIS codes (code page 932) of the kanji, katakana and marks that kanji numerals are
// written and read with, beside their Unicode code points.
#ifndef LUMONUMBER_SRC_TEXT_KANJITABLE_H
#define LUMONUMBER_SRC_TEXT_KANJITABLE_H

#include <cstddef>

namespace lumo {
namespace detail {

struct KanjiCode {
    char32_t unicode;
    unsigned short shiftJis;  // lead byte in bits 8..15
};

// clang-format off
inline constexpr KanjiCode kKanjiCodes[] = {
    {U'\u3007', 0x815A},  // 〇
    {U'\u4E00', 0x88EA},  // 一
    {U'\u4E8C', 0x93F1},  // 二
    {U'\u4E09', 0x8E4F},  // 三
    {U'\u56DB', 0x8E6C},  // 四
    {U'\u4E94', 0x8CDC},  // 五
    {U'\u516D', 0x985A},  // 六
    {U'\u4E03', 0x8EB5},  // 七
    {U'\u516B', 0x94AA},  // 八
    {U'\u4E5D', 0x8BE3},  // 九
    {U'\u5341', 0x8F5C},  // 十 (its trail byte is 0x5C, the yen byte of single-byte text)
    {U'\u767E', 0x9553},  // 百
    {U'\u5343', 0x90E7},  // 千
    {U'\u4E07', 0x969C},  // 万
    {U'\u5104', 0x89AD},  // 億
    {U'\u5146', 0x929B},  // 兆
    {U'\u4EAC', 0x8B9E},  // 京
    {U'\u96F6', 0x97EB},  // 零
    {U'\u58F1', 0x88EB},  // 壱
    {U'\u5F10', 0x93F3},  // 弐
    {U'\u53C2', 0x8E51},  // 参
    {U'\u4F0D', 0x8CDE},  // 伍
    {U'\u62FE', 0x8F45},  // 拾
    {U'\u842C', 0xE4DD},  // 萬
    {U'\u9621', 0xE894},  // 阡
    {U'\u70B9', 0x935F},  // 点
    {U'\u30FB', 0x8145},  // ・
    {U'\u30DE', 0x837D},  // マ
    {U'\u30A4', 0x8343},  // イ
    {U'\u30CA', 0x8369},  // ナ
    {U'\u30B9', 0x8358},  // ス
    {U'\u25B3', 0x81A2},  // △
    {U'\u25B2', 0x81A3},  // ▲
    {U'\u91D1', 0x8BE0},  // 金
    {U'\u5186', 0x897E},  // 円
    {U'\u4E5F', 0x96E7},  // 也
};
// clang-format on

// The code point of a double-byte character of the table, 0 for any other pair.
inline char32_t KanjiShiftJisToUnicode(unsigned char lead, unsigned char trail) {
    const unsigned short code = static_cast<unsigned short>((lead << 8) | trail);
    for (const KanjiCode& entry : kKanjiCodes) {
        if (entry.shiftJis == code) {
            return entry.unicode;
        }
    }
    return 0;
}

}  // namespace detail
}  // namespace lumo

#endif  // LUMONUMBER_SRC_TEXT_KANJITABLE_H
