"""format_many and parse_many: every input form, the same texts as Number.format, errors."""

import random
import sys
import threading
import time
from decimal import Decimal

import pytest

from lumonumber import ItemError, Number, ParseError, format_many, parse_many

numpy = pytest.importorskip("numpy")

OPTION_SETS = [
    {},
    dict(comma=True),
    dict(comma=True, yen=True, triangle=True, round="half"),
    dict(full_width=True, comma=True, width=12),
    dict(triangle_style="black", decimals=1, dec_fill=True),
    dict(plus=True, int_digits=4, zero_fill=True),
    dict(kanji="financial"),
    dict(comma=True, encoding="shift_jis"),
]


def random_texts(seed, count):
    rng = random.Random(seed)
    texts = []
    for _ in range(count):
        digits = rng.randint(1, 18)
        unscaled = rng.randrange(10**digits) * rng.choice((1, -1))
        texts.append(str(Number.from_parts(unscaled, rng.randint(0, digits))))
    return texts


@pytest.mark.parametrize("options", OPTION_SETS)
def test_renders_as_number_format_does(options):
    texts = random_texts(repr(sorted(options.items())), 3000)
    expected = [Number(text).format(**options) for text in texts]
    assert format_many(texts, **options) == expected
    assert format_many(tuple(Number(text) for text in texts), **options) == expected
    assert format_many(iter(texts), **options) == expected
    assert format_many(numpy.array(texts), **options).tolist() == expected


def test_reads_every_input_form():
    expected = ["1,234", "-5", "1,000,000", None]
    assert format_many([1234, Decimal("-5"), "1000000", None], comma=True) == expected
    assert format_many(numpy.array([1234, -5, 10**6]), comma=True).tolist() == expected[:3]
    assert format_many(numpy.array([1234, 5, 10**6], dtype=numpy.uint64), comma=True).tolist() == [
        "1,234",
        "5",
        "1,000,000",
    ]
    assert format_many(numpy.array([1234, -5], dtype=numpy.int16)).tolist() == ["1234", "-5"]
    assert format_many(numpy.array([b"1234", b"-5"]), comma=True).tolist() == ["1,234", "-5"]
    floats = format_many(numpy.array([1.15, numpy.nan, 0.5]))
    assert floats.tolist() == ["1.15", None, "0.5"]  # as repr writes them
    assert format_many(numpy.array([1.5, 2.25], dtype=numpy.float32)).tolist() == ["1.5", "2.25"]
    objects = numpy.array([Number("1.50"), 7, None], dtype=object)
    assert format_many(objects).tolist() == ["1.50", "7", None]
    assert format_many([]) == []


def test_arrays_keep_their_shape():
    grid = numpy.array([[1000, -2000], [3000, 4000]])
    result = format_many(grid, comma=True, triangle=True)
    assert result.shape == (2, 2) and result.dtype == object
    assert result.tolist() == [["1,000", "△2,000"], ["3,000", "4,000"]]
    strided = numpy.arange(10)[::3]
    assert format_many(strided).tolist() == ["0", "3", "6", "9"]
    assert format_many(numpy.array([["1"], ["2"]])).shape == (2, 1)


def test_missing_values_stay_missing():
    pandas = pytest.importorskip("pandas")
    assert format_many([None, float("nan"), pandas.NA, "1"]) == [None, None, None, "1"]


def test_raise_names_the_first_bad_item_in_input_order():
    values = ["1"] * 40000
    values[20000] = "1,234"
    values[30000] = "x"
    with pytest.raises(ParseError) as raised:
        format_many(values)
    error = raised.value
    assert (error.index, error.kind, error.position, error.value) == (
        20000,
        "unexpected character",
        1,
        "1,234",
    )
    assert str(error).startswith("item 20000: unexpected character at position 1")
    with pytest.raises(TypeError, match="item 2: unsupported type list"):
        format_many(["1", "2", [3]])
    with pytest.raises(ValueError, match="item 1: the receipt style"):
        format_many(["1", "-1"], kanji="receipt")


