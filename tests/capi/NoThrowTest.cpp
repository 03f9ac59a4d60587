// No exception leaves a function of the C interface, whatever the input, even when memory
// runs out. This program replaces the global operator new and new[] (every overload) with ones
// that refuse requests on demand: throwing std::bad_alloc, or returning null for the nothrow
// forms. Each C function is called on inputs that make it allocate, first normally, then with
// the n-th allocation of the call and every later one refused, for n = 0, 1, 2, ... until the
// call needs no more than n. Every such call must return, without an exception, either the
// normal result or the documented result of running out of memory: LUMO_PARSE_NO_MEMORY for
// the parsers, an empty text and LUMO_NO_MEMORY (with LUMO_ENCODE_NO_MEMORY or
// LUMO_KANJI_NO_MEMORY) for the text functions. The functions on records, GetString among
// them, have no such result: they must give the normal one, and GetString must not allocate.
//
// The program is built from the library's sources, so that the replacement serves every
// allocation of the library on every platform (a DLL would keep its own operator new).
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "LumoNumberVersion.h"
#include "LumoNumber_c.h"

namespace {

// The failing allocator: while `armed`, requests from the `failFrom`-th of the call on fail.
struct Allocator {
    bool armed = false;
    long failFrom = 0;
    long requests = 0;
    long refused = 0;
};
Allocator allocator;

bool Refuse() {
    if (!allocator.armed)
        return false;
    if (allocator.requests++ < allocator.failFrom)
        return false;
    ++allocator.refused;
    return true;
}

void* Allocate(std::size_t size) {
    if (Refuse())
        throw std::bad_alloc();
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

// Over-aligned blocks from malloc: the start of the malloc'ed block is kept in front of the
// aligned one.
void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    if (Refuse())
        throw std::bad_alloc();
    const auto align = static_cast<std::size_t>(alignment);
    void* raw = std::malloc(size + align + sizeof(void*));
    if (raw == nullptr)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(raw) + sizeof(void*);
    const std::uintptr_t aligned = (start + align - 1) / align * align;
    reinterpret_cast<void**>(aligned)[-1] = raw;
    return reinterpret_cast<void*>(aligned);
}

void FreeAligned(void* block) {
    if (block != nullptr)
        std::free(static_cast<void**>(block)[-1]);
}

// Arms the allocator for the C call made in its scope only: the test's own strings and
// buffers are made before and after.
class ArmedScope {
public:
    ArmedScope() { allocator.armed = true; }
    ~ArmedScope() { allocator.armed = false; }
    ArmedScope(const ArmedScope&) = delete;
    ArmedScope& operator=(const ArmedScope&) = delete;
};

template <typename Function>
auto Armed(Function function) {
    const ArmedScope scope;
    return function();
}

// What one call gave, as text to compare: its records, returned values and written bytes.
using Outcome = std::string;

std::string Hex(const char* bytes, std::size_t size) {
    std::string hex;
    char two[4];
    for (std::size_t i = 0; i < size; ++i) {
        std::snprintf(two, sizeof two, "%02X", static_cast<unsigned char>(bytes[i]));
        hex += two;
    }
    return hex;
}

Outcome Record(const LumoNumberC& record) {
    return "{" + std::to_string(record.value) + ", " + std::to_string(record.place) + ", " +
           std::to_string(record.overflow) + "}";
}

Outcome Parse(const LumoNumberC_ParseResult& result) {
    return Record(result.value) + " error " + std::to_string(result.error) + " at " +
           std::to_string(result.position);
}

// A text written with the buffer contract into the first `size` bytes of buffer: the returned
// length, then the bytes up to the zero byte (all `size` when there is none).
Outcome Text(std::size_t length, const std::vector<char>& buffer, std::size_t size) {
    const void* end = std::memchr(buffer.data(), '\0', size);
    const std::size_t written =
        end == nullptr ? size
                       : static_cast<std::size_t>(static_cast<const char*>(end) - buffer.data());
    return "returns " + std::to_string(length) + ", \"" + Hex(buffer.data(), written) + "\"" +
           (end == nullptr ? " unterminated" : "");
}

const Outcome kEmptyNoMemory = "returns " + std::to_string(LUMO_NO_MEMORY) + ", \"\"";

struct Call {
    std::string name;
    std::function<Outcome()> run;
    // The documented outcome of running out of memory; empty where there is none and only the
    // normal outcome will do.
    Outcome noMemory;
    bool mayAllocate = true;
};

LumoNumberC Rec(long long value, int place, int overflow) {
    LumoNumberC record;
    record.value = value;
    record.place = place;
    record.overflow = overflow;
    return record;
}

// Text that makes the text functions allocate, across their steps of 4096 bytes: amounts in
// Shift_JIS ("△¥1,234" and full-width digits) and their UTF-8 form.
std::string LongShiftJis() {
    std::string text;
    while (text.size() < 9000)
        text +=
            "\x81\xA2\x5C"
            "1,234 \x82\x50\x82\x51\x8B\xE0\x8A\x7A ";
    return text;
}

std::string LongUtf8() {
    std::string text;
    while (text.size() < 9000)
        text +=
            "\xE2\x96\xB3\xC2\xA5"
            "1,234 \xEF\xBC\x91\xEF\xBC\x92\xE9\x87\x91\xE9\xA1\x8D ";
    return text;
}

std::vector<Call> Calls() {
    static const std::string sjis = LongShiftJis();
    static const std::string utf8 = LongUtf8();
    const LumoNumberC records[] = {Rec(12345, 2, 0),
                                   Rec(-123456789012345678LL, 7, 0),
                                   Rec(999999999999999999LL, 0, 1),
                                   Rec(-9223372036854775807LL - 1, 0, 0),
                                   Rec(7, INT_MIN, 0),
                                   Rec(1, INT_MAX, 0),
                                   Rec(5, 3000, 0)};
    std::vector<Call> calls;
    const auto record = [&](const std::string& name, std::function<LumoNumberC()> run) {
        calls.push_back({name, [run] { return Record(Armed(run)); }, "", true});
    };

    record("FromInt", [] { return LumoNumberC_FromInt(INT_MIN); });
    record("FromLongLong", [] { return LumoNumberC_FromLongLong(123456789, INT_MAX); });
    for (const double value : {1.15, 1e25, 2.0 / 3, -0.0, 1e-300, static_cast<double>(NAN)}) {
        record("FromDouble(" + std::to_string(value) + ")",
               [value] { return LumoNumberC_FromDouble(value); });
        record("FromFloat(" + std::to_string(value) + ")",
               [value] { return LumoNumberC_FromFloat(static_cast<float>(value)); });
    }
    record("FromText", [] { return LumoNumberC_FromText("  -1234567890123456789012.5x"); });
    record("FromText(NULL)", [] { return LumoNumberC_FromText(nullptr); });
    for (const LumoNumberC& a : records) {
        for (const LumoNumberC& b : records) {
            const std::string pair = Record(a) + ", " + Record(b);
            record("Add" + pair, [a, b] { return LumoNumberC_Add(a, b); });
            record("Sub" + pair, [a, b] { return LumoNumberC_Sub(a, b); });
            record("AddChecked" + pair, [a, b] { return LumoNumberC_AddChecked(a, b).exact; });
            record("SubChecked" + pair, [a, b] { return LumoNumberC_SubChecked(a, b).exact; });
            record("Mul" + pair, [a, b] { return LumoNumberC_Mul(a, b); });
            record("Div" + pair, [a, b] { return LumoNumberC_Div(a, b); });
            record("Mod" + pair, [a, b] { return LumoNumberC_Mod(a, b); });
            calls.push_back({"Compare/Equal" + pair,
                             [a, b] {
                                 const int order = Armed([&] { return LumoNumberC_Compare(a, b); });
                                 const int equal = Armed([&] { return LumoNumberC_Equal(a, b); });
                                 return std::to_string(order) + " " + std::to_string(equal);
                             },
                             "", true});
        }
        record("Neg" + Record(a), [a] { return LumoNumberC_Neg(a); });
        for (const int position : {-32768, -20, -2, 0, 3, 17, 25, 32767}) {
            for (const int flags : {0, LUMO_NUM_FLOOR, LUMO_NUM_ROUNDUP, LUMO_NUM_ROUNDHALF}) {
                record("Round" + Record(a) + " " + std::to_string(flags) + " " +
                           std::to_string(position),
                       [a, flags, position] {
                           return LumoNumberC_Round(a, static_cast<short>(flags),
                                                    static_cast<short>(position));
                       });
            }
        }
        for (const int flags : {0, LUMO_NUM_COMMA | LUMO_NUM_ZENKAKU | LUMO_NUM_YEN,
                                LUMO_NUM_ROUNDHALF | LUMO_NUM_TRIANGLE | LUMO_NUM_DECFILL}) {
            calls.push_back({"GetString" + Record(a) + " " + std::to_string(flags),
                             [a, flags] {
                                 std::vector<char> buffer(48, 'x');
                                 const std::size_t length = Armed([&] {
                                     return LumoNumberC_GetString(a, static_cast<short>(flags), 40,
                                                                  30, 5, 2, buffer.data(),
                                                                  buffer.size());
                                 });
                                 return Text(length, buffer, buffer.size());
                             },
                             "", false});
        }
        for (int style = LUMO_KANJI_PLAIN; style <= LUMO_KANJI_RECEIPT + 1; ++style) {
            calls.push_back(
                {"ToKanji" + Record(a) + " " + std::to_string(style),
                 [a, style] {
                     std::vector<char> buffer(64, 'x');
                     int error = 99;
                     const std::size_t length = Armed([&] {
                         return LumoNumberC_ToKanji(a, style, LUMO_NUM_TRIANGLE, -2, buffer.data(),
                                                    buffer.size(), &error);
                     });
                     return Text(length, buffer, buffer.size()) + " error " + std::to_string(error);
                 },
                 kEmptyNoMemory + " error " + std::to_string(LUMO_KANJI_NO_MEMORY), true});
        }
    }

    const std::string noParse = Parse({Rec(0, 0, 0), LUMO_PARSE_NO_MEMORY, 0});
    for (const std::string& text : {std::string(" 1234.50 "), std::string(300, '7'), sjis}) {
        calls.push_back({"ParseStrict",
                         [text] {
                             return Parse(Armed([&] {
                                 return LumoNumberC_ParseStrict(text.data(), text.size());
                             }));
                         },
                         noParse, true});
    }
    const std::string kanji = "\xE4\xB8\x80\xE4\xB8\x87\xE4\xBA\x8C\xE5\x8D\x83";  // 一万二千
    const std::string amounts[] = {
        "\x81\xA2\x5C"
        "1,234",
        "\xEF\xBF\xA5"
        "1,234\xE5\x86\x86",
        kanji,
        std::string(5000, '1'),
        sjis,
        utf8};
    for (const std::string& text : amounts) {
        for (const int encoding : {LUMO_ENCODING_SHIFT_JIS, LUMO_ENCODING_UTF8}) {
            calls.push_back({"ParseFormatted " + std::to_string(encoding),
                             [text, encoding] {
                                 return Parse(Armed([&] {
                                     return LumoNumberC_ParseFormatted(text.data(), text.size(),
                                                                       encoding);
                                 }));
                             },
                             noParse, true});
        }
    }
    for (const int error : {-2, -1, 0, 1, 11, 12, INT_MAX}) {
        calls.push_back({"ParseErrorText " + std::to_string(error),
                         [error] {
                             const char* text =
                                 Armed([&] { return LumoNumberC_ParseErrorText(error); });
                             return std::string(text == nullptr ? "(null)" : text);
                         },
                         "", true});
    }
    for (const int reading : {0, 1}) {
        for (const std::size_t size : {std::size_t{0}, std::size_t{40}, std::size_t{20000}}) {
            calls.push_back({"ShiftJisToUtf8 " + std::to_string(size),
                             [reading, size] {
                                 std::vector<char> buffer(size + 1, 'x');
                                 const std::size_t length = Armed([&] {
                                     return LumoNumberC_ShiftJisToUtf8(
                                         sjis.data(), sjis.size(), reading, buffer.data(), size);
                                 });
                                 return Text(length, buffer, size);
                             },
                             // A size of 0 writes nothing, not even the empty text.
                             size == 0 ? "returns " + std::to_string(LUMO_NO_MEMORY) + ", \"\"" +
                                             " unterminated"
                                       : kEmptyNoMemory,
                             true});
        }
    }
    for (const std::string& text :
         {utf8, std::string("12\xE2\x82\xAC"), std::string("1\xE3\x81")}) {
        calls.push_back(
            {"Utf8ToShiftJis",
             [text] {
                 std::vector<char> buffer(20000, 'x');
                 int error = 99;
                 std::size_t position = 99;
                 const std::size_t length = Armed([&] {
                     return LumoNumberC_Utf8ToShiftJis(text.data(), text.size(), buffer.data(),
                                                       buffer.size(), &error, &position);
                 });
                 return Text(length, buffer, buffer.size()) + " error " + std::to_string(error) +
                        " at " + std::to_string(position);
             },
             kEmptyNoMemory + " error " + std::to_string(LUMO_ENCODE_NO_MEMORY) + " at 0", true});
    }
    calls.push_back({"LumoNumberVersion",
                     [] { return std::string(Armed([] { return LumoNumberVersion(); })); }, "",
                     true});
    return calls;
}

// Runs one call, its C call with the allocator armed; an exception that leaves it is caught
// here and reported as the outcome.
Outcome RunArmed(const Call& call, long failFrom, long& requests, long& refused) {
    allocator = Allocator{false, failFrom, 0, 0};
    Outcome outcome;
    try {
        outcome = call.run();
    } catch (const std::exception& error) {
        allocator.armed = false;
        outcome = std::string("exception: ") + error.what();
    } catch (...) {
        allocator.armed = false;
        outcome = "exception of an unknown type";
    }
    allocator.armed = false;
    requests = allocator.requests;
    refused = allocator.refused;
    return outcome;
}

TEST(CInterfaceNoThrow, EveryFunctionSurvivesEveryFailedAllocation) {
    const std::vector<Call> calls = Calls();
    long allocatingCalls = 0;
    for (const Call& call : calls) {
        long requests = 0;
        long refused = 0;
        // The normal outcome, with an allocator that refuses nothing.
        const Outcome normal = RunArmed(call, LONG_MAX, requests, refused);
        ASSERT_EQ(normal.rfind("exception", 0), std::string::npos) << call.name << ": " << normal;
        if (!call.mayAllocate) {
            EXPECT_EQ(requests, 0) << call.name << " allocated " << requests << " times";
        }
        allocatingCalls += requests > 0 ? 1 : 0;
        for (long failFrom = 0; failFrom <= requests; ++failFrom) {
            long armedRequests = 0;
            const Outcome outcome = RunArmed(call, failFrom, armedRequests, refused);
            const bool documented = !call.noMemory.empty() && outcome == call.noMemory;
            EXPECT_TRUE(outcome == normal || (refused > 0 && documented))
                << call.name << " with allocation " << failFrom << " and later ones refused ("
                << refused << " refused) gave\n  " << outcome << "\nnormally\n  " << normal
                << (call.noMemory.empty() ? "" : "\nor when out of memory\n  " + call.noMemory);
        }
    }
    // The failing allocator is reached: the text functions allocate on these inputs.
    EXPECT_GT(allocatingCalls, 0);
}

// The allocator itself: armed, it refuses from the chosen request on, by exception or null.
// Nothing of the test framework runs while it is armed.
TEST(CInterfaceNoThrow, AllocatorRefusesOnDemand) {
    int* first = nullptr;
    bool plainThrew = false;
    bool arrayThrew = false;
    bool nothrowGaveNull = false;
    allocator = Allocator{true, 1, 0, 0};
    first = new int(1);
    try {
        delete new int(2);
    } catch (const std::bad_alloc&) {
        plainThrew = true;
    }
    int* third = new (std::nothrow) int(3);
    nothrowGaveNull = third == nullptr;
    delete third;
    try {
        delete[] new char[10];
    } catch (const std::bad_alloc&) {
        arrayThrew = true;
    }
    allocator.armed = false;
    EXPECT_NE(first, nullptr);
    EXPECT_TRUE(plainThrew);
    EXPECT_TRUE(nothrowGaveNull);
    EXPECT_TRUE(arrayThrew);
    EXPECT_EQ(allocator.refused, 3);
    delete first;
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(size, alignment);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(size, alignment);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
    FreeAligned(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    FreeAligned(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    FreeAligned(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    FreeAligned(block);
}
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    FreeAligned(block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    FreeAligned(block);
}
