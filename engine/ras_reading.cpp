#include "engine/ras_reading.h"

namespace quon {
namespace {

// 2^32, the span of one wrap of a 32-bit RAS total.
constexpr double kWrap = 4294967296.0;

void Carry(uint32_t last, uint32_t now, double& carry) {
    // Only a fall of at least half the range counts as a wrap. For example, 0xFFFFFF00 followed by
    // 0x100 carries 2^32, but 5000 followed by 4000 carries nothing.
    if (now < last && last - now >= 0x80000000u) carry += kWrap;
}

}  // namespace

double ApplyReading(EngineState& eng, const RasReading& r) {
    if (!r.ok) {
        eng.lastReadingOk = false;
        return -1;
    }
    // A connect time that fell belongs to another connection, whatever its handle.
    const bool sameHandle =
        r.handle == eng.connHandle && r.entryName == eng.entryName && r.durationMs >= eng.rawDuration;
    // The beginning is the read time less the connect time: read at 1,000,000 ms after 60,000 ms
    // connected gives a start of 940,000.
    const ConnectionId read{r.handle, r.entryName, r.readAtMs - static_cast<int64_t>(r.durationMs),
                            SteadyStart(r.readAtTickMs, r.durationMs)};
    const bool sameStart = eng.lastReadingOk || SameBeginning(read, PolledConnection(eng));
    // A start of 0 means no beginning has been recorded yet, so the first reading always sets one.
    if (!sameHandle || !sameStart || eng.connStartMs == 0) {
        eng.connStartMs = read.startMs;
        eng.connStartTickMs = read.startTickMs;
    }
    if (eng.countedOnline && sameHandle) {
        Carry(eng.rawIn, r.bytesIn, eng.carryIn);
        Carry(eng.rawOut, r.bytesOut, eng.carryOut);
    } else {
        // A new or uncounted connection starts without carries, so its figures are RAS's own
        // totals.
        eng.carryIn = eng.carryOut = 0;
    }
    eng.rawIn = r.bytesIn;
    eng.rawOut = r.bytesOut;
    eng.rawDuration = r.durationMs;
    eng.lastReadingOk = true;
    eng.connIn = eng.carryIn + r.bytesIn;
    eng.connOut = eng.carryOut + r.bytesOut;
    eng.connDuration = r.durationMs;
    eng.entryName = r.entryName;
    eng.connHandle = r.handle;
    return eng.connIn;
}

}  // namespace quon