def test_collect_and_coerce():
    values = ["1000", "12abc", None, 10**19, [1], "-1", "2.5"]
    texts, errors = format_many(values, errors="collect", comma=True, kanji=None)
    assert texts == ["1,000", None, None, None, None, "-1", "2.5"]
    assert [(e.index, e.kind, e.position) for e in errors] == [
        (1, "unexpected character", 2),
        (3, "more than 18 significant digits", None),
        (4, "unsupported type", None),
    ]
    assert all(isinstance(e, ItemError) for e in errors)
    assert "'12abc'" in errors[0].message
    assert format_many(values, errors="coerce", comma=True) == texts
    kanji, refused = format_many(["5", "-5", "0.5"], kanji="receipt", errors="collect")
    assert kanji == ["金伍円也", None, None]
    assert [e.index for e in refused] == [1, 2]
    with pytest.raises(ValueError):
        format_many(["1"], errors="ignore")


def test_formatted_input():
    values = ["△¥1,234", "１，２３４", "金壱萬弐千参百四拾伍円也", b"\x81\xa2\x5c5"]
    assert format_many(values, input="formatted", comma=True) == [
        "-1,234",
        "1,234",
        "12,345",
        "-5",
    ]
    with pytest.raises(ParseError):
        format_many(["△1"], comma=True)  # strict input refuses the triangle
    unicode = numpy.array(["△¥1,234", "1,23"])
    texts, errors = format_many(unicode, input="formatted", errors="collect")
    assert texts.tolist() == ["-1234", None] and errors[0].position == 4
    with pytest.raises(ValueError):
        format_many(["1"], input="lenient")


def test_refuses_what_is_no_sequence_of_values():
    for values in ("1234", b"1234", 1234):
        with pytest.raises(TypeError):
            format_many(values)
    with pytest.raises(TypeError):
        format_many(numpy.array([1 + 2j]))


def test_parse_many():
    numbers = parse_many(["△¥1,234", "1,234.50", None, 5, Decimal("0.10")])
    assert [None if n is None else (n.value, n.places) for n in numbers] == [
        (-1234, 0),
        (123450, 2),
        None,
        (5, 0),
        (10, 2),
    ]
    assert all(n is None or isinstance(n, Number) for n in numbers)
    numbers, errors = parse_many(numpy.array(["1,23", "7"]), errors="collect")
    assert numbers.tolist() == [None, Number(7)] and errors[0].kind.startswith("commas")


def test_render_releases_the_gil():
    # With no forced switches, the other thread runs only while format_many lets the GIL go.
    values = numpy.arange(1_000_000)
    ticks = []
    stop = threading.Event()

    def tick():
        while not stop.is_set():
            ticks.append(1)
            time.sleep(0)  # lets the GIL go, so the main thread runs between ticks

    interval = sys.getswitchinterval()
    sys.setswitchinterval(1000)
    worker = threading.Thread(target=tick)
    try:
        worker.start()
        before = len(ticks)
        format_many(values, comma=True)
        during = len(ticks) - before
    finally:
        stop.set()
        worker.join()
        sys.setswitchinterval(interval)
    assert during > 0


def test_a_list_changed_while_the_gil_is_let_go_does_not_change_the_result():
    values = [str(i) for i in range(100_000)]
    expected = list(values)
    calling = threading.Event()
    cleared = threading.Event()

    def clear():
        while not calling.is_set():
            time.sleep(0)  # lets the GIL go until the main thread is about to call
        values.clear()  # runs once format_many lets the GIL go after its first block
        cleared.set()

    interval = sys.getswitchinterval()
    sys.setswitchinterval(1000)
    worker = threading.Thread(target=clear)
    try:
        worker.start()
        calling.set()
        result = format_many(values)
    finally:
        worker.join()
        sys.setswitchinterval(interval)
    assert cleared.is_set() and values == []
    assert result == expected


