// Fields of delimited lines: which ones --field names, and where they lie in a line.
#ifndef LUMONUMBER_TOOLS_FIELDS_H
#define LUMONUMBER_TOOLS_FIELDS_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lumo {
namespace cli {

// The fields of --field LIST, counted from 1, as cut reads a list: numbers and ranges joined
// by ',', a range "4-5", "-3" (1 to 3) or "3-" (3 and all after it). An item that starts with
// neither a digit nor '-' is the name of a field in the header line, found there by
// ResolveNames before the first line of data.
//   "2" -> {2};  "2,4-5" -> {2, 4, 5};  "-2,7-" -> {1, 2, 7, 8, ...};  "金額,3" -> {3, 金額}
class FieldSelection {
public:
    static constexpr std::size_t kOpenEnd = static_cast<std::size_t>(-1);

    // Reads list; false with the reason for "", "0", "5-4", "1,,2", "x", "-" or a number
    // beyond 10^9. Parse again replaces the selection.
    bool Parse(std::string_view list, std::string& error);
    bool empty() const { return ranges_.empty() && names_.empty(); }
    // The names of the list, in its order, until ResolveNames has found them.
    const std::vector<std::string>& names() const { return names_; }
    // Adds the fields whose header text (in header, counted from 1) is one of the names;
    // false with the reason for a name that no field has. A name found twice takes its first
    // field.
    bool ResolveNames(const std::vector<std::string>& header, std::string& error);
    // The fields in the order the list names them, numbers and names resolved, a closed range
    // as each of its fields and an open one (or one of more than 100000 fields) as kOpenEnd;
    // for commands that show one result per field.
    const std::vector<std::size_t>& InListOrder() const { return order_; }
    bool Contains(std::size_t field) const {
        if (field < 64) {
            return ((lowFields_ >> field) & 1U) != 0;
        }
        return ContainsHigh(field);
    }
    // The highest field named, or kOpenEnd when a range has no end.
    std::size_t Last() const { return last_; }
    // The lowest field that a line of `count` fields lacks: one of a closed range, or the
    // first of an open one; 0 when it lacks none ("2,5-" lacks 2 with 1 field, 5 with 4).
    std::size_t FirstMissing(std::size_t count) const;

private:
    bool ContainsHigh(std::size_t field) const;

    struct Range {
        std::size_t first;
        std::size_t last;
    };
    void Index();

    std::vector<Range> ranges_;
    std::vector<std::string> names_;
    std::vector<std::size_t> order_;  // single fields of the list, for InListOrder
    std::size_t last_ = 0;
    unsigned long long lowFields_ = 0;  // bit n: field n is named, for n below 64
};

// The 1-based number of the field named name in header, or 0.
std::size_t FieldNamed(const std::vector<std::string>& header, std::string_view name);

// The first delimiter byte in text at or after from (a character boundary), or npos. In
// Shift_JIS text (shiftJis) the second byte of a double-byte character is never taken for it,
// which matters for delimiters from 0x40 up: '|' is the second byte of "－" (0x81 0x7C).
std::size_t FindDelimiter(std::string_view text, std::size_t from, char delimiter, bool shiftJis);

}  // namespace cli
}  // namespace lumo

#endif  // LUMONUMBER_TOOLS_FIELDS_H
