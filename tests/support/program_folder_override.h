#pragma once
// The program folder of a test: fw::ProgramFolder() gives `folder` (with its trailing backslash) while the
// object lives and the running program's own folder again after it.
#include <string>
#include <utility>

#include "framework/program_folder.h"

namespace quon::test {

class ProgramFolderOverride {
public:
    explicit ProgramFolderOverride(std::string folder) { fw::OverrideProgramFolderForTests(std::move(folder)); }
    ~ProgramFolderOverride() { fw::OverrideProgramFolderForTests({}); }
    ProgramFolderOverride(const ProgramFolderOverride&) = delete;
    ProgramFolderOverride& operator=(const ProgramFolderOverride&) = delete;
};

}  // namespace quon::test
