// sum and avg: one transition state, the running sum and the count of values, kept in the
// aggregate's memory and updated in place; combine, serialize and deserialize let parallel
// workers each sum a part. A sum follows the + operator: an overflow, or an alignment that
// cuts digits (unless lumonumber.allow_alignment_cut), raises 22003. The average is the sum
// divided by the count as the library divides: its 18 leading digits, truncated.
#include <cstring>

#include "Arithmetic.h"
#include "Record.h"

extern "C" {
PG_FUNCTION_INFO_V1(lumonumber_sum_accum);
PG_FUNCTION_INFO_V1(lumonumber_sum_combine);
PG_FUNCTION_INFO_V1(lumonumber_sum_serialize);
PG_FUNCTION_INFO_V1(lumonumber_sum_deserialize);
PG_FUNCTION_INFO_V1(lumonumber_sum_final);
PG_FUNCTION_INFO_V1(lumonumber_avg_final);
}

using lumo::pg::CheckedAddSubtract;
using lumo::pg::DatumOf;
using lumo::pg::RecordOf;

namespace {

struct SumState {
    CLumoNumber sum;
    long long count;
};

// The serialized state: value, place and count, 20 bytes.
constexpr int kSerializedSize = 8 + 4 + 8;

MemoryContext AggregateContext(FunctionCallInfo fcinfo, const char* name) {
    MemoryContext context = nullptr;
    if (AggCheckCallContext(fcinfo, &context) == 0) {
        ereport(ERROR, (errcode(ERRCODE_FEATURE_NOT_SUPPORTED),
                        errmsg("%s called in a non-aggregate context", name)));
    }
    return context;
}

SumState* NewState(MemoryContext context, const SumState& from) {
    auto* state = static_cast<SumState*>(MemoryContextAlloc(context, sizeof(SumState)));
    *state = from;
    return state;
}

SumState* StateArg(FunctionCallInfo fcinfo, int index) {
    return PG_ARGISNULL(index) ? nullptr : reinterpret_cast<SumState*>(PG_GETARG_POINTER(index));
}

}  // namespace

extern "C" PGDLLEXPORT Datum lumonumber_sum_accum(PG_FUNCTION_ARGS) {
    SumState* state = StateArg(fcinfo, 0);
    if (state == nullptr) {
        // Only an aggregate passes a state, made here on its first call: the context is checked
        // then, as numeric's transition functions check it, and not on every row.
        MemoryContext context = AggregateContext(fcinfo, "lumonumber_sum_accum");
        if (PG_ARGISNULL(1)) {
            PG_RETURN_NULL();
        }
        PG_RETURN_POINTER(NewState(context, SumState{RecordOf(PG_GETARG_DATUM(1)), 1}));
    }
    if (!PG_ARGISNULL(1)) {
        state->sum = CheckedAddSubtract(state->sum, RecordOf(PG_GETARG_DATUM(1)), false);
        ++state->count;
    }
    PG_RETURN_POINTER(state);
}

extern "C" PGDLLEXPORT Datum lumonumber_sum_combine(PG_FUNCTION_ARGS) {
    MemoryContext context = AggregateContext(fcinfo, "lumonumber_sum_combine");
    SumState* first = StateArg(fcinfo, 0);
    SumState* second = StateArg(fcinfo, 1);
    if (second == nullptr) {
        if (first == nullptr) {
            PG_RETURN_NULL();
        }
        PG_RETURN_POINTER(first);
    }
    if (first == nullptr) {
        PG_RETURN_POINTER(NewState(context, *second));
    }
    first->sum = CheckedAddSubtract(first->sum, second->sum, false);
    first->count += second->count;
    PG_RETURN_POINTER(first);
}

extern "C" PGDLLEXPORT Datum lumonumber_sum_serialize(PG_FUNCTION_ARGS) {
    AggregateContext(fcinfo, "lumonumber_sum_serialize");
    const auto* state = reinterpret_cast<const SumState*>(PG_GETARG_POINTER(0));
    StringInfoData buffer;
    pq_begintypsend(&buffer);
    pq_sendint64(&buffer, static_cast<uint64>(state->sum.m_llValue));
    pq_sendint32(&buffer, static_cast<uint32>(state->sum.m_nPlace));
    pq_sendint64(&buffer, static_cast<uint64>(state->count));
    PG_RETURN_BYTEA_P(pq_endtypsend(&buffer));
}

extern "C" PGDLLEXPORT Datum lumonumber_sum_deserialize(PG_FUNCTION_ARGS) {
    MemoryContext context = AggregateContext(fcinfo, "lumonumber_sum_deserialize");
    bytea* serialized = PG_GETARG_BYTEA_PP(0);
    if (VARSIZE_ANY_EXHDR(serialized) != kSerializedSize) {
        ereport(ERROR, (errcode(ERRCODE_INVALID_BINARY_REPRESENTATION),
                        errmsg("invalid serialized lumonumber sum")));
    }
    StringInfoData buffer;
    buffer.data = VARDATA_ANY(serialized);
    buffer.len = kSerializedSize;
    buffer.maxlen = kSerializedSize;
    buffer.cursor = 0;
    SumState read{};
    read.sum.m_llValue = pq_getmsgint64(&buffer);
    read.sum.m_nPlace = static_cast<int>(pq_getmsgint(&buffer, 4));
    read.count = pq_getmsgint64(&buffer);
    PG_RETURN_POINTER(NewState(context, read));
}

extern "C" PGDLLEXPORT Datum lumonumber_sum_final(PG_FUNCTION_ARGS) {
    const SumState* state = StateArg(fcinfo, 0);
    if (state == nullptr || state->count == 0) {
        PG_RETURN_NULL();
    }
    return DatumOf(state->sum);
}

extern "C" PGDLLEXPORT Datum lumonumber_avg_final(PG_FUNCTION_ARGS) {
    const SumState* state = StateArg(fcinfo, 0);
    if (state == nullptr || state->count == 0) {
        PG_RETURN_NULL();
    }
    CLumoNumber count;
    count = state->count;
    return DatumOf(state->sum / count);
}
