"""Floats: read as the shortest text that gives them back (what repr shows), or by the
library's binary conversion on request; the infinities are faults and NaN is missing."""

import math
import random
from decimal import Decimal

import pytest

from lumonumber import Number, ParseError, format_many, parse_many

numpy = pytest.importorskip("numpy")


@pytest.mark.parametrize(
    "value, shown",
    [
        (1.15, "Number('1.15')"),
        (0.29, "Number('0.29')"),
        (1234.56, "Number('1234.56')"),
        (179054.2, "Number('179054.2')"),
        (-95573835.06, "Number('-95573835.06')"),
        (100.0, "Number('100')"),  # repr's ".0" marks a float, not a written place
        (1e-05, "Number('0.00001')"),
        (-0.0, "Number('0')"),
        (0.1 + 0.2, "Number('0.30000000000000004')"),
        (1.2345678901234568e17, "Number('123456789012345680')"),
        (numpy.float64(19.99), "Number('19.99')"),
        (numpy.float32(1.15), "Number('1.15')"),  # numpy's repr of the float32, not 1.149999976
    ],
)
def test_a_float_reads_as_its_shortest_text(value, shown):
    assert repr(Number(value)) == shown
    assert repr(Number.from_float(value)) == shown


@pytest.mark.parametrize(
    "value, binary",
    [
        (1.15, (114, 2)),  # the library's conversion truncates the scaled value
        (4.35, (434, 2)),
        (1 / 3, (333333333333333, 15)),
        (numpy.float32(1.15), (115, 2)),  # in single precision, as CLumoNumber(float)
    ],
)
def test_binary_reading_is_the_librarys(value, binary):
    number = Number.from_float(value, binary=True)
    assert (number.value, number.places, number.overflow) == (*binary, False)
    assert format_many([value], float="binary") == [str(Number.from_parts(*binary))]
    assert parse_many([value], float="binary") == [number]


def test_from_float_refuses_other_types_and_names_no_amount():
    for value in ("1.5", 2, Decimal("1.5")):
        with pytest.raises(TypeError):
            Number.from_float(value)
    for binary in (False, True):
        with pytest.raises(ParseError, match="not a finite number"):
            Number.from_float(math.inf, binary=binary)
    with pytest.raises(ValueError, match="float must be"):
        format_many([1.5], float="decimal")


def random_floats(seed, count):
    """Amounts as an export writes them: up to 15 significant digits, 0 to 4 places."""
    rng = random.Random(seed)
    values = []
    for _ in range(count):
        places = rng.randint(0, 4)
        unscaled = rng.randrange(10 ** rng.randint(1, 15)) * rng.choice((1, -1))
        values.append(float(Decimal(unscaled).scaleb(-places)))
    return values


def written(text):
    """The number that repr's text of a float says, without the ".0" that marks a float."""
    return Number(Decimal(text[:-2] if text.endswith(".0") else text))


def test_every_form_of_a_float_gives_the_texts_of_its_repr():
    floats = random_floats(1, 40000)
    expected = [written(repr(value)).format(comma=True) for value in floats]
    assert format_many(floats, comma=True, threads=4) == expected
    assert format_many(numpy.array(floats), comma=True, threads=4).tolist() == expected
    assert format_many([numpy.float64(v) for v in floats[:500]], comma=True) == expected[:500]
    singles = numpy.array(floats, dtype=numpy.float32)
    assert format_many(singles, trim=True).tolist() == [
        written(str(value)).format(trim=True) for value in singles
    ]


@pytest.mark.parametrize(
    "values",
    [
        [1.0, math.inf, -math.inf],
        numpy.array([1.0, numpy.inf, -numpy.inf]),
        numpy.array([1.0, numpy.inf, -numpy.inf], dtype=numpy.float32),
    ],
    ids=["list", "float64", "float32"],
)
@pytest.mark.parametrize("reading", ["shortest", "binary"])
def test_infinities_are_faults_in_every_error_mode(values, reading):
    with pytest.raises(ParseError) as raised:
        format_many(values, float=reading)
    assert (raised.value.index, raised.value.kind) == (1, "not a finite number")
    texts, errors = format_many(values, float=reading, errors="collect")
    assert list(texts) == ["1", None, None]
    assert [(e.index, e.kind) for e in errors] == [(1, "not a finite number"), (2, "not a finite number")]
    assert "inf" in errors[0].message
    assert list(format_many(values, float=reading, errors="coerce")) == ["1", None, None]
    assert format_many(values, float=reading, errors="coerce", output="bytes").tolist() == [b"1", b"", b""]


def test_nan_is_missing_never_zero():
    for values in (
        [numpy.nan, 2.5],
        [numpy.float32("nan"), 2.5],
        numpy.array([numpy.nan, 2.5]),
        numpy.array([numpy.nan, 2.5], dtype=numpy.float32),
    ):
        assert list(format_many(values)) == [None, "2.5"]
        assert list(format_many(values, float="binary")) == [None, "2.5"]
        assert list(parse_many(values)) == [None, Number("2.5")]


def test_float_dtypes_without_a_shortest_float64_or_float32_text():
    halves = numpy.array([0.1, 2.5], dtype=numpy.float16)
    with pytest.raises(TypeError, match="astype"):
        format_many(halves)
    assert format_many(halves, float="binary").tolist()[1] == "2.5"


def test_a_float_column_gives_the_texts_of_the_same_column_read_as_text(tmp_path):
    pandas = pytest.importorskip("pandas")
    rng = random.Random(24)
    lines = ["id,amount"]
    for i in range(50000):
        if rng.random() < 0.02:
            lines.append(f"{i},")  # an empty cell
            continue
        places = rng.choice((0, 1, 2, 2, 2))
        unscaled = rng.randrange(10 ** rng.randint(1, 11)) * (-1 if rng.random() < 0.1 else 1)
        text = str(Decimal(unscaled).scaleb(-places))
        if "." in text:
            text = text.rstrip("0").rstrip(".")  # no float keeps written trailing zeros
        lines.append(f"{i},{text}")
    path = tmp_path / "sales.csv"
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")
    floats = pandas.read_csv(path)["amount"]
    texts = pandas.read_csv(path, dtype={"amount": str})["amount"]
    assert floats.dtype == numpy.float64 and texts.dtype == object
    for options in (dict(comma=True), dict(trim=True), dict(comma=True, yen=True, triangle=True)):
        from_floats = floats.lumo.format(**options)
        assert from_floats.tolist() == texts.lumo.format(**options).tolist(), options
    assert from_floats.isna().sum() == texts.isna().sum() > 0
    assert floats.lumo.parse().tolist() == texts.lumo.parse().tolist()
