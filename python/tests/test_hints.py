"""Messages that say what to do with a formatted amount, and bytes outputs in one encoding."""

import pytest

from lumonumber import Number, ParseError, format_many, parse_formatted

numpy = pytest.importorskip("numpy")


@pytest.mark.parametrize(
    "text, hinted",
    [
        ("1,234", True),
        ("¥1,234", True),
        ("△500", True),
        ("１２３", True),
        ("12abc", False),  # no amount either way
        ("1,23", False),  # the formatted reading refuses it too
    ],
)
def test_strict_reading_names_the_formatted_reader_when_it_reads_the_text(text, hinted):
    with pytest.raises(ParseError) as raised:
        Number(text)
    assert ("parse_formatted() reads" in str(raised.value)) == hinted
    assert raised.value.kind == "unexpected character" or text == "1,23"
    with pytest.raises(ParseError) as raised:
        format_many(["1", text])
    assert str(raised.value).startswith("item 1: ")
    assert ('input="formatted" reads' in str(raised.value)) == hinted
    _, errors = format_many([text], errors="collect")
    assert ('input="formatted" reads' in errors[0].message) == hinted


def test_hint_for_bytes_and_none_under_formatted_input():
    # Bytes items are read strictly as ASCII; as formatted text, as Shift_JIS.
    with pytest.raises(ParseError, match='input="formatted" reads'):
        format_many(numpy.array(["△1,234".encode("cp932")]))
    with pytest.raises(ParseError) as raised:
        format_many(["1,23"], input="formatted")
    assert "reads)" not in str(raised.value)


def test_bytes_in_utf8_are_faults_that_say_so():
    # Bytes are read as Shift_JIS: UTF-8 bytes are never misread as another amount.
    values = ["△1,234".encode("utf-8"), "三万".encode("utf-8"), b"\xff1"]
    texts, errors = format_many(values, input="formatted", errors="collect")
    assert texts == [None, None, None]
    assert ["UTF-8 text" in e.message for e in errors] == [True, True, False]
    with pytest.raises(ParseError, match="pass it as str"):
        parse_formatted("１２３".encode("utf-8"))
    assert parse_formatted("１２３".encode("cp932")) == Number(123)


MIXED = ["△￥1,234".encode("cp932"), "￥５，０００", "-70", "金壱萬円也"]


@pytest.mark.parametrize("encoding", ["utf-8", "shift_jis"])
def test_bytes_outputs_are_in_the_asked_encoding_whatever_the_input(encoding):
    options = dict(comma=True, yen=True, triangle=True, encoding=encoding)
    expected = [Number(value).format(**options) for value in (-1234, 5000, -70, 10000)]
    if encoding == "utf-8":
        assert expected[0] == "△¥1,234"
        expected = [text.encode("utf-8") for text in expected]
    else:
        assert format_many(MIXED, input="formatted", **options) == expected
    rows = format_many(MIXED, input="formatted", output="bytes", **options).tolist()
    assert rows == expected
