// The code page 932 encoder worked out from the decoder's table, for builds that would rather
// not carry the encoder's table (see UnicodeToShiftJisWorkedOut).
#include "text/ShiftJisTable.h"

namespace lumo {
namespace detail {
namespace {

// The order in which Windows picks among the codes of one character; lower wins, and among
// codes of one rank the lowest code.
int WindowsRank(unsigned code) {
    const unsigned lead = code >> 8;
    if (lead == 0x87) {
        return 1;  // NEC row 13
    }
    if (lead >= 0xFA && lead <= 0xFC) {
        return 2;  // IBM extensions
    }
    if (lead == 0xED || lead == 0xEE) {
        return 3;  // NEC-selected IBM extensions
    }
    return 0;  // JIS X 0208 and the user-defined area
}

// Characters that have no code of their own and take their look-alike's, as iconv writes them.
struct LookAlike {
    char16_t codePoint;
    unsigned short code;
};
constexpr LookAlike kLookAlikes[] = {
    {u'\u00A2', 0x8191}, {u'\u00A3', 0x8192}, {u'\u00A5', 0x5C},
    {u'\u00AC', 0x81CA}, {u'\u2014', 0x815C}, {u'\u2016', 0x8161},
    {u'\u203E', 0x7E},   {u'\u2212', 0x817C}, {u'\u301C', 0x8160},
};

class Cp932Encoder {
public:
    Cp932Encoder() {
        for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
            const unsigned char row = kCp932LeadRow[lead];
            if (row == 0) {
                continue;
            }
            for (unsigned trail = 0; trail < static_cast<unsigned>(kCp932TrailCount); ++trail) {
                const char16_t codePoint = kCp932DoubleByteRows[row][trail];
                if (codePoint != 0) {
                    Offer(codePoint, lead << 8 | (trail + 0x40));
                }
            }
        }
        for (unsigned byte = 0xA1; byte <= 0xDF; ++byte) {
            Offer(static_cast<char16_t>(0xFF61 + byte - 0xA1), byte);
        }
        for (const LookAlike& lookAlike : kLookAlikes) {
            Offer(lookAlike.codePoint, lookAlike.code);
        }
    }

    unsigned Code(char32_t codePoint) const {
        return pages_[kUnicodePage[(codePoint >> 8) & 0xFF]][codePoint & 0xFF];
    }

private:
    // Codes come in ascending order, so a later code of the same rank never replaces one.
    void Offer(char16_t codePoint, unsigned code) {
        const unsigned char page = kUnicodePage[codePoint >> 8];
        if (page == 0) {
            return;  // page 0 stands for every page without characters and stays empty
        }
        unsigned short& slot = pages_[page][codePoint & 0xFF];
        if (slot == 0 || WindowsRank(code) < WindowsRank(slot)) {
            slot = static_cast<unsigned short>(code);
        }
    }

    unsigned short pages_[kUnicodePageCount][256] = {};
};

}  // namespace

unsigned UnicodeToShiftJisWorkedOut(char32_t codePoint) {
    static const Cp932Encoder encoder;
    return encoder.Code(codePoint);
}

}  // namespace detail
}  // namespace lumo
