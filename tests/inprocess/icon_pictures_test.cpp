/*
 * Checks that LoadIconSet takes an icon set only as a whole. Each row writes an icon set text to
 * its own file in a theme folder, loads it, and checks the refusal and the iconsFailed flag. It
 * also checks that every slot holds an icon when the set loads cleanly, and that none does
 * otherwise. SetText skips empty paths, so clearing a slot removes its key from the text.
 */
#include "config/pages/interface/icon_pictures.h"

#include <gtest/gtest.h>

#include "framework/text.h"
#include "tests/e2e/harness.h"
#include "tests/unit/skin_fixture.h"

namespace quon::config {
namespace {

using quon::test::ThemeFolder;

std::string ProgramIcons() { return fw::Narrow(rig::BuildFolder()) + "program\\icons\\default\\"; }

// The row with "quon tollen" expects OtherHost, so the host must match this default exactly, case
// included.
std::string SetText(const IconPaths& p, const char* host = "Quon Tollen") {
    std::string text = std::string("[info]\r\ntype=iconset\r\nhost=") + host + "\r\n[icons]\r\n";
    for (int i = 0; i < kIconSlotCount; ++i)
        if (!p[i].empty()) text += std::string(IconSlotKey(i)) + "=" + p[i] + "\r\n";
    return text;
}

TEST(IconPictures, SetLoadsAsAWholeOrNotAtAll) {
    ThemeFolder dir;
    dir.Write("not an icon.ico", "plain text");
    const IconPaths good = DefaultIconFiles(fw::Narrow(rig::BuildFolder()) + "program\\");
    IconPaths missing = good;
    missing[4].clear();  // no icon_3 in the set
    IconPaths bad = good;
    bad[6] = dir.File("not an icon.ico");
    IconPaths absent = good;
    absent[0] = ProgramIcons() + "absent.ico";

    struct Row {
        std::string text;
        IconSetRefusal refusal;
        bool iconsFailed;
    };
    // The last row has no type=iconset line, so it must be refused as NotAnIconSet before any icon
    // is looked at.
    const Row rows[] = {
        {SetText(good), IconSetRefusal::None, false},
        {SetText(missing), IconSetRefusal::None, true},
        {SetText(bad), IconSetRefusal::None, true},
        {SetText(absent), IconSetRefusal::None, true},
        {SetText(good, "quon tollen"), IconSetRefusal::OtherHost, false},
        {"[info]\r\nhost=Quon Tollen\r\n", IconSetRefusal::NotAnIconSet, false},
    };
    int n = 0;
    for (const Row& r : rows) {
        // Each row gets its own file name (set0.qof, set1.qof, ...).
        const std::string name = "set" + std::to_string(n++) + ".qof";
        dir.Write(name, r.text);
        IconSetLoad load = LoadIconSet(dir.File(name));
        EXPECT_EQ(load.refusal, r.refusal) << name;
        EXPECT_EQ(load.iconsFailed, r.iconsFailed) << name;
        // A refused set and a set with a failed icon both count as not loaded. Every slot must
        // then be null: a partial load fails the test.
        const bool loaded = r.refusal == IconSetRefusal::None && !r.iconsFailed;
        for (int i = 0; i < kIconSlotCount; ++i)
            EXPECT_EQ(load.icons[i] != nullptr, loaded) << name << " slot " << i;
        if (loaded) {
            EXPECT_EQ(load.paths, good);
        }
    }
}

}  // namespace
}  // namespace quon::config
