-- lumonumber 1.0: the type, its casts, operators, operator classes, aggregates and functions.
\echo Use "CREATE EXTENSION lumonumber" to load this file. \quit

CREATE TYPE lumonumber;

CREATE FUNCTION lumonumber_in(cstring) RETURNS lumonumber
    AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION lumonumber_out(lumonumber) RETURNS cstring
    AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION lumonumber_recv(internal) RETURNS lumonumber
    AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION lumonumber_send(lumonumber) RETURNS bytea
    AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE TYPE lumonumber (
    INTERNALLENGTH = 16,
    INPUT = lumonumber_in,
    OUTPUT = lumonumber_out,
    RECEIVE = lumonumber_recv,
    SEND = lumonumber_send,
    ALIGNMENT = double,
    STORAGE = plain,
    CATEGORY = 'N'
);
COMMENT ON TYPE lumonumber IS
    'signed decimal fixed-point number of at most 18 significant digits';

-- Casts: integers and numeric read in implicitly (so that x + 1 and x * 1.08 are lumonumber
-- arithmetic); back out by assignment, as numeric goes to the integers.
CREATE FUNCTION lumonumber(integer) RETURNS lumonumber
    AS 'MODULE_PATHNAME', 'lumonumber_from_int4' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION lumonumber(bigint) RETURNS lumonumber
    AS 'MODULE_PATHNAME', 'lumonumber_from_int8' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION lumonumber(numeric) RETURNS lumonumber
    AS 'MODULE_PATHNAME', 'lumonumber_from_numeric' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION "numeric"(lumonumber) RETURNS numeric
    AS 'MODULE_PATHNAME', 'lumonumber_to_numeric' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION int4(lumonumber) RETURNS integer
    AS 'MODULE_PATHNAME', 'lumonumber_to_int4' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION int8(lumonumber) RETURNS bigint
    AS 'MODULE_PATHNAME', 'lumonumber_to_int8' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE CAST (integer AS lumonumber) WITH FUNCTION lumonumber(integer) AS IMPLICIT;
CREATE CAST (bigint AS lumonumber) WITH FUNCTION lumonumber(bigint) AS IMPLICIT;
CREATE CAST (numeric AS lumonumber) WITH FUNCTION lumonumber(numeric) AS IMPLICIT;
CREATE CAST (lumonumber AS numeric) WITH FUNCTION "numeric"(lumonumber) AS ASSIGNMENT;
CREATE CAST (lumonumber AS integer) WITH FUNCTION int4(lumonumber) AS ASSIGNMENT;
CREATE CAST (lumonumber AS bigint) WITH FUNCTION int8(lumonumber) AS ASSIGNMENT;

-- Arithmetic. + and - read lumonumber.allow_alignment_cut, so they are stable, not immutable.
CREATE FUNCTION lumonumber_add(lumonumber, lumonumber) RETURNS lumonumber
    AS 'MODULE_PATHNAME' LANGUAGE C STABLE STRICT PARALLEL SAFE;
CREATE FUNCTION lumonumber_sub(lumonumber, lumonumber) RETURNS lumonumber
    AS 'MODULE_PATHNAME' LANGUAGE C STABLE STRICT PARALLEL SAFE;
CREATE FUNCTION lumonumber_mul(lumonumber, lumonumber) RETURNS lumonumber
    AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION lumonumber_div(lumonumber, lumonumber) RETURNS lumonumber
    AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION lumonumber_mod(lumonumber, lumonumber) RETURNS lumonumber
    AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION lumonumber_neg(lumonumber) RETURNS lumonumber
    AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE OPERATOR + (LEFTARG = lumonumber, RIGHTARG = lumonumber, FUNCTION = lumonumber_add,
                   COMMUTATOR = +);
