// Fuzz target: the input is a program for eight CLumoNumber registers. Each instruction is an
// opcode byte, register numbers and its arguments: every constructor and assignment (raw
// SetLONGLONG included), every arithmetic, compound, unary and comparison operator, Round and
// GetString. Every result is checked against an exact reference wherever the documented rules
// give one (operands within the 18-digit limit), and everywhere for the rules that always hold:
// a flagged operand flags the result, results are trimmed, compound operators equal their
// binary forms, GetString leaves the record alone and unflagged records read back equal.
//
// Place counts range over the whole int range: the registers are never reset, constructors
// take counts near INT_MIN and INT_MAX, and products and quotients walk there. At those ends
// an unflagged result must still be the exact one (a result whose exact place count leaves
// the int range is flagged and kept as close as the record allows), and GetString is checked
// through buffers against the run reference, as its text may have 2^31 digits.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "LumoBase.h"
#include "LumoNumber.h"
#include "Reference.h"
#include "RenderChecks.h"
#include "core/LumoInternal.h"

namespace {

using lumo::detail::Describe;
using lumo::detail::FuzzInput;
using lumo::detail::NumberOf;
using lumo::detail::SlowDecimal;
using lumo::detail::WithinLimit;

constexpr int kRegisters = 8;
constexpr int kMaxInstructions = 200;
// Operands whose place counts lie further apart than this are added by the rule for a cut of
// the whole smaller operand, without the exact sum (which would have that many digits).
constexpr long long kFarApart = 60;
constexpr long long kLimit = 999999999999999999LL;

bool Same(const CLumoNumber& a, const CLumoNumber& b) {
    return a.m_llValue == b.m_llValue && a.m_nPlace == b.m_nPlace && a.m_nOverflow == b.m_nOverflow;
}

// Round positions: mostly -40..40, now and then any short.
short ReadPosition(FuzzInput& input) {
    const std::uint8_t kind = input.Byte();
    if (kind < 0xF0)
        return static_cast<short>(static_cast<int>(kind % 81) - 40);
    return input.Short();
}

CLumoNumber KetaCorrectReference(long long value, int place) {
    // Dropping 19 digits leaves 0 from any 64-bit value, so a far count needs no loop.
    if (place >= 18 + 19) {
        value = 0;
        place = 17;
    }
    while (place >= 18) {
        value /= 10;
        --place;
    }
    CLumoNumber number;
    number.m_llValue = value;
    number.m_nPlace = place;
    if (value < kLimit && value > -kLimit)
        return number;
    const int digits = lumo::detail::_KetaCount(value);
    if (digits == 19) {
        // At place INT_MIN the count cannot drop: the leading digits stay there, flagged.
        number.m_llValue = value / 10;
        number.m_nPlace = place == INT_MIN ? INT_MIN : place - 1;
    }
    number.m_nOverflow = place <= 0 ? 1 : 0;
    return number;
}

void CheckNormalized(const CLumoNumber& actual, long long value, int place,
                     const std::string& what) {
    if (value == -9223372036854775807LL - 1)
        return;  // its normalization is the implementation's own choice
    const CLumoNumber expected = KetaCorrectReference(value, place);
    LUMO_FUZZ_CHECK(Same(actual, expected),
                    what + " gave " + Describe(actual) + ", expected " + Describe(expected));
}

void CheckTrimmed(const CLumoNumber& result, const std::string& what) {
    LUMO_FUZZ_CHECK(result.m_nPlace <= 0 || result.m_llValue % 10 != 0,
                    what + " left a trailing fractional zero: " + Describe(result));
}

// floor(log10 |a / b|) for non-zero a and b.
long long QuotientExponent(const SlowDecimal& a, const SlowDecimal& b) {
    const long long guess = a.LeadingExponent() - b.LeadingExponent();
    const SlowDecimal scaled = b.Abs() * SlowDecimal::PowerOfTen(guess);
    return Compare(a.Abs(), scaled) < 0 ? guess - 1 : guess;
}

const SlowDecimal& IntegerLimit() {
    static const SlowDecimal limit = SlowDecimal::FromRecord(kLimit, 0);
    return limit;
}

// The result of an operation whose exact result, truncated to 18 digits, is `kept` (non-zero)
// when the place count that holds it leaves the int range: beyond INT_MAX places (kept has
// digits below place INT_MAX) the digits above place INT_MAX, truncated, flagged, or 0 at
// place 0; below INT_MIN (the unit of an 18th digit lies below place INT_MIN, so 18 digits
// at any count make too small a number) the leading digits at place INT_MIN, flagged.
// Returns false when the place count is within the range.
bool CheckPlaceRange(const SlowDecimal& kept, const CLumoNumber& r, const std::string& context) {
    if (kept.MinimalPlace() > INT_MAX) {
        const SlowDecimal expected = kept.TruncateAt(-static_cast<long long>(INT_MAX));
        LUMO_FUZZ_CHECK(r.m_nOverflow == 1, context + ": a place count beyond INT_MAX unflagged");
        LUMO_FUZZ_CHECK(NumberOf(r) == expected && (!expected.IsZero() || r.m_nPlace == 0),
                        context + ": expected the digits above place INT_MAX");
        return true;
    }
    if (17 - kept.LeadingExponent() < INT_MIN) {
        LUMO_FUZZ_CHECK(r.m_nOverflow == 1 && r.m_nPlace == INT_MIN,
                        context + ": expected the leading digits at place INT_MIN, flagged");
        return true;
    }
    return false;
}

void CheckAdditive(const CLumoNumber& a, const CLumoNumber& b, const CLumoNumber& r, bool minus,
                   const std::string& what) {
    // The operand with fewer places is scaled up, to 18 digits at most; the other loses the
    // digits beyond.
    const bool firstScaled = a.m_nPlace <= b.m_nPlace;
    const CLumoNumber& scaled = firstScaled ? a : b;
    const long long difference = firstScaled ? static_cast<long long>(b.m_nPlace) - a.m_nPlace
                                             : static_cast<long long>(a.m_nPlace) - b.m_nPlace;
    const long long cut = difference + lumo::detail::_KetaCount(scaled.m_llValue) - 18;
    const SlowDecimal result = NumberOf(r);
    const long long alignedPlace = std::max(a.m_nPlace, b.m_nPlace) - cut;
    if (difference > kFarApart) {
        // The operand with more places is cut away whole and lies below one unit of the
        // aligned place: the result is the scaled operand, within the cut's error.
        SlowDecimal kept = NumberOf(scaled);
        if (minus && !firstScaled)
            kept = kept.Negated();
        const std::string context = what + " gave " + Describe(r) + ", the other operand cut";
        const SlowDecimal bound = SlowDecimal::FromMagnitude(10, false, alignedPlace);
        LUMO_FUZZ_CHECK(Compare((result - kept).Abs(), bound) < 0, context + ": beyond the cut");
        if (scaled.m_llValue != 0 && r.m_nOverflow == 0) {
            LUMO_FUZZ_CHECK(!result.IsZero() && result.IsNegative() == kept.IsNegative(),
                            context + ": the cut changed the sign");
        }
        return;
    }
    const SlowDecimal exact = minus ? NumberOf(a) - NumberOf(b) : NumberOf(a) + NumberOf(b);
    const std::string context = what + " gave " + Describe(r) + ", exact " + exact.Brief();
    if (cut <= 0) {
        const SlowDecimal kept = exact.TruncateToDigits(18);
        if (!kept.IsZero() && CheckPlaceRange(kept, r, context))
            return;
        LUMO_FUZZ_CHECK(result == kept, context);
        // The aligned sum, trimmed (never below place 0), overflows at a place count of 0 or
        // below with a magnitude of 10^18 - 1 or more.
        const long long aligned = std::max(a.m_nPlace, b.m_nPlace);
        const long long trimmed = aligned > 0 ? std::max(exact.MinimalPlace(), 0LL) : aligned;
        const bool overflow =
            trimmed <= 0 &&
            Compare(exact.Abs(), IntegerLimit() * SlowDecimal::PowerOfTen(-trimmed)) >= 0;
        LUMO_FUZZ_CHECK(r.m_nOverflow == ((a.m_nOverflow | b.m_nOverflow) != 0 || overflow ? 1 : 0),
                        context + ": wrong flag");
        return;
    }
    // A cut: the error stays below one unit at the aligned place plus one of normalization,
    // unless the sum needs more integer digits than a place count at INT_MIN holds.
    if (!exact.IsZero() && 17 - exact.LeadingExponent() < INT_MIN) {
        LUMO_FUZZ_CHECK(r.m_nOverflow == 1 && r.m_nPlace == INT_MIN,
                        context + ": expected the leading digits at place INT_MIN, flagged");
        return;
    }
    const SlowDecimal bound = SlowDecimal::FromMagnitude(11, false, alignedPlace);
    LUMO_FUZZ_CHECK(Compare((result - exact).Abs(), bound) < 0, context + ": beyond the cut");
    if (scaled.m_llValue != 0 && r.m_nOverflow == 0) {
        LUMO_FUZZ_CHECK(!result.IsZero() && result.IsNegative() == exact.IsNegative(),
                        context + ": the cut changed the sign");
    }
}

void CheckProduct(const CLumoNumber& a, const CLumoNumber& b, const CLumoNumber& r,
                  const std::string& what) {
    const SlowDecimal exact = NumberOf(a) * NumberOf(b);
    const SlowDecimal kept = exact.TruncateToDigits(18);
    const std::string context =
        what + " gave " + Describe(r) + ", exact " + kept.Brief() + " (to 18 digits)";
    if (!kept.IsZero() && CheckPlaceRange(kept, r, context))
        return;
    if (r.m_nOverflow == 0) {
        LUMO_FUZZ_CHECK(NumberOf(r) == kept, context);
    } else if ((a.m_nOverflow | b.m_nOverflow) == 0) {
        LUMO_FUZZ_CHECK(!exact.IsZero() && exact.LeadingExponent() >= 18,
                        context + ": flagged, yet the integer part fits 18 digits");
        LUMO_FUZZ_CHECK(NumberOf(r) == kept, context +
                                                 ": the overflow form is not the 18 "
                                                 "leading digits");
    }
}

void CheckQuotient(const CLumoNumber& a, const CLumoNumber& b, const CLumoNumber& r,
                   const std::string& what) {
    const std::string context = what + " gave " + Describe(r);
    const bool operandFlag = (a.m_nOverflow | b.m_nOverflow) != 0;
    if (b.m_llValue == 0) {
        LUMO_FUZZ_CHECK(
            r.m_llValue == 0 && r.m_nPlace == 0 && r.m_nOverflow == (operandFlag ? 1 : 0),
            context + ": division by zero gives 0");
        return;
    }
    const SlowDecimal dividend = NumberOf(a);
    const SlowDecimal divisor = NumberOf(b);
    const SlowDecimal result = NumberOf(r);
    if (dividend.IsZero()) {
        LUMO_FUZZ_CHECK(result.IsZero(), context);
        LUMO_FUZZ_CHECK(operandFlag || r.m_nOverflow == 0, context + ": a zero quotient flagged");
        return;
    }
    // The quotient truncated after its 18th significant digit: with |a| / |b| = (va / vb) *
    // 10^(pb - pa), its 18 digits are floor(va * 10^s / vb) for a small s, whatever the place
    // counts, so no digits between them are laid out.
    const long long exponent = QuotientExponent(dividend, divisor);
    const long long shift = 17 - exponent + static_cast<long long>(b.m_nPlace) - a.m_nPlace;
    LUMO_FUZZ_CHECK(shift > -60 && shift < 60,
                    context + ": the reference's shift is " + std::to_string(shift));
    const SlowDecimal digits = TruncatedQuotient(
        SlowDecimal::FromRecord(a.m_llValue, 0).Abs() * SlowDecimal::PowerOfTen(shift),
        SlowDecimal::FromRecord(b.m_llValue, 0).Abs());
    SlowDecimal kept = digits * SlowDecimal::PowerOfTen(exponent - 17);
    if (dividend.IsNegative() != divisor.IsNegative())
        kept = kept.Negated();
    const std::string keptContext = context + ", the quotient to 18 digits " + kept.Brief();
    if (CheckPlaceRange(kept, r, keptContext))
        return;
    LUMO_FUZZ_CHECK(result == kept, keptContext);
    // An integer part beyond 18 digits is flagged (in the overflow form, the same 18 digits).
    LUMO_FUZZ_CHECK(r.m_nOverflow == (operandFlag || exponent >= 18 ? 1 : 0),
                    keptContext + ": wrong flag");
}

// (x * y) mod m without a 128-bit product: doubling and adding, every step below m.
unsigned long long MultiplyModulo(unsigned long long x, unsigned long long y,
                                  unsigned long long m) {
    const auto addModulo = [m](unsigned long long p, unsigned long long q) {
        return p >= m - q ? p - (m - q) : p + q;
    };
    unsigned long long product = 0;
    x %= m;
    for (; y != 0; y >>= 1) {
        if (y & 1)
            product = addModulo(product, x);
        x = addModulo(x, x);
    }
    return product;
}

// a % b, exactly, for any place counts: at the larger count the dividend's magnitude is
// |va| * 10^d, whose remainder by |vb| takes a modular power instead of 10^d; the divisor's
// |vb| * 10^d exceeds any dividend once d reaches 20.
SlowDecimal ExactRemainder(const CLumoNumber& a, const CLumoNumber& b) {
    const SlowDecimal dividend = NumberOf(a);
    const SlowDecimal divisor = NumberOf(b);
    const long long spread = static_cast<long long>(b.m_nPlace) - a.m_nPlace;
    if (spread >= -40 && spread <= 40)
        return dividend - TruncatedQuotient(dividend, divisor) * divisor;
    if (spread < 0)
        return dividend;
    const unsigned long long modulus = lumo::detail::Magnitude(b.m_llValue);
    unsigned long long power = 1 % modulus;
    unsigned long long base = 10 % modulus;
    for (auto exponent = static_cast<unsigned long long>(spread); exponent != 0; exponent >>= 1) {
        if (exponent & 1)
            power = MultiplyModulo(power, base, modulus);
        base = MultiplyModulo(base, base, modulus);
    }
    const unsigned long long rest =
        MultiplyModulo(lumo::detail::Magnitude(a.m_llValue) % modulus, power, modulus);
    return SlowDecimal::FromMagnitude(rest, a.m_llValue < 0, b.m_nPlace);
}

void CheckRemainder(const CLumoNumber& a, const CLumoNumber& b, const CLumoNumber& r,
                    const std::string& what) {
    const std::string context = what + " gave " + Describe(r);
    const int flag = (a.m_nOverflow | b.m_nOverflow) != 0 ? 1 : 0;
    LUMO_FUZZ_CHECK(r.m_nOverflow == flag, context + ": the remainder raised or lost a flag");
    if (b.m_llValue == 0) {
        LUMO_FUZZ_CHECK(r.m_llValue == a.m_llValue && r.m_nPlace == a.m_nPlace,
                        context + ": remainder by zero gives the dividend");
        return;
    }
    const SlowDecimal exact = ExactRemainder(a, b);
    LUMO_FUZZ_CHECK(NumberOf(r) == exact, context + ", exact " + exact.Brief());
}

void CheckComparisons(const CLumoNumber& a, const CLumoNumber& b) {
    const int eq = a == b;
    const int ne = a != b;
    const int lt = a < b;
    const int le = a <= b;
    const int gt = a > b;
    const int ge = a >= b;
    const std::string context = Describe(a) + " vs " + Describe(b) + ": == " + std::to_string(eq) +
                                " != " + std::to_string(ne) + " < " + std::to_string(lt) +
                                " <= " + std::to_string(le) + " > " + std::to_string(gt) +
                                " >= " + std::to_string(ge);
    for (const int result : {eq, ne, lt, le, gt, ge})
        LUMO_FUZZ_CHECK(result == 0 || result == 1, context);
    if (!WithinLimit(a) || !WithinLimit(b))
        return;
    int expected = Compare(NumberOf(a), NumberOf(b));
    // The one inexact case: a zero with 18 or more places fewer than the other operand, which
    // alignment cuts by 10^(difference - 17).
    const CLumoNumber& fewer = a.m_nPlace < b.m_nPlace ? a : b;
    const CLumoNumber& more = a.m_nPlace < b.m_nPlace ? b : a;
    const long long difference = static_cast<long long>(more.m_nPlace) - fewer.m_nPlace;
    if (fewer.m_llValue == 0 && difference >= 18) {
        const long long cut = difference - 17;
        if (cut >= 19 || lumo::detail::Magnitude(more.m_llValue) <
                             static_cast<unsigned long long>(LumoBpPow10(static_cast<int>(cut))))
            expected = 0;
    }
    LUMO_FUZZ_CHECK(eq == (expected == 0) && ne == (expected != 0) && lt == (expected < 0) &&
                        le == (expected <= 0) && gt == (expected > 0) && ge == (expected >= 0),
                    context + ", expected the order " + std::to_string(expected));
}

void CheckRound(const CLumoNumber& a, short flags, short position) {
    CLumoNumber r = a;
    CLumoNumber& returned = r.Round(flags, position);
    const std::string context = Describe(a) + ".Round(" + std::to_string(flags) + ", " +
                                std::to_string(position) + ") gave " + Describe(r);
    LUMO_FUZZ_CHECK(&returned == &r, context + ": Round returns *this");
    CheckTrimmed(r, context);
    if (a.m_nOverflow != 0)
        LUMO_FUZZ_CHECK(r.m_nOverflow == 1, context + ": the flag was lost");
    if (!WithinLimit(a))
        return;
    const SlowDecimal expected = lumo::detail::RoundPositionReference(NumberOf(a), flags, position);
    if (r.m_nOverflow == 0) {
        LUMO_FUZZ_CHECK(NumberOf(r) == expected, context + ", expected " + expected.Brief());
    } else if (a.m_nOverflow == 0) {
        LUMO_FUZZ_CHECK(Compare(expected.Abs(), IntegerLimit()) >= 0,
                        context + ": flagged, expected " + expected.Brief());
    }
}

class Machine {
public:
    explicit Machine(FuzzInput& input) : input_(input) {}

