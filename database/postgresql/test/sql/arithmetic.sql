-- The operators give the library's results.
SELECT a, b, a + b AS sum, a - b AS difference, a * b AS product, a / b AS quotient, a % b AS remainder
FROM (VALUES ('1.25'::lumonumber, '1'::lumonumber), ('0.1', '0.9'), ('-7', '3'), ('5.5', '2'),
             ('1', '3'), ('100', '0.05'), ('999999999', '1000000001'), ('-1.50', '0.5'),
             ('0.00000001', '0.00000000000000001')) AS cases(a, b);
SELECT -'1.50'::lumonumber AS negated, -'-0.001'::lumonumber AS negated_negative;

-- SQL's conventions: overflow and division by zero raise.
SELECT '999999999999999998'::lumonumber + 1;
SELECT '123456789012345678'::lumonumber * 10;
SELECT '10'::lumonumber / '0.000000000000000003';
SELECT '5'::lumonumber / 0;
SELECT '7.00'::lumonumber % 0;

-- A sum whose alignment cuts digits raises, unless the setting allows the library's result.
SELECT '1000000000000000'::lumonumber - '999999999999999.999';
SET lumonumber.allow_alignment_cut = on;
SELECT '1000000000000000'::lumonumber - '999999999999999.999' AS cut_difference;
RESET lumonumber.allow_alignment_cut;
SHOW lumonumber.allow_alignment_cut;
