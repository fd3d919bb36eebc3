#pragma once
// How the values of data.qif become the options the main window holds in memory. The reader applies
// these rules to what it reads and Options to the keys' own defaults, so a missing key and a fresh
// Options agree.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/byte_format.h"
#include "engine/program_files.h"
#include "framework/text.h"

namespace quon {

// The fade step from [visibility] fade.
constexpr int FadeStepFor(int64_t fade) {
    if (fade <= 0) return 1;
    switch (fade) {
        case 1: return 3;
        case 2: return 5;
        case 3: return 10;
        case 4: return 25;
        case 5: return 50;
        default: return 100;
    }
}

// An interval setting clamped to 1000..60000 ms; the comparison is unsigned, so a negative setting gives 60000.
constexpr unsigned ClampIntervalMs(int64_t ms) {
    const uint64_t u = static_cast<uint64_t>(ms);
    if (u < 1000) return 1000;
    if (u > 60000) return 60000;
    return static_cast<unsigned>(u);
}

// [events] interval counts seconds; [reset] interval counts steps of 999 ms.
constexpr unsigned TickIntervalMs(int64_t seconds) { return ClampIntervalMs(seconds * 1000); }
constexpr unsigned ProtectIntervalMs(int64_t steps) { return ClampIntervalMs(steps * 999); }

// The figures' decimals: none while the unit is bytes, otherwise held to 0..kMostDecimals.
constexpr int64_t DecimalsFor(int64_t units, int64_t decimals) {
    return units == 0 ? 0 : std::clamp<int64_t>(decimals, 0, kMostDecimals);
}

// [events] hint held to its four modes.
constexpr int64_t HintModeFor(int64_t hint) { return hint >= 3 ? 3 : hint <= 0 ? 0 : hint; }

// [skin] icons: the built-in set, or the files of a custom one.
constexpr const char* IconSetFor(int64_t builtInIcons) { return builtInIcons != 0 ? kBuiltInName : kCustomIconSetName; }

// [visibility] tray hides the icon only by "off", in any case.
inline bool TrayHiddenBy(std::string_view tray) { return fw::ToLower1251(tray) == "off"; }

// A counter's default text as a number: whole bytes in plain digits (anything else does not compile).
consteval double WholeBytes(const char* digits) {
    double value = 0;
    for (const char* p = digits; *p; ++p) {
        if (*p < '0' || *p > '9') throw "a counter's default is plain digits";
        value = value * 10 + (*p - '0');
    }
    return value;
}

}  // namespace quon
