// The system's message box on Qt: its buttons carry the captions of the program's language,
// which the layer's neutral part looks up, not the toolkit's own English ones.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/qt_text.h"
#include "platform/services.h"
#include "tests/support/compiled_catalogue.h"
#include "text/translation.h"

namespace ambrel::platform {
namespace {

// The captions of the open box's buttons, then a click on the last (Cancel where there is one).
std::vector<std::string> ReadAndAnswer() {
    std::vector<std::string> captions;
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    EXPECT_NE(box, nullptr) << "no message box open";
    if (!box) {
        return captions;
    }
    for (QAbstractButton* button : box->buttons()) captions.push_back(Utf8Of(button->text()));
    box->buttons().back()->click();
    return captions;
}

TEST(MessageBoxTest, TheButtonsSpeakTheProgramsLanguage) {
    UseCatalogue(MessageCatalogue::FromBytes(test_support::MoBytes({{"OK", "Gut"}, {"Cancel", "Abbrechen"}})));
    std::vector<std::string> captions;
    QTimer::singleShot(0, [&] { captions = ReadAndAnswer(); });
    EXPECT_EQ(MessageBox("Text", "Caption", MB_OKCANCEL), IDCANCEL);
    std::ranges::sort(captions);
    EXPECT_EQ(captions, (std::vector<std::string>{"Abbrechen", "Gut"}));

    QTimer::singleShot(0, [&] { captions = ReadAndAnswer(); });
    EXPECT_EQ(MessageBox("Text", "Caption", MB_OK), IDOK);
    EXPECT_EQ(captions, std::vector<std::string>{"Gut"});
    UseCatalogue(std::nullopt);

    QTimer::singleShot(0, [&] { captions = ReadAndAnswer(); });
    EXPECT_EQ(MessageBox("Text", "Caption", MB_OKCANCEL), IDCANCEL);
    std::ranges::sort(captions);
    EXPECT_EQ(captions, (std::vector<std::string>{"Cancel", "OK"})) << "English";
}

} // namespace
} // namespace ambrel::platform
