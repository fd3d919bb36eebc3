// The rig's command channel against a stand-in receiver on another thread that answers queries the way
// the main window's protocol does: by SendMessage to the window named in the query, during the send.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/harness.h"

namespace {

// Receives WM_COPYDATA on its own thread and records what arrived. A query (code 88) is answered
// the way the main window does it.
struct StandIn {
    static inline std::string lastText;
    static inline long lastCode = -1;
    HWND window = nullptr;
    HANDLE thread = nullptr;
    // Manual-reset event, unsignalled at first; the thread sets it once window exists.
    HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);

    static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
        if (m != WM_COPYDATA) return DefWindowProcW(h, m, wp, lp);
        const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lp);
        lastCode = static_cast<long>(cds->dwData);
        lastText.assign(static_cast<const char*>(cds->lpData), cds->cbData);
        // The query layout is name padded to 15 characters, space, class-or-title flag at 16,
        // space, reply code digit at 18, space, requester from 20. At least 21 bytes means the
        // requester name is non-empty.
        if (lastCode == 88 && lastText.size() >= 21) {
            const std::string requester = lastText.substr(20);
            // A '0' flag finds the requester by its title, any other flag by its class.
            HWND to = lastText[16] == '0' ? FindWindowA(nullptr, requester.c_str())
                                          : FindWindowA(requester.c_str(), nullptr);
            std::string reply = "reply to " + lastText.substr(0, 15);
            // The reply code is the digit at index 18: '7' gives code 7.
            COPYDATASTRUCT back{static_cast<ULONG_PTR>(lastText[18] - '0'), static_cast<DWORD>(reply.size()),
                                reply.data()};
            // The reply is sent while the query is still being handled, so it reaches the rig
            // before the rig's own send returns.
            SendMessageA(to, WM_COPYDATA, reinterpret_cast<WPARAM>(h), reinterpret_cast<LPARAM>(&back));
        }
        return 0;
    }

    StandIn() {
        thread = CreateThread(
            nullptr, 0,
            [](LPVOID p) -> DWORD {
                auto* self = static_cast<StandIn*>(p);
                WNDCLASSW wc{};
                wc.lpfnWndProc = Proc;
                wc.hInstance = GetModuleHandleW(nullptr);
                wc.lpszClassName = L"RigStandIn";
                RegisterClassW(&wc);
                self->window =
                    CreateWindowW(L"RigStandIn", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, wc.hInstance, nullptr);
                SetEvent(self->ready);
                MSG msg;
                while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
                DestroyWindow(self->window);
                return 0;
            },
            this, 0, nullptr);
        // After a 5-second timeout, window may still be null.
        WaitForSingleObject(ready, 5000);
    }
    ~StandIn() {
        // WM_QUIT makes GetMessageW return 0, ending the loop. The window is then destroyed on the
        // thread that created it.
        PostThreadMessageW(GetThreadId(thread), WM_QUIT, 0, 0);
        WaitForSingleObject(thread, 5000);
        CloseHandle(thread);
        CloseHandle(ready);
    }
};

TEST(RigCommands, SendCarriesTheCodeAndTheTextWithoutANul) {
    StandIn peer;
    rig::Commands cmd;
    // lastText takes exactly cbData bytes, so a trailing NUL in the payload would break these
    // equalities.
    ASSERT_TRUE(cmd.Send(peer.window, 5, "show"));
    EXPECT_EQ(StandIn::lastCode, 5);
    EXPECT_EQ(StandIn::lastText, "show");
    ASSERT_TRUE(cmd.Send(peer.window, -3, ""));
    EXPECT_EQ(StandIn::lastCode, -3);
    EXPECT_EQ(StandIn::lastText, "");
}

TEST(RigCommands, QueryLaysOutItsFieldsAndCollectsTheReplyByClassOrTitle) {
    StandIn peer;
    rig::Commands cmd;
    for (bool byClass : {true, false}) {
        // "get(versionnum)" is exactly 15 characters, so no padding appears before the flag.
        auto reply = cmd.Query(peer.window, "get(versionnum)", byClass, '7');
        EXPECT_EQ(StandIn::lastText, std::string("get(versionnum) ") + (byClass ? '1' : '0') + " 7 " + cmd.Name());
        ASSERT_TRUE(reply.has_value()) << byClass;
        EXPECT_EQ(reply->code, 7);
        EXPECT_EQ(reply->text, "reply to get(versionnum)");
    }
    // A short name is padded to the fixed width.
    cmd.Query(peer.window, "get(x)");
    // Without the flag argument, the query asks by class: position 16 holds '1'.
    EXPECT_EQ(StandIn::lastText.substr(0, 17), "get(x)          1");
}

TEST(RigCommands, ASendToAWindowThatIsGoneFails) {
    rig::Commands cmd;
    // The handle of a window already destroyed; a send with a 500 timeout and a query must both
    // fail.
    HWND gone = CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    DestroyWindow(gone);
    EXPECT_FALSE(cmd.Send(gone, 0, "0", 500));
    EXPECT_FALSE(cmd.Query(gone, "get(connection)").has_value());
}

}  // namespace
