"""Missing items (None, "", NaN, pandas.NA) under empty="keep", "error" and "zero"."""

import pytest

from lumonumber import Number, ParseError, format_many, parse_many

numpy = pytest.importorskip("numpy")
pandas = pytest.importorskip("pandas")

MISSING = [None, "", float("nan"), pandas.NA]


def inputs():
    """The missing items in every form a batch call reads, each after the amount 1234."""
    return {
        "list": ["1234", *MISSING],
        "object array": numpy.array(["1234", *MISSING], dtype=object),
        "str array": numpy.array(["1234", ""]),
        "bytes array": numpy.array([b"1234", b""]),
        "float array": numpy.array([1234.0, numpy.nan]),
        "float32 array": numpy.array([1234.0, numpy.nan], dtype=numpy.float32),
        "nullable ints": pandas.array([1234, None], dtype="Int64").to_numpy(),
        "large list": ["1234"] + MISSING * 5000,  # several threads
    }


@pytest.mark.parametrize("form", list(inputs()))
def test_every_missing_item_under_every_mode(form):
    values = inputs()[form]
    count = len(values) - 1
    options = dict(comma=True, yen=True, threads=4)
    assert list(format_many(values, **options)) == ["¥1,234"] + [None] * count
    assert format_many(values, output="bytes", **options).tolist() == [b"\xc2\xa51,234"] + [
        b""
    ] * count
    assert list(format_many(values, empty="zero", **options)) == ["¥1,234"] + ["¥0"] * count
    assert list(parse_many(values, empty="zero")) == [Number(1234)] + [Number(0)] * count
    assert list(parse_many(values)) == [Number(1234)] + [None] * count

    with pytest.raises(ParseError) as raised:
        format_many(values, empty="error", **options)
    assert (raised.value.index, raised.value.kind) == (1, "missing value")
    texts, errors = format_many(values, empty="error", errors="collect", **options)
    assert list(texts) == ["¥1,234"] + [None] * count
    assert [(e.index, e.kind, e.position) for e in errors] == [
        (k, "missing value", None) for k in range(1, count + 1)
    ]
    assert list(format_many(values, empty="error", errors="coerce")) == ["1234"] + [None] * count


def test_messages_show_the_missing_item_and_spaces_are_no_missing_item():
    _, errors = format_many(MISSING, empty="error", errors="collect")
    assert [e.message for e in errors] == [
        "missing value: None",
        "missing value: ''",
        "missing value: nan",
        "missing value: <NA>",
    ]
    with pytest.raises(ParseError, match="no number"):
        format_many(["  "])  # spaces are text, not an empty cell
    with pytest.raises(ValueError, match="empty must be"):
        format_many(["1"], empty="skip")


def test_accessor_treats_missing_cells_alike(tmp_path):
    path = tmp_path / "export.csv"
    path.write_text('id,amount,note\n1,1500,a\n2,,b\n3,-20,c\n4,"",d\n', encoding="utf-8")
    for dtype in (None, str):  # a float column with NaN, or text with NaN for the empty cells
        amounts = pandas.read_csv(path, dtype={"amount": dtype} if dtype else None)["amount"]
        assert amounts.lumo.format(comma=True).tolist() == ["1,500", None, "-20", None]
        assert amounts.lumo.format(triangle=True, empty="zero").tolist() == [
            "1500",
            "0",
            "△20",
            "0",
        ]
        with pytest.raises(ParseError, match="item 1: missing value"):
            amounts.lumo.format(empty="error")
        assert amounts.lumo.parse(empty="zero").tolist() == [
            Number(1500),
            Number(0),
            Number(-20),
            Number(0),
        ]
    strings = pandas.Series(["1", pandas.NA, ""], dtype="string")
    _, errors = strings.lumo.format(empty="error", errors="collect")
    assert [e.index for e in errors] == [1, 2]
