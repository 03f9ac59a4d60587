// Fuzz target: the C interface (LumoNumber_c.h), every function, with fuzzed records (any
// value, place counts over the whole int range, either flag), int widths and positions in and
// beyond their ranges, texts of any bytes and fuzzed buffer sizes.
//
// Input: up to 64 calls, each an opcode byte and its arguments, on four record registers.
// Checks:
//  - each function gives what the C++ operation it names gives (records field for field,
//    parse results, texts), out-of-range widths and positions reading as none;
//  - the text functions keep snprintf's contract for every buffer size (the whole-character
//    prefix of the whole text, the whole length returned, the size query agreeing with the
//    write, nothing written past the buffer: guard bytes, and an exactly sized heap buffer
//    that AddressSanitizer watches); GetString's text is the run reference's, so a record at
//    place INT_MIN is checked through a buffer of 8 bytes;
//  - what a call allocates: LumoNumberC_GetString nothing at all, the text services no more
//    than their input and buffer need (a replacement of operator new meters every C call, so
//    that a call that would take gigabytes fails at its request, not by running out).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "LumoNumber.h"
#include "LumoNumberText.h"
#include "LumoNumber_c.h"
#include "Reference.h"
#include "RenderChecks.h"
#include "RunText.h"

namespace {

using lumo::detail::Describe;
using lumo::detail::Escape;
using lumo::detail::FuzzInput;
using lumo::detail::RunText;

// The allocation meter: while a C call runs, every operator new is checked against the call's
// allowance before it is served.
struct Meter {
    // True only while a MeteredCall is in scope. The strings and vectors the harness builds
    // between C calls are served without a check.
    bool active = false;
    // Limit on a single request, not a running sum: many small requests pass if each stays within
    // it. With 0, a request of one byte already fails.
    std::size_t allowance = 0;
    // Borrowed pointer, read only when a request is refused. The callers pass string literals, so
    // it stays valid.
    const char* call = "";
};
// One shared instance, because operator new has no parameter through which a caller could hand
// over its limit. Its initializers are constants, so it is ready even for allocations made during
// static initialization.
Meter meter;

// The single source of memory for the operator new forms at the end of the file. It tests the
// request before calling malloc, so an oversized one is reported without the memory ever being
// claimed.
void* MeteredAllocate(std::size_t size) {
    if (meter.active && size > meter.allowance) {
        // Switched off first, because building the message below allocates strings through this
        // same function. With the meter still on and an allowance of 0, the report would trip the
        // check again and recurse.
        meter.active = false;
        lumo::detail::FuzzFailure(__FILE__, __LINE__, "size <= allowance",
                                  std::string(meter.call) + " asked for " + std::to_string(size) +
                                      " bytes; its allowance is " +
                                      std::to_string(meter.allowance));
    }
    // malloc(0) may return null, but operator new has to give a non-null pointer even for size 0,
    // so one byte is requested instead.
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    // The throwing forms pass this on to the caller; the nothrow forms catch it and return null.
    throw std::bad_alloc();
}

// Meters the C call made in its scope: `allowance` is the largest single request it may make.
class MeteredCall {
public:
    // Scopes must not nest: the destructor switches the meter off and does not restore an outer
    // call's settings, so an inner scope would end the outer one's metering early.
    MeteredCall(const char* call, std::size_t allowance) {
        meter.active = true;
        meter.allowance = allowance;
        meter.call = call;
    }
    // Runs after the C call in a return statement has finished, and also when the scope is left by
    // an exception, so the meter never stays on for harness code.
    ~MeteredCall() { meter.active = false; }
    // A copy's destructor would switch the meter off while the original was still in scope.
    MeteredCall(const MeteredCall&) = delete;
    MeteredCall& operator=(const MeteredCall&) = delete;
};

// What a text service may ask for: a fixed margin and a few bytes per byte of input and of
// buffer; a request that grows with the place count of a record is none of these.
std::size_t TextAllowance(std::size_t input, std::size_t buffer) {
    // For 200 bytes of input and a buffer of 1000 this is 1048576 + 8 * 1200 = 1058176 bytes. The
    // limit depends on text and buffer sizes alone, so memory that grows with a number's digits
    // soon exceeds it.
    return (1U << 20) + 8 * (input + buffer);
}

// Compares representations, not numeric values: 10 at place 1 and 1 at place 0 both stand for 1,
// yet they count as different here. The C functions are held to the exact fields of the C++
// result.
bool Same(const LumoNumberC& c, const CLumoNumber& cpp) {
    return c.value == cpp.m_llValue && c.place == cpp.m_nPlace && c.overflow == cpp.m_nOverflow;
}

// Assigns the fields directly instead of using the value and place constructor, so the record
// arrives as it is, whatever place count or flag the fuzzer chose.
CLumoNumber ToCpp(const LumoNumberC& c) {
    CLumoNumber record;
    record.m_llValue = c.value;
    record.m_nPlace = c.place;
    record.m_nOverflow = c.overflow;
    return record;
}

std::string DescribeC(const LumoNumberC& c) {
    return Describe(ToCpp(c));
}

// Shared by the constructors, the arithmetic and rounding. `what` names the call with its
// operands, so a failure can be understood without replaying the input.
void CheckRecord(const LumoNumberC& got, const CLumoNumber& want, const std::string& what) {
    LUMO_FUZZ_CHECK(Same(got, want),
                    what + " gave " + DescribeC(got) + ", the C++ operation " + Describe(want));
}

// An int width or position: mostly small, else any short, the edges of the short range and
// beyond, or any int.
int ReadCWidth(FuzzInput& input) {
    // Several entries look harmless once cut to 16 bits: 65538 becomes 2, 65546 becomes 10 and
    // -32769 becomes 32767. A function that narrowed its argument before testing the range would
    // treat them as real widths.
    static const int kEdges[] = {INT_MIN, INT_MIN + 1, -32769, -32768, -2,    -1,    0,
                                 32767,   32768,       65535,  65536,  65538, 65546, INT_MAX};
    const std::uint8_t kind = input.Byte();
    // Three quarters of the byte values end here and give -2 to 69: kind 0 gives -2, kind 71 gives
    // 69, and kind 72 starts again at -2.
    if (kind < 0xC0)
        return static_cast<int>(kind % 72) - 2;
    if (kind < 0xD0)
        return input.Short();
    // Kinds 0xD0 to 0xEF, an eighth of the byte values, spend one more byte on choosing an edge.
    if (kind < 0xF0)
        return kEdges[input.Byte() % (sizeof kEdges / sizeof kEdges[0])];
    return input.Int();
}

// The short that the C++ API gets for a C width: below `lowest` or above 32767 is none.
short AsShort(int width, int lowest, short none) {
    // The range is tested before the cast, so AsShort(65546, -1, -1) gives -1, where a bare cast
    // would give 10. For a position, lowest and none are both 0, so -5 reads as 0.
    return width < lowest || width > 32767 ? none : static_cast<short>(width);
}

std::vector<std::size_t> ReadSizes(FuzzInput& input) {
    // Sizes 0 and 1 are in every list: the pure length query, and a buffer with room for the
    // terminator alone.
    std::vector<std::size_t> sizes = {0, 1};
    // Adds one to four fuzzed sizes, so a list holds three to six entries before SizesAround
    // extends it. Duplicates are possible and harmless.
    for (int count = 1 + input.Byte() % 4; count > 0; --count) {
        const std::uint8_t kind = input.Byte();
        // Three quarters of the kinds give a size below 80, where short texts are likely to be cut
        // in the middle.
        sizes.push_back(kind < 0xC0 ? kind % 80 : static_cast<std::size_t>(input.Bits(2)));
    }
    return sizes;
}

// Any record: the value, the place count and the flag as the fuzzer gives them.
LumoNumberC ReadRecord(FuzzInput& input) {
    // Each field is read in its own statement, which fixes the order in which input bytes are
    // consumed. The same bytes therefore give the same record on every run.
    LumoNumberC record;
    record.value = input.Value();
    record.place = input.Place();
    record.overflow = input.Byte() & 1;
    return record;
}

// Adds the two sizes on either side of an exact fit. For a text of 5 bytes, size 5 must drop the
// last character to make room for the terminator, and size 6 holds everything. The list is taken
// by value, so the caller's own stays unchanged.
std::vector<std::size_t> SizesAround(std::vector<std::size_t> sizes, std::size_t length) {
    // Very long texts get no exact-fit buffers, which would be as large as the text. The test also
    // keeps length + 1 from wrapping when the caller has clamped the length to SIZE_MAX.
    if (length < lumo::detail::kWholeTextLimit) {
        sizes.push_back(length);
        sizes.push_back(length + 1);
    }
    return sizes;
}

// Runs one fuzz input as a small program. Results are written back to the registers, so later
// calls work on what earlier ones produced and not just on fresh records. Each method reads its
// arguments from the shared input, makes the C call and compares it with the C++ side.
class Session {
public:
    explicit Session(FuzzInput& input) : input_(input) {}

