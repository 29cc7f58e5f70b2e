// A main window over a fresh settings file in a temp folder, driven as a user would, on every
// backend.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/converter_app.h"
#include "app/converter_dlg.h"
#include "settings/profile_store.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_driver.h"

namespace ambrel::test_support {

class MainWindowFixture : public ::testing::Test {
protected:
    std::filesystem::path SettingsPath() const { return folder / "UnitConverter.INI"; }
    // Writes the settings file before the window starts.
    void WriteSettings(const std::string& text) { WriteBytes(SettingsPath(), text); }
    std::string ReadSettings() const { return ReadBytes(SettingsPath()); }
    // "section/key" for every key, in the order they stand in the file (the store adds a new
    // key at the end of its section and a new section at the end of the file).
    std::vector<std::string> KeysInOrder() const {
        std::vector<std::string> keys;
        std::istringstream in(ReadSettings());
        std::string section;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            if (line.size() > 1 && line.front() == '[') {
                section = line.substr(1, line.size() - 2);
            } else if (const auto equals = line.find('='); equals != std::string::npos) {
                keys.push_back(section + "/" + line.substr(0, equals));
            }
        }
        return keys;
    }

    // Starts the window as the program does, over the settings file as it stands.
    void Start() {
        profile = std::make_unique<ProfileStore>(SettingsPath());
        app = std::make_unique<CConverterApp>(*profile, state);
        dialog = std::make_unique<CConverterDlg>(state);
        app->m_pMainWnd = dialog.get();
        dialog->Create();
        ASSERT_TRUE(ShowAndActivate(*dialog));
    }
    void TearDown() override {
        if (app) {
            app->m_pMainWnd = nullptr;
        }
    }

    // The main window as a user drives and reads it.
    WindowDriver User() const { return WindowDriver(*dialog); }

    TempFolder folder;
    SharedState state;
    std::unique_ptr<ProfileStore> profile;
    std::unique_ptr<CConverterApp> app;
    std::unique_ptr<CConverterDlg> dialog;
};

} // namespace ambrel::test_support