    void Run() {
        for (int step = 0; step < kMaxInstructions && !input_.Empty(); ++step)
            Execute(input_.Byte());
    }

private:
    CLumoNumber& Register() { return registers_[input_.Byte() % kRegisters]; }

    // Checks what holds for every record.
    void Settle(const CLumoNumber& number) { lumo::detail::CheckReadBack(number); }

    void Binary(int op) {
        CLumoNumber& target = Register();
        const CLumoNumber a = Register();
        const CLumoNumber b = Register();
        const std::string what = Describe(a) + " " + "+-*/%"[op] + " " + Describe(b);
        CLumoNumber r;
        switch (op) {
            case 0:
                r = a + b;
                break;
            case 1:
                r = a - b;
                break;
            case 2:
                r = a * b;
                break;
            case 3:
                r = a / b;
                break;
            default:
                r = a % b;
                break;
        }
        if ((a.m_nOverflow | b.m_nOverflow) != 0)
            LUMO_FUZZ_CHECK(r.m_nOverflow == 1, what + " gave " + Describe(r) + ": flag lost");
        // A sum is trimmed before its normalization, which may leave zeros on a 19-digit sum
        // that it shortens (to 18 digits); remainder by zero gives the dividend untouched.
        const bool shortened =
            op <= 1 && lumo::detail::Magnitude(r.m_llValue) >= 100000000000000000ULL;
        if (!shortened && (op != 4 || b.m_llValue != 0))
            CheckTrimmed(r, what);
        if (WithinLimit(a) && WithinLimit(b)) {
            switch (op) {
                case 0:
                    CheckAdditive(a, b, r, false, what);
                    break;
                case 1:
                    CheckAdditive(a, b, r, true, what);
                    break;
                case 2:
                    CheckProduct(a, b, r, what);
                    break;
                case 3:
                    CheckQuotient(a, b, r, what);
                    break;
                default:
                    CheckRemainder(a, b, r, what);
                    break;
            }
        }
        target = r;
        Settle(target);
    }

