-- sum, avg, min and max; no rows or only NULLs give NULL, as for numeric.
CREATE TABLE lines (amount lumonumber);
INSERT INTO lines VALUES ('1.10'), ('2.20'), (NULL), ('-0.30'), ('1000');
SELECT sum(amount), avg(amount), min(amount), max(amount), count(amount) FROM lines;
SELECT sum(amount), avg(amount), min(amount), max(amount) FROM lines WHERE amount IS NULL;
SELECT avg(v) AS third FROM (VALUES ('1'::lumonumber), ('0'), ('0')) AS cases(v);

-- A sum follows +: an alignment that cuts digits raises.
SELECT sum(v) FROM (VALUES ('1000000000000000'::lumonumber), ('0.001')) AS cases(v);
SELECT sum(v) FROM (VALUES ('999999999999999998'::lumonumber), ('1')) AS cases(v);

-- Parallel workers each sum a part; the total is the serial one.
CREATE TABLE many (amount lumonumber);
INSERT INTO many SELECT i::lumonumber / 100 FROM generate_series(1, 200000) AS i;
ANALYZE many;
SET max_parallel_workers_per_gather = 4;
SET parallel_setup_cost = 0;
SET parallel_tuple_cost = 0;
SET min_parallel_table_scan_size = 0;
EXPLAIN (COSTS OFF) SELECT sum(amount), avg(amount), min(amount), max(amount) FROM many;
SELECT sum(amount), avg(amount), min(amount), max(amount) FROM many;
SET max_parallel_workers_per_gather = 0;
SELECT sum(amount), avg(amount), min(amount), max(amount) FROM many;
SELECT sum(amount::numeric) AS numeric_sum FROM many;
RESET max_parallel_workers_per_gather;
RESET parallel_setup_cost;
RESET parallel_tuple_cost;
RESET min_parallel_table_scan_size;