@pytest.mark.parametrize("options", OPTION_SETS)
def test_bytes_output_holds_the_texts_of_objects_output(options):
    texts = random_texts("bytes " + repr(sorted(options.items())), 3000) + [None, "bad"]
    objects = format_many(texts, errors="coerce", **options)
    encoded = [
        b"" if text is None else text if isinstance(text, bytes) else text.encode("utf-8")
        for text in objects
    ]
    result = format_many(texts, errors="coerce", output="bytes", **options)
    assert result.dtype.kind == "S" and result.shape == (len(texts),)
    assert result.dtype.itemsize == max(len(text) for text in encoded)
    assert result.tolist() == encoded
    from_array = format_many(numpy.array(texts[:-2]), output="bytes", **options)
    assert from_array.tolist() == encoded[:-2]


def test_bytes_output_keeps_the_shape_and_pads_with_nuls():
    grid = format_many(numpy.array([[1, -22], [333, 4444]]), output="bytes", width=6, right=True)
    assert grid.shape == (2, 2) and grid.dtype == numpy.dtype("S6")
    assert grid.tobytes() == b"     1   -22   333  4444"
    left = format_many(["1", "22", None], output="bytes", comma=True)
    assert left.dtype == numpy.dtype("S2") and left.tobytes() == b"1\x0022\x00\x00"
    assert format_many([], output="bytes").shape == (0,)
    texts, errors = format_many(["1", "x"], output="bytes", errors="collect")
    assert texts.tolist() == [b"1", b""] and [e.index for e in errors] == [1]
    with pytest.raises(ValueError, match="output"):
        format_many(["1"], output="list")


def test_texts_of_255_bytes_and_more_come_back_whole():
    values = [str(i) for i in range(20_000)] + [None]  # two threads' parts
    for width in (254, 255, 256, 1000):
        texts = format_many(values, width=width, right=True, threads=2)
        assert [len(t) for t in texts[:-1]] == [width] * 20_000 and texts[-1] is None
        assert texts[12_345] == " " * (width - 5) + "12345"
        packed = format_many(values, width=width, right=True, threads=2, output="bytes")
        assert packed.dtype.itemsize == width
        assert packed.tolist() == [t.encode() for t in texts[:-1]] + [b""]


def mixed_values(count, seed):
    """Texts, ints, Decimals, Numbers, missing and non-ASCII values, and bad ones of each
    kind, scattered so that every thread's part holds some."""
    rng = random.Random(seed)
    values = []
    for i in range(count):
        choice = rng.randrange(100)
        amount = rng.randrange(-(10**12), 10**12)
        if choice < 60:
            values.append(str(amount))
        elif choice < 70:
            values.append(amount)
        elif choice < 75:
            values.append(Decimal(amount).scaleb(-2))
        elif choice < 80:
            values.append(Number(amount))
        elif choice < 85:
            values.append(None)
        elif choice < 90:
            values.append("１２３")  # not ASCII: read through Python; bad for strict input
        elif choice < 94:
            values.append(f"{amount}x")
        elif choice < 97:
            values.append(10**19)
        else:
            values.append([amount])
    return values


def test_threads_give_the_same_results_and_faults_in_input_order():
    values = mixed_values(120_000, 7)
    one, one_errors = format_many(values, errors="collect", comma=True, threads=1)
    many, many_errors = format_many(values, errors="collect", comma=True, threads=7)
    assert many == one and many_errors == one_errors
    assert [e.index for e in many_errors] == sorted(e.index for e in many_errors)
    assert {e.kind for e in many_errors} == {
        "unexpected character",
        "more than 18 significant digits",
        "unsupported type",
    }
    array = numpy.array(values, dtype=object)
    assert format_many(array, errors="collect", threads=5)[0].tolist() == format_many(
        values, errors="collect", threads=1
    )[0]
    texts = [str(Number(v)) if isinstance(v, (int, Decimal)) and v != 10**19 else v
             for v in values if v is None or isinstance(v, (int, Decimal, str))]
    assert parse_many(texts, errors="coerce", threads=6) == parse_many(
        texts, errors="coerce", threads=1
    )


