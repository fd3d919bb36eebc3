#pragma once
// Thin helpers for the pages' child controls: created in code from a caption in code page 1251, read and
// written through the wide API. Places and sizes are given as they are at 96 dpi: the dialog's layout
// (found through the parent) records them and puts the controls at its scale, in fonts of that scale.
#include <windows.h>

#include <string>

#include "framework/control_values.h"
#include "framework/scaled_layout.h"

namespace quon::config {

// The pages' fonts as they are at 96 dpi: the plain and the bold page font, and the small font of
// captions that must fit narrow places.
const LOGFONTW& PageFontAt96();
const LOGFONTW& PageBoldFontAt96();
const LOGFONTW& PageSmallFontAt96();

// The layout that lays out `window`'s controls: the dialog's, or, outside any, one that puts them at
// 96 dpi.
fw::ScaledLayout& LayoutOf(HWND window);
// Gives a control one of the pages' fonts at its layout's scale (and again at every new scale).
void UseFont(HWND control, const LOGFONTW& at96);
void UseSmallFont(HWND control);
// The page font at the scale of `window`, for text a page draws itself.
HFONT PageFontFor(HWND window);
// The button of a file-name or date field, `width` pixels wide at 96 dpi, at the field's scale.
void ScaleFieldButton(HWND field, int width);

HWND AddControl(HWND parent, const wchar_t* windowClass, const std::string& text, DWORD style, int x, int y, int w,
                int h, int id, DWORD exStyle = 0);
HWND AddGroup(HWND parent, const std::string& caption, int x, int y, int w, int h);
HWND AddLabel(HWND parent, const std::string& text, int x, int y, int w, int h, int id = -1, DWORD style = 0);
HWND AddCheck(HWND parent, const std::string& caption, int x, int y, int w, int h, int id);
HWND AddButton(HWND parent, const std::string& caption, int x, int y, int w, int h, int id);
HWND AddEdit(HWND parent, const std::string& text, int x, int y, int w, int h, int id, DWORD style = 0);
// The file-name edit for a wave file and the "dd.mm.yy" date edit when their classes are registered for
// this library; plain edits otherwise.
HWND AddSoundFileEdit(HWND parent, int x, int y, int w, int h, int id);
HWND AddDateEdit(HWND parent, int x, int y, int w, int h, int id);
HWND AddDropList(HWND parent, int x, int y, int w, int h, int id, std::initializer_list<const char*> items);

// What the controls show: the framework's helpers (a setter leaves a control alone when it shows the value).
using fw::Checked;
using fw::Select;
using fw::Selection;
using fw::SetChecked;
using fw::SetText;
using fw::TextOf;

// Fills a page's background with the button face, as a dialog's.
void EraseWithFace(HWND page, HDC dc);

}  // namespace quon::config
