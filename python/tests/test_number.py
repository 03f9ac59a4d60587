"""Number: reading values, the library's arithmetic and comparisons, conversions back."""

import copy
import math
import pickle
import random
from decimal import Decimal
from fractions import Fraction

import pytest

from lumonumber import DigitsCutError, Number, ParseError


@pytest.mark.parametrize(
    "value, unscaled, places",
    [
        ("1234.50", 123450, 2),
        (" -0.5 ", -5, 1),
        ("+7", 7, 0),
        (".5", 5, 1),
        ("999999999999999999", 999999999999999999, 0),
        ("0.00000000000000012345", 12345, 20),
        (42, 42, 0),
        (-999999999999999999, -999999999999999999, 0),
        (True, 1, 0),
        (Decimal("1.50"), 150, 2),
        (Decimal("-1.2E+3"), -1200, 0),
        (Decimal("0E-5"), 0, 5),
        (Decimal("1.000000000000000000000"), 100000000000000000, 17),
        (1.15, 115, 2),  # a float as repr writes it
        (0.1, 1, 1),
    ],
)
def test_reads_values_as_the_library_holds_them(value, unscaled, places):
    number = Number(value)
    assert (number.value, number.places, number.overflow) == (unscaled, places, False)


def test_reads_numpy_integers_and_copies_numbers():
    numpy = pytest.importorskip("numpy")
    assert Number(numpy.int64(-12)).value == -12
    original = Number("1.50")
    assert (Number(original).value, Number(original).places) == (150, 2)


@pytest.mark.parametrize(
    "value, kind, position",
    [
        ("12abc", "unexpected character", 2),
        ("１2", "unexpected character", 0),
        ("1.2.3", "second decimal point", 3),
        ("-", "sign or point without digits", 0),
        ("   ", "no number", 3),
        ("1234567890123456789", "more than 18 significant digits", 18),
        (10**18, "more than 18 significant digits", None),
        (-(10**30), "more than 18 significant digits", None),
        (Decimal("1234567890.1234567891"), "more than 18 significant digits", None),
        (Decimal("1E+18"), "more than 18 significant digits", None),
        (Decimal("NaN"), "not a finite number", None),
        (Decimal("-Infinity"), "not a finite number", None),
        (math.nan, "not a finite number", None),
        (-math.inf, "not a finite number", None),
        (1e18, "more than 18 significant digits", None),
    ],
)
def test_refuses_what_it_cannot_hold_exactly(value, kind, position):
    with pytest.raises(ParseError) as raised:
        Number(value)
    error = raised.value
    assert isinstance(error, ValueError)
    assert (error.kind, error.position, error.index) == (kind, position, None)
    assert error.value is value
    assert kind in str(error)


@pytest.mark.parametrize("value", [b"12", [1], None, 1j])
def test_refuses_other_types(value):
    with pytest.raises(TypeError):
        Number(value)


@pytest.mark.parametrize(
    "value, places, expected",
    [
        ((12345, 2), "123.45", (12345, 2, False)),
        ((5, -2), "500", (5, -2, False)),
        ((123456789, 20), "0.00000000000123456", (123456, 17, False)),
        ((999999999999999999, 0), "999999999999999999", (999999999999999999, 0, True)),
    ],
)
def test_from_parts_normalizes_as_the_library(value, places, expected):
    number = Number.from_parts(*value)
    assert (number.value, number.places, number.overflow) == expected
    assert str(number) == places


def test_from_parts_rejects_values_beyond_the_record():
    with pytest.raises(ValueError):
        Number.from_parts(2**63, 0)
    with pytest.raises(ValueError):
        Number.from_parts(1, 2**31)
    assert Number.from_parts(1, 0, overflow=True).overflow


