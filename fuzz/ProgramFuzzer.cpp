// Fuzz target: the input is a program for eight CLumoNumber registers. Each instruction is an
// opcode byte, register numbers and its arguments: every constructor and assignment (raw
// SetLONGLONG included), every arithmetic, compound, unary and comparison operator, Round and
// GetString. Every result is checked against an exact reference wherever the documented rules
// give one (operands within the 18-digit limit), and everywhere for the rules that always hold:
// a flagged operand flags the result, results are trimmed, compound operators equal their
// binary forms, GetString leaves the record alone and unflagged records read back equal.
#include <algorithm>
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
constexpr int kPlaceBound = 320;  // rendering writes every digit, so place counts stay small
constexpr int kMaxInstructions = 200;
constexpr long long kLimit = 999999999999999999LL;

bool Same(const CLumoNumber& a, const CLumoNumber& b) {
    return a.m_llValue == b.m_llValue && a.m_nPlace == b.m_nPlace && a.m_nOverflow == b.m_nOverflow;
}

// 64-bit values: mostly the ones near the limits, where the rules change.
long long ReadValue(FuzzInput& input) {
    static const long long kSpecial[] = {0,
                                         1,
                                         -1,
                                         5,
                                         99999999,
                                         100000000,
                                         999999999,
                                         1000000000,
                                         123456789012345678LL,
                                         99999999999999999LL,
                                         100000000000000000LL,
                                         kLimit - 1,
                                         kLimit,
                                         kLimit + 1,
                                         -(kLimit - 1),
                                         -kLimit,
                                         -(kLimit + 1),
                                         9223372036854775807LL,
                                         -9223372036854775807LL - 1};
    const std::uint8_t kind = input.Byte();
    if (kind < 64)
        return kSpecial[kind % (sizeof kSpecial / sizeof kSpecial[0])];
    if (kind < 128)
        return input.Int();
    if (kind < 160)
        return static_cast<signed char>(input.Byte());
    return input.LongLong();
}

// Round positions: mostly -40..40, now and then any short.
short ReadPosition(FuzzInput& input) {
    const std::uint8_t kind = input.Byte();
    if (kind < 0xF0)
        return static_cast<short>(static_cast<int>(kind % 81) - 40);
    return input.Short();
}

int ReadPlace(FuzzInput& input) {
    const std::uint8_t kind = input.Byte();
    if (kind < 0xF0)
        return static_cast<int>(kind % 48) - 12;
    const int place = input.Short();
    return place % kPlaceBound;
}

