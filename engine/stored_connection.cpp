/*
 * Decides how much of a connection's reported totals the [bytes] counters do not hold yet, builds
 * the keys of one store, and parses the record back. Unstored asks Continues, which needs
 * SameConnection and then SameBeginning; only a continuing connection has the record's totals
 * subtracted. CounterStoreKeys writes the record that ParseStoredConnection later reads, under the
 * same key names.
 */
#include "engine/stored_connection.h"

#include <algorithm>
#include <cstdlib>

#include "engine/settings_keys.h"
#include "engine/stored_values.h"
#include "engine/value_forms.h"

namespace quon {
namespace {

// The record's key names come from the [bytes] keys, so the writer and the reader of the record
// cannot drift apart.
constexpr const char* kHandleKey = keys::kSessionHandle.name;
constexpr const char* kEntryKey = keys::kSessionEntry.name;
constexpr const char* kInKey = keys::kSessionIn.name;
constexpr const char* kOutKey = keys::kSessionOut.name;
constexpr const char* kDurationKey = keys::kSessionTime.name;
constexpr const char* kStartKey = keys::kSessionStart.name;
constexpr const char* kStartTickKey = keys::kSessionStartTick.name;

}  // namespace

// For example, tick 10000 and duration 3000 give 7000. Tick 2000 and duration 3000 give 0, and so
// does a tick equal to the duration.
int64_t SteadyStart(int64_t tickMs, int64_t durationMs) { return tickMs > durationMs ? tickMs - durationMs : 0; }

bool SameBeginning(const ConnectionId& a, const ConnectionId& b) {
    // With either wall beginning unknown, the handle and entry decide alone.
    if (a.startMs == 0 || b.startMs == 0) return true;
    // Wall beginnings 1000000 and 1004000 differ by 4000, within 5000, so they match.
    if (a.startTickMs == 0 || b.startTickMs == 0) return std::llabs(a.startMs - b.startMs) <= kStartToleranceMs;
    // For example, steady beginnings 60000 and 61000 differ by 1000, and system starts 30000 apart
    // are under min 60000: the same run.
    const int64_t systemStartA = a.startMs - a.startTickMs, systemStartB = b.startMs - b.startTickMs;
    return std::llabs(a.startTickMs - b.startTickMs) <= kStartToleranceMs &&
           std::llabs(systemStartA - systemStartB) < std::min(a.startTickMs, b.startTickMs);
}

bool SameConnection(const ConnectionId& a, const ConnectionId& b) {
    return a.handle == b.handle && a.entry == b.entry && SameBeginning(a, b);
}

// Any total that fell means a new connection, whose bytes all count.
bool Continues(const StoredConnection& stored, const ConnectionId& id, const ConnectionTotals& now) {
    const ConnectionTotals& was = stored.totals;
    return SameConnection(stored.id, id) && now.in >= was.in && now.out >= was.out && now.duration >= was.duration;
}

ConnectionTotals Unstored(const StoredConnection& stored, const ConnectionId& id, const ConnectionTotals& now) {
    // A new connection's negative byte totals count as 0.
    if (!Continues(stored, id, now)) return {std::max(0.0, now.in), std::max(0.0, now.out), now.duration};
    // Stored in 1000 and now 1500 adds 500.
    return {now.in - stored.totals.in, now.out - stored.totals.out, now.duration};
}

// Sent bytes go to up; received bytes go to day and month.
KeyValues CounterStoreKeys(const Counters& c, const ConnectionTotals& added, const StoredConnection& record, char sep) {
    return {{keys::kUp.name, FormatCounter(c.up + added.out, sep)},
            {keys::kDay.name, FormatCounter(c.day + added.in, sep)},
            {keys::kMonth.name, FormatCounter(c.month + added.in, sep)},
            {kHandleKey, std::to_string(record.id.handle)},
            {kEntryKey, QuotedEntry(record.id.entry)},
            {kInKey, ProtectCountText(record.totals.in)},
            {kOutKey, ProtectCountText(record.totals.out)},
            {kDurationKey, ProtectCountText(record.totals.duration)},
            {kStartKey, StartText(record.id.startMs)},
            {kStartTickKey, StartText(record.id.startTickMs)}};
}

StoredConnection ParseStoredConnection(const std::function<std::string(const char* key)>& read) {
    StoredConnection p;
    // A missing, negative or non-numeric value reads as 0.
    auto number = [&](const char* key) { return static_cast<double>(ParseProtectCount(read(key)).value_or(0)); };
    p.id.handle = ParseProtectCount(read(kHandleKey)).value_or(0);
    p.id.entry = read(kEntryKey);
    p.totals = {number(kInKey), number(kOutKey), number(kDurationKey)};
    p.id.startMs = ParseStart(read(kStartKey));
    p.id.startTickMs = ParseStart(read(kStartTickKey));
    return p;
}

}  // namespace quon
