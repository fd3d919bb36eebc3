/*
 * Reads data.qif into the options the main window holds. Plain keys go through their own readers
 * and the option_values rules; counters must parse as numbers. ReadOptions writes into the
 * caller's Options in place. If a counter fails, every field before it is already replaced and
 * later fields keep their old values.
 */
#include "engine/settings_file.h"

#include "engine/item_list.h"
#include "engine/program_files.h"
#include "engine/settings_keys.h"
#include "engine/value_forms.h"
#include "framework/program_folder.h"

namespace quon {

std::string SettingsPath() { return fw::ProgramFolder() + kSettingsFile; }

double ReadCounter(const fw::IniFile& ini, const keys::TextKey& key) {
    std::string text = keys::Read(ini, key);
    auto value = ParseCounter(text);
    // The message names the key and its text, for example "[section] name is not a number: abc".
    if (!value) throw SettingsError(std::string("[") + key.section + "] " + key.name + " is not a number: " + text);
    return *value;
}

void ReadOptions(const fw::IniFile& ini, Options& o) {
    using namespace keys;
    o.ignoreList.clear();
    // Items are read from item_1 upward until ListHasEntry reports none. An item after the first
    // gap is never read.
    for (int64_t i = 1; ListHasEntry(ini, kIgnoreSection, i); ++i)
        o.ignoreList.push_back(ini.ReadString(kIgnoreSection, ItemKey(i), kItemMissing));
    o.viewY = Read(ini, kViewY);
    o.viewX = Read(ini, kViewX);
    o.opacity = Read(ini, kOpacity);
    o.positionLocked = Read(ini, kPositionLocked) != 0;
    o.trayClick = Read(ini, kTrayClick);
    o.activityLogOn = Read(ini, kActivityLog) != 0;
    o.eventLogOn = Read(ini, kEventLog) != 0;
    o.protectionOn = Read(ini, kProtection) != 0;
    o.englishSpeedWords = Read(ini, kSpeedLanguage) != 0;
    o.method = Read(ini, kMethod);
    o.units = Read(ini, kUnits);
    o.speedUnit = Read(ini, kSpeedUnit);
    o.bankOn = Read(ini, kBankOn) != 0;
    // Uses the units just read, so units has to be read before decimals.
    o.decimals = DecimalsFor(o.units, Read(ini, kDecimals));
    o.fadeStep = FadeStepFor(Read(ini, kFade));

    Counters& c = o.counters;
    c.day = ReadCounter(ini, kDay);
    c.daylim = ReadCounter(ini, kDayLimit);
    c.monthlim = ReadCounter(ini, kMonthLimit);
    c.month = ReadCounter(ini, kMonth);
    c.uplim = ReadCounter(ini, kUpLimit);
    c.up = ReadCounter(ini, kUp);
    c.backup = ReadCounter(ini, kBackup);

    // Five levels, read into the fixed array by index.
    for (int k = 0; k < 5; ++k) o.levels[k] = Read(ini, kLevels[k]);
    o.animationOn = Read(ini, kAnimation) != 0;
    o.fullStopOn = Read(ini, kFullStop) != 0;
    o.hintMode = HintModeFor(Read(ini, kTrayHint));
    o.balloonsOn = Read(ini, kBalloons) != 0;
    // The key is a show flag, so 0 hides the button.
    o.hideHangupButton = Read(ini, kHangupButton) == 0;
    o.hangupAtShutdown = Read(ini, kHangupAtShutdown) != 0;
    o.idleMinutes = Read(ini, kIdleMinutes);
    o.hideUnderCursor = Read(ini, kHideUnderCursor) != 0;
    o.pluginsOn = Read(ini, kPluginsOn) != 0;
    // Both intervals are clamped to 1000..60000 ms, so any stored value gives a usable timer.
    o.tickIntervalMs = TickIntervalMs(Read(ini, kTickInterval));
    o.protectIntervalMs = ProtectIntervalMs(Read(ini, kProtectInterval));
    o.skinFile = Read(ini, kSkinFile);
    o.skinVariation = Read(ini, kSkinVariation);
    o.iconSetName = IconSetFor(Read(ini, kBuiltInIcons));
    o.trayHidden = TrayHiddenBy(Read(ini, kTrayVisible));
}

}  // namespace quon