@pytest.mark.parametrize(
    "a, op, b, expected, flagged",
    [
        ("0.1", "+", "0.2", "0.3", False),
        ("1.50", "+", 1, "2.5", False),
        (1, "/", 3, "0.333333333333333333", False),
        (2, "/", 3, "0.666666666666666666", False),  # truncated, never rounded
        (5, "/", 0, "0", False),  # the library's division by zero
        ("7.00", "%", 0, "7", False),  # the remainder by zero is the dividend
        (-7, "%", 3, "-1", False),  # the sign of the dividend
        ("5.5", "%", 2, "1.5", False),
        ("1234.5", "*", 3, "3703.5", False),
        ("999999999999999998", "+", 1, "999999999999999999", True),
        ("123456789012345678", "*", 10, "1234567890123456780", True),
        (Decimal("0.25"), "*", "4", "1", False),
        (3, "-", Decimal("0.5"), "2.5", False),
    ],
)
def test_arithmetic_is_the_librarys(a, op, b, expected, flagged):
    def operand(x):
        return Number(x) if isinstance(x, str) else x

    left, right = operand(a), operand(b)
    if not isinstance(left, Number) and not isinstance(right, Number):
        left = Number(left)
    result = {
        "+": lambda: left + right,
        "-": lambda: left - right,
        "*": lambda: left * right,
        "/": lambda: left / right,
        "%": lambda: left % right,
    }[op]()
    assert isinstance(result, Number)
    assert (str(result), result.overflow) == (expected, flagged)


def test_flag_carries_and_unary_operators():
    flagged = Number("999999999999999998") + 1
    assert (flagged - 5).overflow and (-flagged).overflow
    assert str(-Number("1.50")) == "-1.5" and (-Number("1.50")).places == 2
    assert str(abs(Number("-3.25"))) == "3.25" and str(+Number("-2")) == "-2"


def test_arithmetic_refuses_floats_and_text_and_unreadable_ints():
    for other in (1.5, "1", None):
        with pytest.raises(TypeError):
            Number(1) + other
        with pytest.raises(TypeError):
            other * Number(1)
    with pytest.raises(ParseError):
        Number(1) + 10**20


@pytest.mark.parametrize(
    "a, op, b, result, exact",
    [
        (Number("1000000000000000"), "subtract", Number("999999999999999.999"), "0.01", "0.001"),
        (Number("100000000000000000"), "subtract", Number("0.1"), "100000000000000000",
         "99999999999999999.9"),
        (Number("668585806641392.287"), "subtract", Number("1228260000000000"),
         "-559674193358607.72", "-559674193358607.713"),
        (Number.from_parts(0, -20), "add", 7, "0", "7"),
        (Number("1.23"), "add", Number.from_parts(0, -16), "0", "1.23"),
        (Number("100000000000000000"), "add", Decimal("0.0000000000000000001"),
         "100000000000000000", None),
    ],
)
def test_exact_sums_raise_where_alignment_cuts_digits(a, op, b, result, exact):
    operator_result = a - b if op == "subtract" else a + b
    assert getattr(a, op)(b) == operator_result  # without exact: the operator's result
    with pytest.raises(DigitsCutError) as raised:
        getattr(a, op)(b, exact=True)
    assert isinstance(raised.value, ArithmeticError)
    assert raised.value.result == operator_result
    assert repr(raised.value.result) == repr(operator_result)
    if exact is None:
        assert raised.value.exact is None and "more than 18 digits" in str(raised.value)
    else:
        assert raised.value.exact == Decimal(exact) and exact in str(raised.value)


def test_exact_sums_pass_what_aligns():
    assert Number("1.25").add(1, exact=True) == Decimal("2.25")
    assert Number("100000000000000").add(Number("0.999"), exact=True) == Decimal("100000000000000.999")
    assert Number("0.3").subtract(Decimal("0.1"), exact=True) == Decimal("0.2")
    with pytest.raises(TypeError):
        Number(1).add("2", exact=True)
    with pytest.raises(TypeError):
        Number(1).add(1, True)  # exact is keyword-only


def test_comparisons_are_by_value():
    assert Number("1.50") == Number("1.5")
    assert Number(-2) < Number("0.001") <= Number("0.0010") < 1
    assert Number(2) == 2 and Number("2.5") == Decimal("2.50") and Number("0.5") == 0.5
    assert Number("0.1") != 0.1  # floats compare exactly, as Decimal does
    assert Number(1) < 10**30 and Number(1) > -(10**30) and Number(1) != 10**30
    assert Number("0.5") == Fraction(1, 2)
    assert Number(1) != "1" and Number(0) != None  # noqa: E711
    with pytest.raises(TypeError):
        Number(1) < "2"


