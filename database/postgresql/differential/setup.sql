-- The differential test's table of cases and the function that evaluates one case in SQL, each
-- expression in its own block, so that an error gives its SQLSTATE as the oracle writes it.
CREATE EXTENSION lumonumber;
CREATE TABLE cases (id integer PRIMARY KEY, a text, b text, options text, style text,
                    mode text, places integer);

CREATE FUNCTION lumo_case(a_text text, b_text text, options text, style text, mode text,
                          places integer) RETURNS text[] LANGUAGE plpgsql AS $$
DECLARE
    a lumonumber := a_text::lumonumber;
    b lumonumber := b_text::lumonumber;
    out text[] := ARRAY[a::text];
    i integer;
BEGIN
    FOR i IN 1..9 LOOP
        BEGIN
            out := out || CASE i
                WHEN 1 THEN (a + b)::text
                WHEN 2 THEN (a - b)::text
                WHEN 3 THEN (a * b)::text
                WHEN 4 THEN (a / b)::text
                WHEN 5 THEN (a % b)::text
                WHEN 6 THEN (CASE WHEN a < b THEN -1 WHEN a > b THEN 1 ELSE 0 END
                             + CASE WHEN (a = b) = (lumonumber_cmp(a, b) = 0)
                                     AND (a <= b) = (lumonumber_cmp(a, b) <= 0) THEN 0
                                    ELSE 100 END)::text
                WHEN 7 THEN lumo_format(a, options)
                WHEN 8 THEN lumo_kanji(a, style)
                ELSE lumo_round(a, mode, places)::text
            END;
        EXCEPTION WHEN OTHERS THEN
            out := out || SQLSTATE::text;
        END;
    END LOOP;
    RETURN out;
END
$$;
