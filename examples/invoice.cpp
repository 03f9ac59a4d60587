// An invoice: lines of quantity x unit price, a subtotal, consumption tax at 10% rounded down
// to the yen, and the total, printed as an aligned table in UTF-8.
//
// Amounts are exact decimals from start to end: they are read from text, multiplied and added
// with the library's operators, rounded once where the tax rule says so, and rendered with
// commas, the yen mark and a triangle for negative amounts (discounts), as Japanese invoices
// show them.
#include <cstdio>
#include <string>

#include "LumoNumber.h"
#include "LumoNumberText.h"

namespace {

struct InvoiceLine {
    const char* item;
    const char* quantity;
    const char* unitPrice;
};

const InvoiceLine kLines[] = {
    {"Copy paper A4, 500 sheets", "12", "480"},   {"Toner cartridge, black", "2", "12800"},
    {"Address labels, per sheet", "250", "12.8"}, {"Courier, per kg", "2.5", "350"},
    {"Ballpoint pens, box of 10", "3", "1180"},   {"Volume discount", "1", "-3000"},
};

constexpr short kAmountFlags = NUM_COMMA | NUM_YEN | NUM_TRIANGLE;

// GetString renders Shift_JIS, where its field widths count bytes: the triangle takes two, as
// on a Japanese screen. A UTF-8 terminal shows the triangle in one column, so this table is
// rendered without a field, converted, and padded by characters instead.
std::string Cell(const CLumoNumber& value, short flags) {
    return lumo::ShiftJisToUtf8(value.GetString(flags));
}

std::size_t Columns(const std::string& utf8) {
    std::size_t columns = 0;
    for (char byte : utf8) {
        columns += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;  // not a continuation
    }
    return columns;
}

std::string PadLeft(const std::string& text, std::size_t width) {
    const std::size_t columns = Columns(text);
    return columns >= width ? text : std::string(width - columns, ' ') + text;
}

std::string PadRight(const std::string& text, std::size_t width) {
    const std::size_t columns = Columns(text);
    return columns >= width ? text : text + std::string(width - columns, ' ');
}

void PrintRow(const std::string& item, const std::string& quantity, const std::string& price,
              const std::string& amount) {
    std::printf("%s%s%s%s\n", PadRight(item, 26).c_str(), PadLeft(quantity, 6).c_str(),
                PadLeft(price, 13).c_str(), PadLeft(amount, 13).c_str());
}

void PrintTotal(const std::string& label, const CLumoNumber& value) {
    std::printf("%s%s\n", PadLeft(label, 45).c_str(),
                PadLeft(Cell(value, kAmountFlags), 13).c_str());
}

}  // namespace

int main() {
    const std::string rule(58, '-');
    std::printf("Invoice 2024-0612\n\n");
    PrintRow("Item", "Qty", "Unit price", "Amount");
    std::printf("%s\n", rule.c_str());

    CLumoNumber subtotal;
    for (const InvoiceLine& line : kLines) {
        // ParseStrict refuses what the lenient text constructor would misread ("12abc" as 12).
        const lumo::ParseResult quantity = lumo::ParseStrict(line.quantity);
        const lumo::ParseResult price = lumo::ParseStrict(line.unitPrice);
        if (!quantity.ok() || !price.ok()) {
            std::fprintf(stderr, "invoice: bad number in line \"%s\"\n", line.item);
            return 1;
        }
        const CLumoNumber amount = quantity.value * price.value;
        subtotal += amount;
        PrintRow(line.item, Cell(quantity.value, NUM_COMMA | NUM_TRIANGLE),
                 Cell(price.value, kAmountFlags), Cell(amount, kAmountFlags));
    }

    // Consumption tax: 10% of the subtotal, rounded down to the yen.
    CLumoNumber tax = subtotal * CLumoNumber(1LL, 1);
    tax.Round(NUM_FLOOR, 0);
    const CLumoNumber total = subtotal + tax;

    std::printf("%s\n", rule.c_str());
    PrintTotal("Subtotal", subtotal);
    PrintTotal("Consumption tax 10%", tax);
    PrintTotal("Total", total);

    // The overflow flag travels through every operation: one test at the end covers them all.
    if (total.IsOverflow()) {
        std::fprintf(stderr, "invoice: the total overflows 18 digits\n");
        return 1;
    }
    return 0;
}