CLumoNumber KetaCorrectReference(long long value, int place) {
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
        number.m_llValue = value / 10;
        number.m_nPlace = place - 1;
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
int QuotientExponent(const SlowDecimal& a, const SlowDecimal& b) {
    const int guess = a.LeadingExponent() - b.LeadingExponent();
    const SlowDecimal scaled = b.Abs() * SlowDecimal::PowerOfTen(guess);
    return Compare(a.Abs(), scaled) < 0 ? guess - 1 : guess;
}

const SlowDecimal& IntegerLimit() {
    static const SlowDecimal limit = SlowDecimal::FromRecord(kLimit, 0);
    return limit;
}

void CheckAdditive(const CLumoNumber& a, const CLumoNumber& b, const CLumoNumber& r, bool minus,
                   const std::string& what) {
    const SlowDecimal exact = minus ? NumberOf(a) - NumberOf(b) : NumberOf(a) + NumberOf(b);
    // The operand with fewer places is scaled up, to 18 digits at most; the other loses the
    // digits beyond.
    const bool firstScaled = a.m_nPlace <= b.m_nPlace;
    const CLumoNumber& scaled = firstScaled ? a : b;
    const long long difference = firstScaled ? static_cast<long long>(b.m_nPlace) - a.m_nPlace
                                             : static_cast<long long>(a.m_nPlace) - b.m_nPlace;
    const long long cut = difference + lumo::detail::_KetaCount(scaled.m_llValue) - 18;
    const SlowDecimal result = NumberOf(r);
    const std::string context = what + " gave " + Describe(r) + ", exact " + exact.PlainText();
    if (cut <= 0) {
        LUMO_FUZZ_CHECK(result == exact.TruncateToDigits(18), context);
        // The aligned sum, trimmed (never below place 0), overflows at a place count of 0 or
        // below with a magnitude of 10^18 - 1 or more.
        const int aligned = std::max(a.m_nPlace, b.m_nPlace);
        const int trimmed = aligned > 0 ? std::max(exact.MinimalPlace(), 0) : aligned;
        const bool overflow =
            trimmed <= 0 &&
            Compare(exact.Abs(), IntegerLimit() * SlowDecimal::PowerOfTen(-trimmed)) >= 0;
        LUMO_FUZZ_CHECK(r.m_nOverflow == ((a.m_nOverflow | b.m_nOverflow) != 0 || overflow ? 1 : 0),
                        context + ": wrong flag");
        return;
    }
    // A cut: the error stays below one unit at the aligned place plus one of normalization.
    const long long alignedPlace = std::max(a.m_nPlace, b.m_nPlace) - cut;
    const SlowDecimal bound = SlowDecimal::FromMagnitude(11, false, static_cast<int>(alignedPlace));
    LUMO_FUZZ_CHECK(Compare((result - exact).Abs(), bound) < 0, context + ": beyond the cut");
    if (scaled.m_llValue != 0 && r.m_nOverflow == 0) {
        LUMO_FUZZ_CHECK(!result.IsZero() && result.IsNegative() == exact.IsNegative(),
                        context + ": the cut changed the sign");
    }
}

void CheckProduct(const CLumoNumber& a, const CLumoNumber& b, const CLumoNumber& r,
                  const std::string& what) {
    const SlowDecimal exact = NumberOf(a) * NumberOf(b);
    const std::string context = what + " gave " + Describe(r) + ", exact " + exact.PlainText();
    if (r.m_nOverflow == 0) {
        LUMO_FUZZ_CHECK(NumberOf(r) == exact.TruncateToDigits(18), context);
    } else if ((a.m_nOverflow | b.m_nOverflow) == 0) {
        LUMO_FUZZ_CHECK(!exact.IsZero() && exact.LeadingExponent() >= 18,
                        context + ": flagged, yet the integer part fits 18 digits");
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
    const int exponent = QuotientExponent(dividend, divisor);
    if (r.m_nOverflow == 0 || operandFlag) {
        if (r.m_nOverflow == 0) {
            LUMO_FUZZ_CHECK(exponent < 18, context + ": the integer part needs over 18 digits");
        }
        if (exponent >= 18)
            return;
        // r is the quotient truncated after its 18th significant digit: with u the unit of
        // that digit, |r| * |b| <= |a| < (|r| + u) * |b|, and the signs agree.
        const SlowDecimal unit = SlowDecimal::PowerOfTen(exponent - 17);
        const SlowDecimal low = result.Abs() * divisor.Abs();
        const SlowDecimal high = (result.Abs() + unit) * divisor.Abs();
        LUMO_FUZZ_CHECK(Compare(low, dividend.Abs()) <= 0 && Compare(dividend.Abs(), high) < 0,
                        context + ": not the truncated quotient");
        LUMO_FUZZ_CHECK(result.IsZero() ||
                            result.IsNegative() == (dividend.IsNegative() != divisor.IsNegative()),
                        context + ": wrong sign");
    } else {
        LUMO_FUZZ_CHECK(exponent >= 18, context + ": flagged, yet the integer part fits");
    }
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
    const SlowDecimal dividend = NumberOf(a);
    const SlowDecimal divisor = NumberOf(b);
    const SlowDecimal exact = dividend - TruncatedQuotient(dividend, divisor) * divisor;
    LUMO_FUZZ_CHECK(NumberOf(r) == exact, context + ", exact " + exact.PlainText());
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
        LUMO_FUZZ_CHECK(NumberOf(r) == expected, context + ", expected " + expected.PlainText());
    } else if (a.m_nOverflow == 0) {
        LUMO_FUZZ_CHECK(Compare(expected.Abs(), IntegerLimit()) >= 0,
                        context + ": flagged, expected " + expected.PlainText());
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

    // Keeps place counts within the bound, then checks what holds for every record.
    void Settle(CLumoNumber& number) {
        if (number.m_nPlace > kPlaceBound || number.m_nPlace < -kPlaceBound)
            number = CLumoNumber();
        lumo::detail::CheckReadBack(number);
    }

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
                const long long wide = ReadValue(input_);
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
                const long long v = ReadValue(input_);
                const int place = assign ? 0 : ReadPlace(input_);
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
                const long long v = ReadValue(input_);
                const int place = ReadPlace(input_);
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
