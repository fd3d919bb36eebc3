#pragma once
// What a dialog template resource says of the dialog's layout: its size, its font and each control's
// class and place, in dialog units (DIALOG and DIALOGEX templates).
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace fw {

struct DialogUnits {
    short x, y, cx, cy;
};

struct DialogTemplateItem {
    std::wstring className;  // the predefined classes by their names ("Button", "Edit", ...)
    DialogUnits place;
};

struct DialogTemplateLayout {
    DWORD style;
    DialogUnits place;
    bool hasFont;  // DS_SETFONT: the font below; otherwise the system font
    int pointSize;
    int weight;
    bool italic;
    BYTE charset;
    std::wstring face;
    std::vector<DialogTemplateItem> items;  // in the template's order, which is the controls' order
};

// Reads template `id` of `module`; nothing when it is missing or malformed.
std::optional<DialogTemplateLayout> ReadDialogTemplate(HINSTANCE module, int id);

}  // namespace fw