    // x op= y equals x = x op y, also when y is x itself.
    void Compound(int op) {
        CLumoNumber& x = Register();
        CLumoNumber& y = Register();
        const CLumoNumber before = x;
        const CLumoNumber argument = y;
        CLumoNumber expected;
        CLumoNumber* returned = nullptr;
        switch (op) {
            case 0:
                expected = before + argument;
                returned = &(x += y);
                break;
            case 1:
                expected = before - argument;
                returned = &(x -= y);
                break;
            case 2:
                expected = before * argument;
                returned = &(x *= y);
                break;
            case 3:
                expected = before / argument;
                returned = &(x /= y);
                break;
            default:
                expected = before % argument;
                returned = &(x %= y);
                break;
        }
        LUMO_FUZZ_CHECK(returned == &x && Same(x, expected),
                        Describe(before) + " " + "+-*/%"[op] + "= " + Describe(argument) +
                            " gave " + Describe(x) + ", the binary operator " + Describe(expected));
        Settle(x);
    }

    void Unary(int op) {
        CLumoNumber& x = Register();
        const CLumoNumber before = x;
        const CLumoNumber one(1);
        const std::string what = Describe(before) + " unary op " + std::to_string(op);
        switch (op) {
            case 0: {
                const CLumoNumber negated = -x;
                LUMO_FUZZ_CHECK(Same(x, before), what + " changed its operand");
                if (before.m_llValue != -9223372036854775807LL - 1) {
                    LUMO_FUZZ_CHECK(negated.m_llValue == -before.m_llValue &&
                                        negated.m_nPlace == before.m_nPlace &&
                                        negated.m_nOverflow == before.m_nOverflow,
                                    what + " gave " + Describe(negated));
                }
                x = negated;
                break;
            }
            case 1:
            case 3: {
                const CLumoNumber expected = op == 1 ? before + one : before - one;
                CLumoNumber& returned = op == 1 ? ++x : --x;
                LUMO_FUZZ_CHECK(&returned == &x && Same(x, expected),
                                what + " gave " + Describe(x) + ", expected " + Describe(expected));
                break;
            }
            default: {
                const CLumoNumber expected = op == 2 ? before + one : before - one;
                const CLumoNumber old = op == 2 ? x++ : x--;
                LUMO_FUZZ_CHECK(Same(old, before) && Same(x, expected),
                                what + " gave " + Describe(x) + " and returned " + Describe(old));
                break;
            }
        }
        Settle(x);
    }

