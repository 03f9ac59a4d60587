# Type stubs of lumonumber._core, the compiled part of lumonumber. The docstrings of the module
# itself (help(lumonumber.Number)) say what each function does with odd input.
from decimal import Decimal
from typing import Any, Literal, Optional, Tuple, Union, overload

__version__: str

_Operand = Union["Number", int, Decimal]
_Comparable = Union["Number", int, float, Decimal]
_RoundMode = Literal["floor", "up", "half"]
_KanjiStyle = Literal["plain", "financial", "digits", "receipt"]
_Unit = Literal["thousand", "ten-thousand", "million", "千", "万", "百万"]

class DigitsCutError(ArithmeticError):
    """A sum or difference whose alignment cut digits off an operand (add/subtract, exact=True)."""

    result: "Number"
    exact: Optional["Number"]

class ParseError(ValueError):
    """A text, int or Decimal that is no number a Number holds exactly."""

    kind: str
    position: Optional[int]
    value: Any
    index: Optional[int]

class Number:
    """A decimal fixed-point number of at most 18 significant digits (immutable, hashable)."""

    def __init__(self, value: Union[str, int, float, Decimal, "Number"] = 0) -> None: ...
    @staticmethod
    def from_parts(value: int, places: int, *, overflow: bool = False) -> "Number": ...
    @staticmethod
    def from_float(value: float, *, binary: bool = False) -> "Number": ...
    @property
    def value(self) -> int: ...
    @property
    def places(self) -> int: ...
    @property
    def overflow(self) -> bool: ...
    def to_decimal(self) -> Decimal: ...
    def add(self, other: _Operand, *, exact: bool = False) -> "Number": ...
    def subtract(self, other: _Operand, *, exact: bool = False) -> "Number": ...
    def round(
        self, mode: _RoundMode, decimals: Optional[int] = None, int_position: Optional[int] = None
    ) -> "Number": ...
    @overload
    def format(
        self,
        *,
        encoding: Literal["utf-8", "utf8"] = "utf-8",
        abs: Optional[bool] = None,
        zero_fill: Optional[bool] = None,
        dec_fill: Optional[bool] = None,
        left: Optional[bool] = None,
        right: Optional[bool] = None,
        center: Optional[bool] = None,
        align: Optional[Literal["left", "right", "center"]] = None,
        comma: Optional[bool] = None,
        yen: Optional[bool] = None,
        plus: Optional[bool] = None,
        full_width: Optional[bool] = None,
        triangle: Optional[bool] = None,
        triangle_style: Optional[Literal["white", "black"]] = None,
        no_negative_zero: Optional[bool] = None,
        round: Optional[_RoundMode] = None,
        width: Optional[int] = None,
        int_digits: Optional[int] = None,
        decimals: Optional[int] = None,
        int_position: Optional[int] = None,
        trim: Optional[bool] = None,
        unit: Optional[_Unit] = None,
        kanji: Optional[_KanjiStyle] = None,
        flags: Optional[int] = None,
    ) -> str: ...
    @overload
    def format(
        self,
        *,
        encoding: Literal["shift_jis", "shift-jis", "sjis", "cp932"],
        abs: Optional[bool] = None,
        zero_fill: Optional[bool] = None,
        dec_fill: Optional[bool] = None,
        left: Optional[bool] = None,
        right: Optional[bool] = None,
        center: Optional[bool] = None,
        align: Optional[Literal["left", "right", "center"]] = None,
        comma: Optional[bool] = None,
        yen: Optional[bool] = None,
        plus: Optional[bool] = None,
        full_width: Optional[bool] = None,
        triangle: Optional[bool] = None,
        triangle_style: Optional[Literal["white", "black"]] = None,
        no_negative_zero: Optional[bool] = None,
        round: Optional[_RoundMode] = None,
        width: Optional[int] = None,
        int_digits: Optional[int] = None,
        decimals: Optional[int] = None,
        int_position: Optional[int] = None,
        trim: Optional[bool] = None,
        unit: Optional[_Unit] = None,
        kanji: Optional[_KanjiStyle] = None,
        flags: Optional[int] = None,
    ) -> bytes: ...
    @overload
    def to_kanji(
        self,
        style: _KanjiStyle = "plain",
        *,
        encoding: Literal["utf-8", "utf8"] = "utf-8",
        round: Optional[_RoundMode] = None,
        decimals: Optional[int] = None,
        int_position: Optional[int] = None,
        triangle: Optional[bool] = None,
        triangle_style: Optional[Literal["white", "black"]] = None,
        abs: Optional[bool] = None,
        unit: Optional[_Unit] = None,
        width: Optional[int] = None,
        align: Optional[Literal["left", "right", "center"]] = None,
    ) -> str: ...
    @overload
    def to_kanji(
        self,
        style: _KanjiStyle = "plain",
        *,
        encoding: Literal["shift_jis", "shift-jis", "sjis", "cp932"],
        round: Optional[_RoundMode] = None,
        decimals: Optional[int] = None,
        int_position: Optional[int] = None,
        triangle: Optional[bool] = None,
        triangle_style: Optional[Literal["white", "black"]] = None,
        abs: Optional[bool] = None,
        unit: Optional[_Unit] = None,
        width: Optional[int] = None,
        align: Optional[Literal["left", "right", "center"]] = None,
    ) -> bytes: ...
    def __add__(self, other: _Operand) -> "Number": ...
    def __radd__(self, other: _Operand) -> "Number": ...
    def __sub__(self, other: _Operand) -> "Number": ...
    def __rsub__(self, other: _Operand) -> "Number": ...
    def __mul__(self, other: _Operand) -> "Number": ...
    def __rmul__(self, other: _Operand) -> "Number": ...
    def __truediv__(self, other: _Operand) -> "Number": ...
    def __rtruediv__(self, other: _Operand) -> "Number": ...
    def __mod__(self, other: _Operand) -> "Number": ...
    def __rmod__(self, other: _Operand) -> "Number": ...
    def __neg__(self) -> "Number": ...
    def __pos__(self) -> "Number": ...
    def __abs__(self) -> "Number": ...
    def __eq__(self, other: object) -> bool: ...
    def __ne__(self, other: object) -> bool: ...
    def __lt__(self, other: _Comparable) -> bool: ...
    def __le__(self, other: _Comparable) -> bool: ...
    def __gt__(self, other: _Comparable) -> bool: ...
    def __ge__(self, other: _Comparable) -> bool: ...
    def __hash__(self) -> int: ...
    def __int__(self) -> int: ...
    def __float__(self) -> float: ...
    def __bool__(self) -> bool: ...
    def __format__(self, spec: str) -> str: ...
    def __copy__(self) -> "Number": ...
    def __deepcopy__(self, memo: Any) -> "Number": ...
    def __getstate__(self) -> Tuple[int, int, bool]: ...
    def __setstate__(self, state: Tuple[int, int, bool]) -> None: ...

def parse_formatted(text: Union[str, bytes]) -> Number: ...
def format_options() -> Tuple[dict, ...]: ...
def _format_many(
    values: Any,
    errors: str,
    input: str,
    output: str,
    floats: str,
    empty: str,
    threads: Optional[int],
    options: dict,
) -> Tuple[Any, Any]: ...
def _parse_many(
    values: Any, errors: str, floats: str, empty: str, threads: Optional[int]
) -> Tuple[Any, Any]: ...
