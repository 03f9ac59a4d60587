"""Number.format, to_kanji and parse_formatted: the library's rendering and reading."""

import random

import pytest

from lumonumber import Number, ParseError, format_options, parse_formatted


@pytest.mark.parametrize(
    "value, options, expected",
    [
        ("1234567.891", dict(comma=True), "1,234,567.891"),
        ("-1234", dict(comma=True, yen=True), "-¥1,234"),
        ("-1234", dict(comma=True, triangle=True), "△1,234"),
        ("-1234", dict(comma=True, triangle_style="black"), "▲1,234"),
        ("-1234", dict(triangle=True, triangle_style="black", yen=True), "▲¥1234"),
        ("-1234", dict(abs=True, comma=True), "1,234"),
        ("1000", dict(plus=True, comma=True), "+1,000"),
        ("0", dict(plus=True, dec_fill=True, decimals=2), "0.00"),
        ("12345", dict(zero_fill=True, int_digits=8, comma=True), "00,012,345"),
        ("1234", dict(dec_fill=True, decimals=2), "1234.00"),
        ("1234.5678", dict(decimals=2), "1234.56"),
        ("1234.5678", dict(round="half", decimals=2), "1234.57"),
        ("1234.5641", dict(round="up", decimals=2), "1234.57"),
        ("-1.99", dict(round="floor"), "-1"),
        ("1234.5", dict(round="half", comma=True, yen=True), "¥1,235"),
        ("1234567", dict(round="half", int_position=3, comma=True), "1,235,000"),
        ("-1234.5", dict(full_width=True, comma=True), "－１，２３４．５"),
        ("1234", dict(full_width=True, comma=True, yen=True), "￥１，２３４"),
        ("12.3", dict(width=10, align="left"), "12.3      "),
        ("12.3", dict(width=9, align="center"), "  12.3   "),
        ("12.3", dict(width=10, left=True, right=True), "12.3      "),
        ("12.3", dict(width=10), "      12.3"),  # a width alone right-aligns
        ("-5", dict(width=8, triangle=True), "     △5"),  # the triangle takes two columns
        ("7", dict(width=70), " " * 69 + "7"),  # fields the library leaves alone are filled
        ("19.90", {}, "19.90"),  # the written decimals stay
        ("19.90", dict(trim=True), "19.9"),
        ("-0.50", dict(comma=True), "-0.50"),
        ("1234567", dict(unit="thousand", comma=True), "1,234.567"),
        ("123456789", dict(unit="万", round="half"), "12346"),
        ("1234", dict(flags=0x0040 | 0x0080), "¥1,234"),
        ("1234.5", dict(kanji="financial", round="half"), "壱千弐百参拾伍"),
        ("-12345", dict(kanji="plain", triangle=True), "△一万二千三百四十五"),
        ("12", dict(kanji="plain", width=6, align="center"), " 十二 "),
        ("1234.5", dict(comma=None, yen=None), "1234.5"),  # None is not given
    ],
)
def test_format_options(value, options, expected):
    assert Number(value).format(**options) == expected


def test_shift_jis_bytes_are_the_librarys():
    assert Number(-1234).format(triangle=True, yen=True, encoding="shift_jis") == (
        b"\x81\xa2\x5c1234"
    )
    assert Number(-1).format(triangle_style="black", encoding="shift_jis") == b"\x81\xa31"
    assert Number(12).format(full_width=True, encoding="SHIFT_JIS") == b"\x82\x50\x82\x51"
    assert Number(2026).to_kanji("digits", encoding="shift_jis").decode("cp932") == "二〇二六"


@pytest.mark.parametrize(
    "options, error",
    [
        (dict(comas=True), TypeError),
        (dict(comma="yes"), TypeError),
        (dict(width="10"), TypeError),
        (dict(width=True), TypeError),
        (dict(width=40000), ValueError),
        (dict(decimals=-1), ValueError),
        (dict(flags=0x10000), ValueError),
        (dict(round="nearest"), ValueError),
        (dict(align="middle"), ValueError),
        (dict(triangle="black"), TypeError),
        (dict(triangle_style="red"), ValueError),
        (dict(encoding="latin-1"), ValueError),
        (dict(unit="billion"), ValueError),
        (dict(kanji="roman"), ValueError),
        (dict(kanji="plain", comma=True), ValueError),
        (dict(zero_fill=True), ValueError),
    ],
)
def test_format_refuses_bad_options(options, error):
    with pytest.raises(error):
        Number(1).format(**options)


@pytest.mark.parametrize(
    "value, style, options, expected",
    [
        (12345, "plain", {}, "一万二千三百四十五"),
        (10, "plain", {}, "十"),
        (100010001, "plain", {}, "一億一万一"),
        ("3.14", "plain", {}, "三・一四"),
        (12345, "financial", {}, "壱萬弐千参百四拾伍"),
        (2026, "digits", {}, "二〇二六"),
        (12345, "receipt", {}, "金壱萬弐千参百四拾伍円也"),
        ("1234.5", "receipt", dict(round="half"), "金壱千弐百参拾伍円也"),
        ("1234.5678", "plain", dict(round="half", decimals=2), "千二百三十四・五七"),
        ("1234.5678", "plain", dict(decimals=1), "千二百三十四・五"),  # decimals alone cut
        (1234567, "plain", dict(round="floor", int_position=3), "百二十三万四千"),
        (-12345, "plain", {}, "マイナス一万二千三百四十五"),
        (-12345, "plain", dict(triangle_style="black"), "▲一万二千三百四十五"),
        (-5, "plain", dict(abs=True), "五"),
    ],
)
def test_to_kanji(value, style, options, expected):
    assert Number(value).to_kanji(style, **options) == expected