    void Construct(int kind, bool assign) {
        CLumoNumber& target = Register();
        if (assign)
            target = CLumoNumber(kLimit + 1, 0);  // flagged: assignment must set every field
        std::string what;
        switch (kind) {
            case 0: {
                const int v = input_.Int();
                if (assign)
                    target = v;
                else
                    target = CLumoNumber(v);
                LUMO_FUZZ_CHECK(Same(target, KetaCorrectReference(v, 0)),
                                "int " + std::to_string(v) + " gave " + Describe(target));
                break;
            }
            case 1: {
                // A 64-bit long takes the route of operator=(long long).
                const long long wide = input_.Value();
                const long v = sizeof(long) == 8 ? static_cast<long>(wide)
                                                 : static_cast<long>(wide % 2147483648LL);
                if (assign)
                    target = v;
                else
                    target = CLumoNumber(v);
                CheckNormalized(target, v, 0, "long " + std::to_string(v));
                break;
            }
            case 2: {
                const short v = input_.Short();
                if (assign)
                    target = v;
                else
                    target = CLumoNumber(v);
                LUMO_FUZZ_CHECK(Same(target, KetaCorrectReference(v, 0)),
                                "short " + std::to_string(v) + " gave " + Describe(target));
                break;
            }
            case 3: {
                const float v = input_.Float();
                if (assign)
                    target = v;
                else
                    target = CLumoNumber(v);
                break;
            }
            case 4: {
                const double v = input_.Double();
                if (assign)
                    target = v;
                else
                    target = CLumoNumber(v);
                break;
            }
            case 5: {
                const long long v = input_.Value();
                const int place = assign ? 0 : input_.Place();
                if (assign)
                    target = v;
                else
                    target = CLumoNumber(v, place);
                CheckNormalized(target, v, place,
                                "(" + std::to_string(v) + ", " + std::to_string(place) + ")");
                break;
            }
            case 6: {
                const std::string text = input_.Text(40);
                if (assign)
                    target = text.c_str();
                else
                    target = CLumoNumber(text.c_str());
                LUMO_FUZZ_CHECK(target.m_nOverflow == 0 || target.m_nPlace < 0,
                                "text gave " + Describe(target));
                break;
            }
            default: {
                const long long v = input_.Value();
                const int place = input_.Place();
                target.SetLONGLONG(v, place);
                CheckNormalized(
                    target, v, place,
                    "SetLONGLONG(" + std::to_string(v) + ", " + std::to_string(place) + ")");
                long long gotValue = 0;
                int gotPlace = 0;
                target.GetLONGLONG(gotValue, gotPlace);
                LUMO_FUZZ_CHECK(gotValue == target.m_llValue && gotPlace == target.m_nPlace &&
                                    target.IsOverflow() == target.m_nOverflow,
                                "GetLONGLONG and IsOverflow disagree with " + Describe(target));
                break;
            }
        }
        Settle(target);
    }

