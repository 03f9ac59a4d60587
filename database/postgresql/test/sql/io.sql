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

-- Binary input takes exactly the records whose text reads back to them, so that whatever is
-- stored prints, dumps and reads back; every other record raises 22P03. Each record goes in
-- through a binary COPY whose bytes printf writes.
CREATE TABLE received (id integer, x lumonumber);
CREATE FUNCTION pg_temp.receive(id integer, record bytea) RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    copy bytea := decode('5047434f50590aff0d0a00', 'hex') || int4send(0) || int4send(0)
        || int2send(2::smallint) || int4send(4) || int4send(id) || int4send(length(record))
        || record || int2send(-1::smallint);
    octal text;
    detail text;
BEGIN
    SELECT string_agg('\' || (b / 64)::text || (b / 8 % 8)::text || (b % 8)::text, '' ORDER BY i)
    INTO octal FROM generate_series(0, length(copy) - 1) AS i, get_byte(copy, i) AS b;
    EXECUTE format('COPY received FROM PROGRAM %L (FORMAT binary)', 'printf ''' || octal || '''');
    RETURN 'stored';
EXCEPTION WHEN invalid_binary_representation THEN
    GET STACKED DIAGNOSTICS detail = PG_EXCEPTION_DETAIL;
    RETURN SQLSTATE || ': ' || detail;
END $$;
CREATE TABLE binary_cases (id integer, value bigint, place integer);
INSERT INTO binary_cases
VALUES (1, 999999999999999999, 0), (2, -999999999999999999, 0), (3, 100000000000000000, -3),
       (4, 0, 32767), (5, 15, 32768), (6, 1, 1073741816), (7, 1000000000000000000, 1), (8, 0, -3),
       (9, -5, -2), (10, 150, 32768), (11, 0, 40000), (12, 1, 1073741817),
       (13, 100000000000000000, -1073741801), (14, 1, 2147483647),
       (15, -100000000000000000, -2147483648);
SELECT id, value, place, pg_temp.receive(id, int8send(value) || int4send(place)) AS received
FROM binary_cases ORDER BY id;
-- Sent back as received, and read back from their texts (the gigabyte of case 6 unprinted).
SELECT id, lumonumber_send(x) = int8send(value) || int4send(place) AS sent_back,
       lumonumber_send(x::text::lumonumber) = lumonumber_send(x) AS text_back,
       left((-x)::text, 24) AS negated, length(x::text) AS length
FROM received JOIN binary_cases USING (id) WHERE id <> 6 ORDER BY id;
SELECT lumonumber_send('999999999999999999') = int8send(999999999999999999) || int4send(0)
    AS nines_sent_as_case_1;

-- A message quotes at most 40 bytes of the input, whole characters, then "...".
SELECT (repeat('1', 50) || 'x')::lumonumber;
SELECT repeat('あ', 20)::lumonumber;
