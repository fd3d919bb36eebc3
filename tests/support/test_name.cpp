#include "tests/support/test_name.h"

#include <gtest/gtest.h>

#include "tests/support/display_scale.h"

namespace quon::test {

std::string CurrentTestName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "no-test";
    // A test run again at another display scale runs beside its other runs: named as its ctest entry, it
    // makes folders of its own.
    if (ExpectedDpi() != 96) name += "@" + std::to_string(ExpectedDpi()) + "dpi";
    for (char& c : name)
        if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|')
            c = '_';
    return name;
}

}  // namespace quon::test
