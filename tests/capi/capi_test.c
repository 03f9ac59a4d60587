// The C interface, used from C as a C caller would: every function against known records and
// texts, and the buffer rules of LumoNumberC_GetString.
#include <limits.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "LumoNumber_c.h"

// Each test calls the C interface on literal inputs and compares the returned records, lengths and
// bytes with literal expectations, mostly from a table walked by a loop. A check that fails prints
// its place and the values it got, and the run goes on, so later failures are still reported. The
// tests share nothing but the two counters here, which the check macros raise and main turns into
// the summary line and the exit status.
static int passed;
static int failed;

// The do-while makes the expansion one statement, so it can be the whole body of an unbraced for
// loop. The condition is evaluated once and before the message, so a buffer filled by a call in
// the condition already holds its text when it is printed. The condition's source text goes
// through %s, so a percent sign in it is not taken as a format.
#define CHECK(cond, ...)                                           \
    do {                                                           \
        if (cond) {                                                \
            ++passed;                                              \
        } else {                                                   \
            ++failed;                                              \
            printf("FAIL %s:%d: %s: ", __FILE__, __LINE__, #cond); \
            printf(__VA_ARGS__);                                   \
            printf("\n");                                          \
        }                                                          \
    } while (0)

// 10^17 has 18 digits and 10^18 has 19. The construction cases expect E18 to come back as E17 with
// the place lowered by one: flagged from place 0, where the place turns negative, but not from
// place 2.
#define E17 100000000000000000LL
#define E18 1000000000000000000LL

// The number meant is value / 10^place: Rec(125, 2, 0) is 1.25 and Rec(5, -2, 0) is 500.
static LumoNumberC Rec(long long value, int place, int overflow) {
    LumoNumberC n;
    n.value = value;
    n.place = place;
    n.overflow = overflow;
    return n;
}

// Compares the representation, not the number: {15, 1} and {150, 2} differ here although
// LumoNumberC_Compare must call them equal. That is what lets the tables pin trailing zeros and
// the overflow flag.
static int Same(LumoNumberC got, LumoNumberC want) {
    return got.value == want.value && got.place == want.place && got.overflow == want.overflow;
}

// A failing check evaluates got and want again for each printed field, so the arguments must be
// free of side effects.
#define CHECK_RECORD(name, got, want)                                                        \
    CHECK(Same(got, want), "%s: got {%lld, %d, %d}, want {%lld, %d, %d}", name, (got).value, \
          (got).place, (got).overflow, (want).value, (want).place, (want).overflow)

static void TestConstruction(void) {
    // The initializers are function calls, which C allows here because the table is not static.
    // Long inputs keep their first 18 digits: the 22-digit text loses 4 and lands at place -4,
    // flagged. The double nearest 1e25 is 10000000000000000905969664, whose first 18 digits are
    // 100000000000000009 at place -8. Place 20 is brought down to 17 by dropping three digits,
    // with the flag clear.
    const struct {
        const char* name;
        LumoNumberC got;
        LumoNumberC want;
    } cases[] = {
        {"FromInt(-42)", LumoNumberC_FromInt(-42), Rec(-42, 0, 0)},
        {"FromInt(INT_MIN)", LumoNumberC_FromInt(INT_MIN), Rec(INT_MIN, 0, 0)},
        {"FromLongLong(12345, 2)", LumoNumberC_FromLongLong(12345, 2), Rec(12345, 2, 0)},
        {"FromLongLong(123456789, 20)", LumoNumberC_FromLongLong(123456789, 20),
         Rec(123456, 17, 0)},
        {"FromLongLong(10^18, 0)", LumoNumberC_FromLongLong(E18, 0), Rec(E17, -1, 1)},
        {"FromLongLong(10^18, 2)", LumoNumberC_FromLongLong(E18, 2), Rec(E17, 1, 0)},
        {"FromDouble(1.15)", LumoNumberC_FromDouble(1.15), Rec(114, 2, 0)},
        {"FromDouble(1e25)", LumoNumberC_FromDouble(1e25), Rec(100000000000000009LL, -8, 1)},
        {"FromDouble(NaN)", LumoNumberC_FromDouble(NAN), Rec(0, 0, 1)},
        {"FromDouble(-inf)", LumoNumberC_FromDouble(-INFINITY), Rec(0, 0, 1)},
        {"FromFloat(0.1f)", LumoNumberC_FromFloat(0.1f), Rec(1, 1, 0)},
        {"FromFloat(1.15f)", LumoNumberC_FromFloat(1.15f), Rec(115, 2, 0)},
        {"FromText(\"  12.50\")", LumoNumberC_FromText("  12.50"), Rec(1250, 2, 0)},
        {"FromText(\"-.5\")", LumoNumberC_FromText("-.5"), Rec(-5, 1, 0)},
        {"FromText(\"12abc\")", LumoNumberC_FromText("12abc"), Rec(12, 0, 0)},
        {"FromText(NULL)", LumoNumberC_FromText(NULL), Rec(0, 0, 0)},
        {"FromText(22 digits)", LumoNumberC_FromText("1234567890123456789012"),
         Rec(123456789012345678LL, -4, 1)},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
        CHECK_RECORD(cases[i].name, cases[i].got, cases[i].want);
}

// One signature for the five binary operations lets a single table hold the function beside its
// operands.
typedef LumoNumberC (*BinaryOp)(LumoNumberC, LumoNumberC);

static void TestArithmetic(void) {
    // The flag must pass from either operand into the result, while the value is still computed
    // with: 5 + 1 gives a flagged 6, and 2 / 5 a flagged 0.4.
    const LumoNumberC flagged = Rec(5, 0, 1);
    // Sums are trimmed: 0.1 + 0.9 is 10 at place 1, stored as 1 at place 0. A sum of eighteen
    // nines is flagged, yet a product of the same value is not. Division by zero gives a plain 0,
    // remainder by zero returns the dividend with its trailing zeros, and a remainder takes the
    // sign of the dividend, so -7 % 3 is -1.
    const struct {
        const char* name;
        BinaryOp op;
        LumoNumberC a;
        LumoNumberC b;
        LumoNumberC want;
    } cases[] = {
        {"1.25 + 1", LumoNumberC_Add, Rec(125, 2, 0), Rec(1, 0, 0), Rec(225, 2, 0)},
        {"0.1 + 0.9 (trimmed)", LumoNumberC_Add, Rec(1, 1, 0), Rec(9, 1, 0), Rec(1, 0, 0)},
        {"999999999999999998 + 1", LumoNumberC_Add, Rec(999999999999999998LL, 0, 0), Rec(1, 0, 0),
         Rec(999999999999999999LL, 0, 1)},
        {"flagged + 1", LumoNumberC_Add, flagged, Rec(1, 0, 0), Rec(6, 0, 1)},
        {"2 / flagged", LumoNumberC_Div, Rec(2, 0, 0), flagged, Rec(4, 1, 1)},
        {"1 - 0.25", LumoNumberC_Sub, Rec(1, 0, 0), Rec(25, 2, 0), Rec(75, 2, 0)},
        {"-2 - 3", LumoNumberC_Sub, Rec(-2, 0, 0), Rec(3, 0, 0), Rec(-5, 0, 0)},
        {"1234.5 * 3", LumoNumberC_Mul, Rec(12345, 1, 0), Rec(3, 0, 0), Rec(37035, 1, 0)},
        {"999999999 * 1000000001", LumoNumberC_Mul, Rec(999999999, 0, 0), Rec(1000000001, 0, 0),
         Rec(999999999999999999LL, 0, 0)},
        {"123456789012345678 * 10", LumoNumberC_Mul, Rec(123456789012345678LL, 0, 0), Rec(10, 0, 0),
         Rec(123456789012345678LL, -1, 1)},
        {"1 / 3", LumoNumberC_Div, Rec(1, 0, 0), Rec(3, 0, 0), Rec(333333333333333333LL, 18, 0)},
        {"100 / 0.05", LumoNumberC_Div, Rec(100, 0, 0), Rec(5, 2, 0), Rec(2000, 0, 0)},
        {"5 / 0", LumoNumberC_Div, Rec(5, 0, 0), Rec(0, 0, 0), Rec(0, 0, 0)},
        {"-7 % 3", LumoNumberC_Mod, Rec(-7, 0, 0), Rec(3, 0, 0), Rec(-1, 0, 0)},
        {"5.5 % 2", LumoNumberC_Mod, Rec(55, 1, 0), Rec(2, 0, 0), Rec(15, 1, 0)},
        {"7.00 % 0", LumoNumberC_Mod, Rec(700, 2, 0), Rec(0, 0, 0), Rec(700, 2, 0)},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
        CHECK_RECORD(cases[i].name, cases[i].op(cases[i].a, cases[i].b), cases[i].want);

    // Negation does not trim as the sums do: 1.50 keeps its two places.
    CHECK_RECORD("-1.50", LumoNumberC_Neg(Rec(150, 2, 0)), Rec(-150, 2, 0));
    CHECK_RECORD("-flagged", LumoNumberC_Neg(flagged), Rec(-5, 0, 1));
}

static void TestCheckedSums(void) {
    /* 1000000000000000 - 999999999999999.999: the alignment cuts the last digit. */
    LumoNumberC_CheckedSum cut =
        LumoNumberC_SubChecked(Rec(1000000000000000LL, 0, 0), Rec(999999999999999999LL, 3, 0));
    // At 3 places the first operand would be 10^18, one digit too many, so both are aligned at 2
    // places: 100000000000000000 - 99999999999999999 = 1, which reads 0.01. The exact difference
    // is 0.001, and it still fits a record.
    CHECK_RECORD("cut result", cut.result, Rec(1, 2, 0));
    CHECK(cut.digitsCut == 1 && cut.exactFits == 1, "cut: digitsCut %d, exactFits %d",
          cut.digitsCut, cut.exactFits);
    CHECK_RECORD("cut exact", cut.exact, Rec(1, 3, 0));
    /* 7 + 0 at -20: the zero counts as one digit. */
    LumoNumberC_CheckedSum zero = LumoNumberC_AddChecked(Rec(7, 0, 0), Rec(0, -20, 0));
    // Counted as one digit, the zero can take 17 more, which moves its place from -20 to -3. At
    // that place the unit is 1000, so the 7 is cut to 0; only the exact sum keeps it.
    CHECK_RECORD("zero result", zero.result, Rec(0, -3, 0));
    CHECK(zero.digitsCut == 1, "zero: digitsCut %d", zero.digitsCut);
    CHECK_RECORD("zero exact", zero.exact, Rec(7, 0, 0));
    LumoNumberC_CheckedSum plain = LumoNumberC_AddChecked(Rec(125, 2, 0), Rec(1, 0, 1));
    CHECK_RECORD("plain result", plain.result, Rec(225, 2, 1));
    CHECK(plain.digitsCut == 0 && plain.exactFits == 1, "plain: digitsCut %d, exactFits %d",
          plain.digitsCut, plain.exactFits);
    // The flag of the second operand shows in result but not in exact.
    CHECK_RECORD("plain exact", plain.exact, Rec(225, 2, 0));
}

static void TestComparison(void) {
    const struct {
        LumoNumberC a;
        LumoNumberC b;
        int want;
    } cases[] = {
        {Rec(15, 1, 0), Rec(150, 2, 0), 0},  // 1.5 and 1.50
        {Rec(-2, 0, 0), Rec(1, 0, 0), -1},   //
        {Rec(3, 0, 0), Rec(2999, 3, 0), 1},  // 3 and 2.999
        {Rec(-1, 3, 0), Rec(-1, 2, 0), 1},   // -0.001 and -0.01
        {Rec(5, 0, 1), Rec(5, 0, 0), 0},     // the flag plays no part
        {Rec(5, -2, 0), Rec(499, 0, 0), 1},  // 500 and 499
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        const int forward = LumoNumberC_Compare(cases[i].a, cases[i].b);
        const int backward = LumoNumberC_Compare(cases[i].b, cases[i].a);
        CHECK(forward == cases[i].want, "case %zu: Compare gives %d", i, forward);
        // Negating the expected value works because the results are exactly -1, 0 or 1, not just a
        // sign.
        CHECK(backward == -cases[i].want, "case %zu: reversed Compare gives %d", i, backward);
        // The right side is 0 or 1, so Equal must return exactly 1 for equal records; another
        // nonzero value would fail.
        CHECK(LumoNumberC_Equal(cases[i].a, cases[i].b) == (cases[i].want == 0),
              "case %zu: Equal disagrees with Compare", i);
    }
}

static void TestRound(void) {
    // Positions count the opposite way to places: -1 is the first decimal, 0 the units, 2 the
    // hundreds. Halves go away from zero (-2.5 to -3), while FLOOR cuts toward zero (-1.99 to -1).
    // With no rounding bit, position 2 still cuts 1234.5641 to 1200, but position -1 leaves 1.29
    // as it is.
    const struct {
        const char* name;
        LumoNumberC value;
        short flags;
        short position;
        LumoNumberC want;
    } cases[] = {
        {"1.25 half at 1 place", Rec(125, 2, 0), LUMO_NUM_ROUNDHALF, -1, Rec(13, 1, 0)},
        {"-2.5 half at 0", Rec(-25, 1, 0), LUMO_NUM_ROUNDHALF, 0, Rec(-3, 0, 0)},
        {"1.21 up at 1 place", Rec(121, 2, 0), LUMO_NUM_ROUNDUP, -1, Rec(13, 1, 0)},
        {"-1.99 floor at 0", Rec(-199, 2, 0), LUMO_NUM_FLOOR, 0, Rec(-1, 0, 0)},
        {"1234.5641 no bit at 100", Rec(12345641, 4, 0), 0, 2, Rec(1200, 0, 0)},
        {"1234.5641 up at 100", Rec(12345641, 4, 0), LUMO_NUM_ROUNDUP, 2, Rec(1300, 0, 0)},
        {"1.29 no bit at 1 place", Rec(129, 2, 0), 0, -1, Rec(129, 2, 0)},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        CHECK_RECORD(cases[i].name,
                     LumoNumberC_Round(cases[i].value, cases[i].flags, cases[i].position),
                     cases[i].want);
    }
}

static void TestRendering(void) {
    // A width of -1 means none. The integer width counts digits and not commas, so 12345 at width
    // 8 becomes 00,012,345. Decimals beyond the decimal width are cut unless a rounding bit is
    // set.
    const struct {
        LumoNumberC value;
        short flags;
        short fieldWidth;
        short integerWidth;
        short decimalWidth;
        short integerPos;
        // Expected bytes are Shift_JIS. Some literals are split after a hex escape because the
        // escape would otherwise swallow the digits that follow it.
        const char* want;
    } cases[] = {
        {Rec(1234567891, 3, 0), LUMO_NUM_COMMA, -1, -1, -1, 0, "1,234,567.891"},
        {Rec(12345678, 4, 0), LUMO_NUM_ROUNDHALF, -1, -1, 2, 0, "1234.57"},
        {Rec(12345678, 4, 0), 0, -1, -1, 2, 0, "1234.56"},
        {Rec(12345, 0, 0), LUMO_NUM_ZEROFILL | LUMO_NUM_COMMA, -1, 8, -1, 0, "00,012,345"},
        {Rec(-1234, 0, 0), LUMO_NUM_COMMA | LUMO_NUM_YEN, -1, -1, -1, 0,
         "-\x5C"
         "1,234"},
        {Rec(-1234, 0, 0), LUMO_NUM_TRIANGLE | LUMO_NUM_COMMA, -1, -1, -1, 0,
         "\x81\xA2"
         "1,234"},
        {Rec(123, 1, 0), LUMO_NUM_CENTER, 10, -1, -1, 0, "   12.3   "},
        {Rec(1234567, 0, 0), LUMO_NUM_COMMA | LUMO_NUM_ROUNDHALF, -1, -1, -1, 3, "1,235,000"},
        {Rec(-1234, 0, 0), LUMO_NUM_ZENKAKU, -1, -1, -1, 0,
         "\x81\x7C\x82\x50\x82\x51\x82\x52\x82\x53"},
        {Rec(5, 0, 1), 0, -1, -1, -1, 0, "5"},  // the flag is ignored
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        char buffer[64];
        // With the filler, a text lacking its zero byte would run on into x and fail the
        // comparison.
        memset(buffer, 'x', sizeof buffer);
        const size_t length = LumoNumberC_GetString(
            cases[i].value, cases[i].flags, cases[i].fieldWidth, cases[i].integerWidth,
            cases[i].decimalWidth, cases[i].integerPos, buffer, sizeof buffer);
        CHECK(length == strlen(cases[i].want) && strcmp(buffer, cases[i].want) == 0,
              "case %zu: got \"%s\" (%zu), want \"%s\"", i, buffer, length, cases[i].want);
    }
}

// The invoice line: 1234.5 * 3 in yen, grouped, rounded half at 0 decimals.
static void TestInvoiceLine(void) {
    const LumoNumberC line =
        LumoNumberC_Mul(LumoNumberC_FromText("1234.5"), LumoNumberC_FromInt(3));
    char buffer[16];
    const size_t length =
        LumoNumberC_GetString(line, LUMO_NUM_COMMA | LUMO_NUM_ROUNDHALF | LUMO_NUM_YEN, -1, -1, 0,
                              0, buffer, sizeof buffer);
    // The array includes the zero byte, so memcmp checks seven bytes, terminator included. 3703.5
    // rounds half up to 3704.
    const char want[] = {0x5C, '3', ',', '7', '0', '4', 0};
    CHECK(length == 6 && memcmp(buffer, want, sizeof want) == 0, "got \"%s\" (%zu)", buffer,
          length);
    CHECK_RECORD("the rendered record", line, Rec(37035, 1, 0));
}

// Renders 1234567.891 with commas ("1,234,567.891", 13 bytes) or -1234 in full width (10
// bytes) into the first `size` bytes of a guarded array and checks what landed there.
static void CheckCut(int zenkaku, size_t size, const char* want) {
    const LumoNumberC value = zenkaku ? Rec(-1234, 0, 0) : Rec(1234567891, 3, 0);
    const short flags = zenkaku ? LUMO_NUM_ZENKAKU : LUMO_NUM_COMMA;
    // The expected return is the uncut length at every size, which is how a caller can notice a
    // cut.
    const size_t full = zenkaku ? 10 : 13;
    char guarded[32];
    memset(guarded, 'x', sizeof guarded);
    const size_t length = LumoNumberC_GetString(value, flags, -1, -1, -1, 0, guarded, size);
    CHECK(length == full, "size %zu: returns %zu, want %zu", size, length, full);
    CHECK(strcmp(guarded, want) == 0, "size %zu: got \"%s\", want \"%s\"", size, guarded, want);
    // The scan starts right behind the zero byte, not at size, so unused room inside the buffer
    // must stay untouched too. With size 10 in full width, the text takes 8 bytes, the zero byte
    // is at index 8, and index 9 must still be x.
    size_t untouched = strlen(want) + 1;
    while (untouched < sizeof guarded && guarded[untouched] == 'x')
        ++untouched;
    CHECK(untouched == sizeof guarded, "size %zu: byte %zu written", size, untouched);
}

// One byte of size goes to the zero byte. Full-width size 10 leaves room for 9 bytes, which holds
// four characters of two bytes; size 2 leaves room for 1, which holds none.
static void TestBuffers(void) {
    CheckCut(0, 32, "1,234,567.891");
    CheckCut(0, 14, "1,234,567.891");  // exactly the text and its zero byte
    CheckCut(0, 13, "1,234,567.89");
    CheckCut(0, 6, "1,234");
    CheckCut(0, 1, "");
    CheckCut(1, 11, "\x81\x7C\x82\x50\x82\x51\x82\x52\x82\x53");
    CheckCut(1, 10, "\x81\x7C\x82\x50\x82\x51\x82\x52");  // not half of the last character
    CheckCut(1, 4, "\x81\x7C");
    CheckCut(1, 2, "");

    const LumoNumberC value = Rec(1234567891, 3, 0);
    CHECK(LumoNumberC_GetString(value, LUMO_NUM_COMMA, -1, -1, -1, 0, NULL, 0) == 13,
          "a NULL buffer of size 0 asks for the length");
    CHECK(LumoNumberC_GetString(value, LUMO_NUM_COMMA, -1, -1, -1, 0, NULL, 8) == 13,
          "a NULL buffer is never written, whatever its size");
    char untouched[4] = {'x', 'x', 'x', 'x'};
    CHECK(LumoNumberC_GetString(value, 0, -1, -1, -1, 0, untouched, 0) == 11 && untouched[0] == 'x',
          "a buffer of size 0 is not written");

    // A text beyond 63 bytes keeps its whole length: 60 digits zero-filled and grouped.
    char wide[64];
    const size_t length = LumoNumberC_GetString(Rec(1, 0, 0), LUMO_NUM_ZEROFILL | LUMO_NUM_COMMA,
                                                -1, 60, -1, 0, wide, sizeof wide);
    // 60 digits form 20 groups with 19 commas between them, 79 bytes in all, of which 63 fit
    // beside the zero byte.
    CHECK(length == 60 + 19 && strlen(wide) == 63, "got %zu, written %zu", length, strlen(wide));

    // An integer width of 0 drops the integer part: an empty text is a real result, length 0.
    char empty[8] = "xxxxxxx";
    CHECK(LumoNumberC_GetString(Rec(5, 0, 0), 0, -1, 0, -1, 0, empty, sizeof empty) == 0 &&
              empty[0] == '\0',
          "integer width 0 gives \"%s\"", empty);
}

// Widths and integer positions that a short cannot hold mean none: each bad value in each slot
// renders as the call with none there. 1234.567 grouped, right-aligned: every narrowing would
// show (INT_MIN as 0 drops the integer part or the fraction, 65538 as 2 cuts, 65546 as 10 is
// a field, 65539 as 3 an integer position that truncates to 1,000).
static void TestOutOfRangeWidths(void) {
    static const int badWidths[] = {INT_MIN, -2, 32768, 65538, 65546, INT_MAX};
    // Here -1 is a bad value, because no integer position is written as 0, whereas no width is
    // written as -1.
    static const int badPositions[] = {INT_MIN, -1, 32768, 65539, INT_MAX};
    const LumoNumberC value = Rec(1234567, 3, 0);
    // The alignment and fill bits produce nothing without a width, so they make a wrongly accepted
    // width visible: the text has 9 bytes, and a field of 10 would pad it.
    const short flags = LUMO_NUM_COMMA | LUMO_NUM_RIGHT | LUMO_NUM_ZEROFILL | LUMO_NUM_DECFILL;
    const char* const want = "1,234.567";
    for (int slot = 0; slot < 4; ++slot) {
        const int* bad = slot < 3 ? badWidths : badPositions;
        const size_t count = slot < 3 ? sizeof badWidths / sizeof badWidths[0]
                                      : sizeof badPositions / sizeof badPositions[0];
        for (size_t i = 0; i < count; ++i) {
            // Rebuilt for each value, so just one argument is out of range at a time. Slots 0 to 2
            // are the field, integer and decimal widths, slot 3 the integer position.
            int args[4] = {-1, -1, -1, 0};
            args[slot] = bad[i];
            char buffer[32];
            memset(buffer, 'x', sizeof buffer);
            const size_t length = LumoNumberC_GetString(value, flags, args[0], args[1], args[2],
                                                        args[3], buffer, sizeof buffer);
            CHECK(length == strlen(want) && strcmp(buffer, want) == 0,
                  "argument %d = %d: got \"%s\" (%zu), want \"%s\"", slot + 1, bad[i], buffer,
                  length, want);
        }
    }
    // The values at the ends of the meaningful ranges still act.
    char buffer[8];
    CHECK(LumoNumberC_GetString(value, 0, -1, 0, -1, 0, buffer, sizeof buffer) == 4 &&
              strcmp(buffer, ".567") == 0,
          "integer width 0 gives \"%s\"", buffer);
    // 32767 is the largest value a 16-bit short holds. Cutting that far up leaves nothing of
    // 1234.567, and the text is a single 0.
    CHECK(LumoNumberC_GetString(value, 0, -1, -1, -1, 32767, buffer, sizeof buffer) == 1 &&
              strcmp(buffer, "0") == 0,
          "integer position 32767 gives \"%s\"", buffer);
}

int main(void) {
    TestOutOfRangeWidths();
    TestConstruction();
    TestArithmetic();
    TestCheckedSums();
    TestComparison();
    TestRound();
    TestRendering();
    TestInvoiceLine();
    TestBuffers();
    printf("%d passed, %d failed\n", passed, failed);
    // Only failures decide the exit status, so a test runner sees them without reading the output.
    return failed == 0 ? 0 : 1;
}
