/*
 * Checks the controls' date helpers. A date is a day count with 1899-12-30 as 0, valid from
 * 0001-01-01 to 9999-12-31. It is read from text by a format and a DateLocale, written back in the
 * canonical formats, and laid into an EditMask. Parsing uses a fixed current year (2005, or 2026
 * for pasting), so results that depend on the year stay fixed. Date() builds each expected value,
 * while ReadPastedDate classes pasted text as a whole date, a refusal or a piece for
 * EditMask::Paste.
 */
#include "controls/date_util.h"

#include <gtest/gtest.h>

#include "controls/edit_mask.h"
#include "controls/pasted_date.h"

namespace controls {
namespace {

// A refused triple fails the test where it is built, reporting its parts, and returns kNullDate.
DateValue Date(int y, int m, int d) {
    DateValue v = kNullDate;
    EXPECT_TRUE(EncodeDate(y, m, d, v)) << y << "-" << m << "-" << d;
    return v;
}

TEST(ControlDates, EncodesTheDayCountAndDecodesItBackOverTheWholeRange) {
    struct Case { int y, m, d; double value; };
    // The count starts at 1899-12-30 as 0, so 1900-01-01 is 2, one day earlier is -1 and
    // 2000-01-01 is 36526.
    const Case cases[] = {{1899, 12, 30, 0}, {1900, 1, 1, 2}, {2000, 1, 1, 36526}, {1899, 12, 29, -1}};
    for (const Case& c : cases) EXPECT_EQ(Date(c.y, c.m, c.d), c.value);
    // Round trips at both ends, a leap day, and the day after February in 1600 (a leap year) and
    // 2100 (not one).
    for (DateValue v : {FirstDate(), LastDate(), Date(2004, 2, 29), Date(1600, 3, 1), Date(2100, 3, 1)}) {
        int y, m, d;
        ASSERT_TRUE(DecodeDate(v, y, m, d));
        EXPECT_EQ(Date(y, m, d), v);
    }
    int y, m, d;
    ASSERT_TRUE(DecodeDate(FirstDate(), y, m, d));
    // Packed as y*10000+m*100+d: 10101 is 0001-01-01 and 99991231 is 9999-12-31, the two ends of
    // the range.
    EXPECT_EQ(y * 10000 + m * 100 + d, 10101);
    ASSERT_TRUE(DecodeDate(LastDate(), y, m, d));
    EXPECT_EQ(y * 10000 + m * 100 + d, 99991231);
    EXPECT_FALSE(ValidDateValue(FirstDate() - 1));
    EXPECT_FALSE(ValidDateValue(LastDate() + 1));
}

TEST(ControlDates, ValidityLeapYearsAndMonthLengthsStayInsideTheTable) {
    struct Case { int y, m, d; bool valid; };
    // Century years are leap only when divisible by 400 (1900 no, 2000 yes). Years run from 1 to
    // 9999, and days start at 1.
    const Case cases[] = {
        {2004, 2, 29, true}, {2005, 2, 29, false}, {1900, 2, 29, false}, {2000, 2, 29, true},
        {2005, 2, 31, false}, {2005, 12, 31, true}, {2005, 13, 1, false}, {2005, 0, 1, false},
        {0, 1, 1, false}, {-1, 1, 1, false}, {10000, 1, 1, false}, {9999, 12, 31, true}, {2005, 1, 0, false},
    };
    for (const Case& c : cases) EXPECT_EQ(ValidDateParts(c.y, c.m, c.d), c.valid) << c.y << "-" << c.m << "-" << c.d;
    // A month outside 1 to 12, negative included, gives 0 instead of reading past the month table.
    EXPECT_EQ(MonthLength(2005, 0), 0);
    EXPECT_EQ(MonthLength(2005, 13), 0);
    EXPECT_EQ(MonthLength(2005, -7), 0);
    EXPECT_EQ(MonthLength(2004, 2), 29);
}

TEST(ControlDates, DateOrderCanonicalFormatsAndMasks) {
    struct Order { const char* format; DateOrder order; };
    // The order comes from the format's letters, upper case included, so 'Y.M.D' is year first.
    // With no letters, as in '--' or '', it is day-month-year.
    const Order orders[] = {{"dd.MM.yyyy", kDayMonthYear}, {"M/d/yy", kMonthDayYear}, {"yyyy-MM-dd", kYearMonthDay},
                            {"--", kDayMonthYear}, {"", kDayMonthYear}, {"'x'Y.M.D", kYearMonthDay}};
    for (const Order& c : orders) EXPECT_EQ(DateOrderOfFormat(c.format), c.order) << c.format;

    struct Canon { DateOrder order; bool four; const char* format; const char* mask; };
    const Canon canon[] = {
        {kMonthDayYear, true, "MM/DD/YYYY", "!99/99/9999;1;_"}, {kDayMonthYear, true, "DD/MM/YYYY", "!99/99/9999;1;_"},
        {kYearMonthDay, true, "YYYY/MM/DD", "!9999/99/99;1;_"}, {kMonthDayYear, false, "MM/DD/YY", "!99/99/99;1;_"},
        {kDayMonthYear, false, "DD/MM/YY", "!99/99/99;1;_"},     {kYearMonthDay, false, "YY/MM/DD", "!99/99/99;1;_"},
    };
    // Each order and year width gives one canonical text and one mask, and the blank character
    // passed in ('_') ends the mask.
    for (const Canon& c : canon) {
        EXPECT_EQ(DefaultDateFormatText(c.order, c.four), c.format);
        EXPECT_EQ(DefaultDateMask('_', c.order, c.four), c.mask);
    }
}

TEST(ControlDates, TwoDigitYearsExpandIntoTheWindowOfTheCurrentYear) {
    struct Case { int current, typed, expected; };
    // With 2080, 10 first gives 2010, seventy years back, and so goes to 2110, while 11 stays
    // 2011. With 1999, 29 gives 2029 and 30 gives 1930. Values outside 0 to 99 come back
    // unchanged.
    const Case cases[] = {
        {2005, 5, 2005},  {2005, 99, 2099}, {2005, 0, 2000},   {2080, 0, 2100},   {2080, 10, 2110},
        {2080, 11, 2011}, {2080, 99, 2099}, {1999, 29, 2029},  {1999, 30, 1930},  {1999, 0, 2000},
        {2026, 100, 100}, {2026, 1999, 1999}, {2026, -1, -1},  {2026, -50, -50},
    };
    for (const Case& c : cases) EXPECT_EQ(ExpandYear(c.typed, c.current), c.expected) << c.current << ": " << c.typed;
}

struct ParseCase {
    const char* text;
    bool ok;
    int y = 0, m = 0, d = 0;  // all 0: the null date
};

void ExpectParses(const char* format, const DateLocale& locale, const std::vector<ParseCase>& cases) {
    for (const ParseCase& c : cases) {
        DateValue v = -1;
        // The current year is fixed at 2005 for short texts. The value is compared only when both
        // the parse and the case succeed.
        bool ok = TryTextToDate(format, c.text, locale, 2005, v);
        EXPECT_EQ(ok, c.ok) << format << " '" << c.text << "'";
        if (!ok || !c.ok) continue;
        EXPECT_EQ(v, c.y ? Date(c.y, c.m, c.d) : kNullDate) << format << " '" << c.text << "'";
    }
}

TEST(ControlDates, ReadsTextByPositionThenBySeparatorsInADayMonthLocale) {
    DateLocale dmy;
    dmy.separator = '.';
    // Empty text is the null date, but the blank mask text is refused. A missing year takes 2005.
    // A trailing separator with no year ('7.3.') is refused, while one after a full year
    // ('7.3.2005.') is accepted. '1.1.100' keeps year 100.
    ExpectParses("DD/MM/YYYY", dmy, {
        {"", true, 0, 0, 0},                 {"  .  .    ", false},            {"7.3", true, 2005, 3, 7},
        {"7.3.", false},                     {"7.3.5", true, 2005, 3, 7},      {"7.3.2005.", true, 2005, 3, 7},
        {"31.02.2005", false},               {"29.02.2004", true, 2004, 2, 29}, {"01.02.2005 extra", false},
        {"1.1.100", true, 100, 1, 1},        {"04.08.2005", true, 2005, 8, 4},   {" 4. 8.2005", true, 2005, 8, 4},
        {"12345.1.1", false},
    });
    // A two-digit format still reads a four-digit year, and '1.2.3' expands 3 to 2003. Signs,
    // letters and a blank year are refused.
    ExpectParses("DD/MM/YY", dmy, {
        {"01.02.2005", true, 2005, 2, 1},    {"04.08.05", true, 2005, 8, 4},   {"01.02.", false},
        {"01.02.-1", false},                 {"+1.02.05", false},              {"$A.02.05", false},
        {"01.02.  ", false},                 {"1.2.3", true, 2003, 2, 1},
    });
}

TEST(ControlDates, ReadsMonthDayAndYearMonthLocales) {
    DateLocale mdy;
    mdy.separator = '/';
    // Only the locale's separator splits the fields, so '3.7.2005' is refused where '/' is the
    // separator.
    ExpectParses("MM/DD/YYYY", mdy, {
        {"03/07/2005", true, 2005, 3, 7}, {"3/7", true, 2005, 3, 7}, {"13/07/2005", false}, {"3.7.2005", false},
        {"02/29/2004", true, 2004, 2, 29},
    });
    DateLocale ymd;
    ymd.separator = '-';
    // In a year-first format a short year also expands: '05-3-7' is 2005-03-07, and '3-7' takes
    // 2005 as its year.
    ExpectParses("YYYY/MM/DD", ymd, {
        {"2005-03-07", true, 2005, 3, 7}, {"3-7", true, 2005, 3, 7}, {"05-3-7", true, 2005, 3, 7},
        {"2005-02-30", false},
    });
}

TEST(ControlDates, ReadsMonthNamesByCaseInsensitivePrefix) {
    DateLocale ru;
    const char* names[12] = {"январь", "февраль", "март", "апрель", "май", "июнь",
                             "июль", "август", "сентябрь", "октябрь", "ноябрь", "декабрь"};
    for (int i = 0; i < 12; ++i) ru.longMonthNames[i] = names[i];
    // A prefix picks the first month that starts with it: 'ма' matches март before май, so it
    // gives 3. Empty or unknown text gives 0.
    EXPECT_EQ(MonthNumberOfName("ма", ru), 3);
    EXPECT_EQ(MonthNumberOfName("МАЙ", ru), 5);
    EXPECT_EQ(MonthNumberOfName("Дек", ru), 12);
    EXPECT_EQ(MonthNumberOfName("", ru), 0);
    EXPECT_EQ(MonthNumberOfName("xyz", ru), 0);
    DateValue v;
    // MMM reads the month by name, with case ignored.
    ASSERT_TRUE(TryTextToDate("DD MMM YYYY", "07 МАР 2005", ru, 2005, v));
    EXPECT_EQ(v, Date(2005, 3, 7));
}

TEST(ControlDates, DefaultsAndErrorText) {
    DateLocale dmy;
    // The fallback carries a fraction of a day, and only its whole day comes back for empty or
    // unreadable text.
    DateValue fallback = Date(2005, 8, 4) + 0.75;
    EXPECT_EQ(TextToDateOrDefault("DD/MM/YY", "", dmy, 2005, fallback), Date(2005, 8, 4));
    EXPECT_EQ(TextToDateOrDefault("DD/MM/YY", "xx", dmy, 2005, fallback), Date(2005, 8, 4));
    EXPECT_EQ(TextToDateOrDefault("DD/MM/YY", "01.01.06", dmy, 2005, fallback), Date(2006, 1, 1));
    // The default message puts the text in doubled quotes and leaves % sequences in it as they
    // are. A template with %s gets the text in that place, and one without %s is returned as it
    // stands.
    EXPECT_EQ(InvalidDateMessage("50%s%n"), "''50%s%n'' is not a valid date");
    EXPECT_EQ(InvalidDateMessage("31.02.26", "даты «%s» нет"), "даты «31.02.26» нет");
    EXPECT_EQ(InvalidDateMessage("31.02.26", "no date"), "no date");
}

TEST(ControlDates, WritesCanonicalFormatsWithTheSeparator) {
    EXPECT_EQ(FormatDateText(Date(2005, 8, 4), "DD/MM/YY", '.'), "04.08.05");
    EXPECT_EQ(FormatDateText(Date(2005, 8, 4), "MM/DD/YYYY", '/'), "08/04/2005");
    // Year 5 is written in four digits as 0005, and the null date gives empty text.
    EXPECT_EQ(FormatDateText(Date(5, 8, 4), "YYYY/MM/DD", '-'), "0005-08-04");
    EXPECT_EQ(FormatDateText(kNullDate, "DD/MM/YY", '.'), "");
}

// Each of the date masks lays text out at its fixed places with the locale's separator, whatever
// text it is given.
TEST(ControlDates, EveryMaskKeepsItsSeparatorsInPlace) {
    struct Case {
        DateOrder order;
        bool four;
        char separator;
        const char* given;
        const char* text;
    } cases[] = {
        {kDayMonthYear, false, '.', "", "  .  .  "},
        {kDayMonthYear, false, '.', "15.03.05", "15.03.05"},
        {kDayMonthYear, false, '.', "1.3.25", " 1. 3.25"},
        {kDayMonthYear, true, '/', "1/3/2026", " 1/ 3/2026"},
        {kMonthDayYear, true, '-', "03012026", "03-01-2026"},
        {kYearMonthDay, true, '-', "2026-3-1", "2026- 3-1 "},
        {kYearMonthDay, false, '.', "260301", "26.03.01"},
    };
    for (const Case& c : cases) {
        // The mask's blank is ' ', and the locale separator takes the separators' places. Short
        // parts take a leading blank (' 1. 3.25'), and bare digits fill the places in order
        // ('03012026' gives '03-01-2026'). Every conformed text also Fits the mask.
        const EditMask mask(DefaultDateMask(' ', c.order, c.four), c.separator);
        EXPECT_EQ(mask.Conform(c.given), c.text) << c.given;
        EXPECT_TRUE(mask.Fits(mask.Conform(c.given))) << c.given;
    }
}

// A date copied from elsewhere is read whole, in the forms dates are written in, whatever the field's
// own separator; one of those forms that names no day, or a day the field cannot hold, is refused, never
// laid into the mask digit by digit as another date. Anything else is a piece for the mask.
TEST(ControlDates, PastedTextIsAWholeDateInItsUsualFormsOrAPiece) {
    DateLocale dots;  // the fixed "dd.mm.yy" field
    dots.separator = '.';
    DateLocale us;
    us.separator = '/';
    struct Case {
        const char* format;
        const DateLocale& locale;
        const char* pasted;
        PastedDate::Kind kind;
        int y = 0, m = 0, d = 0;
    } cases[] = {
        {"DD/MM/YY", dots, "01.03.27", PastedDate::Day, 2027, 3, 1},
        {"DD/MM/YY", dots, "1.3.2027", PastedDate::Day, 2027, 3, 1},
        {"DD/MM/YY", dots, "01/03/2027", PastedDate::Day, 2027, 3, 1},
        {"DD/MM/YY", dots, "01-03-27", PastedDate::Day, 2027, 3, 1},
        {"DD/MM/YY", dots, "2027-03-01", PastedDate::Day, 2027, 3, 1},
        {"DD/MM/YY", dots, "2027/3/1", PastedDate::Day, 2027, 3, 1},
        {"DD/MM/YY", dots, " 01.03.27 ", PastedDate::Day, 2027, 3, 1},
        {"DD/MM/YY", dots, "\t01.03.2027\r\n", PastedDate::Day, 2027, 3, 1},
        {"DD/MM/YY", dots, " 1. 3.27", PastedDate::Day, 2027, 3, 1},  // the field's own text, copied
        {"DD/MM/YY", dots, "29.02.28", PastedDate::Day, 2028, 2, 29},
        // the forms, naming no day or a day a two-digit year cannot hold
        {"DD/MM/YY", dots, "31.02.26", PastedDate::Refused},
        {"DD/MM/YY", dots, "00.00.00", PastedDate::Refused},
        {"DD/MM/YY", dots, "2027-13-01", PastedDate::Refused},
        {"DD/MM/YY", dots, "01.03.1999", PastedDate::Refused},
        {"DD/MM/YY", dots, "01.03.202", PastedDate::Refused},
        {"DD/MM/YY", dots, "001.03.27", PastedDate::Refused},
        // other shapes: for the mask to take or refuse
        {"DD/MM/YY", dots, "01.03", PastedDate::Piece},
        {"DD/MM/YY", dots, "27", PastedDate::Piece},
        {"DD/MM/YY", dots, "01.03/27", PastedDate::Piece},
        {"DD/MM/YY", dots, "01.03.27.", PastedDate::Piece},
        {"DD/MM/YY", dots, "01.03.27 г.", PastedDate::Piece},
        {"DD/MM/YY", dots, "  ", PastedDate::Piece},
        // a month-first field reads the short forms month first; a year first is a year first everywhere
        {"MM/DD/YYYY", us, "03/01/2027", PastedDate::Day, 2027, 3, 1},
        {"MM/DD/YYYY", us, "2027-03-01", PastedDate::Day, 2027, 3, 1},
        {"MM/DD/YYYY", us, "01.03.1999", PastedDate::Day, 1999, 1, 3},
        {"MM/DD/YYYY", us, "13/01/2027", PastedDate::Refused},
    };
    // Pasted text is read with 2026 as the current year, and the date is compared only when Day is
    // both expected and found. '01.03.1999' is refused in the two-digit day-first field, but the
    // four-digit month-first field reads it as 1999-01-03.
    for (const Case& c : cases) {
        const PastedDate read = ReadPastedDate(c.pasted, c.format, c.locale, 2026);
        EXPECT_EQ(read.kind, c.kind) << c.format << " '" << c.pasted << "'";
        if (c.kind == PastedDate::Day && read.kind == c.kind) {
            EXPECT_EQ(read.date, Date(c.y, c.m, c.d)) << c.format << " '" << c.pasted << "'";
        }
    }
}

// A piece of a date is pasted through the mask at the selection, without the blanks around it, and only
// whole: a character the mask has no place for leaves the text as it was.
TEST(ControlDates, APastedPieceGoesThroughTheMaskWholeOrNotAtAll) {
    // A two-digit day-month-year mask with '.' as separator, applied over '15.03.05'.
    const EditMask mask(DefaultDateMask(' ', kDayMonthYear, false), '.');
    struct Case {
        size_t start, end;
        const char* pasted;
        const char* text;  // from "15.03.05"
        bool refused;
    } cases[] = {
        {6, 8, "27", "15.03.27", false},
        {6, 8, " 27\r\n", "15.03.27", false},
        {0, 8, "010327", "01.03.27", false},
        {0, 8, "1.3", " 1.3 .  ", false},
        {0, 8, "01032027", "15.03.05", true},  // two digits more than there are places
        {6, 8, "2027", "15.03.05", true},
        {0, 8, "7 d/4-x09", "15.03.05", true},
        {0, 8, "01-03-27", "15.03.05", true},
    };
    for (const Case& c : cases) {
        // The selection runs from start to end, and blanks and line breaks around the piece are
        // dropped (' 27\r\n' sets the year to 27). A refused paste returns the text unchanged with
        // changed false, so in these cases changed is always the reverse of refused.
        const EditMask::Result r = mask.Paste("15.03.05", c.start, c.end, c.pasted);
        EXPECT_EQ(r.text, c.text) << "'" << c.pasted << "'";
        EXPECT_EQ(r.refused, c.refused) << "'" << c.pasted << "'";
        EXPECT_EQ(r.changed, !c.refused) << "'" << c.pasted << "'";
    }
}

}  // namespace
}  // namespace controls