    void Run() {
        // Stops at 64 calls or when no input is left at the start of a step, which bounds the time
        // one input can take.
        for (int step = 0; step < 64 && !input_.Empty(); ++step)
            Call(input_.Byte());
    }

private:
    // Consumes one input byte per use, so the order of Register calls within a method is part of
    // the input format. It returns a reference, and two uses may name the same register.
    LumoNumberC& Register() { return registers_[input_.Byte() % 4]; }

    // Fills one register. Kinds 0 to 4 go through a C constructor and are compared with the
    // matching CLumoNumber constructor; the remaining kind stores a raw record.
    void Construct(int kind) {
        LumoNumberC& target = Register();
        switch (kind) {
            case 0: {
                const int v = input_.Int();
                target = LumoNumberC_FromInt(v);
                CheckRecord(target, CLumoNumber(v), "FromInt(" + std::to_string(v) + ")");
                break;
            }
            case 1: {
                const long long v = input_.Value();
                const int place = input_.Place();
                target = LumoNumberC_FromLongLong(v, place);
                CheckRecord(
                    target, CLumoNumber(v, place),
                    "FromLongLong(" + std::to_string(v) + ", " + std::to_string(place) + ")");
                break;
            }
            case 2: {
                const double v = input_.Double();
                target = LumoNumberC_FromDouble(v);
                CheckRecord(target, CLumoNumber(v), "FromDouble");
                break;
            }
            case 3: {
                const float v = input_.Float();
                target = LumoNumberC_FromFloat(v);
                CheckRecord(target, CLumoNumber(v), "FromFloat");
                break;
            }
            case 4: {
                const std::string text = input_.Text(60);
                // A null pointer is tried only in place of an empty text, and the extra byte is
                // consumed only then. Both sides get the same pointer, so the C function must
                // treat null as the C++ constructor does.
                const bool null = text.empty() && (input_.Byte() & 1) != 0;
                target = LumoNumberC_FromText(null ? nullptr : text.c_str());
                CheckRecord(target, CLumoNumber(null ? nullptr : text.c_str()),
                            "FromText(\"" + Escape(text) + "\")");
                break;
            }
            default:
                // No C function is called here, so there is nothing to compare. This is the way to
                // put a freely chosen overflow flag and place count into a register.
                target = ReadRecord(input_);
                break;
        }
    }

