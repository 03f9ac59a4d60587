// A recursive-descent evaluator over the library's operators.
#include "Expression.h"

#include <string>
#include <utility>

#include "Diagnostics.h"
#include "LumoNumberExact.h"
#include "LumoNumberText.h"

namespace {

// Deep enough for any hand-written expression, shallow enough for any stack.
constexpr int kMaxNesting = 200;

// A fixed ASCII list, so the locale has no say and a negative char is harmless, which std::isspace
// doesn't promise.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Takes '.' but no sign or exponent: signs belong to Unary, and "1e5" reads as the number 1
// followed by an unexpected 'e'.
bool IsNumberByte(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

// Without '.', unlike IsNumberByte: "$1.5" is field 1 followed by a '.' where an operator should
// be.
bool IsDigitByte(char c) {
    return c >= '0' && c <= '9';
}

// The first byte of a field name: an ASCII letter, '_' or a byte of a character beyond ASCII.
bool IsNameStart(char c) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and fail
    // the comparison.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Only picks the error message in Primary; the parsing methods compare with their own operators.
bool IsOperator(char c) {
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '%';
}

// One method per precedence level: Sum calls Product, Product calls Unary, Unary calls Primary,
// and Primary calls Sum again inside parentheses. They share pos_, which only moves forward. Each
// returns false once error_ is filled in, and callers pass that up at once, so the first fault is
// the one reported.
class Evaluator {
public:
    Evaluator(std::string_view text, lumo::cli::ExpressionError& error)
        : text_(text), error_(error) {}

    // Meant for one call per object, since pos_, depth_ and cut_ are not reset. On failure, result
    // may hold the value of the part already evaluated.
    bool Evaluate(CLumoNumber& result) {
        SkipBlanks();
        if (AtEnd()) {
            return Fail(lumo::cli::kNoPosition, "empty expression");
        }
        if (!Sum(result)) {
            return false;
        }
        // Sum stops at the first non-blank byte it cannot use, so anything left is a fault: the
        // last ')' of "(1))", or the 2 of "1 2".
        if (!AtEnd()) {
            return Unexpected(text_[pos_] == ')' ? "unmatched ')'" : nullptr);
        }
        return true;
    }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }

    void SkipBlanks() {
        while (!AtEnd() && IsBlank(text_[pos_])) {
            ++pos_;
        }
    }

    // Returns false so that a caller can report and give up in one return statement.
    bool Fail(std::size_t position, std::string message) {
        error_.position = position;
        error_.message = std::move(message);
        return false;
    }

    // A token where an operator or the end should follow, or a byte that no token starts
    // with; `what` overrides the message.
    bool Unexpected(const char* what) {
        // Reads the byte at pos_, so callers must have ruled out the end first.
        const char c = text_[pos_];
        if (what != nullptr) {
            return Fail(pos_, what);
        }
        if (IsNumberByte(c) || c == '(') {
            return Fail(pos_, std::string("expected an operator, found '") + c + "'");
        }
        return Fail(
            pos_, "unexpected character " + lumo::cli::DescribeByte(static_cast<unsigned char>(c)));
    }

    // The loop folds each operand into value at once, which makes the level left-associative: 7 -
    // 3 - 1 goes 7, 4, 3.
    bool Sum(CLumoNumber& value) {
        if (!Product(value)) {
            return false;
        }
        for (;;) {
            SkipBlanks();
            if (AtEnd() || (text_[pos_] != '+' && text_[pos_] != '-')) {
                return true;
            }
            const std::size_t opPosition = pos_;
            const char op = text_[pos_++];
            CLumoNumber right;
            if (!Product(right)) {
                return false;
            }
            // Has to run before value is overwritten, as it needs both operands of the step. Once
            // a cut is recorded, later ones are not looked for.
            if (!cut_.happened && lumo::AlignmentCutsDigits(value, right)) {
                const lumo::CheckedSum checked = op == '+' ? lumo::AddChecked(value, right)
                                                           : lumo::SubtractChecked(value, right);
                cut_.happened = true;
                cut_.position = opPosition;
                cut_.op = op;
                cut_.exactFits = checked.exactFits;
                cut_.exact = checked.exact;
            }
            // The result is the library's own even after a cut; the exact value goes only into
            // cut_.
            value = op == '+' ? value + right : value - right;
        }
    }

    // Operands come from Unary, so a sign binds tighter than the operators here: "2 * -3" is
    // valid, and "-7 % 3" takes the remainder of -7.
    bool Product(CLumoNumber& value) {
        if (!Unary(value)) {
            return false;
        }
        for (;;) {
            SkipBlanks();
            if (AtEnd() || (text_[pos_] != '*' && text_[pos_] != '/' && text_[pos_] != '%')) {
                return true;
            }
            const std::size_t opPosition = pos_;
            const char op = text_[pos_++];
            CLumoNumber right;
            if (!Unary(right)) {
                return false;
            }
            // Tests the evaluated operand, not its text, so "5 / (2 - 2)" fails too, at offset 2,
            // the '/'.
            if (op != '*' && right.m_llValue == 0) {
                return Fail(opPosition, op == '/' ? "division by zero" : "remainder by zero");
            }
            if (op == '*') {
                value = value * right;
            } else if (op == '/') {
                value = value / right;
            } else {
                value = value % right;
            }
        }
    }

    // Signs are counted in a loop rather than by recursion, so a long run of them is cheap.
    bool Unary(CLumoNumber& value) {
        bool negative = false;
        for (;;) {
            SkipBlanks();
            if (AtEnd() || (text_[pos_] != '-' && text_[pos_] != '+')) {
                break;
            }
            // Each '-' flips the flag and a '+' leaves it: "--5" goes true, then false, and stays
            // 5.
            negative = negative != (text_[pos_] == '-');
            ++pos_;
        }
        if (!Primary(value)) {
            return false;
        }
        if (negative) {
            value = -value;
        }
        return true;
    }

    // Reads one number, field or parenthesised expression, and leaves pos_ just after it.
    bool Primary(CLumoNumber& value) {
        SkipBlanks();
        if (AtEnd()) {
            return Fail(pos_, "expected a number, found the end");
        }
        const char c = text_[pos_];
        if (c == '(') {
            const std::size_t open = pos_;
            // Each '(' costs a round of recursion from Sum to Primary, so the limit bounds the
            // stack: 200 open parentheses pass, the 201st is an error.
            if (depth_ == kMaxNesting) {
                return Fail(open, "parentheses nested deeper than " + std::to_string(kMaxNesting));
            }
            ++pos_;
            ++depth_;
            // depth_ is not restored on failure, because the whole evaluation ends with it.
            if (!Sum(value)) {
                return false;
            }
            --depth_;
            SkipBlanks();
            if (AtEnd()) {
                // Points at the '(' left open, since the end of the text would not tell which one
                // it was.
                return Fail(open, "'(' without ')'");
            }
            if (text_[pos_] != ')') {
                return Unexpected(nullptr);
            }
            ++pos_;
            return true;
        }
        // Without fields, '$' and letters fall through to Unexpected at the end.
        if (fields_ != nullptr && (c == '$' || IsNameStart(c))) {
            return Field(value);
        }
        if (IsNumberByte(c)) {
            const std::size_t start = pos_;
            // Takes the whole run of digits and dots, so "1.2.3" reaches ParseStrict as one token
            // rather than as two numbers.
            while (!AtEnd() && IsNumberByte(text_[pos_])) {
                ++pos_;
            }
            const lumo::ParseResult number = lumo::ParseStrict(text_.substr(start, pos_ - start));
            if (!number.ok()) {
                // number.position counts from the start of the token; adding start turns it into
                // an offset in the expression.
                return Fail(start + number.position, lumo::ParseErrorText(number.error));
            }
            value = number.value;
            return true;
        }
        // '+' and '-' don't get here, as Unary has consumed them; this reports cases such as "2 *
        // / 3" and "()".
        if (IsOperator(c) || c == ')') {
            return Fail(pos_, std::string("expected a number, found '") + c + "'");
        }
        return Unexpected(nullptr);
    }

public:
    // Can hold a cut even when Evaluate failed, if the cut came in an earlier step.
    const lumo::cli::AlignmentCut& cut() const { return cut_; }
    // Must be called before Evaluate. The object is borrowed, and null means that the expression
    // has no fields.
    void UseFields(const lumo::cli::FieldValues* fields) { fields_ = fields; }

private:
    // $N or a name, and the value of its field.
    bool Field(CLumoNumber& value) {
        const std::size_t start = pos_;
        std::size_t number = 0;
        std::string_view name;
        if (text_[pos_] == '$') {
            ++pos_;
            while (!AtEnd() && IsDigitByte(text_[pos_]) && number <= 1000000000) {
                number = number * 10 + static_cast<std::size_t>(text_[pos_++] - '0');
            }
            // number is 0 both for "$0" and for a '$' without digits. Neither may go on to Value,
            // where 0 means a lookup by name.
            if (number == 0 || number > 1000000000) {
                return Fail(start, "'$' needs a field number from 1");
            }
        } else {
            // A name ends at the first other byte, so "a-b" is field a minus field b, while "net2"
            // is one name.
            while (!AtEnd() && (IsNameStart(text_[pos_]) || IsDigitByte(text_[pos_]))) {
                ++pos_;
            }
            name = text_.substr(start, pos_ - start);
        }
        std::string reason;
        switch (fields_->Value(number, name, value, reason)) {
            case lumo::cli::FieldValues::Status::kNumber:
                return true;
            case lumo::cli::FieldValues::Status::kEmpty:
                // Bypasses Fail, so message stays unset: a caller has to look at emptyField before
                // treating false as an error.
                error_.emptyField = true;
                return false;
            case lumo::cli::FieldValues::Status::kFault:
                break;
        }
        return Fail(start, reason);
    }

    // A view, not a copy: the text must outlive the evaluator, as must the object behind error_.
    std::string_view text_;
    lumo::cli::ExpressionError& error_;
    lumo::cli::AlignmentCut cut_;
    const lumo::cli::FieldValues* fields_ = nullptr;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

}  // namespace

namespace lumo {
namespace cli {

// error is written only when evaluation fails and is not cleared here, so a reused one still
// carries its old contents, emptyField included.
bool EvaluateExpression(std::string_view text, CLumoNumber& result, ExpressionError& error,
                        AlignmentCut* cut, const FieldValues* fields) {
    Evaluator evaluator(text, error);
    evaluator.UseFields(fields);
    const bool evaluated = evaluator.Evaluate(result);
    // Copied after failure as well as success, replacing whatever cut held.
    if (cut != nullptr) {
        *cut = evaluator.cut();
    }
    return evaluated;
}

}  // namespace cli
}  // namespace lumo
