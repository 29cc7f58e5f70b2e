// A main window over a fresh settings file in a temp folder, driven as a user would, on every
// backend.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/converter_app.h"
#include "app/converter_dlg.h"
#include "app/settings_write_warning.h"
#include "preferences/prop_sheet.h"
#include "settings/profile_store.h"
#include "tests/behaviour/modal_window.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_driver.h"

namespace ambrel::test_support {

// The catalogue as built in, for what a test expects of a fresh settings file.
inline const Catalogue& BuiltIn() {
    static const Catalogue catalogue;
    return catalogue;
}

// "Row/Visibility" of every built-in row in row order, as File > Exit and the close request
// write them.
inline std::vector<std::string> VisibilityKeys() {
    std::vector<std::string> keys;
    for (int row = 0; row < kBuiltInCategories; ++row) {
        keys.push_back(BuiltIn().UnitNames[std::size_t(row)][0] + "/Visibility");
    }
    return keys;
}

// A [Favorites] section holding `pairs` (category, input unit, output unit) in this order.
inline std::string FavoritesText(std::initializer_list<std::array<const char*, 3>> pairs) {
    std::string text = "[Favorites]\r\n";
    int k = 0;
    for (const auto& [category, from, to] : pairs) {
        ++k;
        text += "Category_" + std::to_string(k) + "=" + category + "\r\nFrom_" + std::to_string(k) + "=" + from +
                "\r\nTo_" + std::to_string(k) + "=" + to + "\r\n";
    }
    return text;
}

// Each line of a settings file's text but the section headers and blank lines, with the
// section it stands in, in the file's order.
inline std::vector<std::pair<std::string, std::string>> SettingsLines(const std::string& file) {
    std::vector<std::pair<std::string, std::string>> lines;
    std::istringstream in(file);
    std::string section;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.size() > 1 && line.front() == '[') {
            section = line.substr(1, line.size() - 2);
        } else if (!line.empty()) {
            lines.emplace_back(section, line);
        }
    }
    return lines;
}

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
        for (const auto& [section, line] : SettingsLines(ReadSettings())) {
            if (const auto equals = line.find('='); equals != std::string::npos) {
                keys.push_back(section + "/" + line.substr(0, equals));
            }
        }
        return keys;
    }

    // Chooses Options > Preferences and runs `steps` on the sheet while it runs.
    void RunSheet(const std::function<void(CPropSheet&)>& steps) {
        const bool opened = DriveModal<CPropSheet>(
            [this] {
                User().ChooseMenu({"&Options", "Preferences              "});
            },
            steps);
        EXPECT_TRUE(opened) << "the sheet did not open";
    }

    // Starts the window as the program does, over the settings file as it stands.
    void Start() {
        profile = std::make_unique<ProfileStore>(SettingsPath());
        if (writeWarnings) {
            WarnOnFirstFailedWrite(*profile, *writeWarnings);
        }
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
    // Where the program's warning of a refused settings write goes, when a test wants it: the
    // window's message box then comes too (answered through ScopedMessageBoxHook).
    std::ostream* writeWarnings = nullptr;
    SharedState state;
    std::unique_ptr<ProfileStore> profile;
    std::unique_ptr<CConverterApp> app;
    std::unique_ptr<CConverterDlg> dialog;
};

} // namespace ambrel::test_support
