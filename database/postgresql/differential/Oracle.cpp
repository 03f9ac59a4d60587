// The differential test's oracle: writes random cases (two values, a set of format options, a
// kanji style, a rounding mode and position) and the native library's result for every SQL
// expression that differential.sql evaluates, in the extension's conventions: an error is its
// SQLSTATE (22003 overflow or alignment cut, 22012 division by zero, 22023 a rendering fault).
//
//   lumonumber_pg_oracle COUNT SEED CASES_FILE EXPECTED_FILE
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "LumoNumberExact.h"
#include "LumoNumberFormat.h"
#include "LumoNumberText.h"

namespace {

// Option sets drawn from the vocabulary, including ones that round, cut and fail.
const char* const kOptionSets[] = {
    "",
    "comma",
    "comma yen",
    "comma yen triangle",
    "comma yen triangle decimals=0 round=half",
    "comma triangle triangle-style=black decimals=2 round=up",
    "decimals=3 round=floor",
    "decimals=2",
    "dec-fill decimals=4",
    "zero-fill int-digits=12 comma",
    "int-digits=4",
    "int-position=3 round=half comma",
    "unit=thousand round=half comma yen",
    "unit=ten-thousand decimals=1 round=up",
    "full-width comma yen",
    "plus comma",
    "abs comma",
    "width=24 align=center comma",
    "width=20 comma yen triangle",
    "trim comma",
    "no-negative-zero decimals=1 triangle",
    "kanji=plain",
    "kanji=financial round=half",
    "kanji=digits",
    "kanji=receipt round=floor",
};
const char* const kKanjiStyles[] = {"plain", "financial", "digits", "receipt"};
const char* const kRoundModes[] = {"floor", "up", "half"};

std::string Plain(const CLumoNumber& number) {
    std::string out;
    lumo::FormatNumber(number, lumo::FormatOptions(), out);
    return out;
}

std::string Checked(const CLumoNumber& number) {
    return number.m_nOverflow != 0 ? "22003" : Plain(number);
}

std::string Formatted(const CLumoNumber& number, const lumo::FormatOptions& options) {
    std::string out;
    const lumo::FormatNotes notes = lumo::FormatNumber(number, options, out);
    if (!notes.ok()) {
        return "22023";
    }
    return notes.overflow ? "22003" : out;
}

std::string AddOrSubtract(const CLumoNumber& a, const CLumoNumber& b, bool subtract) {
    const lumo::CheckedSum sum = subtract ? lumo::SubtractChecked(a, b) : lumo::AddChecked(a, b);
    return sum.digitsCut ? "22003" : Checked(sum.result);
}

// The order of two values: the sign of their exact difference, or where that has more than 18
// digits, of the library's own.
int Order(const CLumoNumber& a, const CLumoNumber& b) {
    const lumo::CheckedSum difference = lumo::SubtractChecked(a, b);
    if (difference.exactFits) {
        const long long value = difference.exact.m_llValue;
        return value < 0 ? -1 : (value > 0 ? 1 : 0);
    }
    return a < b ? -1 : (a > b ? 1 : 0);
}

class Cases {
public:
    explicit Cases(unsigned seed) : random_(seed) {}

    // A value of 1 to 18 digits (sometimes a power of ten or zero) at place -3 to 18.
    CLumoNumber Value() {
        const int digits = Pick(1, 18);
        long long value = 0;
        for (int i = 0; i < digits; ++i) {
            value = value * 10 + Pick(i == 0 ? 1 : 0, 9);
        }
        switch (Pick(0, 9)) {
            case 0:
                value = 0;
                break;
            case 1:
                value = 1;
                for (int i = Pick(0, 17); i > 0; --i) {
                    value *= 10;
                }
                break;
            default:
                break;
        }
        CLumoNumber number;
        number.m_llValue = Pick(0, 1) == 0 ? value : -value;
        number.m_nPlace = Pick(0, 12) == 0 ? Pick(-3, -1) : Pick(0, 18);
        return number;
    }

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

private:
    std::mt19937 random_;
};

template <std::size_t N>
const char* Choose(Cases& cases, const char* const (&items)[N]) {
    return items[cases.Pick(0, static_cast<int>(N) - 1)];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s COUNT SEED CASES_FILE EXPECTED_FILE\n", argv[0]);
        return 2;
    }
    const long count = std::strtol(argv[1], nullptr, 10);
    Cases cases(static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)));
    std::FILE* inputs = std::fopen(argv[3], "w");
    std::FILE* expected = std::fopen(argv[4], "w");
    if (inputs == nullptr || expected == nullptr) {
        std::perror("lumonumber_pg_oracle");
        return 2;
    }
    for (long id = 1; id <= count; ++id) {
        // The values as SQL reads their texts (a zero at a negative place reads as 0 at 0).
        const CLumoNumber a = lumo::ParseStrict(Plain(cases.Value())).value;
        const CLumoNumber b = lumo::ParseStrict(Plain(cases.Value())).value;
        const char* optionText = Choose(cases, kOptionSets);
        const char* style = Choose(cases, kKanjiStyles);
        const char* mode = Choose(cases, kRoundModes);
        const int places = cases.Pick(-6, 8);

        lumo::FormatOptions options;
        if (!lumo::ParseFormatOptions(optionText, options).ok()) {
            std::fprintf(stderr, "option set \"%s\" does not read\n", optionText);
            return 2;
        }
        lumo::FormatOptions kanji;
        kanji.kanji = true;
        kanji.kanjiStyle = static_cast<lumo::KanjiStyle>(
            lumo::FindFormatChoice(lumo::FormatOptionOf(lumo::FormatOptionId::kKanji), style)
                ->value);
        CLumoNumber rounded = a;
        const short flags =
            mode[0] == 'f' ? NUM_FLOOR : (mode[0] == 'u' ? NUM_ROUNDUP : NUM_ROUNDHALF);
        rounded.Round(flags, static_cast<short>(-places));

        std::fprintf(inputs, "%ld\t%s\t%s\t%s\t%s\t%s\t%d\n", id, Plain(a).c_str(),
                     Plain(b).c_str(), optionText, style, mode, places);
        const std::string row[] = {
            Plain(a),
            AddOrSubtract(a, b, false),
            AddOrSubtract(a, b, true),
            Checked(a * b),
            b.m_llValue == 0 ? "22012" : Checked(a / b),
            b.m_llValue == 0 ? "22012" : Checked(a % b),
            std::to_string(Order(a, b)),
            Formatted(a, options),
            Formatted(a, kanji),
            Checked(rounded),
        };
        std::fprintf(expected, "%ld", id);
        for (const std::string& field : row) {
            std::fprintf(expected, "\t%s", field.c_str());
        }
        std::fprintf(expected, "\n");
    }
    return std::fclose(inputs) == 0 && std::fclose(expected) == 0 ? 0 : 1;
}
