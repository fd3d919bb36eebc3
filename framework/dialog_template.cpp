/*
 * Parses a dialog template resource, in the classic DIALOG or the extended DIALOGEX layout, into
 * the dialog's style, place and font and each control's class name and place in dialog units. A
 * bounds-checked Reader walks the resource's bytes in order. A read past the end returns a zero
 * value and sets a flag, so parsing goes on without checks at each step and the whole result is
 * dropped at the end. Fields that layout does not need are read only to move past them.
 */
#include "framework/dialog_template.h"

#include <cstdint>
#include <cstring>

namespace fw {
namespace {

// A template as the words it is made of, read in order; every read past its end marks it malformed.
class Reader {
public:
    Reader(const BYTE* data, size_t size) : data_(data), size_(size) {}

    template <class T>
    T Read() {
        T value{};
        // The position stays unchanged and the zeroed value is returned, so every later read fails
        // as well.
        if (at_ + sizeof value > size_) {
            bad_ = true;
            return value;
        }
        std::memcpy(&value, data_ + at_, sizeof value);
        at_ += sizeof value;
        return value;
    }
    std::wstring String() {
        std::wstring s;
        // Stops at the terminating zero or at the end of the data, whichever comes first.
        for (wchar_t c = Read<wchar_t>(); c && !bad_; c = Read<wchar_t>()) s += c;
        return s;
    }
    // A name or an ordinal (0xFFFF and the number), or nothing (0).
    std::wstring NameOrOrdinal(WORD* ordinal = nullptr) {
        const WORD first = Peek();
        // The comma operator consumes the zero word and returns an empty name.
        if (first == 0) return Read<WORD>(), std::wstring();
        if (first == 0xFFFF) {
            Read<WORD>();
            const WORD number = Read<WORD>();
            if (ordinal) *ordinal = number;
            return std::wstring();
        }
        return String();
    }
    // Rounds the position up to a multiple of bytes, for example 10 up to 12 for 4.
    void AlignTo(size_t bytes) { at_ = (at_ + bytes - 1) / bytes * bytes; }
    void Skip(size_t bytes) { at_ += bytes; }
    // at_ > size_ is also checked because Skip and AlignTo move the position without bounds
    // checks.
    bool Bad() const { return bad_ || at_ > size_; }

private:
    WORD Peek() {
        const size_t at = at_;
        const WORD w = Read<WORD>();
        at_ = at;
        return w;
    }
    const BYTE* data_;
    size_t size_;
    size_t at_ = 0;
    bool bad_ = false;
};

// Any other ordinal gives an empty class name.
std::wstring PredefinedClass(WORD ordinal) {
    switch (ordinal) {
        case 0x80: return L"Button";
        case 0x81: return L"Edit";
        case 0x82: return L"Static";
        case 0x83: return L"ListBox";
        case 0x84: return L"ScrollBar";
        case 0x85: return L"ComboBox";
        default: return L"";
    }
}

DialogUnits ReadUnits(Reader& r) {
    DialogUnits u;
    u.x = r.Read<short>();
    u.y = r.Read<short>();
    u.cx = r.Read<short>();
    u.cy = r.Read<short>();
    return u;
}

}  // namespace

std::optional<DialogTemplateLayout> ReadDialogTemplate(HINSTANCE module, int id) {
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(5));  // RT_DIALOG
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const auto* data = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    if (!data) return std::nullopt;
    Reader r(data, SizeofResource(module, found));

    DialogTemplateLayout t{};
    // An extended template starts with the words 1 and 0xFFFF. Otherwise the reader starts over,
    // because a classic template starts directly with its style DWORD.
    const bool extended = r.Read<WORD>() == 1 && r.Read<WORD>() == 0xFFFF;
    if (extended) {
        r.Read<DWORD>();  // help id
        r.Read<DWORD>();  // extended style
        t.style = r.Read<DWORD>();
    } else {
        r = Reader(data, SizeofResource(module, found));
        t.style = r.Read<DWORD>();
        r.Read<DWORD>();  // extended style
    }
    const WORD count = r.Read<WORD>();
    t.place = ReadUnits(r);
    r.NameOrOrdinal();  // menu
    r.NameOrOrdinal();  // class
    r.String();         // caption
    t.hasFont = (t.style & DS_SETFONT) != 0;
    if (t.hasFont) {
        t.pointSize = r.Read<WORD>();
        if (extended) {
            t.weight = r.Read<WORD>();
            t.italic = r.Read<BYTE>() != 0;
            t.charset = r.Read<BYTE>();
        }
        t.face = r.String();
    }
    // The loop stops at the first overrun instead of reading the remaining items from garbage.
    for (WORD i = 0; i < count && !r.Bad(); ++i) {
        // Each item starts on a DWORD boundary, counted from the start of the template.
        r.AlignTo(sizeof(DWORD));
        DialogTemplateItem item;
        if (extended) {
            r.Read<DWORD>();  // help id
            r.Read<DWORD>();  // extended style
            r.Read<DWORD>();  // style
            item.place = ReadUnits(r);
            // The control id is a DWORD in extended templates and a WORD in classic ones.
            r.Read<DWORD>();  // id
        } else {
            r.Read<DWORD>();  // style
            r.Read<DWORD>();  // extended style
            item.place = ReadUnits(r);
            r.Read<WORD>();  // id
        }
        WORD ordinal = 0;
        item.className = r.NameOrOrdinal(&ordinal);
        if (item.className.empty()) item.className = PredefinedClass(ordinal);
        r.NameOrOrdinal();  // caption
        // The size word is read first, then that many bytes of creation data are skipped.
        r.Skip(r.Read<WORD>());  // creation data
        t.items.push_back(std::move(item));
    }
    // An overrun anywhere, including in the last item, yields nothing rather than a partial
    // layout.
    if (r.Bad()) return std::nullopt;
    return t;
}

}  // namespace fw