CREATE OPERATOR - (LEFTARG = lumonumber, RIGHTARG = lumonumber, FUNCTION = lumonumber_sub);
CREATE OPERATOR * (LEFTARG = lumonumber, RIGHTARG = lumonumber, FUNCTION = lumonumber_mul,
                   COMMUTATOR = *);
CREATE OPERATOR / (LEFTARG = lumonumber, RIGHTARG = lumonumber, FUNCTION = lumonumber_div);
CREATE OPERATOR % (LEFTARG = lumonumber, RIGHTARG = lumonumber, FUNCTION = lumonumber_mod);
CREATE OPERATOR - (RIGHTARG = lumonumber, FUNCTION = lumonumber_neg);

-- Comparisons by exact value: one total order for indexes, sorting and hashing.
CREATE FUNCTION lumonumber_eq(lumonumber, lumonumber) RETURNS boolean
    AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE LEAKPROOF;
CREATE FUNCTION lumonumber_ne(lumonumber, lumonumber) RETURNS boolean
    AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE LEAKPROOF;
CREATE FUNCTION lumonumber_lt(lumonumber, lumonumber) RETURNS boolean
    AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE LEAKPROOF;
CREATE FUNCTION lumonumber_le(lumonumber, lumonumber) RETURNS boolean
    AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE LEAKPROOF;
CREATE FUNCTION lumonumber_gt(lumonumber, lumonumber) RETURNS boolean
    AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE LEAKPROOF;
CREATE FUNCTION lumonumber_ge(lumonumber, lumonumber) RETURNS boolean
    AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE LEAKPROOF;
CREATE FUNCTION lumonumber_cmp(lumonumber, lumonumber) RETURNS integer
    AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE LEAKPROOF;
CREATE FUNCTION lumonumber_hash(lumonumber) RETURNS integer
    AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE LEAKPROOF;
CREATE FUNCTION lumonumber_hash_extended(lumonumber, bigint) RETURNS bigint
    AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE LEAKPROOF;

CREATE OPERATOR = (LEFTARG = lumonumber, RIGHTARG = lumonumber, FUNCTION = lumonumber_eq,
                   COMMUTATOR = =, NEGATOR = <>, RESTRICT = eqsel, JOIN = eqjoinsel,
                   HASHES, MERGES);
CREATE OPERATOR <> (LEFTARG = lumonumber, RIGHTARG = lumonumber, FUNCTION = lumonumber_ne,
                    COMMUTATOR = <>, NEGATOR = =, RESTRICT = neqsel, JOIN = neqjoinsel);
CREATE OPERATOR < (LEFTARG = lumonumber, RIGHTARG = lumonumber, FUNCTION = lumonumber_lt,
                   COMMUTATOR = >, NEGATOR = >=, RESTRICT = scalarltsel, JOIN = scalarltjoinsel);
CREATE OPERATOR <= (LEFTARG = lumonumber, RIGHTARG = lumonumber, FUNCTION = lumonumber_le,
                    COMMUTATOR = >=, NEGATOR = >, RESTRICT = scalarlesel, JOIN = scalarlejoinsel);
CREATE OPERATOR > (LEFTARG = lumonumber, RIGHTARG = lumonumber, FUNCTION = lumonumber_gt,
                   COMMUTATOR = <, NEGATOR = <=, RESTRICT = scalargtsel, JOIN = scalargtjoinsel);
CREATE OPERATOR >= (LEFTARG = lumonumber, RIGHTARG = lumonumber, FUNCTION = lumonumber_ge,
                    COMMUTATOR = <=, NEGATOR = <, RESTRICT = scalargesel, JOIN = scalargejoinsel);

CREATE OPERATOR CLASS lumonumber_ops DEFAULT FOR TYPE lumonumber USING btree AS
    OPERATOR 1 <, OPERATOR 2 <=, OPERATOR 3 =, OPERATOR 4 >=, OPERATOR 5 >,
    FUNCTION 1 lumonumber_cmp(lumonumber, lumonumber);
