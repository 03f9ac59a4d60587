// lumonum calc: one expression, one result.
#include <cstdio>
#include <string>

#include "Commands.h"
#include "Diagnostics.h"
#include "ExitStatus.h"
#include "Expression.h"
#include "Output.h"
#include "Render.h"

namespace lumo {
namespace cli {

int RunCalc(const CommandLine& line) {
    if (line.operands.empty()) {
        Report("calc: no expression given");
        std::fputs("Try 'lumonum --help' for more information.\n", stderr);
        return kExitUsage;
    }
    std::string expression;
    for (const std::string& operand : line.operands) {
        if (!expression.empty()) {
            expression += ' ';
        }
        expression += operand;
    }

    CLumoNumber result;
    ExpressionError error;
    if (!EvaluateExpression(expression, result, error)) {
        Report("calc: " + Quote(expression) + ": " + error.message +
               (error.position == kNoPosition ? std::string()
                                              : " at byte " + std::to_string(error.position + 1)));
        return kExitBadInput;
    }
    const bool overflow = ShownValueOverflows(result, line.render);
    Output output(stdout, line.render.encoding);
    output.WriteRenderedLine(Render(result, line.render));
    if (!output.Flush()) {
        Report("calc: cannot write the result to standard output");
        return kExitIoError;
    }
    if (overflow) {
        Report(std::string("calc: ") + kOverflowWarning);
        return kExitOverflow;
    }
    return kExitSuccess;
}

}  // namespace cli
}  // namespace lumo
