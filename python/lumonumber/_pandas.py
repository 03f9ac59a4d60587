"""The pandas accessor ``Series.lumo``, registered when lumonumber is imported with pandas."""

from typing import Any

import pandas as pd

from . import format_many, parse_many


@pd.api.extensions.register_series_accessor("lumo")
class LumoSeriesAccessor:
    """Amounts of a Series rendered and read by lumonumber, in C++ over the whole column.

    Read amounts from CSV as text (``pd.read_csv(..., dtype=str)``): a float column has
    already lost the written digits, and floats are read with the library's truncating
    conversion (1.15 becomes 1.14).

        >>> s = pd.Series(["1234.5", "-20", None])
        >>> s.lumo.format(comma=True, yen=True, round="half").tolist()
        ['¥1,235', '-¥20', None]
    """

    def __init__(self, series: pd.Series) -> None:
        self._series = series

    def _result(self, values: Any) -> pd.Series:
        return pd.Series(values, index=self._series.index, name=self._series.name, dtype=object)

    def format(self, *, errors: str = "raise", input: str = "strict", **options: Any):
        """The Series rendered as format_many renders it: a Series of str (object dtype).

        Missing values stay missing (None). The options and errors are those of format_many;
        with errors="collect" the result is (Series, list of ItemError), whose index is the
        position in the Series (use s.index[error.index] for its label).
        """
        result = format_many(self._series.to_numpy(), errors=errors, input=input, **options)
        if errors == "collect":
            texts, faults = result
            return self._result(texts), faults
        return self._result(result)

    def to_kanji(self, style: str = "plain", **options: Any):
        """The Series in kanji numerals: format with kanji=style (see Number.to_kanji)."""
        return self.format(kanji=style, **options)

    def parse(self, *, errors: str = "raise"):
        """The Series read as parse_formatted reads text: a Series of Number (object dtype).

        Reads rendered, typed and exported amounts ('△¥1,234', '（１，２３４）', kanji
        numerals); str items as Unicode text, bytes items as Shift_JIS. Missing values give
        None. errors is as for format_many.
        """
        result = parse_many(self._series.to_numpy(), errors=errors)
        if errors == "collect":
            numbers, faults = result
            return self._result(numbers), faults
        return self._result(result)
