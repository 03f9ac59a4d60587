// The native side of the package's differential test: random option sets and records from a
// seed, each record rendered by the native library with its option set. Writes
//   O <index> <text form of the options>
// for every option set, then for every record
//   R <option index> <value> <places> <flag> <text, UTF-8>   (or "!<KanjiError>" for none)
// tab-separated, one per line. The Node side renders the same records with the package and
// compares the texts byte for byte.
//
//   lumonumber_native_render SEED RECORDS OPTION_SETS
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "LumoNumberFormat.h"

namespace {

lumo::FormatOptions RandomOptions(std::mt19937_64& random) {
    auto chance = [&random](int percent) { return static_cast<int>(random() % 100) < percent; };
    auto below = [&random](int bound) {
        return static_cast<int>(random() % static_cast<unsigned>(bound));
    };
    lumo::FormatOptions options;
    options.kanji = chance(12);
    if (options.kanji) {
        options.kanjiStyle = static_cast<lumo::KanjiStyle>(below(4));
    } else {
        options.comma = chance(50);
        options.yen = chance(30);
        options.plus = chance(10);
        options.fullWidth = chance(15);
        options.decFill = chance(20);
        if (chance(20)) {
            options.intDigits = static_cast<short>(below(20));
            options.zeroFill = chance(50);
        }
    }
    options.abs = chance(8);
    options.triangle = chance(30);
    if (options.triangle && chance(30)) {
        options.triangleStyle = lumo::TriangleStyle::kBlack;
    }
    options.noNegativeZero = chance(15);
    options.trim = chance(15);
    if (chance(50)) {
        options.round = static_cast<lumo::RoundingMode>(below(4));
    }
    if (chance(40)) {
        options.decimals = static_cast<short>(below(8));
    } else if (chance(15)) {
        options.intPosition = static_cast<short>(1 + below(6));
    }
    if (chance(25)) {
        // Now and then a field of 40 to 299 columns: texts of 64 to some 600 bytes, across the
        // sizes at which the package keeps texts apart (128 bytes of Shift_JIS, 256 of UTF-8).
        options.width = static_cast<short>(chance(30) ? 40 + below(260) : below(40));
        const int side = below(4);
        options.left = side == 1;
        options.right = side == 2;
        options.center = side == 3;
    }
    if (chance(10)) {
        static const lumo::DisplayUnit kUnits[] = {lumo::DisplayUnit::kThousand,
                                                   lumo::DisplayUnit::kTenThousand,
                                                   lumo::DisplayUnit::kMillion};
        options.unit = kUnits[below(3)];
    }
    return options;
}

CLumoNumber RandomRecord(std::mt19937_64& random) {
    const int digits = 1 + static_cast<int>(random() % 18);
    long long limit = 1;
    for (int i = 0; i < digits; ++i) {
        limit *= 10;
    }
    long long value = static_cast<long long>(random() % static_cast<unsigned long long>(limit));
    if (random() % 2 == 0) {
        value = -value;
    }
    // Normalized as LumoNumber.fromParts normalizes, then now and then flagged.
    CLumoNumber number(value, static_cast<int>(random() % 24) - 3);
    if (random() % 50 == 0) {
        number.m_nOverflow = 1;
    }
    return number;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SEED RECORDS OPTION_SETS\n", argv[0]);
        return 2;
    }
    std::mt19937_64 random(std::strtoull(argv[1], nullptr, 10));
    const long records = std::strtol(argv[2], nullptr, 10);
    const long sets = std::strtol(argv[3], nullptr, 10);

    std::vector<lumo::NumberFormatter> formatters;
    while (static_cast<long>(formatters.size()) < sets) {
        const lumo::FormatOptions options = RandomOptions(random);
        if (!lumo::CheckFormatOptions(options).ok()) {
            continue;
        }
        std::printf("O\t%zu\t%s\n", formatters.size(), lumo::FormatOptionsText(options).c_str());
        formatters.emplace_back(options);
    }
    std::string text;
    for (long i = 0; i < records; ++i) {
        const auto index = static_cast<std::size_t>(random() % formatters.size());
        const CLumoNumber number = RandomRecord(random);
        text.clear();
        const lumo::FormatNotes notes = formatters[index].Append(number, text);
        if (!notes.ok()) {
            text = "!" + std::to_string(static_cast<int>(notes.kanjiError));
        }
        std::printf("R\t%zu\t%lld\t%d\t%d\t%s\n", index, number.m_llValue, number.m_nPlace,
                    number.m_nOverflow, text.c_str());
    }
    return 0;
}
