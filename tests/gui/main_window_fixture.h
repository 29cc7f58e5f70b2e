// A main window over a fresh settings file in a temp folder, driven as a user would.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/converter_app.h"
#include "app/converter_dlg.h"
#include "settings/profile_store.h"
#include "res/resource_ids.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_driver.h"
#include "platform/qt/handles.h"

namespace ambrel::test_support {

class MainWindowTest : public ::testing::Test {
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

    void Start() {
        profile = std::make_unique<ProfileStore>(SettingsPath());
        app = std::make_unique<CConverterApp>(*profile, state);
        dialog = std::make_unique<CConverterDlg>(state);
        app->m_pMainWnd = dialog.get();
        dialog->Create();
        window()->show();
        window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    }
    void TearDown() override {
        if (app) {
            app->m_pMainWnd = nullptr;
        }
    }

    QWidget* window() const { return platform::WidgetOf(*dialog); }
    // The main window as a user drives and reads it, through the backend-neutral driver.
    WindowDriver User() const { return WindowDriver(*dialog); }
    template <class W>
    W* item(int id) const {
        return static_cast<W*>(platform::DlgItemWidget(*dialog, id));
    }
    QComboBox* category() const { return item<QComboBox>(res::IDC_CATEGORY); }
    QListWidget* listFrom() const { return item<QListWidget>(res::IDC_UNITS_FROM); }
    QListWidget* listTo() const { return item<QListWidget>(res::IDC_UNITS_TO); }
    QLineEdit* input() const { return item<QLineEdit>(res::IDC_INPUT); }
    QLineEdit* output() const { return item<QLineEdit>(res::IDC_OUTPUT); }
    QString labelFrom() const { return item<QLabel>(res::IDC_LABEL_FROM)->text(); }
    QString labelTo() const { return item<QLabel>(res::IDC_LABEL_TO)->text(); }
    QString SelectedText(QListWidget* list) const {
        const auto items = list->selectedItems();
        return items.isEmpty() ? QString() : items.first()->text();
    }
    QAction* MenuAction(const QString& menu, const QString& text) const {
        for (QAction* top : window()->findChild<QMenuBar*>()->actions()) {
            if (top->text() == menu) {
                for (QAction* action : top->menu()->actions()) {
                    if (action->text() == text) {
                        return action;
                    }
                }
            }
        }
        return nullptr;
    }
    void TypeInput(const QString& keys) {
        input()->setFocus();
        QTest::keyClicks(input(), keys);
    }

    TempFolder folder;
    SharedState state;
    std::unique_ptr<ProfileStore> profile;
    std::unique_ptr<CConverterApp> app;
    std::unique_ptr<CConverterDlg> dialog;
};

} // namespace ambrel::test_support
