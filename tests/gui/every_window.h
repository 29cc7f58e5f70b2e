// Every window of the program, one after the other, over a running main window: the main
// window itself, About, Help and the four pages of the preferences sheet. Each is built
// without its modal loop and shown while `visit` looks at it.
#pragma once

#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <iterator>

#include "app/converter_dlg.h"
#include "shared/shared_state.h"
#include "info/about_dlg.h"
#include "info/help_dlg.h"
#include "platform/property_sheet.h"
#include "preferences/prop_sheet.h"
#include "platform/qt/handles.h"

namespace ambrel::test_support {

using WindowVisit = std::function<void(platform::CDialog& window, const std::string& name)>;

inline void ShowBuilt(platform::CDialog& window) {
    window.Create();
    platform::WidgetOf(window)->show();
    platform::WidgetOf(window)->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(platform::WidgetOf(window)));
}

inline void ForEveryWindow(CConverterDlg& mainWindow, SharedState& state, const WindowVisit& visit) {
    visit(mainWindow, "main window");
    {
        CAboutDlg about;
        ShowBuilt(about);
        visit(about, "about");
    }
    {
        CHelpDlg help;
        ShowBuilt(help);
        visit(help, "help");
    }
    CPropSheet sheet("Preferences", &mainWindow, 0, state);
    sheet.m_psh.dwFlags |= platform::PSH_NOAPPLYNOW;
    ShowBuilt(sheet);
    for (int index = 0; index < sheet.GetPageCount(); ++index) {
        sheet.SetActivePage(index);
        platform::CPropertyPage* page = sheet.GetPage(index);
        ASSERT_NE(platform::WidgetOf(*page), nullptr);
        // By the English names, so that each language's pictures have the same file names.
        static const char* const kPageNames[] = {"General", "Result Format", "Visible Categories", "Custom"};
        ASSERT_LT(index, int(std::size(kPageNames)));
        visit(*page, std::string("preferences ") + kPageNames[index]);
    }
}

} // namespace ambrel::test_support
