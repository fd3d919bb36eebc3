#pragma once
// Message boxes as a test sees them: their text, caption and buttons, pressing one, and answering every
// box a piece of code shows while it runs. Texts are code page 1251 like the program's.
#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quon::test {

struct MessageBoxInfo {
    HWND window = nullptr;
    std::string text;     // the static control 0xFFFF
    std::string caption;
    std::vector<int> buttons;  // ids of its visible buttons (IDOK, IDYES, ...)
};
MessageBoxInfo ReadMessageBox(HWND box);
// The message boxes (#32770) of a process that are shown and ready.
std::vector<MessageBoxInfo> MessageBoxesOf(DWORD pid);
// Posts the button's command, as a click on it does; false when the box has no such button.
bool AnswerMessageBox(const MessageBoxInfo& box, int buttonId = IDOK);

// Answers the message boxes of this process from a thread of its own while it lives, so that a test can
// run code that shows a modal box: each box is read once its text is in, kept, and answered with
// `buttonId`. Stop() (or the destructor) ends the watch.
class BoxAnswerer {
public:
    explicit BoxAnswerer(int buttonId = IDOK);
    ~BoxAnswerer();
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

    std::vector<MessageBoxInfo> Boxes() const;  // the boxes answered so far, in order
    std::vector<std::string> Texts() const;     // their texts
    std::vector<MessageBoxInfo> Stop();         // ends the watch and gives every box answered

private:
    void Watch();

    const int button_;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<MessageBoxInfo> answered_;
    std::thread watcher_;  // last: it starts once the rest is in place
};

}  // namespace quon::test
