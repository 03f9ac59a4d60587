// The Python step of a batch call: each item left to Python read through Python and written
// to its part's block in the form that ReadByPython reads back.
#include "BatchPythonStep.h"

#include <cmath>
#include <cstring>

namespace lumo {
namespace python {
namespace batch {

namespace {

bool IsPandasMissing(PyObject* object) {
    // pandas.NA, without importing pandas: its type is pandas._libs.missing.NAType.
    const char* name = Py_TYPE(object)->tp_name;
    const std::size_t length = std::strlen(name);
    return length >= 6 && std::strcmp(name + length - 6, "NAType") == 0;
}

// What the Python step made of an item, appended to its part's readByPython: the state in a
// byte, then for a record its value, place count and flag, for a text the text counted (copied,
// so that it does not depend on the object), for a fault its kind and position.
void PutRead(TextArena& out, unsigned char state, const CLumoNumber& record, const Fault& fault,
             std::string_view text) {
    const char stateByte = static_cast<char>(state);
    out.Append(&stateByte, 1);
    if (state == kRecord) {
        out.Append(reinterpret_cast<const char*>(&record.m_llValue), sizeof record.m_llValue);
        out.Append(reinterpret_cast<const char*>(&record.m_nPlace), sizeof record.m_nPlace);
        out.Append(reinterpret_cast<const char*>(&record.m_nOverflow), sizeof record.m_nOverflow);
    } else if (state == kUtf8Text || state == kShiftJisText) {
        out.AppendCounted(text.data(), text.size());
    } else if (IsFault(state)) {
        out.Append(reinterpret_cast<const char*>(&fault.kind), sizeof fault.kind);
        out.Append(reinterpret_cast<const char*>(&fault.position), sizeof fault.position);
    }
}

// Reads one item as Number(x) (or parse_formatted) does, into its part's readByPython.
void ReadPythonItem(PyObject* object, const ReadOptions& read, TextArena& out) {
    const InputMode input = read.input;
    CLumoNumber record;
    Fault fault;
    if (IsFloatNaN(object)) {
        PutRead(out, kMissing, record, fault, {});
    } else if (PyUnicode_Check(object)) {
        PutRead(out, kUtf8Text, record, fault, Utf8Of(object));
    } else if (input == InputMode::kFormatted && PyBytes_Check(object)) {
        PutRead(out, kShiftJisText, record, fault,
                std::string_view(PyBytes_AS_STRING(object),
                                 static_cast<std::size_t>(PyBytes_GET_SIZE(object))));
    } else {
        const ReadStatus status = input == InputMode::kFormatted
                                      ? ReadFormatted(object, record, fault, read.floats)
                                      : ReadStrict(object, record, fault, read.floats);
        if (status == ReadStatus::kOk) {
            PutRead(out, kRecord, record, fault, {});
        } else if (status == ReadStatus::kFault) {
            PutRead(out, kBad, record, fault, {});
        } else if (IsPandasMissing(object)) {
            PutRead(out, kMissing, record, fault, {});
        } else {
            fault.kind = kUnsupportedType;
            fault.position = -1;
            PutRead(out, kUnsupported, record, fault, {});
        }
    }
}

}  // namespace

std::size_t ReadPythonItems(const std::vector<HeldItem>& held, const ReadOptions& read,
                            std::vector<Part>& parts, std::size_t count,
                            std::exception_ptr& pending) {
    auto part = parts.begin();
    for (const HeldItem& item : held) {
        while (item.index >= part->end) {
            ++part;
        }
        try {
            ReadPythonItem(item.value.ptr(), read, part->readByPython);
        } catch (...) {
            pending = std::current_exception();
            return item.index;
        }
    }
    return count;
}

}  // namespace batch
}  // namespace python
}  // namespace lumo