    void Arithmetic(int op) {
        LumoNumberC& target = Register();
        // Operands are copied, not referenced, because the target may be the same register. The
        // failure text then still shows the values that went into the call.
        const LumoNumberC a = Register();
        const LumoNumberC b = Register();
        const CLumoNumber x = ToCpp(a);
        const CLumoNumber y = ToCpp(b);
        const std::string what = DescribeC(a) + " op " + std::to_string(op) + " " + DescribeC(b);
        switch (op) {
            case 0:
                target = LumoNumberC_Add(a, b);
                CheckRecord(target, x + y, "Add " + what);
                break;
            case 1:
                target = LumoNumberC_Sub(a, b);
                CheckRecord(target, x - y, "Sub " + what);
                break;
            case 2:
                target = LumoNumberC_Mul(a, b);
                CheckRecord(target, x * y, "Mul " + what);
                break;
            case 3:
                target = LumoNumberC_Div(a, b);
                CheckRecord(target, x / y, "Div " + what);
                break;
            case 4:
                target = LumoNumberC_Mod(a, b);
                CheckRecord(target, x % y, "Mod " + what);
                break;
            default:
                // Negation ignores b, but its register byte has been read all the same, so every
                // operation takes its arguments from the input in the same layout.
                target = LumoNumberC_Neg(a);
                CheckRecord(target, -x, "Neg " + what);
                break;
        }
    }

