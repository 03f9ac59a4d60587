-- Integers and numeric read in; the integers are left by rounding half away from zero.
SELECT 42::lumonumber AS int4, 9007199254740993::bigint::lumonumber AS int8,
       123.4500::numeric::lumonumber AS numeric;
SELECT v::integer AS int4, v::bigint AS int8, v::numeric AS numeric
FROM (VALUES ('2.5'::lumonumber), ('-2.5'), ('2.49'), ('-0.5'), ('1234.50')) AS cases(v);

-- Out of range raises numeric_value_out_of_range, never cuts.
SELECT 9223372036854775807::bigint::lumonumber;
SELECT 1234567890.1234567890123::numeric::lumonumber;
SELECT 'NaN'::numeric::lumonumber;
SELECT '3000000000'::lumonumber::integer;
SELECT '99999999999999999.9'::lumonumber::bigint AS fits;

-- Implicit casts make mixed expressions lumonumber arithmetic.
SELECT pg_typeof('1.5'::lumonumber + 1) AS plus_int, pg_typeof('1.5'::lumonumber * 1.08) AS times_numeric;

-- Every integer of at most 18 digits reads in, as its text does; 19 digits raise.
SELECT 999999999999999999::bigint::lumonumber AS nines,
       (-999999999999999999)::bigint::lumonumber AS minus_nines,
       '999999999999999999'::lumonumber::bigint AS back;
SELECT (-1000000000000000000)::bigint::lumonumber;
SELECT (repeat('9', 50) || '.5')::numeric::lumonumber;
