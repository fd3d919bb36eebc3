#pragma once
// Text pasted into a date edit. Dates are copied from letters, tables and web pages in their usual
// written forms, "01.03.27", "1.3.2027", "01/03/2027", "2027-03-01", often with blanks or a line end
// around them. Three numbers with the same separator ('.', '/', '-' or the edit's own) between them are
// the day they name, whatever separator the edit shows: four leading digits are a year and come first;
// otherwise the parts follow the edit's date order, with a year of two or four digits. Such a text that
// names no day, or a day the edit's format cannot write and read back (a year outside its two-digit
// window), is refused rather than laid into the mask digit by digit. Any other text is a piece of a date,
// which the mask takes as typed.
#include <string_view>

#include "controls/date_util.h"

namespace controls {

struct PastedDate {
    enum Kind { Piece, Day, Refused } kind = Piece;
    DateValue date = kNullDate;  // the day named, for Day
};

PastedDate ReadPastedDate(std::string_view pasted, std::string_view format, const DateLocale& locale, int currentYear);

}  // namespace controls
