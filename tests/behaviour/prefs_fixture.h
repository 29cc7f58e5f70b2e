// What the preferences tests share, on every backend: a settings file in a temporary folder,
// the application object over it, the shared state, a stand-in main window that records the
// Custom page's notifications, and answered message boxes and counted sounds.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialog.h"
#include "platform/message_map.h"
#include "platform/services.h"
#include "platform/winapp.h"
#include "preferences/prop_sheet.h"
#include "settings/custom_data.h"
#include "settings/profile_store.h"
#include "shared/catalogue_change.h"
#include "shared/shared_state.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_driver.h"

namespace ambrel::test_support {

// Records every catalogue notification with the row's name and unit count and the settings
// file as they stand when it arrives.
class RecordingMainWindow : public platform::CDialog {
public:
    RecordingMainWindow(SharedState& state) : CDialog(Template()), state_(state) {}

    struct Notice {
        int row;
        CatalogueChange change;
        std::string rowName; // the row's name when the notice arrived
        int unitCount;       // the row's unit count when the notice arrived
        std::string file;    // the settings file when the notice arrived
    };
    std::vector<Notice> notices;
    std::function<std::string()> readFile;

    bool OnWndMsg(const platform::WindowMessage& message, platform::LRESULT& result) override {
        static const platform::MessageMap<RecordingMainWindow> messageMap = {
            platform::map::OnMessage(WM_CATALOGUECHANGED, &RecordingMainWindow::OnCatalogueChanged),
        };
        return messageMap.Dispatch(*this, message, result) || CDialog::OnWndMsg(message, result);
    }

private:
    static const platform::DialogTemplate& Template() {
        // clang-format off
        static const platform::DialogTemplate dialog{
            990, "Main", 100, 40, "MS Sans Serif", 8, nullptr, true,
            {{platform::kNoControlId, platform::ControlKind::Label, "main", 5, 5, 50, 8}}};
        // clang-format on
        return dialog;
    }
    platform::LRESULT OnCatalogueChanged(platform::WPARAM row, platform::LPARAM code) {
        const auto change = static_cast<CatalogueChange>(code);
        const int r = static_cast<int>(row);
        notices.push_back({r, change, state_.catalogue.UnitNames[r][0], UnitCount(state_.catalogue, r),
                           readFile ? readFile() : std::string()});
        return 0;
    }
    SharedState& state_;
};

// `text` holds `part` somewhere.
inline bool Holds(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

struct AskedBox {
    std::string text;
    std::string caption;
    platform::UINT type;
};

class PrefsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        store = std::make_unique<ProfileStore>(SettingsPath());
        app = std::make_unique<platform::CWinApp>(*store);
        mainWindow = std::make_unique<RecordingMainWindow>(state);
        mainWindow->readFile = [this] { return FileBytes(); };
        mainWindow->Create();
        // Under a window manager the new window is activated a moment later: wait, or that
        // activation lands on the sheet the test has opened meanwhile.
        ASSERT_TRUE(ShowAndActivate(*mainWindow));
        app->m_pMainWnd = mainWindow.get();
    }
    void TearDown() override {
        sheet.reset();
        app->m_pMainWnd = nullptr;
        mainWindow.reset();
    }

    std::string SettingsPath() const { return (dir / "UnitConverter.INI").string(); }
    // The file as a fresh reader sees it.
    std::string Stored(std::string_view section, std::string_view key, std::string_view fallback = "(none)") const {
        return ProfileStore(SettingsPath()).GetProfileString(section, key, fallback);
    }
    std::string FileBytes() const { return ReadBytes(SettingsPath()); }
    void Write(std::string_view section, std::string_view key, std::string_view value) {
        store->WriteProfileString(section, key, value);
    }

    // Builds the sheet as the Preferences command does and shows it.
    CPropSheet& OpenSheet() {
        sheet = std::make_unique<CPropSheet>("Preferences", mainWindow.get(), 0, state);
        sheet->m_psh.dwFlags |= platform::PSH_NOAPPLYNOW;
        EXPECT_TRUE(sheet->Create());
        EXPECT_TRUE(ShowAndActivate(*sheet));
        return *sheet;
    }
    // The sheet, opened as above, with the page at `tab` brought up by a click on its tab.
    CPropSheet& OpenSheetOn(int tab) {
        CPropSheet& opened = OpenSheet();
        ClickTab(tab);
        return opened;
    }
    void ClickTab(int index) { SheetDriver(*sheet).ClickTab(index); }

    TempFolder dir;
    std::unique_ptr<ProfileStore> store;
    std::unique_ptr<platform::CWinApp> app;
    SharedState state;
    std::unique_ptr<RecordingMainWindow> mainWindow;
    std::unique_ptr<CPropSheet> sheet;
    std::vector<AskedBox> boxes;
    std::vector<platform::UINT> beeps;
    int answer = platform::IDOK;
    // Every message box is answered with `answer` and noted, every sound noted, for the whole case.
    platform::ScopedMessageBoxHook boxHook{[this](const platform::MessageBoxRequest& box) {
        boxes.push_back({box.text, box.caption, box.type});
        return answer;
    }};
    platform::ScopedBeepHook beepHook{[this](platform::UINT type) { beeps.push_back(type); }};
};

} // namespace ambrel::test_support
