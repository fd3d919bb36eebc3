#include "tests/support/message_box.h"

#include <algorithm>
#include <iterator>

#include "framework/text.h"
#include "tests/support/dialog_windows.h"

namespace quon::test {
namespace {

std::string WindowText(HWND w) {
    wchar_t buf[4096] = {};
    GetWindowTextW(w, buf, static_cast<int>(std::size(buf)));
    return fw::Narrow(buf);
}

}  // namespace

MessageBoxInfo ReadMessageBox(HWND box) {
    MessageBoxInfo info;
    info.window = box;
    if (HWND text = GetDlgItem(box, 0xFFFF)) info.text = WindowText(text);
    info.caption = WindowText(box);
    for (int id : {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO, IDCLOSE, IDHELP, IDTRYAGAIN, IDCONTINUE})
        // The box template holds buttons it does not use, hidden.
        if (HWND b = GetDlgItem(box, id); b && (GetWindowLongW(b, GWL_STYLE) & WS_VISIBLE))
            info.buttons.push_back(id);
    return info;
}

std::vector<MessageBoxInfo> MessageBoxesOf(DWORD pid) {
    std::vector<MessageBoxInfo> boxes;
    // A message box holds its text in the control 0xFFFF. Another dialog of the process (a dialog under test)
    // is passed over without a word to it: reading its caption from this process sends it a message, which
    // would wait for its thread while that thread waits for a BoxAnswerer to stop.
    for (HWND w : ShownDialogsOf(pid))
        if (GetDlgItem(w, 0xFFFF)) boxes.push_back(ReadMessageBox(w));
    return boxes;
}

bool AnswerMessageBox(const MessageBoxInfo& box, int buttonId) {
    HWND button = GetDlgItem(box.window, buttonId);
    return button && PostMessageW(box.window, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED),
                                  reinterpret_cast<LPARAM>(button));
}

BoxAnswerer::BoxAnswerer(int buttonId) : button_(buttonId), watcher_([this] { Watch(); }) {}

BoxAnswerer::~BoxAnswerer() { Stop(); }

std::vector<MessageBoxInfo> BoxAnswerer::Boxes() const {
    std::lock_guard lock(mutex_);
    return answered_;
}

std::vector<std::string> BoxAnswerer::Texts() const {
    std::vector<std::string> texts;
    for (const MessageBoxInfo& box : Boxes()) texts.push_back(box.text);
    return texts;
}

std::vector<MessageBoxInfo> BoxAnswerer::Stop() {
    stop_ = true;
    if (watcher_.joinable()) watcher_.join();
    return Boxes();
}

void BoxAnswerer::Watch() {
    while (!stop_) {
        for (const MessageBoxInfo& box : MessageBoxesOf(GetCurrentProcessId())) {
            if (box.text.empty()) continue;  // a box still being filled is read on the next round
            {
                std::lock_guard lock(mutex_);
                // A box answered stays on the screen until its thread takes the answer: it counts once.
                if (std::any_of(answered_.begin(), answered_.end(),
                                [&](const MessageBoxInfo& a) { return a.window == box.window; }))
                    continue;
                answered_.push_back(box);
            }
            AnswerMessageBox(box, button_);
        }
        Sleep(10);
    }
}

}  // namespace quon::test
