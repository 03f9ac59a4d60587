// Fields of delimited lines.
#include "Fields.h"
#include "text/ShiftJisBytes.h"

#include <algorithm>
#include <cstring>

namespace {

// Keeps any number that is read well away from kOpenEnd, which marks a missing end.
constexpr std::size_t kMaxFieldNumber = 1000000000;
// Bounds what a single range can add to order_; without it "1-1000000000" would add a billion
// entries.
constexpr std::size_t kMaxListedFields = 100000;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A field number at text[pos]: digits, 1 to 10^9. Advances pos past them.
bool ReadFieldNumber(std::string_view text, std::size_t& pos, std::size_t& number,
                     std::string& error) {
    // Also catches an empty item: for "1,,2" pos is at the second ',', and for "1," it is at the
    // end of the list.
    if (pos >= text.size() || !IsDigit(text[pos])) {
        error = "a field number or range is missing";
        return false;
    }
    number = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
        number = number * 10 + static_cast<std::size_t>(text[pos] - '0');
        // Checked after every digit, so a long run of digits stops here before number can grow
        // further.
        if (number > kMaxFieldNumber) {
            error = "field numbers go up to 1000000000";
            return false;
        }
        ++pos;
    }
    if (number == 0) {
        error = "fields are numbered from 1";
        return false;
    }
    return true;
}

}  // namespace

