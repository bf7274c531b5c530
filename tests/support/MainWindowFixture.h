// A widget test of the main window: a fresh Module1 and fake platform, the program folder in a
// temporary folder, and the window, made once the test has set up what its load step reads.
#pragma once

#include <gtest/gtest.h>
#include <memory>

#include "FakePlatform.h"
#include "TempFolder.h"
#include "app/Module1.h"
#include "app/frmMain.h"

namespace rv::test {

class MainWindowFixture : public ::testing::Test {
protected:
    TempFolder folder;
    FakePlatform platform;
    Module1 m;
    std::unique_ptr<frmMain> window;

    MainWindowFixture() { m.AppFolder = folder.path(); }
    void makeWindow() { window = std::make_unique<frmMain>(m, platform); }
};

}  // namespace rv::test
