/*
 * Creates the pages' child controls from sizes given at 96 dpi and keeps each one under the layout
 * of its parent. AddControl turns the 96-dpi rectangle into the parent's current scale, creates
 * the window with the widened caption and records the unscaled rectangle with the layout. It then
 * gives the control the page font at that scale. The file-name and date fields are created with
 * this library's instance so that the classes it registered are used. If that creation fails, a
 * plain edit takes the same place and id. EraseWithFace lets parts paint their background like a
 * dialog.
 */
#include "config/pages/common/page_controls.h"

#include <commctrl.h>

#include "controls/controls.h"
#include "controls/date_edit.h"
#include "controls/filename_edit.h"
#include "engine/program_files.h"
#include "framework/program_folder.h"
#include "framework/scaled_font.h"
#include "framework/text.h"

namespace quon::config {

namespace {

// These fonts are kept at 96 dpi; SetFont and Font take them from here and hand out the font for
// the layout's scale.
const LOGFONTW kPageFont = fw::FontAt96(L"MS Sans Serif", -11, FW_NORMAL, RUSSIAN_CHARSET);
const LOGFONTW kPageBoldFont = fw::FontAt96(L"MS Sans Serif", -11, FW_BOLD, RUSSIAN_CHARSET);
const LOGFONTW kPageSmallFont = fw::FontAt96(L"Tahoma", -9, FW_NORMAL, RUSSIAN_CHARSET);
fw::ScaledLayout unscaled;  // for controls outside any laid-out window

}  // namespace

const LOGFONTW& PageFontAt96() { return kPageFont; }
const LOGFONTW& PageBoldFontAt96() { return kPageBoldFont; }
const LOGFONTW& PageSmallFontAt96() { return kPageSmallFont; }

// ScaledLayout::Of can yield null for a window outside any laid-out dialog; the shared unscaled
// layout answers then, so callers never have to check.
fw::ScaledLayout& LayoutOf(HWND window) {
    fw::ScaledLayout* layout = fw::ScaledLayout::Of(window);
    return layout ? *layout : unscaled;
}

void UseFont(HWND control, const LOGFONTW& at96) { LayoutOf(control).SetFont(control, at96); }
void UseSmallFont(HWND control) { UseFont(control, kPageSmallFont); }
HFONT PageFontFor(HWND window) { return LayoutOf(window).Font(kPageFont); }

void ScaleFieldButton(HWND field, int width) {
    // The lambda captures the field and its 96-dpi width by value, so each call works out the
    // pixel width again from the layout it is given.
    LayoutOf(field).OnScale(field, [field, width](const fw::ScaledLayout& layout) {
        SendMessageW(field, controls::CEM_SETBUTTONWIDTH, static_cast<WPARAM>(layout.Px(width)), 0);
    });
}

// Returns the new child with its 96-dpi place recorded and the page font set; `id` goes into the
// HMENU slot, as Win32 expects for child windows.
HWND AddControl(HWND parent, const wchar_t* windowClass, const std::string& text, DWORD style, int x, int y, int w,
                int h, int id, DWORD exStyle) {
    fw::ScaledLayout& layout = LayoutOf(parent);
    // Width and height become right and bottom, so x=10, w=236 gives left 10, right 246; `shown`
    // is that rectangle as the layout places it in `parent`.
    const RECT at96{x, y, x + w, y + h}, shown = layout.InParent(parent, at96);
    HWND control = CreateWindowExW(exStyle, windowClass, fw::Widen(text).c_str(), WS_CHILD | WS_VISIBLE | style,
                                   shown.left, shown.top, shown.right - shown.left, shown.bottom - shown.top, parent,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    // The layout records the unscaled rectangle, not `shown`, so any later placement is computed
    // from the 96-dpi geometry.
    layout.Record(control, at96);
    layout.SetFont(control, kPageFont);
    return control;
}

HWND AddGroup(HWND parent, const std::string& caption, int x, int y, int w, int h) {
    // Group boxes take id -1 and no tab stop.
    return AddControl(parent, WC_BUTTONW, caption, BS_GROUPBOX, x, y, w, h, -1);
}

HWND AddLabel(HWND parent, const std::string& text, int x, int y, int w, int h, int id, DWORD style) {
    return AddControl(parent, WC_STATICW, text, style, x, y, w, h, id);
}

HWND AddCheck(HWND parent, const std::string& caption, int x, int y, int w, int h, int id) {
    return AddControl(parent, WC_BUTTONW, caption, BS_AUTOCHECKBOX | WS_TABSTOP, x, y, w, h, id);
}

HWND AddButton(HWND parent, const std::string& caption, int x, int y, int w, int h, int id) {
    return AddControl(parent, WC_BUTTONW, caption, BS_PUSHBUTTON | WS_TABSTOP, x, y, w, h, id);
}

HWND AddEdit(HWND parent, const std::string& text, int x, int y, int w, int h, int id, DWORD style) {
    // Every edit gets a sunken client edge, horizontal autoscroll and a tab stop; `style` adds to
    // these, e.g. ES_READONLY for the spin buddies.
    return AddControl(parent, WC_EDITW, text, ES_AUTOHSCROLL | WS_TABSTOP | style, x, y, w, h, id, WS_EX_CLIENTEDGE);
}

namespace {

// Finds the module that contains this code from the function's own address, without adding a
// reference, rather than the process's main module.
HINSTANCE ThisModule() {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ThisModule), &module);
    return module;
}

// Places the field like AddControl, but creates it with this module's instance, because that is
// the instance its class is registered under.
HWND AddExtendedEdit(HWND parent, const wchar_t* windowClass, DWORD style, int x, int y, int w, int h, int id) {
    fw::ScaledLayout& layout = LayoutOf(parent);
    const RECT at96{x, y, x + w, y + h}, shown = layout.InParent(parent, at96);
    HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, windowClass, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | style,
                                shown.left, shown.top, shown.right - shown.left, shown.bottom - shown.top, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ThisModule(), nullptr);
    // When the class cannot be created here, a plain empty edit stands in with the same place and
    // id, so the page keeps a working field.
    if (!edit) return AddEdit(parent, "", x, y, w, h, id);
    layout.Record(edit, at96);
    layout.SetFont(edit, kPageFont);
    return edit;
}

}  // namespace

