/*
 * Implements the notification-area icon. A hidden IconWindow receives the shell's callback
 * messages and hands them to TrayClickLogic. The logic's sink calls back into NotifyIcon to raise
 * the click, double-click, mouse and popup events, and to run a timer of the double-click time
 * that tells a single click from a double one. Every shell request uses the one NOTIFYICONDATAW in
 * data_, which is refilled with the current icon and tooltip before each call to Shell_NotifyIconW
 * or its test replacement.
 */
#include "framework/notify_icon.h"

#include <algorithm>

#include "framework/text.h"

namespace fw {
namespace {

constexpr UINT_PTR kClickTimerId = 1;
constexpr UINT kBaseFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;

// Copies at most `chars` characters of the 1251 text into a wide field of chars + 1 and terminates it.
template <size_t N>
void CopyField(WCHAR (&field)[N], const std::string& text, size_t chars) {
    static_assert(N > 0);
    // One place is kept for the terminator: kTipChars 127 in a field of 128 leaves the last one
    // for the zero.
    const size_t limit = std::min(chars, N - 1);
    std::wstring wide = Widen(text);
    if (wide.size() > limit) wide.resize(limit);
    // The whole field is zeroed, so no tail of a longer earlier text remains.
    std::fill(std::begin(field), std::end(field), L'\0');
    std::copy(wide.begin(), wide.end(), field);
}

unsigned ShiftState() {
    unsigned s = 0;
    // A negative result (high bit set) means the key is down at the moment of the call.
    if (GetAsyncKeyState(VK_SHIFT) < 0) s |= kShiftKey;
    if (GetAsyncKeyState(VK_MENU) < 0) s |= kAltKey;
    if (GetAsyncKeyState(VK_CONTROL) < 0) s |= kCtrlKey;
    return s;
}

}  // namespace

class NotifyIcon::IconWindow : public Wnd {
public:
    explicit IconWindow(NotifyIcon& owner) : owner_(owner) {}

protected:
    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override {
        if (msg == kTrayCallbackMessage) {
            // For this callback, lParam carries the mouse message the icon received.
            owner_.HandleCallback(static_cast<UINT>(lp));
            return 0;
        }
        if (msg == TaskbarCreatedMessage()) {
            // The shell started again (or for the first time): a visible icon goes back in.
            if (owner_.iconVisible_) owner_.ShowIcon();
            return DefaultMessage(msg, wp, lp);
        }
        switch (msg) {
            // These return 1 without default processing, so a WM_CLOSE, for example, does not
            // destroy the icon's window.
            case WM_DESTROY: case WM_CLOSE: case WM_QUERYENDSESSION: case WM_QUIT: case WM_USERCHANGED:
            case WM_NCDESTROY:
                return 1;
            default:
                return DefaultMessage(msg, wp, lp);
        }
    }

private:
    NotifyIcon& owner_;
};

namespace {
NotifyIcon::ShellCall& ShellForTests() {
    // A function-local static, shared by every NotifyIcon constructed after an override.
    static NotifyIcon::ShellCall shell;
    return shell;
}
}  // namespace

void NotifyIcon::OverrideShellForTests(ShellCall shell) { ShellForTests() = std::move(shell); }

UINT NotifyIcon::TaskbarCreatedMessage() {
    // Registered once per process; the same name yields the same message id system-wide.
    static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

TrayClickLogic::Sink NotifyIcon::MakeSink() {
    // Indexed by the button's value to add that button's flag to the event.
    static const unsigned kFlags[] = {kLeftButton, kRightButton, kMiddleButton};
    TrayClickLogic::Sink sink;
    sink.click = [this] { if (onClick) onClick(); };
    sink.doubleClick = [this] { if (onDblClick) onDblClick(); };
    sink.mouseMove = [this] { if (onMouseMove) onMouseMove(MouseEvent(TrayButton::Left, 0)); };
    sink.popup = [this] { PopupAtCursor(); };
    sink.mouseDown = [this](TrayButton b) {
        if (onMouseDown) onMouseDown(MouseEvent(b, kFlags[static_cast<int>(b)]));
    };
    sink.mouseUp = [this](TrayButton b) {
        if (onMouseUp) onMouseUp(MouseEvent(b, kFlags[static_cast<int>(b)]));
    };
    sink.startTimer = [this](unsigned ms) {
        // The timer is disabled first, so a running countdown restarts with the full interval.
        clickTimer_->SetEnabled(false);
        clickTimer_->SetInterval(ms);
        clickTimer_->SetEnabled(true);
    };
    sink.stopTimer = [this] { clickTimer_->SetEnabled(false); };
    return sink;
}

// The shell call is, in order of choice, the argument, the test override, then the real
// Shell_NotifyIconW.
NotifyIcon::NotifyIcon(ShellCall shell, Clock clock)
    : shell_(shell               ? std::move(shell)
             : ShellForTests()   ? ShellForTests()
                                 : ShellCall([](DWORD m, NOTIFYICONDATAW& d) { return Shell_NotifyIconW(m, &d); })),
      window_(std::make_unique<IconWindow>(*this)),
      clicks_(MakeSink(), clock ? std::move(clock) : Clock([] { return GetTickCount64(); }), GetDoubleClickTime()) {
    // The message is registered before the window exists, so its id is known when the broadcast
    // arrives.
    TaskbarCreatedMessage();
    // A top-level window (not a message-only one): only those get the taskbar's broadcast.
    window_->Create(L"QuonTrayIconWindow", WS_EX_TOOLWINDOW, WS_POPUP, 0, 0, 0, 0, nullptr);
    // The sink's timer functions use clickTimer_, which is set only here, after clicks_ has been
    // built; they must not run before this line.
    clickTimer_ = std::make_unique<Timer>(*window_, kClickTimerId, GetDoubleClickTime());
    clickTimer_->onTimer = [this] { clicks_.TimerDue(); };

    data_.cbSize = sizeof(data_);  // this build's structure, balloon fields included
    data_.hWnd = window_->Handle();
    data_.uID = kTrayIconId;
    data_.uFlags = kBaseFlags;
    data_.uCallbackMessage = kTrayCallbackMessage;
}

NotifyIcon::~NotifyIcon() {
    // The icon is taken out of the shell while the window it reports to still exists.
    SetIconVisible(false);
    clickTimer_.reset();
    if (icon_) DestroyIcon(icon_);
}

HWND NotifyIcon::MessageWindow() const { return window_->Handle(); }

TrayMouseEvent NotifyIcon::MouseEvent(TrayButton button, unsigned buttonFlag) const {
    TrayMouseEvent e;
    e.button = button;
    // The keys are read as they are when the event is raised, not when the mouse message was
    // queued.
    e.shift = ShiftState() | buttonFlag;
    GetCursorPos(&e.at);
    return e;
}

void NotifyIcon::HandleCallback(UINT mouseMessage) { clicks_.HandleMouseMessage(mouseMessage); }

void NotifyIcon::SetIcon(HICON icon) {
    // The copy is made before the old icon is destroyed, so passing the current Icon() back in
    // still works.
    HICON copy = icon ? CopyIcon(icon) : nullptr;
    if (icon_) DestroyIcon(icon_);
    icon_ = copy;
    ModifyIcon();
}

void NotifyIcon::SetHint(std::string hint) {
    hint_ = std::move(hint);
    ModifyIcon();
}

void NotifyIcon::SetShowHint(bool on) {
    showHint_ = on;
    ModifyIcon();
}

void NotifyIcon::SetEnabled(bool on) {
    enabled_ = on;
    // enabled_ gates balloons here, and the click logic's flag gates mouse messages.
    clicks_.enabled = on;
}

void NotifyIcon::SetLeftPopup(bool on) { clicks_.leftPopup = on; }

void NotifyIcon::InitIcon() {
    data_.hIcon = icon_;
    // With the hint off, an empty tooltip is sent.
    CopyField(data_.szTip, showHint_ ? hint_ : std::string(), kTipChars);
}

BOOL NotifyIcon::Notify(DWORD message) { return shell_(message, data_); }

bool NotifyIcon::SetIconVisible(bool visible) { return visible ? ShowIcon() : HideIcon(); }

bool NotifyIcon::ShowIcon() {
    // The flag is set even when the shell call fails, so the TaskbarCreated broadcast adds the
    // icon later.
    iconVisible_ = true;
    InitIcon();
    // Without a taskbar this fails; the "TaskbarCreated" broadcast adds the icon later.
    return Notify(NIM_ADD) != FALSE;
}

bool NotifyIcon::HideIcon() {
    iconVisible_ = false;
    InitIcon();
    return Notify(NIM_DELETE) != FALSE;
}

bool NotifyIcon::ModifyIcon() {
    InitIcon();
    return Notify(NIM_MODIFY) != FALSE;
}

bool NotifyIcon::ShowBalloonHint(const std::string& title, const std::string& text, BalloonHintIcon icon,
                                 int timeoutSecs) {
    // While disabled, no balloon is shown, and the call still reports success.
    if (!enabled_) return true;
    // An empty balloon first takes down one that is showing.
    data_.uFlags |= NIF_INFO;
    CopyField(data_.szInfo, std::string(), kBalloonTextChars);
    ModifyIcon();

    data_.uFlags |= NIF_INFO;
    CopyField(data_.szInfo, text, kBalloonTextChars);
    CopyField(data_.szInfoTitle, title, kBalloonTitleChars);
    // Clamped to 10..60 seconds: 5 gives 10000 ms and 90 gives 60000 ms.
    data_.uTimeout = static_cast<UINT>(std::clamp(timeoutSecs, 10, 60)) * 1000;
    data_.dwInfoFlags = static_cast<DWORD>(icon);
    const bool ok = ModifyIcon();
    // NIF_INFO is dropped again, so later icon or tooltip updates do not resend the balloon.
    data_.uFlags = kBaseFlags;
    return ok;
}

void NotifyIcon::PopupAtCursor() {
    POINT at;
    // Returns without a menu when none is set, its autoPopup is off, or the cursor position cannot
    // be read.
    if (!popupMenu || !popupMenu->autoPopup || !GetCursorPos(&at)) return;
    SetForegroundWindow(window_->Handle());
    popupMenu->Popup(popupOwner ? popupOwner : window_->Handle(), at);
}

}  // namespace fw
