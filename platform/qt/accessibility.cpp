#include "platform/qt/accessibility.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>

#include "platform/qt/accessible_client_area.h"
#include "platform/qt/accessible_menu_item.h"
#include "platform/qt/accessible_radio_button.h"
#include "platform/control_labels.h"
#include "platform/qt/settled_text_announcer.h"

namespace ambrel::platform {
namespace {

QAccessibleInterface* LayerInterface(const QString&, QObject* object) {
    if (QAccessibleInterface* item = MenuItemInterface(object)) {
        return item;
    }
    if (QAccessibleInterface* radio = RadioButtonInterface(object)) {
        return radio;
    }
    return ClientAreaInterface(object);
}

// The label's "labelled by" tie. A label ties one control this way, the first in tab order
// that it names; a label whose text holds '&' is left alone, which a tie would turn into a
// mnemonic.
void TieLabel(QWidget* labelWidget, QWidget* control) {
    auto* label = qobject_cast<QLabel*>(labelWidget);
    if (label && !label->buddy() && !label->text().contains(QLatin1Char('&'))) {
        label->setBuddy(control);
    }
}

} // namespace

void InstallAccessibility() {
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(&LayerInterface);
        InstallAnnouncementFilter();
    }
}

void ExposeControls(const DialogTemplate& dialog, const std::vector<QWidget*>& controls) {
    for (std::size_t i = 0; i < dialog.controls.size() && i < controls.size(); ++i) {
        const ControlTemplate& control = dialog.controls[i];
        QWidget* widget = controls[i];
        if (control.kind == ControlKind::Label) {
            continue; // a label is called by the text it shows, which the window may change
        }
        const ControlName name = NameOfControl(dialog, i);
        if (!name.text.empty()) {
            widget->setAccessibleName(QString::fromStdString(name.text));
        }
        // A list's interface does not report the tie, so the label keeps it for a later control.
        const bool list = control.kind == ControlKind::ListBox || control.kind == ControlKind::ListView;
        if (name.label && *name.label < controls.size() && !list) {
            TieLabel(controls[*name.label], widget);
        }
        if (control.kind == ControlKind::Edit && (control.style & kReadOnly) && !(control.style & kMultiline)) {
            AnnounceSettledText(static_cast<QLineEdit*>(widget));
        }
    }
}

} // namespace ambrel::platform
