/* The text services of the C interface, used from C: the parsers with their error kinds and
   positions, both conversions and the kanji numerals, with the buffer rules of GetString. */
#include <stdio.h>
#include <string.h>

#include "LumoNumber_c.h"

static int failed;

#define CHECK(cond)                                                \
    do {                                                           \
        if (!(cond)) {                                             \
            ++failed;                                              \
            printf("FAIL %s:%d: %s\n", __FILE__, __LINE__, #cond); \
        }                                                          \
    } while (0)

static int IsRecord(LumoNumberC n, long long value, int place) {
    return n.value == value && n.place == place && n.overflow == 0;
}

static void Parsers(void) {
    LumoNumberC_ParseResult r = LumoNumberC_ParseStrict("1234.5", 6);
    CHECK(r.error == LUMO_PARSE_OK && IsRecord(r.value, 12345, 1));
    r = LumoNumberC_ParseStrict("12abc", 5);
    CHECK(r.error == LUMO_PARSE_UNEXPECTED_CHARACTER && r.position == 2);
    r = LumoNumberC_ParseStrict(NULL, 0);
    CHECK(r.error == LUMO_PARSE_EMPTY && r.position == 0);
    /* The length counts: the text stops before the zero byte of "12\0" "3". */
    r = LumoNumberC_ParseStrict(
        "12\0"
        "3",
        4);
    CHECK(r.error == LUMO_PARSE_UNEXPECTED_CHARACTER && r.position == 2);

    /* What GetString writes reads back: triangle, yen mark, commas. */
    r = LumoNumberC_ParseFormatted(
        "\x81\xA2\x5C"
        "1,234",
        8, LUMO_ENCODING_SHIFT_JIS);
    CHECK(r.error == LUMO_PARSE_OK && IsRecord(r.value, -1234, 0));
    /* UTF-8: ¥1,234円 and the receipt form 金壱萬円也 */
    r = LumoNumberC_ParseFormatted(
        "\xC2\xA5"
        "1,234\xE5\x86\x86",
        10, LUMO_ENCODING_UTF8);
    CHECK(r.error == LUMO_PARSE_OK && IsRecord(r.value, 1234, 0));
    r = LumoNumberC_ParseFormatted("\xE9\x87\x91\xE5\xA3\xB1\xE8\x90\xAC\xE5\x86\x86\xE4\xB9\x9F",
                                   15, LUMO_ENCODING_UTF8);
    CHECK(r.error == LUMO_PARSE_OK && IsRecord(r.value, 10000, 0));
    r = LumoNumberC_ParseFormatted("1,23", 4, LUMO_ENCODING_SHIFT_JIS);
    CHECK(r.error == LUMO_PARSE_BAD_GROUPING);
    CHECK(IsRecord(r.value, 0, 0));

    CHECK(strcmp(LumoNumberC_ParseErrorText(LUMO_PARSE_UNEXPECTED_CHARACTER),
                 "unexpected character") == 0);
    CHECK(strcmp(LumoNumberC_ParseErrorText(LUMO_PARSE_OK), "") == 0);
    CHECK(strcmp(LumoNumberC_ParseErrorText(99), "") == 0);
    CHECK(strcmp(LumoNumberC_ParseErrorText(LUMO_PARSE_NO_MEMORY), "out of memory") == 0);
}

static void Conversions(void) {
    char buffer[32];
    /* △¥1,234: 3 + 2 + 5 bytes of UTF-8 */
    const char* sjis =
        "\x81\xA2\x5C"
        "1,234";
    CHECK(LumoNumberC_ShiftJisToUtf8(sjis, 8, 0, buffer, sizeof buffer) == 10);
    CHECK(strcmp(buffer,
                 "\xE2\x96\xB3\xC2\xA5"
                 "1,234") == 0);
    /* Cut: a UTF-8 character is never split; 4 bytes of room keep only the triangle. */
    CHECK(LumoNumberC_ShiftJisToUtf8(sjis, 8, 0, buffer, 5) == 10);
    CHECK(strcmp(buffer, "\xE2\x96\xB3") == 0);
    /* The code-page reading: 0x5C is a backslash. */
    CHECK(LumoNumberC_ShiftJisToUtf8("C:\x5C"
                                     "a",
                                     4, 1, buffer, sizeof buffer) == 4);
    CHECK(strcmp(buffer, "C:\\a") == 0);
    CHECK(LumoNumberC_ShiftJisToUtf8(sjis, 8, 0, NULL, 0) == 10);

    int error = -5;
    size_t position = 99;
    /* 12円 */
    CHECK(LumoNumberC_Utf8ToShiftJis("12\xE5\x86\x86", 5, buffer, sizeof buffer, &error,
                                     &position) == 4);
    CHECK(error == LUMO_ENCODE_OK && position == 0 && strcmp(buffer, "12\x89\x7E") == 0);
    /* Cut before the double-byte 円 */
    CHECK(LumoNumberC_Utf8ToShiftJis("12\xE5\x86\x86", 5, buffer, 4, NULL, NULL) == 4);
    CHECK(strcmp(buffer, "12") == 0);
    /* 12€: the euro sign is not in the code page */
    CHECK(LumoNumberC_Utf8ToShiftJis("12\xE2\x82\xAC", 5, buffer, sizeof buffer, &error,
                                     &position) == 0);
    CHECK(error == LUMO_ENCODE_NOT_IN_CODE_PAGE && position == 2 && buffer[0] == '\0');
    CHECK(LumoNumberC_Utf8ToShiftJis("1\xE3\x81", 3, buffer, sizeof buffer, &error, NULL) == 0);
    CHECK(error == LUMO_ENCODE_INVALID_UTF8);
}

static void Kanji(void) {
    char buffer[64];
    int error = -5;
    LumoNumberC n = {12345, 0, 0};
    /* 一万二千三百四十五: nine kanji of two bytes */
    CHECK(LumoNumberC_ToKanji(n, LUMO_KANJI_PLAIN, 0, 0, buffer, sizeof buffer, &error) == 18);
    CHECK(error == LUMO_KANJI_OK);
    CHECK(memcmp(buffer, "\x88\xEA\x96\x9C\x93\xF1\x90\xE7", 8) == 0); /* 一万二千 */
    /* Cut to whole characters: 5 bytes of room keep two kanji */
    CHECK(LumoNumberC_ToKanji(n, LUMO_KANJI_PLAIN, 0, 0, buffer, 6, NULL) == 18);
    CHECK(strlen(buffer) == 4);
    /* 金壱萬弐千参百四拾伍円也, rounded first */
    LumoNumberC half = {123445, 1, 0};
    CHECK(LumoNumberC_ToKanji(half, LUMO_KANJI_RECEIPT, LUMO_NUM_ROUNDHALF, 0, buffer,
                              sizeof buffer, &error) == 24);
    CHECK(error == LUMO_KANJI_OK && memcmp(buffer, "\x8B\xE0", 2) == 0);
    LumoNumberC negative = {-1, 0, 0};
    CHECK(LumoNumberC_ToKanji(negative, LUMO_KANJI_RECEIPT, 0, 0, buffer, sizeof buffer, &error) ==
          0);
    CHECK(error == LUMO_KANJI_NOT_WHOLE_AMOUNT && buffer[0] == '\0');
    CHECK(LumoNumberC_ToKanji(n, 7, 0, 0, buffer, sizeof buffer, &error) == 0);
    CHECK(error == LUMO_KANJI_BAD_STYLE);
    /* A record far below the units: refused rather than written in gigabytes. */
    LumoNumberC tiny = {1, 2147483647, 0};
    CHECK(LumoNumberC_ToKanji(tiny, LUMO_KANJI_PLAIN, 0, 0, buffer, sizeof buffer, &error) == 0);
    CHECK(error == LUMO_KANJI_TOO_MANY_PLACES && buffer[0] == '\0');
    LumoNumberC huge = {100000000000000000LL, -3, 1};
    CHECK(LumoNumberC_ToKanji(huge, LUMO_KANJI_PLAIN, 0, 0, buffer, sizeof buffer, &error) == 0);
    CHECK(error == LUMO_KANJI_TOO_LARGE);
}

int main(void) {
    Parsers();
    Conversions();
    Kanji();
    if (failed != 0) {
        printf("%d checks failed\n", failed);
        return 1;
    }
    printf("text services: all checks passed\n");
    return 0;
}
