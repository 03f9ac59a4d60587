-- lumo_format with the library's text form of options, for lumonumber and numeric.
SELECT v, o, lumo_format(v, o)
FROM (VALUES ('1234567.891'::lumonumber, 'comma'), ('-1234', 'comma yen'),
             ('-1234', 'comma triangle'), ('-1234', 'comma triangle triangle-style=black'),
             ('1234.5', 'comma yen decimals=0 round=half'), ('19.90', ''),
             ('12345', 'zero-fill int-digits=8 comma'), ('-1234', 'full-width'),
             ('1234567', 'unit=thousand round=half comma'), ('12.3', 'width=10 align=center'),
             ('-0.001', 'decimals=2 no-negative-zero'), ('12345', 'kanji=financial'),
             ('1000', 'plus comma'), ('1234.5678', 'decimals=2 round=up')) AS cases(v, o);
SELECT lumo_format(1234567.5::numeric, 'comma yen decimals=0 round=half') AS from_numeric;

-- Bad options raise invalid_parameter_value naming the fault.
SELECT lumo_format('1'::lumonumber, 'comma comas');
SELECT lumo_format('1'::lumonumber, 'round=sideways');
SELECT lumo_format('1'::lumonumber, 'kanji=plain comma');
SELECT lumo_format('1'::lumonumber, 'encoding=shift_jis');
SELECT lumo_format('-1'::lumonumber, 'kanji=receipt');
SELECT lumo_format(12345678901234567890.5::numeric, 'comma');

-- Kanji numerals in the four styles; a bad style raises naming it.
SELECT v, lumo_kanji(v) AS plain, lumo_kanji(v, 'financial') AS financial,
       lumo_kanji(v, 'digits') AS digits
FROM (VALUES ('12345'::lumonumber), ('2026'), ('0'), ('3.14'), ('-10')) AS cases(v);
SELECT lumo_kanji('12345', 'receipt') AS receipt;
SELECT lumo_kanji('1', 'cursive');
SELECT lumo_kanji('0.5', 'receipt');

-- lumo_parse_formatted reads back what is rendered and typed.
SELECT t, lumo_parse_formatted(t)
FROM (VALUES ('¥1,234'), ('△1,234.50'), ('(1,234.50)'), ('－￥１，２３４．５０'),
             ('金壱萬弐千参百四拾伍円也'), ('マイナス一万二千三百四十五')) AS cases(t);
SELECT lumo_parse_formatted('1,23');
SELECT lumo_parse_formatted('');

-- lumo_round takes SQL's positions: 2 keeps two decimals, -2 rounds to hundreds.
SELECT v, m, p, lumo_round(v, m, p)
FROM (VALUES ('1234.5678'::lumonumber, 'half', 2), ('1234.5641', 'up', 2), ('-1.99', 'floor', 0),
             ('-2.5', 'half', 0), ('1234567', 'half', -3), ('1234.5641', 'up', -2),
             ('123.45', 'half', 5)) AS cases(v, m, p);
SELECT lumo_round('999999999999999999', 'up', -1);
SELECT lumo_round('1', 'nearest', 0);
SELECT lumo_round('1', 'half', 40000);

-- Integers have overloads of their own (an integer casts to lumonumber and numeric alike):
-- the text of their lumonumber, 18 digits included; lumo_kanji and lumo_round take them as
-- lumonumber. An untyped literal stays ambiguous: it is written '1234.5'::lumonumber.
SELECT lumo_format(1234, 'comma') AS int4, lumo_format(-12::smallint, 'zero-fill int-digits=4') AS int2,
       lumo_format(999999999999999999, 'comma yen') AS int8;
SELECT i, lumo_format(i, 'comma yen triangle') AS formatted, lumo_kanji(i) AS kanji,
       lumo_round(i, 'half', -2) AS rounded
FROM (VALUES (1234), (-5678), (0)) AS cases(i);
SELECT lumo_format(1000000000000000000, 'comma');
SELECT lumo_format('1234.5', 'comma');
SELECT lumo_format('1'::lumonumber, 'encoding=utf8') AS utf8_is_the_default;
SELECT lumo_parse_formatted(repeat('あ', 20));
