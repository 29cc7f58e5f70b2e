// The templates in the user's language: the texts looked up in the catalogue in use, and the
// controls moved where the template places them for the catalogue's language, in no other.
#include "platform/translated_template.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/compiled_catalogue.h"
#include "text/translation.h"

namespace ambrel::platform {
namespace {

using test_support::MoBytes;

// clang-format off
const DialogTemplate kPage{
    7, "Page", 100, 50, "MS Sans Serif", 8, nullptr, false,
    {
        {11, ControlKind::PushButton, "Add", 40, 30, 25, 14},
        {12, ControlKind::PushButton, "Remove", 70, 30, 25, 14},
    },
    {{"de", 11, 30, 30}, {"de", 12, 65, 30}, {"ru", 12, 60, 35}}};
// clang-format on

void UseCatalogueOf(const std::string& language) {
    // MoBytes packs two entries: the one with the empty key is the catalogue's header, whose
    // Language field picks the places, and "Add" has a translation. "Remove" has none. The
    // catalogue stays in use until the next UseCatalogue call, so each block of the test sets its
    // own first.
    UseCatalogue(MessageCatalogue::FromBytes(
        MoBytes({{"", "Language: " + language + "\nContent-Type: text/plain; charset=UTF-8\n"}, {"Add", "+"}})));
}

// Only the position across and the width, the two values a place in the template gives. The
// defaulted comparison lets EXPECT_EQ check both at once.
struct Place {
    int x, cx;
    bool operator==(const Place&) const = default;
};

Place PlaceOf(const DialogTemplate& dialog, int id) {
    for (const ControlTemplate& control : dialog.controls) {
        if (control.id == id) return {control.x, control.cx};
    }
    // An id that is not in the dialog gives a place no case expects, so the comparison fails
    // instead of passing by chance.
    return {-1, -1};
}

TEST(TranslatedTemplateTest, ControlsStandWhereTheTemplatePlacesThemForTheCataloguesLanguage) {
    UseCatalogueOf("de");
    const DialogTemplate german = TranslatedDialog(kPage, nullptr);
    EXPECT_EQ(german.controls[0].text, "+");
    EXPECT_EQ(PlaceOf(german, 11), (Place{30, 30}));
    EXPECT_EQ(PlaceOf(german, 12), (Place{65, 30}));
    EXPECT_EQ(german.controls[1].y, 30) << "only the place across moves";

    UseCatalogueOf("ru");
    const DialogTemplate russian = TranslatedDialog(kPage, nullptr);
    EXPECT_EQ(PlaceOf(russian, 11), (Place{40, 25})) << "no place for this control in this language";
    EXPECT_EQ(PlaceOf(russian, 12), (Place{60, 35}));

    UseCatalogueOf("fr");
    const DialogTemplate french = TranslatedDialog(kPage, nullptr);
    EXPECT_EQ(PlaceOf(french, 11), (Place{40, 25}));
    EXPECT_EQ(PlaceOf(french, 12), (Place{70, 25}));

    // Without a catalogue the template's own places hold. Being last, this also leaves no
    // catalogue in use for the tests that run afterwards.
    UseCatalogue(std::nullopt);
    const DialogTemplate english = TranslatedDialog(kPage, nullptr);
    EXPECT_EQ(PlaceOf(english, 11), (Place{40, 25}));
    EXPECT_EQ(PlaceOf(english, 12), (Place{70, 25}));
}

} // namespace
} // namespace ambrel::platform
