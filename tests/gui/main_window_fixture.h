// The main-window tests that reach into Qt: the fixture every backend shares
// (tests/behaviour/main_window_fixture.h) with the window's widgets.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/qt/handles.h"
#include "res/resource_ids.h"
#include "tests/behaviour/main_window_fixture.h"

namespace ambrel::test_support {

// Gives each Qt test typed access to the widgets of the main window it runs. The accessors start
// from `dialog`, which must hold a window when they are called, and look the widget up anew each
// time, so they still work after a test has reset `dialog` and started again.
class MainWindowTest : public MainWindowFixture {
protected:
    QWidget* window() const { return platform::WidgetOf(*dialog); }
    template <class W>
    W* item(int id) const {
        // Nothing checks the cast: `W` has to be the class of the widget that stands behind `id`.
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
    // Captions must match exactly, ampersand included ("&File"), and only a menu's direct entries
    // are searched. Null when nothing matches.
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
        // Sent as key events, so the text passes the input box's filter, which setText() would
        // bypass.
        QTest::keyClicks(input(), keys);
    }
};

} // namespace ambrel::test_support
