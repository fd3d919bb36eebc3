// The WM_COPYDATA commands of other windows.
#include <windows.h>

#include "engine/copydata_commands.h"
#include "framework/text.h"
#include "mainwindow/main_form.h"

namespace quon {
namespace {

// An empty type used only as an exception: MoveByCommand throws it when a coordinate is not a
// number, and the catch in WMCopyData answers it with a beep.
struct CommandFailed {};

}  // namespace

// Both coordinates count back from the screen's right and bottom edges. For example, a screen 1920
// pixels wide and a distance of 200 give left = 1720. The window keeps its size and its place in
// the z-order.
void Tfrm_quonm::MoveByCommand(const std::string& text) {
    const MoveRequest move = ParseMove(text);
    RECT r{};
    GetWindowRect(Handle(), &r);
    // Without an x, nothing moves at all.
    if (!move.x) throw CommandFailed{};
    const int left = GetSystemMetrics(SM_CXSCREEN) - static_cast<int>(MoveDistance(*move.x));
    SetWindowPos(Handle(), nullptr, left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The sideways move stays done when y is not a number.
    if (!move.y) throw CommandFailed{};
    // The second move keeps the left edge worked out for the first.
    const int top = GetSystemMetrics(SM_CYSCREEN) - static_cast<int>(MoveDistance(*move.y));
    SetWindowPos(Handle(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Tfrm_quonm::AnswerQuery(const std::string& text) {
    const Query query = ParseQuery(text);
    const std::string reply = QueryReply(query.name, {eng, texts.speed, texts.upload});
    SendCopyData(query.requester, query.replyCode, query.byClass, reply);
}

// Every command returns 0, whether it worked or not. Any exception thrown while parsing or running
// a command ends in a short, low beep instead.
LRESULT Tfrm_quonm::WMCopyData(const COPYDATASTRUCT* data) {
    try {
        // With no data, the text is empty and the code is -1. That code falls through to the
        // default branch, so nothing happens.
        const std::string text = data ? BoundedCommandText(data->lpData, data->cbData) : std::string();
        const int32_t code = data ? static_cast<int32_t>(data->dwData) : -1;
        switch (code) {
            case cdReloadSettings:
                LoadSettings();
                DrawSkin(false);
                break;
            case cdMoveWindow:
                MoveByCommand(text);
                break;
            case cdSetOpacity:
                // A text that is not a number changes nothing, silently.
                if (auto value = ParseOpacity(text)) {
                    opacity = static_cast<int>(*value);
                    DrawSkin(false);
                }
                break;
            case cdHangUp:
                // The hang-up and reboot commands act only on their exact confirming text. Any
                // other text is ignored without a beep.
                if (text == kHangUpText) sub_hangupClick();
                break;
            case cdReboot:
                if (text == kRebootText) sub_restartClick();
                break;
            case cdShowWindow:
                // Another program's request is no click of the user on the meter: it takes no keyboard.
                if (auto show = ParseShowWord(text)) *show ? sub_showClick(ShowRequest::OnItsOwn) : sub_hideClick();
                break;
            case cdShowTrayIcon:
                if (auto show = ParseShowWord(text)) SetTrayIconVisible(*show);
                break;
            case cdQuery:
                // The reply goes back to the requesting window under the code that window asked
                // for.
                AnswerQuery(text);
                break;
            default:
                break;
        }
    } catch (...) {
        Beep(100, 200);
    }
    return 0;
}

}  // namespace quon
