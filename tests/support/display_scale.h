#pragma once
// The display scale a test runs at: the Wine wrapper gives a program a seat of that scale when
// QUON_WINE_DPI is set (its ctest entry sets it), and 100 % otherwise.
#include <cstdlib>

namespace quon::test {

inline int ExpectedDpi() {
    const char* dpi = std::getenv("QUON_WINE_DPI");
    return dpi && *dpi ? std::atoi(dpi) : 96;
}

}  // namespace quon::test
