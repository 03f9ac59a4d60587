-- A small invoice: lines, consumption tax at 10 % rounded down to the yen, totals in yen and in
-- kanji. The README shows this report.
CREATE TABLE invoice_lines (item text, unit_price lumonumber, quantity lumonumber);
INSERT INTO invoice_lines VALUES
    ('コピー用紙 A4', '498', '12'),
    ('ボールペン', '88.5', '15'),
    ('値引き', '-1200', '1');

SELECT item,
       lumo_format(unit_price, 'comma yen triangle') AS unit_price,
       quantity,
       lumo_format(unit_price * quantity, 'comma yen triangle decimals=0 round=half') AS amount
FROM invoice_lines;

WITH totals AS (
    SELECT sum(lumo_round(unit_price * quantity, 'half', 0)) AS subtotal FROM invoice_lines
), taxed AS (
    SELECT subtotal, lumo_round(subtotal * '0.10', 'floor', 0) AS tax FROM totals
)
SELECT lumo_format(subtotal, 'comma yen') AS subtotal,
       lumo_format(tax, 'comma yen') AS tax,
       lumo_format(subtotal + tax, 'comma yen') AS total,
       lumo_kanji(subtotal + tax, 'receipt') AS total_in_kanji
FROM taxed;
