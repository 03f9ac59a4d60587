"""The pandas accessor ``Series.lumo``, registered when lumonumber is imported with pandas."""

from typing import Any

import pandas as pd

from . import format_many, parse_many


@pd.api.extensions.register_series_accessor("lumo")
class LumoSeriesAccessor:
    """Amounts of a Series rendered and read by lumonumber, in C++ over the whole column.

    A float column (what ``pd.read_csv`` gives by default) is read float by float as the
    shortest text that gives the float back, as ``repr`` shows it: the texts are those of the
    same column read as text, but for written trailing fractional zeros, which no float keeps
    ("1234.50" reads as 1234.5; read such columns with ``dtype=str``, or render them with
    decimals=2, dec_fill=True). float="binary" gives the library's own conversion instead.
    Missing cells (NaN, None, pandas.NA, "") are handled as empty= says.

        >>> s = pd.Series(["1234.5", "-20", None])
        >>> s.lumo.format(comma=True, yen=True, round="half").tolist()
        ['¥1,235', '-¥20', None]
        >>> pd.Series([179054.2, None, -95573835.06]).lumo.format(comma=True).tolist()
        ['179,054.2', None, '-95,573,835.06']
    """

    def __init__(self, series: pd.Series) -> None:
        self._series = series

    def _result(self, values: Any) -> pd.Series:
        return pd.Series(values, index=self._series.index, name=self._series.name, dtype=object)

    def format(
        self,
        *,
        errors: str = "raise",
        input: str = "strict",
        float: str = "shortest",
        empty: str = "keep",
        **options: Any,
    ):
        """The Series rendered as format_many renders it: a Series of str (object dtype).

        Missing values stay missing (None) with empty="keep". The options, errors, input,
        float and empty are those of format_many; with errors="collect" the result is
        (Series, list of ItemError), whose index is the position in the Series (use
        s.index[error.index] for its label).
        """
        result = format_many(
            self._series.to_numpy(), errors=errors, input=input, float=float, empty=empty,
            **options,
        )
        if errors == "collect":
            texts, faults = result
            return self._result(texts), faults
        return self._result(result)

    def to_kanji(self, style: str = "plain", **options: Any):
        """The Series in kanji numerals: format with kanji=style (see Number.to_kanji)."""
        return self.format(kanji=style, **options)

    def parse(self, *, errors: str = "raise", float: str = "shortest", empty: str = "keep"):
        """The Series read as parse_formatted reads text: a Series of Number (object dtype).

        Reads rendered, typed and exported amounts ('△¥1,234', '（１，２３４）', kanji
        numerals); str items as Unicode text, bytes items as Shift_JIS, floats as format reads
        them. Missing values give None with empty="keep". errors, float and empty are as for
        format_many.
        """
        result = parse_many(self._series.to_numpy(), errors=errors, float=float, empty=empty)
        if errors == "collect":
            numbers, faults = result
            return self._result(numbers), faults
        return self._result(result)