namespace lumo {
namespace cli {

// Reads one item per round into ranges_ or names_, with its place in the list kept in order_.
// Names stay open until ResolveNames; until then Contains and Last know only the numbered fields.
bool FieldSelection::Parse(std::string_view list, std::string& error) {
    ranges_.clear();
    names_.clear();
    order_.clear();
    lowFields_ = 0;
    last_ = 0;
    std::size_t pos = 0;
    for (;;) {
        // Starts as the widest range, so an open side just keeps its default: "-3" sets only last,
        // "3-" only first.
        Range range{1, kOpenEnd};
        const bool openStart = pos < list.size() && list[pos] == '-';
        // Only the first byte decides, so a name may contain digits or '-' further on: "a-b" is
        // one name, but "2nd" is read as a number and fails at 'n'.
        if (!openStart && pos < list.size() && !IsDigit(list[pos]) && list[pos] != ',') {
            const std::size_t comma = list.find(',', pos);
            const std::size_t end = comma == std::string_view::npos ? list.size() : comma;
            names_.emplace_back(list.substr(pos, end - pos));
            // 0 is free as a marker because fields count from 1.
            order_.push_back(0);  // resolved with the name
            pos = end;
            if (pos == list.size()) {
                break;
            }
            // After a trailing ',' the next round starts at the end of the list, where
            // ReadFieldNumber reports the missing item.
            ++pos;
            continue;
        }
        if (!openStart && !ReadFieldNumber(list, pos, range.first, error)) {
            ranges_.clear();
            return false;
        }
        if (pos < list.size() && list[pos] == '-') {
            ++pos;
            const bool openEnd = pos >= list.size() || list[pos] == ',';
            if (openStart && openEnd) {
                error = "a range needs at least one end";
                ranges_.clear();
                return false;
            }
            if (!openEnd && !ReadFieldNumber(list, pos, range.last, error)) {
                ranges_.clear();
                return false;
            }
            if (range.last < range.first) {
                error = "a range runs backwards";
                ranges_.clear();
                return false;
            }
        } else {
            // A single number is a range of one, so the lookups need no separate case for it.
            range.last = range.first;
        }
        ranges_.push_back(range);
        // A closed range stands for each of its fields, an open one for fields not yet known.
        if (range.last != kOpenEnd && range.last - range.first < kMaxListedFields) {
            // "2,4-5" gives 2, 4, 5. The range 1-100000 is still listed in full (its difference is
            // 99999), while 1-100001 becomes one kOpenEnd.
            for (std::size_t field = range.first; field <= range.last; ++field) {
                order_.push_back(field);
            }
        } else {
            order_.push_back(kOpenEnd);
        }
        if (pos == list.size()) {
            break;
        }
        if (list[pos] != ',') {
            error = std::string("unexpected character in a field list");
            ranges_.clear();
            return false;
        }
        ++pos;
    }
    Index();
    return true;
}

// Rebuilds what is derived from ranges_, so it must run after every change to them, as Parse and
// ResolveNames do.
void FieldSelection::Index() {
    last_ = 0;
    lowFields_ = 0;
    for (const Range& range : ranges_) {
        last_ = std::max(last_, range.last);
        // The test against 64 keeps the shift within the width of the mask and ends the loop for
        // an open range.
        for (std::size_t field = range.first; field < 64 && field <= range.last; ++field) {
            lowFields_ |= 1ULL << field;
        }
    }
}

// The zeros in order_ and the entries of names_ are in the same order, so one running index pairs
// them. With "金額,3" and the header id, 金額, order_ goes from {0, 3} to {2, 3}.
bool FieldSelection::ResolveNames(const std::vector<std::string>& header, std::string& error) {
    std::size_t name = 0;
    for (std::size_t& field : order_) {
        if (field != 0) {
            continue;
        }
        field = FieldNamed(header, names_[name]);
        if (field == 0) {
            error = "no field of the header line is named \"" + names_[name] + "\"";
            return false;
        }
        // Appended behind the numbered ranges, so ranges_ is not in list order; only order_ is.
        ranges_.push_back(Range{field, field});
        ++name;
    }
    names_.clear();
    Index();
    return true;
}

// Compares whole texts byte for byte, and the first of several equal names wins.
std::size_t FieldNamed(const std::vector<std::string>& header, std::string_view name) {
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (header[i] == name) {
            return i + 1;
        }
    }
    return 0;
}

std::size_t FieldSelection::FirstMissing(std::size_t count) const {
    // An open range makes last_ the largest size_t, so this shortcut then doesn't apply and the
    // ranges are searched.
    if (count >= last_) {
        return 0;
    }
    std::size_t missing = 0;
    for (const Range& range : ranges_) {
        std::size_t lacking = 0;
        if (range.last == kOpenEnd) {
            // An open range lacks a field only if the line ends before its start: "3-" lacks 3
            // with 2 fields and nothing with 3.
            lacking = range.first > count ? range.first : 0;
        } else if (range.last > count) {
            // The first field of the range past the line's end: "3-5" lacks 4 with 3 fields, and 3
            // with 1.
            lacking = std::max(range.first, count + 1);
        }
        if (lacking != 0 && (missing == 0 || lacking < missing)) {
            missing = lacking;
        }
    }
    return missing;
}

// For fields from 64 up, which the mask in Contains cannot hold. An open range needs no special
// case, as its last is the largest value.
bool FieldSelection::ContainsHigh(std::size_t field) const {
    for (const Range& range : ranges_) {
        if (field >= range.first && field <= range.last) {
            return true;
        }
    }
    return false;
}

std::size_t FindDelimiter(std::string_view text, std::size_t from, char delimiter, bool shiftJis) {
    // Also keeps the subtraction of from below from wrapping round.
    if (from >= text.size()) {
        return std::string_view::npos;
    }
    // Second bytes in Shift_JIS start at 0x40, so a lower delimiter such as ',' or a tab cannot be
    // half a character, and a plain memchr will do.
    if (!shiftJis || static_cast<unsigned char>(delimiter) < 0x40) {
        const void* found = std::memchr(text.data() + from, delimiter, text.size() - from);
        return found == nullptr
                   ? std::string_view::npos
                   : static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
    }
    for (std::size_t i = from; i < text.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (text[i] == delimiter) {
            return i;
        }
        // Steps over the second byte together with the loop's own increment: in 0x81 0x7C 0x7C, a
        // search for '|' finds index 2, not 1.
        if (lumo::detail::IsShiftJisLeadByte(byte)) {
            ++i;
        }
    }
    return std::string_view::npos;
}

}  // namespace cli
}  // namespace lumo
