// The preferences tests that reach into Qt: the fixture every backend shares
// (tests/behaviour/prefs_fixture.h) with the sheet's and the pages' widgets.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "platform/qt/handles.h"
#include "platform/qt/qt_text.h"
#include "tests/behaviour/prefs_fixture.h"
#include "tests/gui/window_focus.h"

namespace ambrel::test_support {

// Turns the fixture's sheet and pages into Qt widgets by control id, and drives those widgets with
// simulated mouse and key events. Tabs and SheetButton go through the sheet pointer, so a test
// opens the sheet before it calls them.
class PrefsTest : public PrefsFixture {
protected:
    QByteArray FileBytes() const { return QByteArray::fromStdString(PrefsFixture::FileBytes()); }
    QTabWidget* Tabs() const { return static_cast<QTabWidget*>(platform::WidgetOf(sheet->GetTabControl())); }
    template <class Widget>
    Widget* Item(platform::CDialog& page, int id) const {
        auto* widget = qobject_cast<Widget*>(platform::DlgItemWidget(page, id));
        // A missing control or one of another class gives null here; the failure is recorded with
        // the id, but the test runs on and the caller receives the null.
        EXPECT_NE(widget, nullptr) << id;
        return widget;
    }
    QAbstractButton* SheetButton(int id) const {
        return qobject_cast<QAbstractButton*>(platform::DlgItemWidget(*sheet, id));
    }
    void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    // Chooses entry `index` of a drop-down list with the keyboard.
    void Choose(QComboBox* combo, int index) {
        combo->setFocus();
        // Home makes the start independent of the current entry: index 2 is Home, Down, Down. Down
        // skips disabled entries, so the count holds only while those before the target are
        // enabled.
        QTest::keyClick(combo, Qt::Key_Home);
        for (int step = 0; step < index; ++step) {
            QTest::keyClick(combo, Qt::Key_Down);
        }
    }
    void ChooseText(QComboBox* combo, const QString& text) {
        const int index = combo->findText(text);
        // findText gives -1 for an absent text; the assertion then leaves this helper, not the
        // calling test.
        ASSERT_GE(index, 0) << text.toStdString();
        Choose(combo, index);
    }
    static std::vector<std::string> Entries(const QComboBox* combo) {
        std::vector<std::string> entries;
        for (int i = 0; i < combo->count(); ++i) {
            entries.push_back(platform::Utf8Of(combo->itemText(i)));
        }
        return entries;
    }
};

} // namespace ambrel::test_support