    void Comparison() {
        const LumoNumberC a = Register();
        const LumoNumberC b = Register();
        const int order = LumoNumberC_Compare(a, b);
        const int equal = LumoNumberC_Equal(a, b);
        const CLumoNumber x = ToCpp(a);
        const CLumoNumber y = ToCpp(b);
        // Built from < and > alone, while Equal is held against ==. The check also ties the two C
        // functions together: Equal must be 1 exactly when Compare gives 0. Compare must return
        // exactly -1, 0 or 1, not just the right sign.
        const int expected = x < y ? -1 : (x > y ? 1 : 0);
        LUMO_FUZZ_CHECK(order == expected && equal == (x == y) && equal == (order == 0),
                        "Compare(" + DescribeC(a) + ", " + DescribeC(b) + ") gave " +
                            std::to_string(order) + ", Equal " + std::to_string(equal));
    }

    void Round() {
        LumoNumberC& target = Register();
        const LumoNumberC a = Register();
        const short flags = input_.Short();
        const short position = input_.Width();
        target = LumoNumberC_Round(a, flags, position);
        // The C++ Round changes its object in place while the C function returns a new record, so
        // the expected value starts as a copy of the operand.
        CLumoNumber expected = ToCpp(a);
        expected.Round(flags, position);
        CheckRecord(target, expected,
                    "Round(" + DescribeC(a) + ", " + std::to_string(flags) + ", " +
                        std::to_string(position) + ")");
    }

    // Checks the rendering in one of two ways: against the independent run reference where that
    // applies, otherwise against the C++ buffer form. The C function gets the raw int widths and
    // the C++ side gets them narrowed by AsShort.
    void GetString() {
        const LumoNumberC a = Register();
        const short flags = input_.Short();
        const int fieldWidth = ReadCWidth(input_);
        const int integerWidth = ReadCWidth(input_);
        const int decimalWidth = ReadCWidth(input_);
        const int integerPos = ReadCWidth(input_);
        const std::vector<std::size_t> sizes = ReadSizes(input_);
        lumo::detail::RenderArguments args;
        args.flags = flags;
        args.fieldWidth = AsShort(fieldWidth, -1, -1);
        args.integerWidth = AsShort(integerWidth, -1, -1);
        args.decimalWidth = AsShort(decimalWidth, -1, -1);
        // A position has no -1 for none as the widths do: anything below 0 or above 32767 becomes
        // 0.
        args.integerPos = AsShort(integerPos, 0, 0);
        const CLumoNumber record = ToCpp(a);
        const std::string what =
            "LumoNumberC_GetString(" + DescribeC(a) + ", " + std::to_string(flags) + ", " +
            std::to_string(fieldWidth) + ", " + std::to_string(integerWidth) + ", " +
            std::to_string(decimalWidth) + ", " + std::to_string(integerPos) + ")";
        // Makes the C call anew for each buffer that CheckBufferContract offers. The allowance of
        // 0 makes even a one-byte allocation fail, whatever the buffer size.
        const lumo::detail::BufferRender render = [&](char* buffer, std::size_t size) {
            const MeteredCall metered("LumoNumberC_GetString", 0);
            return LumoNumberC_GetString(a, flags, fieldWidth, integerWidth, decimalWidth,
                                         integerPos, buffer, size);
        };
        RunText expected;
        // The order matters: the reference is asked only when the record is within the limit or
        // the arguments cause no rounding. `expected` may be used only if the whole condition
        // holds.
        const bool known =
            (lumo::detail::WithinLimit(record) || !lumo::detail::RenderRounds(args)) &&
            lumo::detail::RenderRunReference(record, args, expected);
        if (known) {
            // The length is wider than size_t on some platforms, so it is clamped before the
            // conversion. A plain cast could turn a huge length into a small one and add
            // misleading exact-fit sizes.
            const unsigned long long length = expected.Length();
            lumo::detail::CheckBufferContract(
                render, &expected,
                SizesAround(sizes, length > SIZE_MAX ? SIZE_MAX : static_cast<std::size_t>(length)),
                what);
            return;
        }
        // No reference (rounding a 19-digit value): the C++ buffer form's text, in the largest
        // buffer the sizes ask for, is what the C function must write.
        std::size_t largest = 0;
        for (const std::size_t size : sizes)
            largest = std::max(largest, size);
        // One byte more than the largest size, so a text of exactly `largest` bytes still comes
        // out whole with its terminator.
        std::vector<char> cpp(largest + 1);
        const std::size_t length =
            record.GetString(args.flags, args.fieldWidth, args.integerWidth, args.decimalWidth,
                             args.integerPos, cpp.data(), cpp.size());
        // As with snprintf, a returned length below the buffer size means nothing was cut. With 81
        // bytes, a length of 80 is a whole text and a length of 81 has lost its end.
        if (length < cpp.size()) {
            const RunText whole(std::string(cpp.data(), length));
            lumo::detail::CheckBufferContract(render, &whole, SizesAround(sizes, length), what);
        } else {
            // Only a prefix of the text is at hand, so no expected text is passed and no exact-fit
            // sizes are added.
            lumo::detail::CheckBufferContract(render, nullptr, sizes, what);
        }
    }

