/*
 * Compares GetString's output with texts computed separately, and reports differences through
 * LUMO_FUZZ_CHECK. CheckRendering takes a record and the arguments that ReadRenderArguments drew
 * from the input, works out the reference text as runs, tests the string form where the text is
 * short, then wraps the buffer form in a callback for CheckBufferContract. That function knows
 * nothing of records: it sees a callback, an optional expected text and the sizes to try, so other
 * text functions can use it too. CheckReadBack goes the other way and parses the rendered text
 * back into a number.
 */
#include "RenderChecks.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "LumoNumberText.h"

namespace lumo {
namespace detail {
namespace {

// Compares the fields, not the numbers: 150 at place 2 and 15 at place 1 are both 1.5 but differ
// here, so a call that merely renormalizes its record is noticed.
bool SameRecord(const CLumoNumber& a, const CLumoNumber& b) {
    return a.m_llValue == b.m_llValue && a.m_nPlace == b.m_nPlace && a.m_nOverflow == b.m_nOverflow;
}

std::string DescribeCall(const CLumoNumber& number, const RenderArguments& args) {
    return Describe(number) + ".GetString(" + std::to_string(args.flags) + ", " +
           std::to_string(args.fieldWidth) + ", " + std::to_string(args.integerWidth) + ", " +
           std::to_string(args.decimalWidth) + ", " + std::to_string(args.integerPos) + ")";
}

}  // namespace

// The order of these reads decides what each input byte means; changing it would give saved inputs
// different arguments.
RenderArguments ReadRenderArguments(FuzzInput& input) {
    RenderArguments args;
    args.flags = input.Short();
    args.fieldWidth = input.Width();
    args.integerWidth = input.Width();
    args.decimalWidth = input.Width();
    args.integerPos = input.Width();
    return args;
}

// `sizes` must not be empty when `expected` is given, since its largest element is read. It is
// taken by value because it gets sorted here.
void CheckBufferContract(const BufferRender& render, const RunText* expected,
                         std::vector<std::size_t> sizes, const std::string& context,
                         TextKind kind) {
    constexpr std::size_t kGuard = 16;
    constexpr char kUntouched = '\x5A';
    const std::size_t length = render(nullptr, 0);
    // With a null buffer the size must not matter: 8 has to give the same length as 0.
    LUMO_FUZZ_CHECK(render(nullptr, 8) == length,
                    context + ": the size queries with a null buffer disagree");
    std::string head;  // the text's first bytes: as many as any buffer needs
    if (expected != nullptr) {
        const unsigned long long whole = expected->Length();
        const std::size_t want = whole > SIZE_MAX ? SIZE_MAX : static_cast<std::size_t>(whole);
        LUMO_FUZZ_CHECK(length == want, context + ": returns the length " + std::to_string(length) +
                                            ", the text has " + std::to_string(whole) + " bytes");
        head = expected->Prefix(*std::max_element(sizes.begin(), sizes.end()));
    }
    // Without a reference the text is what the largest buffer got, up to its zero byte: a
    // rendered text has none of its own.
    std::sort(sizes.begin(), sizes.end(), std::greater<std::size_t>());
    // Largest size first, so that without a reference the first buffer supplies a head long enough
    // for the smaller ones.
    bool haveHead = expected != nullptr;
    std::size_t headSize = 0;
    for (const std::size_t size : sizes) {
        // For size 0 this still passes a non-null pointer, with all 16 bytes as guards, so even a
        // lone zero byte written there is caught.
        std::vector<char> guarded(size + kGuard, kUntouched);
        const std::size_t returned = render(guarded.data(), size);
        const std::string where = context + ", buffer of " + std::to_string(size);
        LUMO_FUZZ_CHECK(returned == length, where + ": returns " + std::to_string(returned) +
                                                ", the size query " + std::to_string(length));
        for (std::size_t i = size; i < guarded.size(); ++i) {
            LUMO_FUZZ_CHECK(guarded[i] == kUntouched,
                            where + ": byte " + std::to_string(i) + " written, past the buffer");
        }
        // Exactly `size` bytes of heap: AddressSanitizer reports any byte beyond.
        std::unique_ptr<char[]> exact(size == 0 ? nullptr : new char[size]);
        LUMO_FUZZ_CHECK(render(exact.get(), size) == length, where + ": a second call differs");
        if (size == 0)
            continue;
        if (!haveHead) {
            const void* end = std::memchr(guarded.data(), '\0', size);
            LUMO_FUZZ_CHECK(end != nullptr, where + ": no zero byte written");
            head.assign(guarded.data(),
                        static_cast<std::size_t>(static_cast<const char*>(end) - guarded.data()));
            // A cut may lose one byte beyond the zero byte's room, when a two-byte character would
            // be split. In a buffer of 64 a longer text must fill 63 or 62 bytes; 61 fails, as 61
            // + 2 < 64. This also leaves enough for the later sizes: one of 63 needs at most 62
            // bytes of head.
            LUMO_FUZZ_CHECK(head.size() == length || head.size() + 2 >= size,
                            where + ": cut after " + std::to_string(head.size()) + " bytes of " +
                                std::to_string(length));
            // The extra byte takes in the zero byte. What follows it is not compared, as the heap
            // buffer starts uninitialized.
            LUMO_FUZZ_CHECK(std::memcmp(exact.get(), guarded.data(), head.size() + 1) == 0,
                            where + ": two calls wrote different bytes");
            haveHead = true;
            headSize = size;
            continue;
        }
        // A head cut from a buffer of this very size is its own prefix.
        const bool headIsCut = expected == nullptr && head.size() < length && size == headSize;
        const std::string prefix = headIsCut ? head
                                   : kind == TextKind::kUtf8
                                       ? WholeUtf8Prefix(head, length, size)
                                       : WholeCharacterPrefix(head, length, size);
        LUMO_FUZZ_CHECK(std::memcmp(guarded.data(), prefix.data(), prefix.size()) == 0 &&
                            guarded[prefix.size()] == '\0' &&
                            std::memcmp(exact.get(), prefix.data(), prefix.size() + 1) == 0,
                        where + ": holds \"" + Escape(std::string(guarded.data(), size)) +
                            "\", expected \"" + Escape(prefix) + "\" and the zero byte");
    }
}

std::vector<std::size_t> InterestingSizes(std::size_t length) {
    std::vector<std::size_t> sizes = {0, 1, 2, 3, 8, 24, 64};
    // A buffer of exactly `length` bytes must drop the end of the text, and one more byte is the
    // least that holds it all: for 5 bytes, size 5 keeps at most 4 and size 6 keeps 5. Sizes may
    // repeat, as 2 and 3 do for a length of 2.
    if (length < kWholeTextLimit) {
        sizes.push_back(length);
        sizes.push_back(length + 1);
    }
    return sizes;
}

void CheckRendering(const CLumoNumber& number, const RenderArguments& args) {
    const CLumoNumber before = number;
    RunText expected;
    // `expected` may be used only when this is true. Beyond the 18-digit limit a rounded result
    // has no exact reference, so the run reference is not even asked.
    const bool known =
        (WithinLimit(number) || !RenderRounds(args)) && RenderRunReference(number, args, expected);
    const long long place = number.m_nPlace;
    // Without a reference the length is unknown in advance, so the place count stands in for it
    // and keeps the string form from building gigabytes of zeros.
    const bool shortText =
        known ? expected.Length() <= kWholeTextLimit : place <= 4096 && place >= -4096;

    std::string text;
    if (shortText) {
        text = number.GetString(args.flags, args.fieldWidth, args.integerWidth, args.decimalWidth,
                                args.integerPos);
        LUMO_FUZZ_CHECK(SameRecord(number, before),
                        DescribeCall(before, args) + " changed the record to " + Describe(number));
        std::string utf8;
        LUMO_FUZZ_CHECK(
            lumo::AppendShiftJisAsUtf8(text, utf8) == 0,
            DescribeCall(number, args) + " gave bytes outside its character set: " + Escape(text));
        if (known) {
            const std::string whole = expected.Prefix(kWholeTextLimit);
            LUMO_FUZZ_CHECK(text == whole, DescribeCall(number, args) + " gave \"" + Escape(text) +
                                               "\", expected \"" + Escape(whole) + "\"");
            // The plain reference writes every digit before the widths cut them.
            std::string plain;
            // A short text can still come from a far place count when the widths cut it, and the
            // plain reference would then lay out all those digits.
            const bool plainFits = place <= 4096 && place >= -4096;
            LUMO_FUZZ_CHECK(!plainFits || (RenderReference(number, args, plain) && plain == whole),
                            DescribeCall(number, args) + ": the references disagree, \"" +
                                Escape(plain) + "\" and \"" + Escape(whole) + "\"");
        }
    }

    const RunText shortExpected(text);
    // In order of preference: the run reference, the string form's text, or null, which leaves
    // CheckBufferContract to compare the buffers with each other.
    const RunText* reference = known ? &expected : (shortText ? &shortExpected : nullptr);
    const BufferRender render = [&](char* buffer, std::size_t size) {
        return number.GetString(args.flags, args.fieldWidth, args.integerWidth, args.decimalWidth,
                                args.integerPos, buffer, size);
    };
    const unsigned long long length = known ? expected.Length() : text.size();
    CheckBufferContract(
        render, reference,
        InterestingSizes(length > SIZE_MAX ? SIZE_MAX : static_cast<std::size_t>(length)),
        DescribeCall(before, args) + " into a buffer");
    LUMO_FUZZ_CHECK(
        SameRecord(number, before),
        DescribeCall(before, args) + " into a buffer changed the record to " + Describe(number));
}

void CheckReadBack(const CLumoNumber& number) {
    if (number.m_nOverflow != 0)
        return;
    RunText runs;
    if (!RenderRunReference(number, RenderArguments(), runs) || runs.Length() > kWholeTextLimit)
        return;
    const std::string text = number.GetString();
    const SlowDecimal expected = NumberOf(number);

    const lumo::ParseResult strict = lumo::ParseStrict(text);
    // Trailing integer zeros are no significant digits: the reader gives them up from the
    // place count.
    if (expected.DigitText().size() <= 18) {
        LUMO_FUZZ_CHECK(strict.ok(),
                        Describe(number) + " renders \"" + Escape(text) +
                            "\", which ParseStrict rejects: " + lumo::ParseErrorText(strict.error));
        LUMO_FUZZ_CHECK(NumberOf(strict.value) == expected, Describe(number) + " renders \"" +
                                                                Escape(text) + "\", read back as " +
                                                                Describe(strict.value));
        // The fields may differ while the number is the same: 1 at place -20 renders as 21 digits,
        // and the strict reader keeps 18 of them, 10^17 at place -3. Equality therefore has to go
        // by number.
        LUMO_FUZZ_CHECK(strict.value == number, Describe(number) + " and its read-back " +
                                                    Describe(strict.value) + " compare unequal");
    } else {
        // Too many digits is the only acceptable fault here; another one would mean that the
        // rendered text breaks the grammar.
        LUMO_FUZZ_CHECK(
            strict.error == lumo::ParseError::kTooManyDigits,
            Describe(number) + " renders \"" + Escape(text) +
                "\", which ParseStrict finds malformed: " + lumo::ParseErrorText(strict.error));
    }

    // Counts leading zeros too, unlike the significant digits above, because the text constructor
    // stops after 18 digits of either kind. "0.000000000000000001" has 19 digits and would be read
    // as zero, though it has one significant digit.
    const auto digits =
        std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits <= 18) {
        const CLumoNumber lenient(text.c_str());
        LUMO_FUZZ_CHECK(NumberOf(lenient) == expected && lenient.m_nOverflow == 0,
                        Describe(number) + " renders \"" + Escape(text) +
                            "\", which the text constructor reads as " + Describe(lenient));
    }
}

}  // namespace detail
}  // namespace lumo
