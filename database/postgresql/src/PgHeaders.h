// The PostgreSQL server headers, with C linkage: the server's functions are C functions, and
// the SQL-callable functions of this module must be found by their plain names.
#ifndef LUMONUMBER_PG_PGHEADERS_H
#define LUMONUMBER_PG_PGHEADERS_H

extern "C" {
#include "postgres.h"
// postgres.h first, as every server source includes it.
#include "fmgr.h"
#include "libpq/pqformat.h"
#include "mb/pg_wchar.h"
#include "utils/builtins.h"
#include "utils/memutils.h"
}

#endif  // LUMONUMBER_PG_PGHEADERS_H
