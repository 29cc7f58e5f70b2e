#include "platform/translated_template.h"

#include "text/translation.h"

namespace ambrel::platform {

MenuTemplate TranslatedMenu(const MenuTemplate& menu) {
    MenuTemplate copy = menu;
    for (MenuPopupTemplate& popup : copy.popups) {
        popup.text = Translated(popup.text);
        for (MenuItemTemplate& item : popup.items) item.text = Translated(item.text);
    }
    return copy;
}

DialogTemplate TranslatedDialog(const DialogTemplate& dialog, const MenuTemplate* menu) {
    DialogTemplate copy = dialog;
    copy.caption = Translated(copy.caption);
    copy.menu = menu;
    for (ControlTemplate& control : copy.controls) control.text = Translated(control.text);
    const std::string_view language = TranslationLanguage();
    for (const LanguagePlace& place : dialog.languagePlaces) {
        if (place.language != language) continue;
        for (ControlTemplate& control : copy.controls) {
            if (control.id == place.id) {
                control.x = place.x;
                control.cx = place.cx;
            }
        }
    }
    return copy;
}

} // namespace ambrel::platform
