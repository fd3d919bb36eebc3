#pragma once
// A layout drawn at 96 pixels per inch and shown at any scale. Each window's place in its parent's client
// area and its font are recorded once, as they are at 96 dpi, and put at the scale (pixels per inch)/96;
// a new scale (the window moved to another monitor) lays them all out again. Every edge is scaled where
// it lies in the root's client area, so that windows that meet at 96 dpi meet at any scale and a window
// inside its parent at 96 dpi stays inside it (the windows that hold others have no borders). A layout serves the
// descendants of one window, its root: the controls of a dialog's templates, recorded from their dialog
// units at the template font's 96-dpi size, and the controls made in code, which find the layout through
// their parents and give their 96-dpi places to it.
#include <windows.h>

#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace fw {

class ScaledLayout {
public:
    ScaledLayout() = default;
    ScaledLayout(const ScaledLayout&) = delete;
    ScaledLayout& operator=(const ScaledLayout&) = delete;
    ~ScaledLayout();

    // Lays out the descendants of `root` from now on, at the scale of the monitor it is on. A layout
    // without a root puts windows at 96 dpi and records nothing.
    void Attach(HWND root);
    // The layout of the nearest root among `window` and its parents; null when there is none.
    static ScaledLayout* Of(HWND window);

    int Dpi() const { return dpi_; }
    // A length or a rectangle drawn at 96 dpi, at this layout's scale.
    int Px(int at96) const { return MulDiv(at96, dpi_, 96); }
    RECT Px(const RECT& at96) const;
    // Where a window that lies at `at96` in `parent`'s client area at 96 dpi lies there at this scale.
    RECT InParent(HWND parent, const RECT& at96) const;

    // Records where `window` lies at 96 dpi and puts it there, and the windows recorded inside it with it.
    // An up-down control that aligns itself to its buddy is not placed: it follows the buddy.
    void Place(HWND window, const RECT& at96);
    // Records the place of a window already made at InParent(its parent, at96).
    void Record(HWND window, const RECT& at96);
    // Where `window` lies at 96 dpi: its recorded place (for a window not recorded, where it lies now; for
    // an up-down beside its buddy, the buddy's place).
    RECT At96(HWND window) const;

    // Records the font `window` shows, in its form at 96 dpi, and gives the window that font at this scale.
    void SetFont(HWND window, const LOGFONTW& at96);
    HFONT Font(const LOGFONTW& at96) const;

    // Records the controls that `dialog` made from template `templateId` of `module`, from the template's
    // dialog units at the template font's base units at 96 dpi, and their font; a child dialog also
    // records its own size. Puts them all at this scale. False (and nothing recorded) when the controls
    // are not the template's.
    bool AddTemplate(HWND dialog, HINSTANCE module, int templateId);
    // A rectangle in the dialog units of a recorded dialog, at 96 dpi (as MapDialogRect maps each edge).
    RECT DialogUnitsAt96(HWND dialog, const RECT& units) const;
    // The font of a recorded dialog's template at 96 dpi.
    LOGFONTW TemplateFontAt96(HWND dialog) const;

    // What places and fonts cannot say (column widths, item heights, a button's width), done now and
    // again at every new scale for as long as `window` lives.
    void OnScale(HWND window, std::function<void(const ScaledLayout&)> apply);

    // Lays every recorded window out again at `dpi`, in fonts of that scale.
    void Rescale(int dpi);

private:
    struct Entry {
        HWND window;
        RECT at96;
        std::optional<LOGFONTW> font;
    };
    struct TemplateScale {
        int baseX, baseY;  // the template font's base units at 96 dpi
        LOGFONTW font;
    };
    Entry* EntryOf(HWND window);  // null while the layout has no root
    POINT OriginAt96(HWND window) const;
    void PutInPlace(HWND window, const RECT& at96) const;

    HWND root_ = nullptr;
    int dpi_ = 96;
    std::vector<Entry> entries_;  // in the order recorded: a buddy before its up-down
    std::unordered_map<HWND, size_t> index_;
    std::unordered_set<HWND> holders_;  // the parents of recorded windows
    std::map<HWND, TemplateScale> templates_;
    std::vector<std::pair<HWND, std::function<void(const ScaledLayout&)>>> onScale_;
};

}  // namespace fw
