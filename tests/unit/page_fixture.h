#pragma once
// A settings page in a window of the test's own, with a host that records what the page asks of the dialog,
// and a program folder of the test's own.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "config/pages/common/extended_edits.h"
#include "config/pages/common/page_host.h"
#include "config/pages/common/settings_page.h"
#include "config/settings/read_settings.h"
#include "config/settings/save_settings.h"
#include "engine/ini_file_store.h"
#include "framework/scaled_layout.h"
#include "framework/wnd.h"
#include "tests/support/program_folder_override.h"
#include "tests/support/scratch_folder.h"

namespace quon::config {

struct RecordingHost : PageHost {
    struct Hint { bool show; int kind; std::string text; };
    std::vector<Hint> hints;
    std::vector<std::string> boxes;
    std::deque<int> answers;  // the buttons the user presses in questions; Yes when none is left
    std::vector<std::pair<int, std::string>> sent;  // the commands to the main window
    std::vector<std::string> addresses;
    std::vector<int> helps;
    int applies = 0;
    bool okApply = true;
    bool loading = false;
    int lock = 0;
    int version = 2010;
    HWND owner = nullptr;

    void ShowHint(bool show, int kind, const std::string& text) override { hints.push_back({show, kind, text}); }
    void EnableApply() override { ++applies; }
    void EnableOkApply(bool on) override { okApply = on; }
    bool Loading() const override { return loading; }
    int StatisticsLock() const override { return lock; }
    int MainVersion() const override { return version; }
    int Box(const std::string& text, unsigned flags) override {
        boxes.push_back(text);
        if (!(flags & MB_YESNO)) return IDOK;
        if (answers.empty()) return IDYES;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void SendToMainWindow(int code, const std::string& message) override { sent.emplace_back(code, message); }
    void OpenAddress(const std::string& address) override { addresses.push_back(address); }
    void ShowHelp(int context) override { helps.push_back(context); }
    HWND FileDialogOwner() const override { return owner; }
};

// The window holds its parts as the dialog does: laid out at 96 dpi and shown at the display's scale.
class PageWindow : public fw::Wnd {
public:
    bool Open() {
        if (!Create(L"QuonPageTestWindow", 0, WS_POPUP | WS_VISIBLE, 0, 0, 560, 400, nullptr)) return false;
        layout_.Attach(Handle());
        return true;
    }

private:
    fw::ScaledLayout layout_;
};

class PageTest : public ::testing::Test {
protected:
    void SetUp() override {
        INITCOMMONCONTROLSEX icc{sizeof icc, ICC_LISTVIEW_CLASSES | ICC_UPDOWN_CLASS | ICC_PROGRESS_CLASS};
        InitCommonControlsEx(&icc);
        ASSERT_TRUE(window_.Open());
    }
    void Write(const char* name, const std::string& text) { folder_.Write(name, text); }
    // What the dialog reads from the files of the folder, and writes back.
    SettingsValues ReadValues() const {
        IniFileStore data(folder_.File("data.qif")), plugins(folder_.File("plugins.qif"));
        return ReadSettingsValues(data, plugins, folder_.Path(), "10.12.26");
    }
    void SaveValues(const SettingsValues& v) const {
        IniFileStore data(folder_.File("data.qif")), plugins(folder_.File("plugins.qif"));
        SaveSettingsValues(v, host_.lock, data, plugins);
    }
    std::string Path(const char* name) const { return folder_.File(name); }
    // Runs the window's messages until done() or the bound.
    template <class Done>
    bool PumpUntil(Done done, DWORD boundMs = 5000) {
        const DWORD start = GetTickCount();
        while (!done()) {
            if (GetTickCount() - start > boundMs) return false;
            MSG m;
            while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
            Sleep(5);
        }
        return true;
    }
    static void Click(HWND parent, int id) {
        HWND control = GetDlgItem(parent, id);
        SendMessageW(control, BM_CLICK, 0, 0);
    }

    // Makes `page` from its template in the test's window and fills it from the folder's files as the
    // dialog does, with the loading flag up; what the filling asked of the host is forgotten, as the
    // dialog leaves Apply off and the hint panel empty after it.
    bool OpenPage(SettingsPage& page, int templateId) {
        if (!page.CreateChild(GetModuleHandleW(nullptr), templateId, window_.Handle())) return false;
        host_.loading = true;
        page.Fill(ReadValues());
        host_.loading = false;
        host_.applies = 0;
        host_.hints.clear();
        return true;
    }
    // What Apply saves of the page: the files' values with the page's own collected over them.
    void SavePage(const SettingsPage& page) const {
        SettingsValues v = ReadValues();
        page.Collect(v);
        SaveValues(v);
    }
    // The text the hint panel shows now.
    std::string HintText() const {
        return host_.hints.empty() || !host_.hints.back().show ? std::string() : host_.hints.back().text;
    }

    // The file-name and date fields' classes, registered as an opening of the dialog does.
    ExtendedEdits edits_{GetModuleHandleW(nullptr)};
    test::ScratchFolder folder_{"quon page "};  // the program folder of the test
    test::ProgramFolderOverride programFolder_{folder_.Path()};
    RecordingHost host_;
    PageWindow window_;
};

}  // namespace quon::config
