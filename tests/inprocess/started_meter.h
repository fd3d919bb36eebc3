#pragma once
// The main window started in the test process, in a program folder of the test's own with the RAS
// double loaded from it; Start runs the whole start and answers the boxes it shows.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/application.h"
#include "mainwindow/main_form.h"
#include "tests/e2e/harness.h"
#include "tests/support/message_box.h"
#include "tests/support/program_folder_override.h"

namespace quon::test {

class StartedMeter : public ::testing::Test {
protected:
    rig::TestFolder dir;
    rig::RasDouble ras{dir};
    ProgramFolderOverride programFolder{dir.PathA()};
    std::unique_ptr<Tfrm_quonm> form;

    void SetUp() override { fw::Application::Initialize(); }
    void TearDown() override { form.reset(); }
    // Creates the window with data as data.qif, which runs the whole start; the texts of the boxes it
    // showed (each answered).
    std::vector<std::string> Start(const std::string& data = "") {
        dir.WriteData(data);
        BoxAnswerer boxes;
        form = std::make_unique<Tfrm_quonm>("");
        EXPECT_TRUE(form->CreateForm());
        return boxes.Texts();
    }
};

}  // namespace quon::test
