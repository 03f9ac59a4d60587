// formatMany for JavaScript: every item in one call. JavaScript lays the items out in one
// block (lumo_js_batch_items), the call renders them all into one text with the end of each
// item's text, and a status per item.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Exchange.h"
#include "Formatter.h"
#include "LumoNumberText.h"

namespace {

// What JavaScript says an item is.
enum ItemTag : std::uint8_t {
    kTextItem = 0,     // text, read strictly or as a formatted amount
    kRecordItem = 1,   // a record of a LumoNumber
    kFaultyItem = 2,   // a value JavaScript could not read (NaN, a wrong type): skipped here
    kIntegerItem = 3,  // an integer in the record's value, read as ParseStrict reads its digits
};

// Statuses of an item beyond the ParseError kinds: a kanji fault, and a number whose plain
// text is longer than kLongestPlainText (toString's fault). A faulty item keeps -1.
constexpr std::int32_t kKanjiFaultBase = 100;
constexpr std::int32_t kTooLongText = -2;

// The most bytes of text one call makes; beyond it the call stops and says so (tooLong), as
// the module's memory would not hold much more beside the items.
constexpr std::size_t kLongestBatchText = std::size_t{1} << 28;

// Room for the texts of amounts; longer texts are appended through the formatter's string form.
constexpr std::size_t kQuickRoom = 128;

struct Items {
    std::vector<CLumoNumber> records;
    std::vector<std::int32_t> starts;  // count + 1 byte offsets into text
    std::vector<std::uint8_t> tags;
    std::vector<char> text;
};

// Laid out as JavaScript reads it: addresses and counts, 32 bits each.
struct BatchResult {
    const char* text;
    std::uint32_t textLength;
    const std::uint32_t* ends;
    const std::int32_t* statuses;
    const std::int32_t* positions;
    std::uint32_t faults;   // how many statuses are not 0
    std::uint32_t tooLong;  // 1 when the texts came to more than kLongestBatchText: no result
};

Items& TheItems() {
    static Items items;
    return items;
}

struct Results {
    std::vector<char> text;  // its size is room; the texts are a prefix
    std::vector<std::uint32_t> ends;
    std::vector<std::int32_t> statuses;
    std::vector<std::int32_t> positions;
    BatchResult header{};
};

Results& TheResults() {
    static Results results;
    return results;
}

// Reads item i into value; false with the status and position of its fault.
bool ReadItem(const Items& items, std::size_t i, bool formatted, CLumoNumber& value,
              std::int32_t& status, std::int32_t& position) {
    switch (items.tags[i]) {
        case kRecordItem:
            value = items.records[i];
            return true;
        case kTextItem: {
            const auto start = static_cast<std::size_t>(items.starts[i]);
            const std::string_view text(items.text.data() + start,
                                        static_cast<std::size_t>(items.starts[i + 1]) - start);
            const lumo::ParseResult read =
                formatted ? lumo::ParseFormatted(text, lumo::TextEncoding::kUtf8)
                          : lumo::ParseStrict(text);
            if (!read.ok()) {
                status = static_cast<std::int32_t>(read.error);
                position = lumo::js::Utf16Offset(text, read.position);
                return false;
            }
            value = read.value;
            return true;
        }
        case kIntegerItem: {
            // JavaScript's text of a safe integer or a bigint is these digits, so the value is
            // read as format reads that text.
            char digits[24];
            const std::to_chars_result written =
                std::to_chars(digits, digits + sizeof digits, items.records[i].m_llValue);
            const lumo::ParseResult read = lumo::ParseStrict(
                std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
            if (!read.ok()) {
                status = static_cast<std::int32_t>(read.error);
                return false;
            }
            value = read.value;
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

extern "C" {

// Room for count items and textBytes bytes of their texts; writes the addresses of the
// records (count x 16 bytes), the starts (count + 1 int32), the tags (count bytes) and the
// text into the exchange's a record area as four int32, and returns that address.
EMSCRIPTEN_KEEPALIVE std::uint32_t* lumo_js_batch_items(std::size_t count, std::size_t textBytes) {
    Items& items = TheItems();
    // The records and the text only grow, by assign, which frees the old block first and asks
    // for exactly the size (resize would take twice the capacity, too much for calls near
    // formatMany's bounds); JavaScript writes what it lays out.
    if (items.records.size() < count) {
        items.records.assign(count, CLumoNumber());
    }
    items.starts.assign(count + 1, 0);
    items.tags.assign(count, kFaultyItem);
    if (items.text.size() < textBytes + 1) {
        items.text.assign(textBytes + 1, '\0');
    }
    static std::uint32_t addresses[4];
    addresses[0] =
        static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(items.records.data()));
    addresses[1] =
        static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(items.starts.data()));
    addresses[2] = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(items.tags.data()));
    addresses[3] = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(items.text.data()));
    return addresses;
}

// Renders the count items of the last lumo_js_batch_items with the formatter, texts read as
// formatted amounts when formatted is non-zero. The result: all texts one after the other
// (UTF-8, or the Shift_JIS bytes), the end of each in UTF-16 code units (bytes for Shift_JIS),
// and for each item its status (0, a ParseError, 100 + a KanjiError, kTooLongText; a faulty
// item keeps -1) and the position of a parse fault in UTF-16 code units of its text, and the
// count of items whose status is not 0. A faulty item's text is empty. A call whose texts come
// to more than kLongestBatchText bytes stops there with tooLong set.
EMSCRIPTEN_KEEPALIVE const BatchResult* lumo_js_format_many(const lumo::js::Formatter* formatter,
                                                            std::size_t count, int formatted) {
    const Items& items = TheItems();
    Results& results = TheResults();
    results.ends.assign(count, 0);
    results.statuses.assign(count, 0);
    results.positions.assign(count, 0);
    const bool countUnits = !formatter->shiftJis && !formatter->asciiOnly;
    std::size_t used = 0;
    std::size_t units = 0;
    std::uint32_t faults = 0;
    results.header.tooLong = 0;
    std::string& longText = lumo::js::Output();
    // Room for 16 bytes an item to begin with (at most kLongestBatchText and one quick text,
    // which a call of formatMany's most items never outgrows), asked for exactly by assign;
    // from there the text grows by doubling, which resize then asks for exactly too. (Resize
    // alone takes twice the capacity when that is more, and calls near formatMany's bounds
    // would not fit the module's memory.)
    const std::size_t start = std::min(16 * count, kLongestBatchText) + kQuickRoom;
    if (results.text.size() < start) {
        results.text.assign(start, '\0');
    }
    for (std::size_t i = 0; i < count; ++i) {
        CLumoNumber value;
        if (!ReadItem(items, i, formatted != 0, value, results.statuses[i], results.positions[i])) {
            if (items.tags[i] == kFaultyItem) {
                results.statuses[i] = -1;
            }
            ++faults;
            results.ends[i] = static_cast<std::uint32_t>(units);
            continue;
        }
        if (lumo::js::PlainTextTooLong(value)) {
            results.statuses[i] = kTooLongText;
            ++faults;
            results.ends[i] = static_cast<std::uint32_t>(units);
            continue;
        }
        if (results.text.size() < used + kQuickRoom) {
            results.text.resize(2 * results.text.size() + kQuickRoom);
        }
        lumo::FormatNotes notes;
        std::size_t length = formatter->Render(value, &results.text[used], kQuickRoom, notes);
        const bool appended = notes.ok() && length >= kQuickRoom;
        if (appended) {
            longText.clear();
            notes = formatter->formatter.Append(value, longText);
            length = longText.size();
        }
        if (used + length > kLongestBatchText) {
            results.header.tooLong = 1;
            break;
        }
        if (appended) {
            if (results.text.size() < used + length) {
                results.text.resize(2 * results.text.size() + length);
            }
            longText.copy(&results.text[used], length);
        }
        if (!notes.ok()) {
            results.statuses[i] = kKanjiFaultBase + static_cast<std::int32_t>(notes.kanjiError);
            ++faults;
            length = 0;
        }
        units += countUnits ? lumo::js::Utf16Length(std::string_view(&results.text[used], length))
                            : length;
        used += length;
        results.ends[i] = static_cast<std::uint32_t>(units);
    }
    results.header.text = results.text.data();
    results.header.textLength = static_cast<std::uint32_t>(used);
    results.header.ends = results.ends.data();
    results.header.statuses = results.statuses.data();
    results.header.positions = results.positions.data();
    results.header.faults = faults;
    return &results.header;
}

}  // extern "C"