def test_library_comparison_accuracy_exception():
    # A zero and a value 18 or more places beyond it compare equal in the library.
    tiny = Number("0.00000001") * Number("0.00000000000000001")
    assert (tiny.value, tiny.places) == (1, 25)
    assert tiny == Number(0)
    assert tiny.to_decimal() != 0


def test_hash_agrees_with_equality_and_with_int_and_decimal():
    assert hash(Number("1.50")) == hash(Number("1.5")) == hash(Decimal("1.5"))
    assert hash(Number(-7)) == hash(-7)
    assert hash(Number("0.00")) == hash(0)
    assert len({Number("1.50"), Number("1.5"), Number("1.500"), Number(2)}) == 2
    assert {Number("2.0"): "two"}[2] == "two"


def test_numbers_are_immutable_and_pickle():
    number = Number("1.50")
    with pytest.raises(AttributeError):
        number.value = 5
    with pytest.raises(AttributeError):
        number.anything = 5
    assert copy.copy(number) is number and copy.deepcopy(number) is number
    flagged = Number("999999999999999998") + 1
    for original in (number, flagged, Number.from_parts(5, -3)):
        back = pickle.loads(pickle.dumps(original))
        assert (back.value, back.places, back.overflow) == (
            original.value,
            original.places,
            original.overflow,
        )


@pytest.mark.parametrize(
    "number, as_int, as_float, as_str, as_repr",
    [
        (Number("-12.90"), -12, -12.9, "-12.9", "Number('-12.90')"),
        (Number("0.05"), 0, 0.05, "0.05", "Number('0.05')"),
        (Number.from_parts(5, -3), 5000, 5000.0, "5000", "Number.from_parts(5, -3)"),
        (
            Number("123456789012345678") * 10,
            1234567890123456780,
            1.2345678901234568e18,
            "1234567890123456780",
            "Number.from_parts(123456789012345678, -1, overflow=True)",
        ),
    ],
)
def test_conversions_back(number, as_int, as_float, as_str, as_repr):
    assert int(number) == as_int
    assert float(number) == as_float
    assert str(number) == as_str and f"{number}" == as_str
    assert repr(number) == as_repr
    evaluated = eval(repr(number), {"Number": Number})
    assert (evaluated.value, evaluated.places, evaluated.overflow) == (
        number.value,
        number.places,
        number.overflow,
    )


def test_format_spec_is_decimals_and_bool_is_nonzero():
    assert f"{Number('1234.5'):,.2f}" == "1,234.50"
    assert not Number("0.00") and Number("-0.01")


def test_decimal_round_trip_over_random_values():
    rng = random.Random(20240605)
    for _ in range(5000):
        digits = rng.randint(1, 18)
        unscaled = rng.randrange(10**digits) * rng.choice((1, -1))
        places = rng.randint(0, 20)
        value = Decimal(unscaled).scaleb(-places)
        number = Number(value)
        back = number.to_decimal()
        assert back == value and back.as_tuple().exponent == value.as_tuple().exponent
        text = format(value, "f")
        assert Number(text) == number and Number(text).places == places
        assert Decimal(str(number)) == value  # str drops trailing zeros only
        assert hash(number) == hash(value)
        assert int(number) == int(value)
        assert float(number) == float(value)


@pytest.mark.parametrize(
    "value, args, expected",
    [
        ("1.25", ("half", 1), "1.3"),
        ("-2.5", ("half",), "-3"),
        ("1.21", ("up", 1), "1.3"),
        ("-1.99", ("floor",), "-1"),
        ("1234.5678", ("half", 2), "1234.57"),
        ("1234567", ("half", None, 3), "1235000"),
        ("-0.005", ("half", 2), "-0.01"),
    ],
)
def test_round(value, args, expected):
    number = Number(value)
    assert str(number.round(*args)) == expected
    assert str(number) == str(Number(value))  # the original is unchanged


def test_round_errors_and_overflow():
    assert Number("999999999999999999").round("up", int_position=1).overflow
    with pytest.raises(ValueError):
        Number(1).round("nearest")
    with pytest.raises(ValueError):
        Number(1).round("half", 2, 3)
    with pytest.raises(ValueError):
        Number(1).round("half", -1)
