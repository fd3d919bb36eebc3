#pragma once
// Every option and counter of data.qif that the main window holds in memory between two reloads.
// The defaults are those of the keys (settings_keys.h) as the reader makes options of them; a reload
// replaces them field by field in the order of the file.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/option_values.h"
#include "engine/settings_keys.h"

namespace quon {

struct Counters {
    double day = WholeBytes(keys::kDay.def);
    double daylim = WholeBytes(keys::kDayLimit.def);
    double monthlim = WholeBytes(keys::kMonthLimit.def);
    double month = WholeBytes(keys::kMonth.def);
    double uplim = WholeBytes(keys::kUpLimit.def);
    double up = WholeBytes(keys::kUp.def);
    double backup = WholeBytes(keys::kBackup.def);
};

struct Options {
    std::vector<std::string> ignoreList;  // [ignore] item_1..item_n, compared exactly
    int64_t viewX = keys::kViewX.def;     // Left = screen width - viewX
    int64_t viewY = keys::kViewY.def;     // Top = screen height - viewY
    int64_t opacity = keys::kOpacity.def;
    bool positionLocked = keys::kPositionLocked.def != 0;
    int64_t trayClick = keys::kTrayClick.def;  // the tray icon's tag
    bool activityLogOn = keys::kActivityLog.def != 0;
    bool eventLogOn = keys::kEventLog.def != 0;
    bool protectionOn = keys::kProtection.def != 0;
    bool englishSpeedWords = keys::kSpeedLanguage.def != 0;
    int64_t method = keys::kMethod.def;        // 1: RAS is not polled
    int64_t units = keys::kUnits.def;          // 0 bytes, 1 KB, 2 MB
    int64_t speedUnit = keys::kSpeedUnit.def;  // 0..5
    bool bankOn = keys::kBankOn.def != 0;
    int64_t decimals = DecimalsFor(keys::kUnits.def, keys::kDecimals.def);
    int fadeStep = FadeStepFor(keys::kFade.def);
    Counters counters;
    std::array<int64_t, 5> levels{keys::kLevels[0].def, keys::kLevels[1].def, keys::kLevels[2].def,
                                  keys::kLevels[3].def, keys::kLevels[4].def};
    bool animationOn = keys::kAnimation.def != 0;
    bool fullStopOn = keys::kFullStop.def != 0;
    int64_t hintMode = HintModeFor(keys::kTrayHint.def);  // 0 none, 1 short, 2 detailed, 3 extended
    bool balloonsOn = keys::kBalloons.def != 0;
    bool hideHangupButton = keys::kHangupButton.def == 0;
    bool hangupAtShutdown = keys::kHangupAtShutdown.def != 0;
    int64_t idleMinutes = keys::kIdleMinutes.def;
    bool hideUnderCursor = keys::kHideUnderCursor.def != 0;
    bool pluginsOn = keys::kPluginsOn.def != 0;
    unsigned tickIntervalMs = TickIntervalMs(keys::kTickInterval.def);
    unsigned protectIntervalMs = ProtectIntervalMs(keys::kProtectInterval.def);
    // Read for the theme, icon and tray steps of a reload.
    std::string skinFile = keys::kSkinFile.def;
    int64_t skinVariation = keys::kSkinVariation.def;
    std::string iconSetName = IconSetFor(keys::kBuiltInIcons.def);  // kBuiltInName or kCustomIconSetName
    bool trayHidden = TrayHiddenBy(keys::kTrayVisible.def);
};

}  // namespace quon
