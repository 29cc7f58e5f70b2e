// What the window benchmarks share: a running main window over an empty settings folder, in
// English or in a language of the build's compiled catalogues, and a watcher that notes a
// widget's first paint.
#pragma once

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QObject>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/converter_app.h"
#include "app/converter_dlg.h"
#include "language/catalogue_shelf.h"
#include "language/user_language.h"
#include "settings/profile_store.h"
#include "settings/schema.h"
#include "text/translation.h"
#include "res/resource_ids.h"
#include "tests/support/temp_folder.h"
#include "platform/qt/handles.h"

namespace ambrel::bench {

struct RunningMainWindow {
    test_support::TempFolder folder;
    ProfileStore profile{folder / "UnitConverter.INI"};
    SharedState state;
    CConverterApp app{profile, state};
    std::unique_ptr<CConverterDlg> dialog;
    std::string speaks; // the language in use, empty for English

    // `language` ("de") is chosen in the settings file and put in use as a start does, from the
    // catalogues the build compiled for the program; empty: English.
    explicit RunningMainWindow(std::string_view language = {}) {
        if (!language.empty()) {
            WriteLanguage(profile, language);
            speaks = UseUserLanguage(profile, {}, CataloguesBeside(AMBREL_BUILT_CONVERTER));
        }
        dialog = std::make_unique<CConverterDlg>(state);
        app.m_pMainWnd = dialog.get();
        dialog->Create();
        platform::WidgetOf(*dialog)->show();
    }
    ~RunningMainWindow() {
        app.m_pMainWnd = nullptr;
        dialog.reset();
        UseCatalogue(std::nullopt); // the next benchmark starts in English
    }
    QLineEdit* input() const { return static_cast<QLineEdit*>(platform::DlgItemWidget(*dialog, res::IDC_INPUT)); }
    QComboBox* category() const { return static_cast<QComboBox*>(platform::DlgItemWidget(*dialog, res::IDC_CATEGORY)); }
    QListWidget* unitsFrom() const {
        return static_cast<QListWidget*>(platform::DlgItemWidget(*dialog, res::IDC_UNITS_FROM));
    }
    QListWidget* unitsTo() const {
        return static_cast<QListWidget*>(platform::DlgItemWidget(*dialog, res::IDC_UNITS_TO));
    }
};

class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Once true it stays true, whatever events follow the paint.
        painted = painted || event->type() == QEvent::Paint;
        // false passes the event on, so the watched widget still paints itself.
        return false;
    }
};

} // namespace ambrel::bench