    void Execute(std::uint8_t opcode) {
        switch (opcode % 24) {
            case 0:
                Register() = CLumoNumber();
                break;
            case 1:
            case 2:
            case 3:
            case 4:
            case 5:
            case 6:
            case 7:
            case 8:
                Construct((opcode % 24) - 1, (opcode & 0x80) != 0);
                break;
            case 9: {
                CLumoNumber& target = Register();
                const CLumoNumber& source = Register();
                target = source;  // also onto itself
                break;
            }
            case 10:
            case 11:
            case 12:
            case 13:
            case 14:
                Binary((opcode % 24) - 10);
                break;
            case 15:
            case 16:
                Compound(input_.Byte() % 5);
                break;
            case 17:
            case 18:
                Unary(input_.Byte() % 5);
                break;
            case 19: {
                const CLumoNumber& a = Register();
                const CLumoNumber& b = Register();
                CheckComparisons(a, b);
                break;
            }
            case 20:
            case 21: {
                CLumoNumber& x = Register();
                const short flags = input_.Short();
                const short position = ReadPosition(input_);
                CheckRound(x, flags, position);
                x.Round(flags, position);
                Settle(x);
                break;
            }
            default: {
                const CLumoNumber& x = Register();
                lumo::detail::CheckRendering(x, lumo::detail::ReadRenderArguments(input_));
                break;
            }
        }
    }

    FuzzInput& input_;
    CLumoNumber registers_[kRegisters];
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    Machine machine(input);
    machine.Run();
    return 0;
}
