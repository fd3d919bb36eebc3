/*
 * Computes the days-left label for the next accounting period and repairs a typed next-period
 * date. DaysLeft counts the days from today to the next start, limited to one period ahead.
 * RepairedNextDate rewrites a text that reads as a date, keeps one made of integer pieces and
 * otherwise uses today. NextDateToSave returns the stored text for an untouched field, and for an
 * edited one the repaired text only if it names a day.
 */
#include "config/pages/data/days_left.h"

#include "controls/date_util.h"
#include "framework/ini_file.h"

namespace quon::config {
namespace {

// Checks the two-character pieces at 0, 3 and 6; "ab.03.25" fails at 0, and any text shorter than
// 7 characters fails.
bool PiecesAreIntegers(const std::string& text) {
    for (size_t at : {0u, 3u, 6u})
        if (at >= text.size() || !fw::ParseInteger(text.substr(at, 2))) return false;
    return true;
}

// The date the field's text reads as ("01. 3.26", " 1. 3.25" as typed through the mask), if any.
std::optional<CivilDate> TypedDate(const std::string& text, int currentYear) {
    controls::DateLocale locale;
    locale.separator = '.';
    locale.shortFormat = "dd.MM.yy";
    controls::DateValue value = controls::kNullDate;
    int year = 0, month = 0, day = 0;
    // Parses with the dd.mm.yy mask. A null date, a value that will not decode, or a year outside
    // 2000-2099 counts as no date.
    if (!controls::TryTextToDate("DD/MM/YY", text, locale, currentYear, value) || value == controls::kNullDate ||
        !controls::DecodeDate(value, year, month, day) || year < 2000 || year > 2099)
        return std::nullopt;
    return CivilDate{year, month, day};
}

}  // namespace

std::optional<DaysLeftLabel> DaysLeft(const std::string& next, const std::string& period, const std::string& remind,
                                      const CivilDate& today) {
    const std::optional<CivilDate> start = ParseDateText(next);
    const std::optional<int64_t> periodDays = fw::ParseInteger(period);
    const std::optional<int64_t> remindDays = fw::ParseInteger(remind);
    if (!start || !periodDays || !remindDays) return std::nullopt;

    DaysLeftLabel label;
    const int64_t ahead = DayNumber(*start) - DayNumber(today);
    // Only a start from today up to one whole period ahead is counted. With the start 5 days ahead
    // and a 30-day period, days is 5; 40 days ahead leaves -1 and an empty text.
    if (ahead >= 0 && ahead <= *periodDays) label.days = ahead;
    if (label.days == 0) {
        label.text = "(СЕГОДНЯ)";
    } else if (label.days > 0) {
        const std::string n = std::to_string(label.days);
        // The ending follows the last digit: n=21 gives "(ЧЕРЕЗ  21  СУТКИ)", n=5 gives "(ЧЕРЕЗ  5
        // СУТОК)".
        label.text = "(ЧЕРЕЗ  " + n + (n.back() == '1' ? "  СУТКИ)" : "  СУТОК)");
    }
    // With remind 3 and days 2, alarm is set.
    label.alarm = *remindDays >= label.days;
    return label;
}

std::string RepairedNextDate(const std::string& text, const CivilDate& today) {
    if (const std::optional<CivilDate> typed = TypedDate(text, today.year)) return FormatDateText(*typed);
    return PiecesAreIntegers(text) ? text : FormatDateText(today);
}

std::optional<std::string> NextDateToSave(const std::string& stored, const std::string& shown, const std::string& now,
                                          const CivilDate& today) {
    if (now == shown) return stored;
    std::string repaired = RepairedNextDate(now, today);
    // The repair is checked again: integer pieces such as "31.02.26" pass through it unchanged but
    // name no day.
    if (!ParseDateText(repaired)) return std::nullopt;
    return repaired;
}

}  // namespace quon::config
