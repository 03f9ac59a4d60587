-- Comparisons by value: the written decimals play no part.
SELECT a, b, a = b AS eq, a <> b AS ne, a < b AS lt, a <= b AS le, a > b AS gt, a >= b AS ge,
       lumonumber_cmp(a, b) AS cmp
FROM (VALUES ('1.50'::lumonumber, '1.5'::lumonumber), ('-2', '1'), ('0.1', '0.09'),
             ('-0.1', '-0.09'), ('0', '-0.00'), ('123456789012345678', '12345678901234567.8'),
             ('0', '0.000000000000000001'), ('0.000000000000000001', '0.000000000000000002'))
     AS cases(a, b);

-- Equal values hash alike, so hash joins, DISTINCT and GROUP BY find them.
SELECT lumonumber_hash('1.5') = lumonumber_hash('1.500') AS same_hash,
       lumonumber_hash('0') = lumonumber_hash('-0.00') AS zeros_hash,
       lumonumber_hash('5') <> lumonumber_hash('-5') AS sign_hashes;

CREATE TABLE amounts (id serial PRIMARY KEY, amount lumonumber);
INSERT INTO amounts (amount)
SELECT (i % 50)::lumonumber / 4 FROM generate_series(1, 2000) AS i;
INSERT INTO amounts (amount) VALUES ('1.50'), ('1.5000'), ('-3'), (NULL);
CREATE INDEX amounts_btree ON amounts (amount);
CREATE INDEX amounts_hash ON amounts USING hash (amount);
ANALYZE amounts;

SET enable_seqscan = off;
SELECT count(*) AS btree_hits FROM amounts WHERE amount = '1.5';
SELECT count(*) AS range_hits FROM amounts WHERE amount > '12' AND amount <= '12.25';
SET enable_bitmapscan = off;
EXPLAIN (COSTS OFF) SELECT id FROM amounts WHERE amount = '1.5';
SELECT amount FROM amounts WHERE amount < '0.5' ORDER BY amount DESC LIMIT 3;
RESET enable_bitmapscan;
RESET enable_seqscan;

SELECT amount FROM amounts WHERE amount IN ('1.5', '-3') GROUP BY amount ORDER BY amount;
SELECT count(DISTINCT amount) AS distinct_values FROM amounts;
SELECT amount, count(*) FROM amounts WHERE amount < '0.75' GROUP BY amount ORDER BY 1 NULLS FIRST;

-- Hash and merge joins over one value written with other decimals.
CREATE TABLE rates (amount lumonumber, label text);
INSERT INTO rates VALUES ('1.500', 'one and a half'), ('-3.0', 'minus three'), ('0.25', 'quarter');
SET enable_nestloop = off;
SET enable_mergejoin = off;
EXPLAIN (COSTS OFF) SELECT label, count(*) FROM amounts JOIN rates USING (amount) GROUP BY label;
SELECT label, count(*) FROM amounts JOIN rates USING (amount) GROUP BY label ORDER BY label;
SET enable_hashjoin = off;
SET enable_mergejoin = on;
EXPLAIN (COSTS OFF) SELECT label, count(*) FROM amounts JOIN rates USING (amount) GROUP BY label;
SELECT label, count(*) FROM amounts JOIN rates USING (amount) GROUP BY label ORDER BY label;
RESET enable_hashjoin;
RESET enable_mergejoin;
RESET enable_nestloop;

-- The extended hash follows equality too, and with seed 0 its low 32 bits are the standard
-- hash, as the server expects of a hash operator class.
SELECT count(DISTINCT lumonumber_hash_extended(v, 0)) AS seed_0,
       count(DISTINCT lumonumber_hash_extended(v, 42)) AS seed_42,
       bool_and(lumonumber_hash_extended(v, 0) & 4294967295
                = lumonumber_hash(v)::bigint & 4294967295) AS low_bits_standard,
       bool_and(lumonumber_hash_extended(v, 0) <> lumonumber_hash_extended(v, 42)) AS seeded
FROM (VALUES ('1.5'::lumonumber), ('1.50'), ('1.500000000000000')) AS cases(v);
SELECT count(DISTINCT lumonumber_hash_extended(v, 7)) AS zeros
FROM (VALUES ('0'::lumonumber), ('-0.00'), ('0.000000000000000000')) AS cases(v);

-- Hash partitioning: one value lands in one partition whatever its decimals, and pruning by a
-- constant finds it there.
CREATE TABLE parted (amount lumonumber) PARTITION BY HASH (amount);
CREATE TABLE parted_0 PARTITION OF parted FOR VALUES WITH (MODULUS 3, REMAINDER 0);
CREATE TABLE parted_1 PARTITION OF parted FOR VALUES WITH (MODULUS 3, REMAINDER 1);
CREATE TABLE parted_2 PARTITION OF parted FOR VALUES WITH (MODULUS 3, REMAINDER 2);
INSERT INTO parted SELECT (i % 50)::lumonumber / 4 FROM generate_series(1, 300) AS i;
INSERT INTO parted VALUES ('1.5'), ('1.50'), ('1.500000000000000'), ('0'), ('-0.00');
SELECT count(DISTINCT tableoid) AS partitions_used FROM parted;
SELECT amount, count(*), count(DISTINCT tableoid) AS partitions
FROM parted WHERE amount IN ('1.5', '0') GROUP BY amount ORDER BY amount;
SELECT count(*) AS pruned_hits FROM parted WHERE amount = '1.500';