    void ParseStrict() {
        const std::string text = input_.Text(200);
        // Null is paired with length 0, and the C++ parser below gets an empty view, so the C
        // function must give the same result for both.
        const bool null = text.empty() && (input_.Byte() & 1) != 0;
        LumoNumberC_ParseResult got;
        {
            // The inner block ends the metering before the C++ parser and the message strings run,
            // since their allocations are not the C call's to answer for.
            const MeteredCall metered("LumoNumberC_ParseStrict", TextAllowance(text.size(), 0));
            got = LumoNumberC_ParseStrict(null ? nullptr : text.data(), text.size());
        }
        const lumo::ParseResult want = lumo::ParseStrict(std::string_view(text));
        CheckParse(got, want, "LumoNumberC_ParseStrict(\"" + Escape(text) + "\")");
    }

    void ParseFormatted() {
        // Half of the first bytes lead to an arbitrary int, the others to 0 or 1, so undefined
        // encoding values are tried as well.
        const int encoding = (input_.Byte() & 0x80) != 0 ? input_.Int() : input_.Byte() % 2;
        const std::string text = input_.Text(200);
        LumoNumberC_ParseResult got;
        {
            const MeteredCall metered("LumoNumberC_ParseFormatted", TextAllowance(text.size(), 0));
            got = LumoNumberC_ParseFormatted(text.data(), text.size(), encoding);
        }
        // Every encoding value other than LUMO_ENCODING_UTF8 is expected to behave as Shift_JIS,
        // not to be refused.
        const lumo::ParseResult want = lumo::ParseFormatted(
            std::string_view(text), encoding == LUMO_ENCODING_UTF8 ? lumo::TextEncoding::kUtf8
                                                                   : lumo::TextEncoding::kShiftJis);
        CheckParse(got, want,
                   "LumoNumberC_ParseFormatted(\"" + Escape(text) + "\", " +
                       std::to_string(encoding) + ")");
    }

    // Requires the same record, error code and position, on failed parses too. It then looks up
    // the text for the code just returned, so the C codes and the C++ error kinds must agree in
    // number and in wording.
    static void CheckParse(const LumoNumberC_ParseResult& got, const lumo::ParseResult& want,
                           const std::string& what) {
        LUMO_FUZZ_CHECK(Same(got.value, want.value) && got.error == static_cast<int>(want.error) &&
                            got.position == want.position,
                        what + " gave " + DescribeC(got.value) + ", error " +
                            std::to_string(got.error) + " at " + std::to_string(got.position) +
                            "; the C++ parser " + Describe(want.value) + ", error " +
                            std::to_string(static_cast<int>(want.error)) + " at " +
                            std::to_string(want.position));
        const char* message = LumoNumberC_ParseErrorText(got.error);
        LUMO_FUZZ_CHECK(
            message != nullptr && std::string(message) == lumo::ParseErrorText(want.error),
            what + ": the error text differs");
    }

