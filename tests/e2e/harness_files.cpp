// The rig's folders and files: the per-test program folder, the RAS script and the double's call log.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "framework/text.h"
#include "tests/e2e/harness.h"
#include "tests/support/folder_tree.h"
#include "tests/support/test_modules.h"
#include "tests/support/test_name.h"

namespace rig {

// The deadline is on GetTickCount64, so a step of the wall clock neither shortens nor stretches
// the wait. done() is tried before the deadline check, so a timeout of 0 still calls it once.
bool WaitUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    for (;;) {
        if (done()) return true;
        if (GetTickCount64() >= end) return false;
        // Sleeps up to 10 ms but wakes for anything sent or posted to this thread.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        MSG msg;
        // Pumping here lets a window of this thread, such as the Commands receiver, get
        // WM_COPYDATA replies and other messages while a test polls.
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
}

int64_t NowMs() {
    FILETIME ft;
    GetSystemTimeAsFileTime(&ft);
    ULARGE_INTEGER u;
    u.LowPart = ft.dwLowDateTime;
    u.HighPart = ft.dwHighDateTime;
    // FILETIME counts 100 ns units since 1601; dividing by 10000 gives milliseconds, and
    // 11644473600000 ms lies between 1601 and 1970. For example, 116444736000000000 units gives
    // 11644473600000, which becomes 0.
    return static_cast<int64_t>(u.QuadPart / 10000) - 11644473600000LL;
}

std::wstring BuildFolder() {
    std::wstring exe(32768, L'\0');
    exe.resize(GetModuleFileNameW(nullptr, exe.data(), static_cast<DWORD>(exe.size())));
    std::wstring bin = exe.substr(0, exe.find_last_of(L"\\/"));
    return bin.substr(0, bin.find_last_of(L"\\/") + 1);
}

bool WriteFileBytes(const std::wstring& path, const std::string& bytes) {
    // The temporary file sits beside the target, so the replacement is a rename within one folder.
    // When the write fails, false is returned at once and the .rig-new file stays.
    const std::wstring temp = path + L".rig-new";
    HANDLE f = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    bool ok = WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
              written == bytes.size();
    CloseHandle(f);
    // A reader sees the old or the new file, never half of one. A reader that has the file open
    // without delete sharing makes the replacement fail for a moment: try again briefly.
    return ok && WaitUntil([&] { return MoveFileExW(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) != 0; },
                           2000);
}

std::optional<std::string> ReadFileBytes(const std::wstring& path) {
    // Read, write and delete sharing let the program or the double keep writing or replacing the
    // file while it is read here. A read that fails partway returns the bytes read so far, not
    // nullopt.
    HANDLE f = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string out;
    char buf[8192];
    DWORD got = 0;
    while (ReadFile(f, buf, sizeof buf, &got, nullptr) && got > 0) out.append(buf, got);
    CloseHandle(f);
    return out;
}

std::string RasCall::Field(const std::string& key) const {
    auto it = fields.find(key);
    // A missing key and an empty value both give an empty string.
    return it == fields.end() ? std::string() : it->second;
}

// ---- RasScript ----

RasScript& RasScript::Raw(const std::string& section, const std::string& key, const std::string& value) {
    // An existing key keeps its place and takes the new value, a new key goes to the end of its
    // section, and a new section goes to the end. So Connected then Offline leaves count=0 but
    // keeps entry, in and out.
    for (auto& [name, keys] : sections_) {
        if (name != section) continue;
        for (auto& kv : keys)
            if (kv.first == key) {
                kv.second = value;
                return *this;
            }
        keys.emplace_back(key, value);
        return *this;
    }
    sections_.push_back({section, {{key, value}}});
    return *this;
}

// Only count is set; earlier connection keys stay in the script.
RasScript& RasScript::Offline() { return Raw("connection", "count", "0"); }

RasScript& RasScript::Connected(const std::string& entry, uint64_t in, uint64_t out, uint64_t durationMs) {
    return Raw("connection", "count", "1")
        .Raw("connection", "entry", entry)
        .Raw("connection", "in", std::to_string(in))
        .Raw("connection", "out", std::to_string(out))
        .Raw("connection", "duration", std::to_string(durationMs));
}

RasScript& RasScript::Second(const std::string& entry, uint64_t in, uint64_t out) {
    // Order matters: Connected after Second sets count back to 1, because Raw overwrites the key.
    return Raw("connection", "count", "2")
        .Raw("connection", "entry2", entry)
        .Raw("connection", "in2", std::to_string(in))
        .Raw("connection", "out2", std::to_string(out));
}

RasScript& RasScript::Growing(uint64_t inPerSecond, uint64_t outPerSecond) {
    return Raw("connection", "rate_in", std::to_string(inPerSecond))
        .Raw("connection", "rate_out", std::to_string(outPerSecond))
        .Raw("connection", "clock", "1");
}

RasScript& RasScript::Since(int64_t beganMs) {
    // On the steady clock, which every process of the machine shares and a step of the wall clock leaves alone.
    const int64_t ago = std::max<int64_t>(0, NowMs() - beganMs);
    return Raw("connection", "began_tick", std::to_string(static_cast<int64_t>(GetTickCount64()) - ago));
}

RasScript& RasScript::Entries(const std::vector<std::string>& names) {
    // A second, shorter call leaves the old numbered keys in place: Entries({a,b,c}) then
    // Entries({x}) gives count=1 with 2=b and 3=c still written.
    Raw("entries", "count", std::to_string(names.size()));
    for (size_t i = 0; i < names.size(); ++i) Raw("entries", std::to_string(i + 1), names[i]);
    return *this;
}

RasScript& RasScript::DialParams(const std::string& entry, const std::string& user, const std::string& password,
                                 bool saved) {
    // Each entry gets its own [entry:NAME] section, so dial parameters for several entries can
    // coexist.
    return Raw("entry:" + entry, "user", user)
        .Raw("entry:" + entry, "password", password)
        .Raw("entry:" + entry, "saved", saved ? "1" : "0");
}

RasScript& RasScript::DialResult(long code) { return Raw("dial", "result", std::to_string(code)); }

RasScript& RasScript::Error(const std::string& function, long code) {
    return Raw("errors", function, std::to_string(code));
}

// Sections appear in the order they were first used, each line ending in CRLF, the form
// WriteRasScript stores.
std::string RasScript::Text() const {
    std::string text;
    for (const auto& [name, keys] : sections_) {
        text += "[" + name + "]\r\n";
        for (const auto& [key, value] : keys) text += key + "=" + value + "\r\n";
    }
    return text;
}

// ---- TestFolder ----

TestFolder::TestFolder(const std::string& suffix) {
    const std::wstring build = BuildFolder();
    const std::wstring runs = build + L"e2e-runs";
    CreateDirectoryW(runs.c_str(), nullptr);
    const std::wstring folder = runs + L"\\" + fw::Widen(quon::test::CurrentTestName() + suffix);
    path_ = folder + L"\\";
    // Processes are ended before the folder is removed, because a running program holds its files
    // and RemoveTree would then fail.
    EndProcessesIn(path_);  // left over by an interrupted earlier run
    quon::test::RemoveTree(folder);
    // EXPECT rather than ASSERT: a failed copy is reported and the test goes on in whatever the
    // folder holds.
    EXPECT_TRUE(quon::test::CopyTree(build + L"program", folder)) << "could not copy the program folder";
    EXPECT_TRUE(quon::test::CopyTestModule("rasapi32.dll", folder + L"\\rasapi32.dll"))
        << "the RAS test double is missing from bin";
}

std::string TestFolder::PathA() const { return fw::Narrow(path_); }
std::wstring TestFolder::File(const std::string& name) const { return path_ + fw::Widen(name); }

bool TestFolder::Write(const std::string& name, const std::string& text) const {
    return WriteFileBytes(File(name), text);
}
std::optional<std::string> TestFolder::Read(const std::string& name) const { return ReadFileBytes(File(name)); }
bool TestFolder::Exists(const std::string& name) const {
    return GetFileAttributesW(File(name).c_str()) != INVALID_FILE_ATTRIBUTES;
}
// Removing the state file clears a remembered hang-up or dialled connection for the double's next
// call.
void TestFolder::ResetRasState() const { DeleteFileW(File("fakeras.state").c_str()); }

bool TestFolder::WaitForFileText(const std::string& name, const std::string& needle, DWORD timeoutMs) const {
    return WaitUntil(
        [&] {
            auto text = Read(name);
            // With an empty needle, find returns 0, so any existing file satisfies the wait.
            return text && text->find(needle) != std::string::npos;
        },
        timeoutMs);
}

// The whole log is read and parsed on each call; a missing log gives an empty list.
std::vector<RasCall> TestFolder::RasCalls(const std::string& function) const {
    std::vector<RasCall> calls;
    auto text = Read("fakeras.log");
    if (!text) return calls;
    // The double may be writing a line right now: only whole lines count.
    text->resize(text->rfind('\n') == std::string::npos ? 0 : text->rfind('\n') + 1);
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> parts;
        size_t pos = 0;
        for (;;) {
            size_t tab = line.find('\t', pos);
            parts.push_back(line.substr(pos, tab == std::string::npos ? std::string::npos : tab - pos));
            if (tab == std::string::npos) break;
            pos = tab + 1;
        }
        if (parts.size() < 2) continue;  // a line still being written
        RasCall call;
        // A stamp that is not a number reads as 0.
        call.ms = std::strtoll(parts[0].c_str(), nullptr, 10);
        call.function = parts[1];
        for (size_t i = 2; i < parts.size(); ++i) {
            size_t eq = parts[i].find('=');
            // Parts without '=' are dropped, and a repeated key keeps its last value.
            if (eq != std::string::npos) call.fields[parts[i].substr(0, eq)] = parts[i].substr(eq + 1);
        }
        // Without a result field, result keeps its default of -1.
        if (call.fields.count("result")) call.result = std::strtol(call.fields["result"].c_str(), nullptr, 10);
        if (function.empty() || call.function == function) calls.push_back(std::move(call));
    }
    return calls;
}

