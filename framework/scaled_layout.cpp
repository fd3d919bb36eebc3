#include "framework/scaled_layout.h"

#include <commctrl.h>

#include <algorithm>

#include "framework/dialog_template.h"
#include "framework/display_scale.h"
#include "framework/scaled_font.h"

namespace fw {
namespace {

// The layouts attached to a root; a window finds its own by walking up its parents (a local walk, where a
// window property would be a trip to the server for each control).
std::vector<ScaledLayout*> attached;

bool HasClass(HWND window, const wchar_t* name) {
    wchar_t found[32] = {};
    return GetClassNameW(window, found, 32) && lstrcmpiW(found, name) == 0;
}

bool FollowsBuddy(HWND window) {
    return HasClass(window, UPDOWN_CLASSW) &&
           (GetWindowLongPtrW(window, GWL_STYLE) & (UDS_ALIGNLEFT | UDS_ALIGNRIGHT)) != 0;
}

RECT PlaceInParent(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

bool SameFont(HFONT shown, HFONT wanted) {
    if (shown == wanted) return true;
    LOGFONTW a{}, b{};
    return shown && GetObjectW(shown, sizeof a, &a) && GetObjectW(wanted, sizeof b, &b) && SameForm(a, b);
}

// A window's font, unless it already shows one of that form (so that a layout at 96 dpi leaves a template's
// controls with the very font the dialog gave them).
void GiveFont(HWND window, HFONT font) {
    if (!SameFont(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), font))
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

// The base units of a font as the dialog manager takes them: the average width of the Latin letters and
// the font's height.
SIZE BaseUnits(HFONT font) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    SIZE letters{};
    GetTextExtentPoint32W(dc, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &letters);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return {(letters.cx / 26 + 1) / 2, tm.tmHeight};
}

}  // namespace

ScaledLayout::~ScaledLayout() { std::erase(attached, this); }

void ScaledLayout::Attach(HWND root) {
    root_ = root;
    dpi_ = WindowDpi(root);
    if (std::find(attached.begin(), attached.end(), this) == attached.end()) attached.push_back(this);
}

ScaledLayout* ScaledLayout::Of(HWND window) {
    if (attached.empty()) return nullptr;
    HWND desktop = GetDesktopWindow();
    for (HWND w = window; w && w != desktop; w = GetAncestor(w, GA_PARENT))
        for (ScaledLayout* layout : attached)
            if (layout->root_ == w) return layout;
    return nullptr;
}

RECT ScaledLayout::Px(const RECT& at96) const { return ScaleFrom96(at96, dpi_); }

// Where the client area of `window` lies at 96 dpi in that of the root: the sum of the recorded places up
// to the root (or to the first window not recorded, which counts as the root).
POINT ScaledLayout::OriginAt96(HWND window) const {
    POINT origin{0, 0};
    for (HWND w = window; w && w != root_; w = GetAncestor(w, GA_PARENT)) {
        auto found = index_.find(w);
        if (found == index_.end()) break;
        origin.x += entries_[found->second].at96.left;
        origin.y += entries_[found->second].at96.top;
    }
    return origin;
}

RECT ScaledLayout::InParent(HWND parent, const RECT& at96) const {
    const POINT origin = OriginAt96(parent);
    RECT r = at96;
    OffsetRect(&r, origin.x, origin.y);
    r = Px(r);
    OffsetRect(&r, -Px(origin.x), -Px(origin.y));
    return r;
}

ScaledLayout::Entry* ScaledLayout::EntryOf(HWND window) {
    if (!window || !root_) return nullptr;
    auto found = index_.find(window);
    if (found != index_.end()) return &entries_[found->second];
    holders_.insert(GetAncestor(window, GA_PARENT));
    index_[window] = entries_.size();
    entries_.push_back({window, {}, std::nullopt});
    return &entries_.back();
}

void ScaledLayout::Record(HWND window, const RECT& at96) {
    if (Entry* entry = EntryOf(window)) entry->at96 = at96;
}

void ScaledLayout::Place(HWND window, const RECT& at96) {
    if (!window) return;
    Record(window, at96);
    PutInPlace(window, at96);
    if (!holders_.count(window)) return;
    // What lies inside it keeps its place in the root's pixels.
    HWND desktop = GetDesktopWindow();
    for (const Entry& e : entries_)
        for (HWND w = GetAncestor(e.window, GA_PARENT); w && w != desktop && w != root_; w = GetAncestor(w, GA_PARENT))
            if (w == window) {
                PutInPlace(e.window, e.at96);
                break;
            }
}

void ScaledLayout::PutInPlace(HWND window, const RECT& at96) const {
    if (FollowsBuddy(window)) {
        // Told its buddy again, the up-down narrows the buddy by its own width and stands beside it.
        if (HWND buddy = reinterpret_cast<HWND>(SendMessageW(window, UDM_GETBUDDY, 0, 0)))
            SendMessageW(window, UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy), 0);
        return;
    }
    const RECT to = InParent(GetParent(window), at96), now = PlaceInParent(window);
    if (!EqualRect(&to, &now))
        SetWindowPos(window, nullptr, to.left, to.top, to.right - to.left, to.bottom - to.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT ScaledLayout::At96(HWND window) const {
    if (FollowsBuddy(window))
        if (HWND buddy = reinterpret_cast<HWND>(SendMessageW(window, UDM_GETBUDDY, 0, 0))) return At96(buddy);
    auto found = index_.find(window);
    return found != index_.end() ? entries_[found->second].at96 : PlaceInParent(window);
}

void ScaledLayout::SetFont(HWND window, const LOGFONTW& at96) {
    if (!window) return;
    if (Entry* entry = EntryOf(window)) entry->font = at96;
    GiveFont(window, Font(at96));
}

HFONT ScaledLayout::Font(const LOGFONTW& at96) const { return ScaledFont(at96, dpi_); }

bool ScaledLayout::AddTemplate(HWND dialog, HINSTANCE module, int templateId) {
    const std::optional<DialogTemplateLayout> t = ReadDialogTemplate(module, templateId);
    if (!t || !t->hasFont) return false;
    std::vector<HWND> controls;
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) controls.push_back(c);
    if (controls.size() != t->items.size()) return false;
    for (size_t i = 0; i < controls.size(); ++i)
        if (!HasClass(controls[i], t->items[i].className.c_str())) return false;

    // The template's font at 96 dpi: the one the dialog was given, at the height its points have there.
    LOGFONTW font{};
    HFONT given = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    if (!given || !GetObjectW(given, sizeof font, &font)) return false;
    font.lfHeight = -MulDiv(t->pointSize, 96, 72);
    font.lfWidth = 0;
    const SIZE base = BaseUnits(ScaledFont(font, 96));
    templates_[dialog] = {base.cx, base.cy, font};

    auto at96 = [&](const DialogUnits& u) {
        const int x = MulDiv(u.x, base.cx, 4), y = MulDiv(u.y, base.cy, 8);
        return RECT{x, y, x + MulDiv(u.cx, base.cx, 4), y + MulDiv(u.cy, base.cy, 8)};
    };
    if (GetWindowLongPtrW(dialog, GWL_STYLE) & WS_CHILD) Place(dialog, at96(t->place));
    for (size_t i = 0; i < controls.size(); ++i) {
        SetFont(controls[i], font);
        Place(controls[i], at96(t->items[i].place));
    }
    return true;
}

RECT ScaledLayout::DialogUnitsAt96(HWND dialog, const RECT& units) const {
    auto found = templates_.find(dialog);
    const int bx = found != templates_.end() ? found->second.baseX : 4;
    const int by = found != templates_.end() ? found->second.baseY : 8;
    return {MulDiv(units.left, bx, 4), MulDiv(units.top, by, 8), MulDiv(units.right, bx, 4),
            MulDiv(units.bottom, by, 8)};
}

LOGFONTW ScaledLayout::TemplateFontAt96(HWND dialog) const {
    auto found = templates_.find(dialog);
    return found != templates_.end() ? found->second.font : LOGFONTW{};
}

void ScaledLayout::OnScale(HWND window, std::function<void(const ScaledLayout&)> apply) {
    apply(*this);
    if (root_) onScale_.emplace_back(window, std::move(apply));
}

void ScaledLayout::Rescale(int dpi) {
    dpi_ = dpi;
    // Windows gone since they were recorded are forgotten (their handles may come back for others).
    std::vector<Entry> live;
    for (const Entry& e : entries_)
        if (IsWindow(e.window)) live.push_back(e);
    entries_ = std::move(live);
    index_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) index_[entries_[i].window] = i;
    std::erase_if(onScale_, [](const auto& s) { return !IsWindow(s.first); });

    for (const Entry& e : entries_) {
        if (e.font) GiveFont(e.window, Font(*e.font));
        PutInPlace(e.window, e.at96);
    }
    for (const auto& s : onScale_) s.second(*this);
}

}  // namespace fw