HWND AddSoundFileEdit(HWND parent, int x, int y, int w, int h, int id) {
    // The edit gets its button, dropped files and a file dialog for wave files that starts in SKINS.
    HWND edit = AddExtendedEdit(parent, controls::kFilenameEditClass, controls::FES_ACCEPTFILES, x, y, w, h, id);
    ScaleFieldButton(edit, 18);
    if (controls::FilenameEdit* sound = controls::FilenameEditOf(edit)) {
        controls::FileDialogSettings& dialog = sound->Dialog();
        // The filter is a list of description|pattern pairs: wave files first, then all files.
        dialog.filter = "Аудио файлы формата wave|*.wav|Все файлы|*.*";
        dialog.defaultExt = "wav";
        dialog.initialDir = fw::ProgramFolder() + kSkinsFolder;
        dialog.title = "Выбор аудио файла...";
        // The user cannot pick a file or folder that does not exist, and the read-only box is
        // hidden.
        dialog.options = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    }
    return edit;
}

HWND AddDateEdit(HWND parent, int x, int y, int w, int h, int id) {
    HWND edit = AddExtendedEdit(parent, controls::kDateEditClass, controls::DES_FIXEDDMY, x, y, w, h, id);
    if (controls::DateEdit* date = controls::DateEditOf(edit)) {
        ScaleFieldButton(edit, date->ButtonWidth());  // the field's own width, as it is at 96 dpi
        date->SetDialogTitle("Выбор даты...");
        date->SetCalendar(1, 1 << 0 | 1 << 6, RGB(255, 0, 0));  // Monday first; Sunday and Saturday red
    }
    return edit;
}

HWND AddDropList(HWND parent, int x, int y, int w, int h, int id, std::initializer_list<const char*> items) {
    // A drop-down list: the user can only pick one of the items, never type text.
    HWND combo = AddControl(parent, WC_COMBOBOXW, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, x, y, w, h, id);
    for (const char* item : items)
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(fw::Widen(item).c_str()));
    return combo;
}

// Paints the whole client area in the button-face color, so a part made in code looks like the
// dialog around it.
void EraseWithFace(HWND page, HDC dc) {
    RECT r;
    GetClientRect(page, &r);
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
}

}  // namespace quon::config