def test_raise_names_the_first_bad_item_whatever_the_thread():
    values = ["1"] * 100_000
    values[99_000] = [1]  # read through Python, in the last thread's part
    values[98_000] = "2x"  # read by a thread, before it
    with pytest.raises(ParseError) as raised:
        format_many(values, threads=8)
    assert raised.value.index == 98_000 and raised.value.value == "2x"
    values[98_000] = "2"
    with pytest.raises(TypeError, match="item 99000: unsupported type list"):
        format_many(values, threads=8, output="bytes")


def test_faults_of_every_kind_come_in_input_order():
    # Refused by kanji numerals (found while rendering) and unreadable (found while reading).
    values = (["1.5", "x", "2", "-3", "y"] * 5000)[:20_000]
    texts, errors = format_many(values, kanji="receipt", errors="collect", threads=3)
    assert [e.index for e in errors[:4]] == [0, 1, 3, 4]
    assert [e.index for e in errors] == [i for i in range(20_000) if i % 5 != 2]
    assert texts[2] == "金弐円也"
    with pytest.raises(ValueError, match="item 0: the receipt style"):
        format_many(values, kanji="receipt")


def test_texts_read_of_255_bytes_and_more():
    values = [" " * 300 + str(i) for i in range(10_000)] + ["0." + "0" * 300 + "1"] * 10_000
    one = format_many(values, threads=1, input="formatted", errors="collect")
    assert format_many(values, threads=2, input="formatted", errors="collect") == one
    assert one[0][7] == "7" and one[0][-1] == "0." + "0" * 300 + "1"
    strict = format_many(values, threads=2, errors="collect")
    assert strict == format_many(values, threads=1, errors="collect")
    assert strict[0][9999] == "9999"


def test_unicode_arrays_of_either_byte_order():
    texts = numpy.array(["12", "-3456"], dtype=">U5")
    assert format_many(texts, comma=True).tolist() == ["12", "-3,456"]
    assert format_many(texts.astype("<U5"), comma=True).tolist() == ["12", "-3,456"]


def test_a_python_error_while_reading_comes_after_the_bad_items_before_it():
    with pytest.raises(ParseError) as raised:
        format_many(["1", "x", "\ud800", "y"])
    assert raised.value.index == 1
    with pytest.raises(UnicodeEncodeError):
        format_many(["1", "\ud800", "y"], errors="collect")


def test_an_item_that_changes_the_input_while_it_is_read_does_not_change_the_result():
    # Texts of their own (not the interpreter's shared one-character ones), freed by the clear.
    values = [str(1000 + i) for i in range(40_000)] + [None] + [str(-i) for i in range(40_000)]

    class ClearsTheList:
        def __index__(self):
            values.clear()
            return 5

    values[40_000] = ClearsTheList()
    expected = [str(1000 + i) for i in range(40_000)] + ["5"] + [str(-i) for i in range(40_000)]
    assert format_many(values, threads=4) == expected
    assert values == []


def test_str_subclasses_and_non_ascii_text_are_read_as_str():
    class Amount(str):
        pass

    assert format_many([Amount("1234"), "1234", "５"], input="formatted", comma=True) == [
        "1,234",
        "1,234",
        "5",
    ]


def test_threads_must_be_a_positive_int():
    for bad in (0, -1):
        with pytest.raises(ValueError, match="threads"):
            format_many(["1"], threads=bad)
    for bad in ("2", 1.5, True):
        with pytest.raises(TypeError, match="threads"):
            format_many(["1"], threads=bad)
    assert format_many(["1"], threads=10**30) == ["1"]
    assert format_many(["1"], threads=numpy.int64(4)) == ["1"]
    with pytest.raises(ValueError, match="threads"):
        parse_many(["1"], threads=0)