    void ParseErrorText() {
        // The usual range is -2 to 13: byte 0 gives -2 and byte 15 gives 13.
        const int error = (input_.Byte() & 0x80) != 0 ? input_.Int() : input_.Byte() % 16 - 2;
        const char* message = LumoNumberC_ParseErrorText(error);
        std::string expected;
        // Handled apart because its text is spelled out here and not taken from the C++ function.
        // A code that is neither this one nor in the C++ range leaves `expected` empty, so the
        // function must return an empty string, not null.
        if (error == LUMO_PARSE_NO_MEMORY)
            expected = "out of memory";
        else if (error >= LUMO_PARSE_OK && error <= LUMO_PARSE_TEXT_AFTER_AMOUNT)
            expected = lumo::ParseErrorText(static_cast<lumo::ParseError>(error));
        LUMO_FUZZ_CHECK(message != nullptr && expected == message,
                        "LumoNumberC_ParseErrorText(" + std::to_string(error) + ") gave \"" +
                            (message == nullptr ? "(null)" : message) + "\"");
        // Guards against an error kind that both sides leave without words, which the comparison
        // above would accept. Success and codes outside the known range may be empty; -1 may not.
        LUMO_FUZZ_CHECK(error == LUMO_PARSE_OK || error < -1 ||
                            error > LUMO_PARSE_TEXT_AFTER_AMOUNT || !expected.empty(),
                        "error kind " + std::to_string(error) + " has no text");
    }

    void ShiftJisToUtf8() {
        const int reading = (input_.Byte() & 0x80) != 0 ? input_.Int() : input_.Byte() % 2;
        const std::string text = input_.Text(200);
        const std::vector<std::size_t> sizes = ReadSizes(input_);
        // Any reading other than 1 is expected to act as the rendered-amount reading. The C++
        // result is computed once and serves every buffer size.
        const RunText expected(
            lumo::ShiftJisToUtf8(text, reading == 1 ? lumo::ShiftJisReading::kCodePage
                                                    : lumo::ShiftJisReading::kRenderedAmount));
        const lumo::detail::BufferRender render = [&](char* buffer, std::size_t size) {
            const MeteredCall metered("LumoNumberC_ShiftJisToUtf8",
                                      TextAllowance(text.size(), size));
            return LumoNumberC_ShiftJisToUtf8(text.data(), text.size(), reading, buffer, size);
        };
        // The output here is UTF-8, unlike that of the other text calls, so the check is told the
        // kind: where a short buffer may cut depends on the encoding's character boundaries.
        lumo::detail::CheckBufferContract(
            render, &expected, SizesAround(sizes, static_cast<std::size_t>(expected.Length())),
            "LumoNumberC_ShiftJisToUtf8(\"" + Escape(text) + "\", " + std::to_string(reading) + ")",
            lumo::detail::TextKind::kUtf8);
    }

    void Utf8ToShiftJis() {
        const std::string text = input_.Text(200);
        const std::vector<std::size_t> sizes = ReadSizes(input_);
        const bool reportError = (input_.Byte() & 1) != 0;
        const lumo::EncodeResult want = lumo::Utf8ToShiftJis(text);
        const std::string what = "LumoNumberC_Utf8ToShiftJis(\"" + Escape(text) + "\")";
        const RunText expected(want.text);
        const lumo::detail::BufferRender render = [&](char* buffer, std::size_t size) {
            // Preset to odd values instead of zero, so an output the call forgot to write is
            // unlikely to pass as a result.
            int error = -7;
            std::size_t position = 12345;
            std::size_t length = 0;
            {
                const MeteredCall metered("LumoNumberC_Utf8ToShiftJis",
                                          TextAllowance(text.size(), size));
                // Both pointers are given or both are null, so the call is also exercised by a
                // caller who does not want the error details.
                length = LumoNumberC_Utf8ToShiftJis(text.data(), text.size(), buffer, size,
                                                    reportError ? &error : nullptr,
                                                    reportError ? &position : nullptr);
            }
            if (reportError) {
                // The position is compared only when the conversion failed; after a success its
                // content is left open. The error must be the same for every buffer size, since a
                // short buffer is not an encoding error.
                LUMO_FUZZ_CHECK(error == static_cast<int>(want.error) &&
                                    (want.ok() || position == want.position),
                                what + " reported error " + std::to_string(error) + " at " +
                                    std::to_string(position) + ", the C++ function " +
                                    std::to_string(static_cast<int>(want.error)) + " at " +
                                    std::to_string(want.position));
            }
            return length;
        };
        lumo::detail::CheckBufferContract(render, &expected, SizesAround(sizes, want.text.size()),
                                          what);
    }

