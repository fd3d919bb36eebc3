#pragma once
// The name of the running GoogleTest test, for the files and folders a test makes of its own.
#include <string>

namespace quon::test {

// "Suite.Test" of the running test, usable as a file name ("no-test" outside a test); "Suite.Test@144dpi"
// when it runs at a display scale other than 100 %.
std::string CurrentTestName();

}  // namespace quon::test
