/*
 * Runs the system open or save dialog for a FileChoice, starting in the program's skins folder,
 * and returns the chosen path, or nothing when the dialog is cancelled or fails. The filter
 * arrives as text separated by '|', and it is turned into the nul-separated list the dialog
 * expects.
 */
#include "config/pages/interface/file_choice.h"

#include <vector>

#include "controls/file_dialog.h"
#include "engine/program_files.h"
#include "framework/program_folder.h"
#include "framework/text.h"

namespace quon::config {

std::string SkinsFolder() { return fw::ProgramFolder() + kSkinsFolder; }

std::optional<std::string> ChooseFile(HWND owner, const FileChoice& choice) {
    std::wstring filter = fw::Widen(choice.filter);
    // For example, "Icons|*.ico|All|*.*" becomes "Icons\0*.ico\0All\0*.*". The two extra nuls end
    // the list with the double nul the dialog needs.
    for (wchar_t& c : filter)
        if (c == L'|') c = L'\0';
    filter.append(2, L'\0');
    const std::wstring title = fw::Widen(choice.title), ext = fw::Widen(choice.defaultExt);
    const std::wstring folder = fw::Widen(SkinsFolder());
    // The buffer holds 32768 wide characters, the longest path the API allows. It is zero-filled,
    // so the dialog opens with no name typed.
    std::vector<wchar_t> name(32768, L'\0');
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = filter.c_str();
    ofn.lpstrFile = name.data();
    ofn.nMaxFile = static_cast<DWORD>(name.size());
    ofn.lpstrInitialDir = folder.c_str();
    ofn.lpstrTitle = title.empty() ? nullptr : title.c_str();
    ofn.lpstrDefExt = ext.empty() ? nullptr : ext.c_str();
    // OFN_NOCHANGEDIR keeps the process's current folder as it was. Saving asks before
    // overwriting, and opening requires an existing folder and file.
    ofn.Flags = OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_NOCHANGEDIR |
                (choice.save ? OFN_OVERWRITEPROMPT : OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST);
    // Through the controls' loader: the dialog library stays loaded once used (see controls/file_dialog.h).
    if (!controls::RunFileDialog(ofn, choice.save)) return std::nullopt;
    return fw::Narrow(name.data());
}

}  // namespace quon::config
