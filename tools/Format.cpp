// lumonum format: the numbers given, or standard input line by line.
#include <cstdio>
#include <string>
#include <string_view>

#include "Commands.h"
#include "Diagnostics.h"
#include "ExitStatus.h"
#include "LineReader.h"
#include "LumoNumberText.h"
#include "Output.h"
#include "Render.h"

namespace {

using lumo::cli::CommandLine;
using lumo::cli::Output;

// What went wrong so far; the exit status follows from it.
struct Outcome {
    bool badInput = false;
    bool overflow = false;

    int Status() const {
        if (badInput) {
            return lumo::cli::kExitBadInput;
        }
        return overflow ? lumo::cli::kExitOverflow : lumo::cli::kExitSuccess;
    }
};

// Renders one number, or reports it as `kind` and `index` ("argument 2", "line 7") and leaves its
// output line empty, so that output lines stay in step with the input.
void FormatOne(std::string_view text, const char* kind, unsigned long long index,
               const CommandLine& line, Output& output, Outcome& outcome) {
    const lumo::ParseResult number = lumo::ParseStrict(text);
    // Built only for a message: a good line costs no string of its own.
    auto where = [&] { return std::string(kind) + " " + std::to_string(index); };
    if (!number.ok()) {
        lumo::cli::Report("format: " + where() + " " + lumo::cli::Quote(text) + ": " +
                          lumo::cli::DescribeParseError(number, text));
        output.WriteEmptyLine();
        outcome.badInput = true;
        return;
    }
    if (lumo::cli::ShownValueOverflows(number.value, line.render)) {
        lumo::cli::Report("format: " + where() + " " + lumo::cli::Quote(text) + ": " +
                          lumo::cli::kOverflowWarning);
        outcome.overflow = true;
    }
    output.WriteRenderedLine(lumo::cli::Render(number.value, line.render));
}

}  // namespace

namespace lumo {
namespace cli {

int RunFormat(const CommandLine& line) {
    Output output(stdout, line.render.encoding);
    Outcome outcome;
    if (!line.operands.empty()) {
        for (std::size_t i = 0; i < line.operands.size(); ++i) {
            FormatOne(line.operands[i], "argument", i + 1, line, output, outcome);
        }
    } else {
        LineReader reader(stdin);
        std::string_view text;
        bool tooLong = false;
        for (unsigned long long number = 1; reader.Next(text, tooLong); ++number) {
            if (tooLong) {
                Report("format: line " + std::to_string(number) + ": longer than " +
                       std::to_string(LineReader::kMaxLineBytes) + " bytes");
                output.WriteEmptyLine();
                outcome.badInput = true;
                continue;
            }
            FormatOne(text, "line", number, line, output, outcome);
        }
        if (reader.failed()) {
            output.Flush();
            Report("format: cannot read standard input");
            return kExitIoError;
        }
    }
    if (!output.Flush()) {
        Report("format: cannot write to standard output");
        return kExitIoError;
    }
    return outcome.Status();
}

}  // namespace cli
}  // namespace lumo