CREATE OPERATOR CLASS lumonumber_hash_ops DEFAULT FOR TYPE lumonumber USING hash AS
    OPERATOR 1 =,
    FUNCTION 1 lumonumber_hash(lumonumber),
    FUNCTION 2 lumonumber_hash_extended(lumonumber, bigint);

-- Aggregates, parallel safe: sum and avg share one state with combine, serialize and
-- deserialize; min and max combine with themselves.
CREATE FUNCTION lumonumber_sum_accum(internal, lumonumber) RETURNS internal
    AS 'MODULE_PATHNAME' LANGUAGE C STABLE PARALLEL SAFE;
CREATE FUNCTION lumonumber_sum_combine(internal, internal) RETURNS internal
    AS 'MODULE_PATHNAME' LANGUAGE C STABLE PARALLEL SAFE;
CREATE FUNCTION lumonumber_sum_serialize(internal) RETURNS bytea
    AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION lumonumber_sum_deserialize(bytea, internal) RETURNS internal
    AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION lumonumber_sum_final(internal) RETURNS lumonumber
    AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE PARALLEL SAFE;
CREATE FUNCTION lumonumber_avg_final(internal) RETURNS lumonumber
    AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE PARALLEL SAFE;
CREATE FUNCTION lumonumber_smaller(lumonumber, lumonumber) RETURNS lumonumber
    AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION lumonumber_larger(lumonumber, lumonumber) RETURNS lumonumber
    AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

CREATE AGGREGATE sum(lumonumber) (
    SFUNC = lumonumber_sum_accum, STYPE = internal, SSPACE = 24,
    FINALFUNC = lumonumber_sum_final,
    COMBINEFUNC = lumonumber_sum_combine,
    SERIALFUNC = lumonumber_sum_serialize, DESERIALFUNC = lumonumber_sum_deserialize,
    PARALLEL = SAFE
);
CREATE AGGREGATE avg(lumonumber) (
    SFUNC = lumonumber_sum_accum, STYPE = internal, SSPACE = 24,
    FINALFUNC = lumonumber_avg_final,
    COMBINEFUNC = lumonumber_sum_combine,
    SERIALFUNC = lumonumber_sum_serialize, DESERIALFUNC = lumonumber_sum_deserialize,
    PARALLEL = SAFE
);
CREATE AGGREGATE min(lumonumber) (
    SFUNC = lumonumber_smaller, STYPE = lumonumber, COMBINEFUNC = lumonumber_smaller,
    SORTOP = <, PARALLEL = SAFE
);
CREATE AGGREGATE max(lumonumber) (
    SFUNC = lumonumber_larger, STYPE = lumonumber, COMBINEFUNC = lumonumber_larger,
    SORTOP = >, PARALLEL = SAFE
);

-- Rendering and reading.
CREATE FUNCTION lumo_format(value lumonumber, options text) RETURNS text
    AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION lumo_format(value numeric, options text) RETURNS text
    AS 'SELECT lumo_format(value::lumonumber, options)' LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE;
-- The integers have their own, as an integer casts implicitly to lumonumber and to numeric
-- alike and a call would otherwise be ambiguous.
CREATE FUNCTION lumo_format(value smallint, options text) RETURNS text
    AS 'SELECT lumo_format(value::integer::lumonumber, options)'
    LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION lumo_format(value integer, options text) RETURNS text
    AS 'SELECT lumo_format(value::lumonumber, options)' LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION lumo_format(value bigint, options text) RETURNS text
    AS 'SELECT lumo_format(value::lumonumber, options)' LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION lumo_kanji(value lumonumber, style text DEFAULT 'plain') RETURNS text
    AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION lumo_parse_formatted(formatted text) RETURNS lumonumber
    AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
CREATE FUNCTION lumo_round(value lumonumber, mode text, places integer DEFAULT 0)
    RETURNS lumonumber
    AS 'MODULE_PATHNAME' LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;
