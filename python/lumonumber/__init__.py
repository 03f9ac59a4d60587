"""Decimal fixed-point amounts rendered as Japanese business screens and forms show them.

lumonumber is the Python binding of the LumoNumber C++ library: one value type, Number, a
decimal of at most 18 significant digits computed exactly while results fit, and the
library's rendering (comma grouping, yen mark, triangle for negatives, full-width characters,
fields), kanji numerals and the reading of formatted amounts.

    >>> from lumonumber import Number, parse_formatted, format_many
    >>> (Number("1234.5") * 3).format(comma=True, yen=True, round="half")
    '¥3,704'
    >>> parse_formatted("△¥1,234")
    Number('-1234')
    >>> format_many(["1000", "-2500000"], comma=True, triangle=True)
    ['1,000', '△2,500,000']

Every computation is the library's own, in C++; format_many renders whole sequences and NumPy
arrays with the GIL released. With pandas installed, Series gain the accessor ``s.lumo``
(``s.lumo.format(...)``, ``s.lumo.parse()``).
"""

from typing import Any, List, NamedTuple, Optional

from ._core import DigitsCutError, Number, ParseError, format_options, parse_formatted
from . import _core

__version__: str = _core.__version__

__all__ = [
    "DigitsCutError",
    "ItemError",
    "Number",
    "ParseError",
    "format_many",
    "format_options",
    "parse_formatted",
    "parse_many",
]


class ItemError(NamedTuple):
    """A bad item of format_many or parse_many with errors="collect"."""

    index: int
    """The item's index in the input (in the flattened array for arrays)."""
    kind: str
    """What is wrong, e.g. 'unexpected character', 'unsupported type'."""
    position: Optional[int]
    """Offset of the fault in the item's text (characters for str, bytes for bytes), or None."""
    message: str
    """The whole message, with the item shown."""


def _collected(faults: Optional[list]) -> List[ItemError]:
    return [ItemError(*fault) for fault in faults or ()]


def format_many(
    values: Any,
    *,
    errors: str = "raise",
    input: str = "strict",
    output: str = "objects",
    float: str = "shortest",
    empty: str = "keep",
    threads: Optional[int] = None,
    **options: Any,
):
    """Renders every value of a sequence or NumPy array in one call, in C++.

    values: a list, tuple or other iterable, or a NumPy array, of str, int, Decimal, float or
    Number (arrays of integers, float64 and float32, str and bytes are read straight from their
    buffer).
    The options are those of Number.format (comma=True, yen=True, round="half", ...). The
    work is shared among `threads` threads (None: the processors this process may run on;
    inputs under 16,384 values use one thread). The items of a list or tuple are read first,
    with the GIL held (ASCII str items copied out by the threads), and not read again; the
    parsing and rendering, and the reading of NumPy arrays of numbers, str and bytes, run
    with the GIL released, so that other Python threads run meanwhile. Pass threads=1 where
    processes already share the machine (one dask worker per core, for example). While it
    runs, the call takes about twice the length of the texts (read and rendered) besides its
    result, and about 40 bytes for each item that is no ASCII str (an int, a Decimal); split
    very large inputs into chunks.

    output: "objects" (default) returns a list of str (bytes with encoding="shift_jis"), or
    for an array an object array of its shape, with None for missing values (see empty).
    "bytes" returns a NumPy array of fixed-width bytes (dtype 'S', as wide as the
    longest text) of the input's shape, holding the texts in UTF-8 (Shift_JIS with
    encoding="shift_jis") and b"" for missing and bad values: no Python object is made per
    value, which makes it several times faster for large inputs, and the array is ready for
    writing out (b"\n".join(result), result.tofile, pandas).

        >>> format_many(["1000", "-2500000"], comma=True, output="bytes")
        array([b'1,000', b'-2,500,000'], dtype='|S10')

    Every byte of the output is rendered anew by the library in the one encoding asked for;
    nothing of the input is passed through, so no result mixes encodings.

    input: "strict" reads text as Number(str) does; "formatted" as parse_formatted does, so
    that rendered amounts ('△¥1,234', full-width digits, kanji numerals) are rendered anew.
    With "strict", the message of a text that the formatted reading takes says so. bytes
    items are read as Shift_JIS ("formatted") or ASCII ("strict"); bytes in another encoding
    are bad items, never read as another amount (the message of UTF-8 bytes says to pass
    them as str).

    float: "shortest" (default) reads a float as Number(float) does, by the shortest decimal
    that gives the float back (what repr shows: 1.15, 0.29, 1234.56; a float32 by numpy's
    repr of it), so that a float column and the same column read as text give the same texts;
    "binary" by the library's own conversion (truncated: 1.15 gives '1.14'). The infinities
    are bad items (raised, collected or coerced as errors says); NaN is a missing value.

        >>> format_many([1.15, 0.29, 1234.56])
        ['1.15', '0.29', '1234.56']
        >>> format_many([1.15], float="binary")
        ['1.14']

    empty: what a missing item (None, NaN, pandas.NA, an empty str or bytes) becomes, as
    lumonum format --empty names it: "keep" (default) leaves it missing (None, or b"" with
    output="bytes"); "error" makes it a bad item of the kind 'missing value'; "zero" renders
    it as 0. Text of spaces only is no missing item: it is bad ('no number').

        >>> format_many(["1000", None, ""], comma=True, yen=True, empty="zero")
        ['¥1,000', '¥0', '¥0']

    errors: "raise" (default) raises ParseError for the first bad item in input order
    (TypeError for an item of an unsupported type), with its index in the message and in
    .index; "coerce" gives None (b"" for output="bytes") for bad items; "collect" does the
    same and returns (results, errors), errors a list of ItemError(index, kind, position,
    message) in input order.

        >>> texts, errors = format_many(["1", "x", "2"], errors="collect")
        >>> texts, [(e.index, e.kind, e.position) for e in errors]
        (['1', None, '2'], [(1, 'unexpected character', 0)])
    """
    results, faults = _core._format_many(values, errors, input, output, float, empty, threads,
                                         options)
    if errors == "collect":
        return results, _collected(faults)
    return results


def parse_many(
    values: Any,
    *,
    errors: str = "raise",
    float: str = "shortest",
    empty: str = "keep",
    threads: Optional[int] = None,
):
    """Reads every value as parse_formatted does; a list (or object array) of Number.

    Items that are Numbers, ints, Decimals or floats are read as Number() reads them. errors,
    float, empty and threads are as for format_many: errors "raise", "coerce" or "collect"
    (which returns (numbers, errors)); missing values give None (empty="keep"), a fault
    ("error") or Number(0) ("zero").
    """
    results, faults = _core._parse_many(values, errors, float, empty, threads)
    if errors == "collect":
        return results, _collected(faults)
    return results


def _register_pandas() -> None:
    try:
        import pandas  # noqa: F401  (the accessor needs it; without pandas there is none)
    except ImportError:
        return
    from . import _pandas  # noqa: F401  (registers Series.lumo)


_register_pandas()
