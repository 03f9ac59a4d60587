/*
 * Decides whether a benchmark row may be timed and words the reason when it may not. MayRun runs a
 * row's check once per key and keeps the answer in a table that all rows share; an empty answer
 * means the row passed. Checks can collect differences in Mismatches, wording inputs with Describe
 * and texts with Quote. SameNumber compares a result with a library record after both are reduced
 * to one form.
 */
#include "RowCheck.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace lumobench {

namespace {

// value at place with its trailing zeros removed (0 at place 0 for a zero), so that equal
// numbers compare equal field by field.
void Canonical(long long& value, long long& place) {
    // Zero needs its own exit, since it divides by 10 without end.
    if (value == 0) {
        place = 0;
        return;
    }
    while (value % 10 == 0) {
        value /= 10;
        // The place may go below zero: 1500 at 0 becomes 15 at -2.
        --place;
    }
}

}  // namespace

CLumoNumber Record(const Raw& r) {
    CLumoNumber n;
    n.m_llValue = r.value;
    n.m_nPlace = r.place;
    n.m_nOverflow = 0;
    return n;
}

std::string Describe(const Raw& r) {
    return std::to_string(r.value) + " at " + std::to_string(r.place);
}

std::string Describe(const CLumoNumber& n) {
    return std::to_string(n.m_llValue) + " at " + std::to_string(n.m_nPlace) +
           (n.m_nOverflow != 0 ? " flagged" : "");
}

std::string Describe(const Fixed& f) {
    return std::to_string(f.value) + " at " + std::to_string(f.place) +
           (f.flag != 0 ? " flagged" : "");
}

std::string Quote(const std::string& bytes) {
    std::string out = "\"";
    for (const char c : bytes) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            out += c;
        } else {
            // Backslashes are escaped too, so a \x in the output always starts an escape.
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        }
    }
    return out + "\"";
}

bool SameNumber(const Fixed& f, const CLumoNumber& n) {
    long long fv = f.value;
    // Places are widened to long long so that stripping zeros cannot step below the int range.
    long long fp = f.place;
    long long nv = n.m_llValue;
    long long np = n.m_nPlace;
    Canonical(fv, fp);
    Canonical(nv, np);
    return fv == nv && fp == np && (f.flag != 0) == (n.m_nOverflow != 0);
}

std::string Mismatches::Summary(std::size_t inputs) const {
    if (count_ == 0) {
        return "";
    }
    return "differs from the library on " + std::to_string(count_) + " of " +
           std::to_string(inputs) + " inputs, first: " + first_;
}

bool MayRun(benchmark::State& state, const std::string& key,
            const std::function<std::string()>& check) {
    static std::mutex mutex;
    static std::map<std::string, std::string> answers;
    std::string answer;
    {
        // The lock is held while the check runs, so another thread waits for the answer instead of
        // repeating the work. A check must not call MayRun itself, as the mutex is not recursive.
        const std::lock_guard<std::mutex> lock(mutex);
        auto it = answers.find(key);
        if (it == answers.end()) {
            it = answers.emplace(key, check()).first;
            if (!it->second.empty()) {
                std::fprintf(stderr, "%s: not run: %s\n", key.c_str(), it->second.c_str());
            }
        }
        answer = it->second;
    }
    if (!answer.empty()) {
        state.SkipWithError(answer.c_str());
        return false;
    }
    return true;
}

}  // namespace lumobench
