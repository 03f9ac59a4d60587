// lumonum calc: one expression and its result, or one expression a line of standard input.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "Batch.h"
#include "Commands.h"
#include "Diagnostics.h"
#include "ExitStatus.h"
#include "Expression.h"
#include "LineReader.h"
#include "Output.h"
#include "Render.h"

namespace {

using lumo::cli::Report;

// Evaluates and renders one expression into sjis, or reports why not. `shown` names it in
// messages: its quoted text, and "line 7 " before it for a line of standard input.
// What a result carries besides its text: the notes of its rendering and a cut alignment.
struct CalcNotes {
    lumo::FormatNotes format;
    lumo::cli::AlignmentCut cut;
};

bool EvaluateOne(std::string_view expression, const std::string& shown,
                 const lumo::NumberFormatter& renderer, std::string& sjis, CalcNotes& notes,
                 lumo::cli::Outcome& outcome) {
    CLumoNumber result;
    lumo::cli::ExpressionError error;
    if (!lumo::cli::EvaluateExpression(expression, result, error, &notes.cut)) {
        Report("calc: " + shown + ": " + error.message +
               (error.position == lumo::cli::kNoPosition
                    ? std::string()
                    : " at byte " + std::to_string(error.position + 1)));
        outcome.badInput = true;
        return false;
    }
    sjis.clear();
    notes.format = renderer.Append(result, sjis);
    if (!notes.format.ok()) {
        Report("calc: " + shown + ": " + lumo::KanjiErrorText(notes.format.kanjiError));
        outcome.badInput = true;
        return false;
    }
    return true;
}

void ReportWarnings(const std::string& prefix, const CalcNotes& notes, short integerWidth,
                    lumo::cli::Outcome& outcome) {
    if (notes.cut.happened) {
        Report(prefix + lumo::cli::AlignmentCutWarning(notes.cut));
        outcome.warned = true;
    }
    if (notes.format.overflow) {
        Report(prefix + lumo::cli::kOverflowWarning);
        outcome.warned = true;
    }
    if (notes.format.digitsCut) {
        Report(prefix + lumo::cli::DigitsCutWarning(integerWidth));
        outcome.warned = true;
    }
}

// An unquoted * is expanded by the shell into the names of the files here: 2 * 3 becomes
// "2 a.txt b.txt 3". An operand that names a file, in an expression that failed, says so.
void ReportShellExpansion(const std::vector<std::string>& operands) {
    for (const std::string& operand : operands) {
        std::error_code error;
        if (operand.find_first_of("0123456789+-*/%() ") == std::string::npos &&
            std::filesystem::exists(operand, error)) {
            Report("calc: hint: " + lumo::cli::Quote(operand) +
                   " is the name of a file: the shell expands an unquoted * into the files' "
                   "names; write '*' or \\*");
            return;
        }
    }
}

// One result a line, as format does: a bad line is reported and gives an empty output line.
int RunLines(const lumo::cli::CommandLine& line, lumo::cli::Output& output,
             const lumo::NumberFormatter& renderer) {
    lumo::cli::UseBinaryStreams(false);
    const bool terminal = lumo::cli::HintAtTerminal("calc", "expressions");
    output.FlushEachLine(terminal);
    lumo::cli::FileSource source(stdin, terminal);
    lumo::cli::LineReader reader(source);
    lumo::cli::Outcome outcome;
    lumo::cli::Line input;
    std::string sjis;
    for (unsigned long long number = 1; reader.Next(input) && !output.failed(); ++number) {
        CalcNotes notes;
        if (input.tooLong) {
            Report("calc: line " + std::to_string(number) + ": longer than " +
                   std::to_string(lumo::cli::LineReader::kMaxLineBytes) + " bytes");
            outcome.badInput = true;
        } else {
            const std::string shown =
                "line " + std::to_string(number) + " " + lumo::cli::Quote(input.text);
            if (EvaluateOne(input.text, shown, renderer, sjis, notes, outcome)) {
                ReportWarnings("calc: " + shown + ": ", notes, line.format.intDigits, outcome);
                output.WriteRendered(sjis);
            }
        }
        output.EndLine();
    }
    if (!output.Flush()) {
        Report("calc: cannot write to standard output");
        return lumo::cli::kExitIoError;
    }
    if (reader.failed()) {
        Report("calc: cannot read standard input");
        return lumo::cli::kExitIoError;
    }
    return outcome.Status();
}

}  // namespace

namespace lumo {
namespace cli {

int RunCalc(const CommandLine& line) {
    if (!line.input.expression.empty()) {
        return RunRows(line);
    }
    Output output(stdout, line.format.encoding);
    const NumberFormatter renderer = ShiftJisFormatter(line.format);
    if (line.operands.empty()) {
        return RunLines(line, output, renderer);
    }
    std::string expression;
    for (const std::string& operand : line.operands) {
        if (!expression.empty()) {
            expression += ' ';
        }
        expression += operand;
    }
    Outcome outcome;
    CalcNotes notes;
    std::string sjis;
    if (!EvaluateOne(expression, Quote(expression), renderer, sjis, notes, outcome)) {
        ReportShellExpansion(line.operands);
        return outcome.Status();
    }
    output.WriteRenderedLine(sjis);
    if (!output.Flush()) {
        Report("calc: cannot write the result to standard output");
        return kExitIoError;
    }
    // After the result, which they are about; the expression is in plain sight.
    ReportWarnings("calc: ", notes, line.format.intDigits, outcome);
    return outcome.Status();
}

}  // namespace cli
}  // namespace lumo
