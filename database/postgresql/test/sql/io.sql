-- Text input reads exactly what is written and keeps the written decimals; output gives them back.
SELECT t AS input, t::lumonumber AS value
FROM (VALUES ('0'), ('-0.00'), ('+7'), ('1234.5'), ('1.50'), ('.5'), ('5.'), ('  12  '),
             ('999999999999999999'), ('-0.000000000000000001'), ('0.333333333333333333'),
             ('00000000000000000000012')) AS cases(t);

-- Every fault is an error naming the fault and its byte, never a silent zero or a cut value.
SELECT ''::lumonumber;
SELECT '12abc'::lumonumber;
SELECT '1.2.3'::lumonumber;
SELECT '-'::lumonumber;
SELECT '1e5'::lumonumber;
SELECT E'\t1'::lumonumber;
SELECT '1234567890123456789'::lumonumber;

-- The text cast is the same reading, both ways.
SELECT '19.90'::text::lumonumber::text AS round_trip, pg_typeof('1'::lumonumber::text);

-- The binary form: the value as int8 and the place as int4, big-endian.
SELECT lumonumber_send('-1.50') AS minus_one_fifty, lumonumber_send('7') AS seven;
