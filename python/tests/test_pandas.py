"""The Series accessor s.lumo, on a DataFrame read from CSV."""

import pytest

from lumonumber import Number

pandas = pytest.importorskip("pandas")

CSV = """invoice,amount,tax,count
A-1,1234.50,123,3
A-2,-20,,1
A-3,1000000,-0.5,12
A-4,０.５,1,0
"""


@pytest.fixture
def frame(tmp_path):
    path = tmp_path / "invoices.csv"
    path.write_text(CSV, encoding="utf-8")
    # Amounts as text: a float column would have lost the written digits already.
    frame = pandas.read_csv(path, dtype={"amount": str, "tax": str}, index_col="invoice")
    return frame


def test_format_keeps_index_name_and_missing_values(frame):
    shown = frame["tax"].lumo.format(triangle=True, yen=True)
    assert shown.tolist() == ["¥123", None, "△¥0.5", "¥1"]
    assert shown.index.tolist() == ["A-1", "A-2", "A-3", "A-4"] and shown.name == "tax"
    assert shown.dtype == object
    counts = frame["count"].lumo.format(width=4)  # an int64 column, read from its buffer
    assert frame["count"].dtype.kind == "i" and counts.tolist() == ["   3", "   1", "  12", "   0"]


def test_bad_cells_raise_or_are_collected_with_their_position(frame):
    with pytest.raises(ValueError, match="item 3: unexpected character at position 0"):
        frame["amount"].lumo.format(comma=True)
    shown, errors = frame["amount"].lumo.format(comma=True, errors="collect")
    assert shown.tolist() == ["1,234.50", "-20", "1,000,000", None]
    assert [frame.index[e.index] for e in errors] == ["A-4"]
    coerced = frame["amount"].lumo.format(comma=True, errors="coerce")
    assert coerced.tolist() == shown.tolist()
    # Read as formatted text, the full-width cell is an amount.
    assert frame["amount"].lumo.format(input="formatted").tolist()[3] == "0.5"


def test_parse_reads_back_what_format_wrote(frame, tmp_path):
    amounts = frame["amount"].iloc[:3]
    frame = frame.iloc[:3].assign(shown=amounts.lumo.format(comma=True, yen=True, triangle=True))
    assert frame["shown"].tolist() == ["¥1,234.50", "△¥20", "¥1,000,000"]
    path = tmp_path / "shown.csv"
    frame.to_csv(path, encoding="utf-8")
    again = pandas.read_csv(path, dtype=str, index_col="invoice")
    numbers = again["shown"].lumo.parse()
    assert numbers.tolist() == [Number(text) for text in amounts]
    assert [n.places for n in numbers] == [2, 0, 0]
    assert numbers.index.equals(again.index)
    total = sum(numbers, Number(0))
    assert str(total) == "1001214.5"


def test_to_kanji_and_shift_jis(frame):
    counts = frame["count"].lumo.to_kanji("financial")
    assert counts.tolist() == ["参", "壱", "拾弐", "零"]
    encoded = frame["count"].lumo.format(encoding="shift_jis", full_width=True)
    assert encoded.tolist()[2] == "１２".encode("cp932")


def test_parse_of_missing_and_bad_cells():
    series = pandas.Series(["△1,234", None, "1,23", pandas.NA], dtype=object)
    numbers, errors = series.lumo.parse(errors="collect")
    assert numbers.tolist() == [Number(-1234), None, None, None]
    assert [(e.index, e.position) for e in errors] == [(2, 4)]
    strings = pandas.Series(["１，０００", None], dtype="string")
    assert strings.lumo.parse().tolist() == [Number(1000), None]