// Returns the first matching call in log order, which may have been logged before the action under
// test; accept can narrow it, for example by comparing c.ms with NowMs() taken earlier. nullopt
// after the bound.
std::optional<RasCall> TestFolder::WaitForRasCall(const std::string& function, DWORD timeoutMs,
                                                  const std::function<bool(const RasCall&)>& accept) const {
    std::optional<RasCall> found;
    WaitUntil(
        [&] {
            for (const RasCall& c : RasCalls(function))
                if (!accept || accept(c)) {
                    found = c;
                    return true;
                }
            return false;
        },
        timeoutMs);
    return found;
}

// ---- RasDouble ----

void PreferNativeRas(const std::wstring& exeName) {
    const std::wstring key = L"Software\\Wine\\AppDefaults\\" + exeName + L"\\DllOverrides";
    HKEY k = nullptr;
    // If the key cannot be created, nothing is set and the test double's own check in RasDouble
    // reports the result.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &k, nullptr) != 0)
        return;
    static const wchar_t value[] = L"native,builtin";
    // sizeof value includes the terminating NUL, which REG_SZ data carries.
    RegSetValueExW(k, L"rasapi32", 0, REG_SZ, reinterpret_cast<const BYTE*>(value), sizeof value);
    RegCloseKey(k);
}

RasDouble::RasDouble(const TestFolder& folder) : module_(nullptr) {
    std::wstring exe(32768, L'\0');
    exe.resize(GetModuleFileNameW(nullptr, exe.data(), static_cast<DWORD>(exe.size())));
    // Even by its full path Wine loads its own rasapi32 unless this program prefers the native one.
    PreferNativeRas(exe.substr(exe.find_last_of(L"\\/") + 1));
    // Loaded by full path; from then on a LoadLibraryA("rasapi32") by name in this process finds
    // this module.
    module_ = LoadLibraryW(folder.File("rasapi32.dll").c_str());
    EXPECT_NE(module_, nullptr) << "the RAS test double did not load";
    // Wine reads the preference when a process starts: ctest sets it beforehand (rig.PreferNativeRas.*).
    EXPECT_TRUE(module_ && GetProcAddress(module_, "FakeRas_IsFake"))
        << "Wine's own rasapi32 was loaded; the preference was set now and takes effect at the next start";
}

RasDouble::~RasDouble() {
    // The module is freed only if it loaded, so a failed load leaves nothing to release.
    if (module_) FreeLibrary(module_);
}

}  // namespace rig
