// The arithmetic expressions of lumonum calc.
#ifndef LUMONUMBER_TOOLS_EXPRESSION_H
#define LUMONUMBER_TOOLS_EXPRESSION_H

#include <cstddef>
#include <string>
#include <string_view>

#include "LumoNumber.h"

namespace lumo {
namespace cli {

// An error that concerns no one position, such as an empty expression.
constexpr std::size_t kNoPosition = static_cast<std::size_t>(-1);

struct ExpressionError {
    std::size_t position = 0;  // byte offset of the fault, from 0, or kNoPosition
    std::string message;       // what is wrong there, e.g. "division by zero"
    bool emptyField = false;   // an empty field, not an error (see FieldValues)
};

// The first + or - of an expression whose alignment cut digits off an operand (see
// LumoNumberExact.h): 1000000000000000 - 999999999999999.999 gives 0.01, not 0.001.
struct AlignmentCut {
    bool happened = false;
    std::size_t position = 0;  // byte offset of its operator
    char op = '+';
    bool exactFits = false;  // exact holds the exact result of that one step
    CLumoNumber exact;
};

// The fields that an expression over a line names: $N (N from 1) or a name, which starts with
// a letter, '_' or a byte beyond ASCII and goes on with those and digits.
class FieldValues {
public:
    enum class Status { kNumber, kEmpty, kFault };
    virtual ~FieldValues() = default;
    // The value of field `number`, or with number 0 of the field named `name`; kEmpty for an
    // empty field that the expression's result is then empty for (no error), kFault with the
    // reason.
    virtual Status Value(std::size_t number, std::string_view name, CLumoNumber& value,
                         std::string& reason) const = 0;
};

// Evaluates numbers (read strictly), + - * / %, unary - and +, and parentheses, with the
// usual precedence and left to right within one level; blanks between tokens are ignored.
// Every step is the library's own operator, so digits beyond 18 are truncated and the overflow
// flag travels to the result. Division and remainder by zero are errors here, where the
// library would give 0 and the dividend.
//   "1234.5 * 3" -> 3703.5;  "-(1 + 2) * 4" -> -12;  "7 % 3 - 1" -> 0;  "1/3" -> 0.333...
// The first sum or difference whose alignment cut digits is described in cut, when given.
// With fields, $N and names stand for the fields' values; a field that is empty makes the
// evaluation stop with error.emptyField set and no message.
bool EvaluateExpression(std::string_view text, CLumoNumber& result, ExpressionError& error,
                        AlignmentCut* cut = nullptr, const FieldValues* fields = nullptr);

}  // namespace cli
}  // namespace lumo

#endif  // LUMONUMBER_TOOLS_EXPRESSION_H
