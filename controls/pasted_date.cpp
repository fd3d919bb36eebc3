/*
 * Reads a date from pasted text apart from the mask: three numbers split by one kind of separator.
 * A four-digit first number means year-month-day; otherwise the format's order decides. A text of
 * any other shape gives a default PastedDate. A fitting shape that makes no valid day, or one that
 * does not come back the same when written by the format and read again, is Refused.
 */
#include "controls/pasted_date.h"

namespace controls {
namespace {

constexpr std::string_view kAround = " \t\r\n";

struct Number {
    int value = 0;
    size_t digits = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsDateSeparator(char c, char own) { return c == '.' || c == '/' || c == '-' || c == own; }

// Three numbers with one separator between each two, blanks allowed around the numbers; false for a text
// of any other shape.
bool SplitThreeNumbers(std::string_view text, char own, Number (&parts)[3]) {
    size_t pos = 0;
    char separator = 0;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (pos >= text.size() || !IsDateSeparator(text[pos], own)) return false;
            // All three numbers share the first separator found, so "5.3-24" fails.
            if (separator && text[pos] != separator) return false;
            separator = text[pos++];
        }
        while (pos < text.size() && text[pos] == ' ') ++pos;
        Number& n = parts[i];
        for (; pos < text.size() && IsDigit(text[pos]); ++pos, ++n.digits)
            if (n.digits < 9) n.value = n.value * 10 + (text[pos] - '0');
        if (n.digits == 0) return false;
        while (pos < text.size() && text[pos] == ' ') ++pos;
    }
    return pos == text.size();
}

}  // namespace

PastedDate ReadPastedDate(std::string_view pasted, std::string_view format, const DateLocale& locale, int currentYear) {
    const size_t first = pasted.find_first_not_of(kAround);
    if (first == std::string_view::npos) return {};
    pasted = pasted.substr(first, pasted.find_last_not_of(kAround) + 1 - first);
    Number parts[3];
    if (!SplitThreeNumbers(pasted, locale.separator, parts)) return {};

    Number day, month, year;
    if (parts[0].digits == 4) {
        year = parts[0], month = parts[1], day = parts[2];
    } else {
        switch (DateOrderOfFormat(format)) {
            case kDayMonthYear: day = parts[0], month = parts[1], year = parts[2]; break;
            case kMonthDayYear: month = parts[0], day = parts[1], year = parts[2]; break;
            case kYearMonthDay: year = parts[0], month = parts[1], day = parts[2]; break;
        }
    }
    const PastedDate refused{PastedDate::Refused};
    if (day.digits > 2 || month.digits > 2 || (year.digits != 2 && year.digits != 4)) return refused;
    const int fullYear = year.digits == 2 ? ExpandYear(year.value, currentYear) : year.value;
    PastedDate read{PastedDate::Day};
    if (!EncodeDate(fullYear, month.value, day.value, read.date)) return refused;
    DateValue back = kNullDate;
    // With "DD/MM/YY", separator '.' and year 2024, "5/3/1924" encodes, is written "05.03.24" and
    // reads back in 2024, so it is refused.
    if (!TryTextToDate(format, FormatDateText(read.date, format, locale.separator), locale, currentYear, back) ||
        back != read.date)
        return refused;
    return read;
}

}  // namespace controls