def test_to_kanji_failures():
    with pytest.raises(ValueError, match="20 integer digits"):
        Number.from_parts(100000000000000000, -3, overflow=True).to_kanji()
    with pytest.raises(ValueError, match="whole amounts"):
        Number("0.5").to_kanji("receipt")
    with pytest.raises(ValueError):
        Number(-1).to_kanji("receipt")
    with pytest.raises(ValueError):
        Number(1).to_kanji("plain", comma=True)


@pytest.mark.parametrize(
    "text, unscaled, places",
    [
        ("¥1,234", 1234, 0),
        (" ￥1,234円　", 1234, 0),
        ("金1,234円也", 1234, 0),
        ("△¥1,234.50", -123450, 2),
        ("▲1,234.50", -123450, 2),
        ("(1,234.50)", -123450, 2),
        ("－￥１，２３４．５０", -123450, 2),
        ("（１，２３４．５０）", -123450, 2),
        ("マイナス一万二千三百四十五", -12345, 0),
        ("金壱萬弐千参百四拾伍円也", 12345, 0),
        ("二〇二六", 2026, 0),
        ("千二百三十四・〇五", 123405, 2),
        (b"\x81\xa2\x5c1,234", -1234, 0),  # bytes are Shift_JIS: 0x5C is the yen mark
    ],
)
def test_parse_formatted(text, unscaled, places):
    number = parse_formatted(text)
    assert (number.value, number.places, number.overflow) == (unscaled, places, False)


@pytest.mark.parametrize(
    "text, kind, position",
    [
        ("1,23", "commas not between groups of three digits", 4),
        ("￥1,23", "commas not between groups of three digits", 5),  # characters, not bytes
        ("金1,2345円", "commas not between groups of three digits", 6),
        ("--5", "second sign", 1),
        ("5円-", "sign after the number", 2),
        ("1２", "half-width and full-width digits mixed", 1),
        ("(5", "bracket without its partner", 0),
        ("二三百", "kanji numeral out of order", 1),
        ("1万5千万", "kanji units out of order", 4),
        ("\\1", "unexpected character", 0),  # in Unicode text 0x5C is a backslash
        ("", "no number", 0),
        (b"\x8b\xe01,23", "commas not between groups of three digits", 6),  # bytes
    ],
)
def test_parse_formatted_errors(text, kind, position):
    with pytest.raises(ParseError) as raised:
        parse_formatted(text)
    assert (raised.value.kind, raised.value.position) == (kind, position)


def test_parse_formatted_refuses_other_types():
    with pytest.raises(TypeError):
        parse_formatted(1234)


ROUND_TRIP_OPTIONS = [
    dict(comma=True),
    dict(comma=True, yen=True),
    dict(comma=True, triangle=True, yen=True),
    dict(triangle_style="black"),
    dict(full_width=True, comma=True, yen=True),
    dict(plus=True, comma=True),
    dict(comma=True, width=24),
    dict(comma=True, width=30, align="center", full_width=True),
    dict(kanji="plain"),
    dict(kanji="financial", triangle=True),
    dict(kanji="digits"),
]


@pytest.mark.parametrize("options", ROUND_TRIP_OPTIONS)
def test_parse_formatted_reads_back_what_format_writes(options):
    rng = random.Random(repr(sorted(options.items())))
    for _ in range(2000):
        digits = rng.randint(1, 18)
        unscaled = rng.randrange(10**digits) * rng.choice((1, -1))
        places = rng.randint(0, digits)
        number = Number.from_parts(unscaled, places)
        for encoding in ("utf-8", "shift_jis"):
            text = number.format(encoding=encoding, **options)
            back = parse_formatted(text)
            assert back == number, (number, text)
            if "kanji" not in options:
                assert back.places == number.places  # the written decimals come back


def test_round_trip_after_rounding_is_the_rounded_value():
    rng = random.Random(7)
    for _ in range(2000):
        number = Number.from_parts(rng.randrange(-(10**12), 10**12), rng.randint(0, 6))
        for mode in ("floor", "up", "half"):
            text = number.format(comma=True, yen=True, round=mode, decimals=2)
            assert parse_formatted(text) == number.round(mode, 2)


@pytest.mark.parametrize(
    "options, message",
    [
        (dict(zero_fill=True), "format(): zero_fill needs int_digits, the digits to fill up to"),
        (dict(kanji="plain", comma=True), "format(): comma does not apply to kanji"),
        (dict(round="nearest"), 'format(): round: "nearest" is not floor, up or half'),
        (dict(width=40000), 'format(): width: "40000" is not a whole number from 0 to 32767'),
        (dict(width=2**70), 'format(): width: "1180591620717411303424" is not a whole number'),
    ],
)
def test_option_faults_are_the_librarys(options, message):
    with pytest.raises(ValueError) as raised:
        Number(1).format(**options)
    assert str(raised.value).startswith(message)


def test_options_of_the_shared_vocabulary():
    assert Number("-0.001").format(decimals=2, dec_fill=True) == "-0.00"
    assert Number("-0.001").format(decimals=2, dec_fill=True, no_negative_zero=True) == "0.00"
    assert Number("-0.4").format(triangle=True, decimals=0, no_negative_zero=True) == "0"
    assert Number(-5).format(triangle_style="white") == "△5"
    assert Number(-1234).format(yen=True, encoding="cp932") == b"-\\1234"
    assert Number(5).format(kanji="plain", comma=False) == "五"  # False does nothing
    names = [option["name"] for option in format_options()]
    assert "no_negative_zero" in names and "zero_fill" in names
    unit = next(option for option in format_options() if option["name"] == "unit")
    assert unit["kind"] == "choice" and "万" in unit["values"]
