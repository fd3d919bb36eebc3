/*
 * Lays date text into a fixed mask. The constructor turns the mask text into digit places and a
 * blank text, and each edit the mask accepts starts from Blank, which first conforms the text to
 * that layout and blanks the selection. TypeInto is the single step that places a digit or jumps
 * over a separator. Conform and Paste repeat it over a whole string, so pasted and typed text end
 * in the same layout.
 */
#include "controls/edit_mask.h"

#include <algorithm>

namespace controls {
namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// What lies around a copied date and is no part of it: blanks, tabs, line ends.
constexpr std::string_view kAround = " \t\r\n";
}  // namespace

EditMask::EditMask(std::string_view maskText, char separator) {
    const size_t end = std::min(maskText.find(';'), maskText.size());
    if (end < maskText.size()) {
        const size_t second = maskText.find(';', end + 1);
        // The blank character is read before the loop because the blank text is built from it.
        if (second != std::string_view::npos && second + 1 < maskText.size()) blankChar_ = maskText[second + 1];
    }
    for (size_t i = 0; i < end; ++i) {
        const char m = maskText[i];
        if (m == '!') continue;
        if (m == '9' || m == '0' || m == '#') {
            slots_.push_back(true);
            blank_ += blankChar_;
        } else {
            if (m == '\\' && i + 1 < end) ++i;
            slots_.push_back(false);
            // An escaped character stays literal, even a '/'; an unescaped '/' becomes the locale
            // separator, so "!99/99/99;1; " with '.' gives the blank text "  .  .  ".
            blank_ += maskText[i] == '/' && m != '\\' ? separator : maskText[i];
        }
    }
}

bool EditMask::Fits(std::string_view text) const {
    if (text.size() != slots_.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (slots_[i] ? !(IsDigit(text[i]) || text[i] == blankChar_) : text[i] != blank_[i]) return false;
    }
    return true;
}

std::string EditMask::Conform(std::string_view text) const {
    if (Empty() || Fits(text)) return std::string(text);
    Result r{blank_, 0};
    // On "  .  .  ", "5.3.24" becomes " 5. 3.24": each dot moves the digit typed before it to its
    // part's right end.
    for (char c : text) TypeInto(r, c);  // what has no place is skipped
    return r.text;
}

size_t EditMask::NextDigitPlace(size_t from) const {
    while (from < slots_.size() && !slots_[from]) ++from;
    return from;
}

EditMask::Result EditMask::Blank(const std::string& text, size_t start, size_t end) const {
    Result r{Fits(text) ? text : Conform(text), std::min(start, slots_.size())};
    for (size_t i = r.caret; i < std::min(end, slots_.size()); ++i)
        if (slots_[i]) r.text[i] = blankChar_;
    // changed compares with the text as passed, so conforming an ill-shaped text counts as a
    // change even when the selection is empty.
    r.changed = r.text != text;
    return r;
}

bool EditMask::TypeInto(Result& r, char c) const {
    const size_t n = slots_.size();
    if (IsDigit(c) || c == blankChar_) {
        const size_t at = NextDigitPlace(r.caret);
        if (at >= n) return false;
        r.text[at] = c;
        r.caret = NextDigitPlace(at + 1);
        return true;
    }
    // A separator: the literal just passed, or the end of the part being typed.
    if (r.caret > 0 && r.caret <= n && !slots_[r.caret - 1] && blank_[r.caret - 1] == c) return true;
    size_t literal = r.caret;
    while (literal < n && (slots_[literal] || blank_[literal] != c)) ++literal;
    if (literal >= n) return false;
    size_t partStart = r.caret;
    while (partStart > 0 && slots_[partStart - 1]) --partStart;
    const size_t typed = r.caret - partStart;
    if (typed > 0) {
        const std::string digits = r.text.substr(partStart, typed);
        const size_t width = literal - partStart;
        // Right-aligns what was typed of the part: with the caret at 1 after "5", "5 " becomes "
        // 5".
        r.text.replace(partStart, width, std::string(width - typed, blankChar_) + digits);
    }
    r.caret = literal + 1;
    return true;
}

EditMask::Result EditMask::Type(const std::string& text, size_t start, size_t end, char c) const {
    const bool literal = blank_.find(c) != std::string::npos && !(IsDigit(c) || c == blankChar_);
    if (!(IsDigit(c) || c == blankChar_ || literal)) return Result{text, start, false};
    Result r = start < end ? Blank(text, start, end) : Blank(text, start, start);
    TypeInto(r, c);
    r.changed = r.text != text;
    return r;
}

EditMask::Result EditMask::Paste(const std::string& text, size_t start, size_t end, std::string_view pasted) const {
    const size_t first = pasted.find_first_not_of(kAround);
    pasted = first == std::string_view::npos ? std::string_view() : pasted.substr(first);
    // On an empty rest find_last_not_of gives npos, and npos + 1 wraps to 0, so pasted stays empty
    // and only the selection is blanked.
    pasted = pasted.substr(0, pasted.find_last_not_of(kAround) + 1);
    Result r = Blank(text, start, std::max(start, end));
    for (char c : pasted)
        if (!TypeInto(r, c)) return Result{text, start, false, true};
    r.changed = r.text != text;
    return r;
}

EditMask::Result EditMask::Erase(const std::string& text, size_t start, size_t end, bool backward) const {
    if (start < end) return Blank(text, start, end);
    Result r = Blank(text, start, start);
    if (backward) {
        size_t at = r.caret;
        while (at > 0 && !slots_[at - 1]) --at;
        if (at == 0) return r;
        r.text[at - 1] = blankChar_;
        r.caret = at - 1;
    } else {
        const size_t at = NextDigitPlace(r.caret);
        if (at < slots_.size()) r.text[at] = blankChar_;
    }
    r.changed = r.text != text;
    return r;
}

}  // namespace controls