    void ToKanji() {
        const LumoNumberC a = Register();
        const int style = (input_.Byte() & 0x80) != 0 ? input_.Int() : input_.Byte() % 5;
        const short flags = input_.Short();
        const short position = input_.Width();
        const std::vector<std::size_t> sizes = ReadSizes(input_);
        const std::string what = "LumoNumberC_ToKanji(" + DescribeC(a) + ", " +
                                 std::to_string(style) + ", " + std::to_string(flags) + ", " +
                                 std::to_string(position) + ")";
        const bool goodStyle = style >= LUMO_KANJI_PLAIN && style <= LUMO_KANJI_RECEIPT;
        // Stays in force for a style outside the range, together with the empty `expected`. The
        // C++ function is not called then, because it takes an enum and could not be given such a
        // value meaningfully.
        int wantError = LUMO_KANJI_BAD_STYLE;
        RunText expected;
        // The C++ function is the reference: it refuses fractions beyond 4096 digits, so its
        // text is short for every record.
        if (goodStyle) {
            const lumo::KanjiResult want =
                lumo::ToKanji(ToCpp(a), static_cast<lumo::KanjiStyle>(style), flags, position);
            wantError = static_cast<int>(want.error);
            expected = RunText(want.text);
        }
        const lumo::detail::BufferRender render = [&](char* buffer, std::size_t size) {
            int error = -7;
            std::size_t length = 0;
            {
                // A record has no text length, so a fixed 16 stands in for the input size. The
                // place count plays no part in the allowance, so memory that grows with it is
                // caught.
                const MeteredCall metered("LumoNumberC_ToKanji", TextAllowance(16, size));
                length = LumoNumberC_ToKanji(a, style, flags, position, buffer, size, &error);
            }
            LUMO_FUZZ_CHECK(error == wantError, what + " reported error " + std::to_string(error) +
                                                    ", expected " + std::to_string(wantError));
            // A successful call must report at least one byte, even when the buffer has size 0.
            LUMO_FUZZ_CHECK(error != LUMO_KANJI_OK || length > 0, what + ": an empty numeral");
            return length;
        };
        lumo::detail::CheckBufferContract(
            render, &expected, SizesAround(sizes, static_cast<std::size_t>(expected.Length())),
            what);
        // A NULL error pointer is allowed.
        {
            const MeteredCall metered("LumoNumberC_ToKanji", TextAllowance(16, 0));
            // Combines the null error pointer with a null buffer of size 0. The result is ignored,
            // as the checks above have covered it; what counts is that the call returns and stays
            // within its allowance.
            LumoNumberC_ToKanji(a, style, flags, position, nullptr, 0, nullptr);
        }
    }

    // The repeated cases are weights: out of 16, construction and GetString get three each,
    // arithmetic two and the other calls one each. Changing the numbering changes what existing
    // corpus inputs do.
    void Call(std::uint8_t opcode) {
        switch (opcode % 16) {
            case 0:
            case 1:
            case 2:
                Construct(input_.Byte() % 6);
                break;
            case 3:
            case 4:
                Arithmetic(input_.Byte() % 6);
                break;
            case 5:
                Comparison();
                break;
            case 6:
                Round();
                break;
            case 7:
            case 8:
            case 9:
                GetString();
                break;
            case 10:
                ParseStrict();
                break;
            case 11:
                ParseFormatted();
                break;
            case 12:
                ParseErrorText();
                break;
            case 13:
                ShiftJisToUtf8();
                break;
            case 14:
                Utf8ToShiftJis();
                break;
            default:
                ToKanji();
                break;
        }
    }

    // Held by reference, so the input must outlive the session.
    FuzzInput& input_;
    // Zeroed at the start, so calls that come before any construction have defined operands.
    LumoNumberC registers_[4] = {};
};

}  // namespace

// Every allocation of the program goes through the meter.
void* operator new(std::size_t size) {
    return MeteredAllocate(size);
}
void* operator new[](std::size_t size) {
    return MeteredAllocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // The function is noexcept, so an exception leaving it would end the program. Catching it here
    // gives the null result that nothrow callers test for.
    try {
        return MeteredAllocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return MeteredAllocate(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* block) noexcept {
    // Pairs with the malloc in MeteredAllocate. All forms of new and delete are replaced together
    // so that no block is released by a different allocator.
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    // The size is not needed, as free finds it by itself; without this form the sized deletes
    // would depend on the library's default.
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    // Called when a constructor throws inside a nothrow new expression.
    std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}

// Builds a new reader and session for each input, so no register value carries over and a failing
// input can be replayed alone. The session is declared after the input it refers to, and is
// therefore destroyed first.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    Session session(input);
    session.Run();
    return 0;
}
