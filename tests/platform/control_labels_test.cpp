// The names assistive technology reads for controls, worked out from a window's template alone:
// the program's own windows, and a small template for the rules of mnemonics, hidden labels and
// pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "platform/control_labels.h"
#include "res/custom_page.h"
#include "res/info_windows.h"
#include "res/main_window.h"
#include "res/resource_ids.h"
#include "res/results_page.h"
#include "res/visible_page.h"

namespace ambrel {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;

struct LabelCase {
    const DialogTemplate* dialog;
    int id;
    const char* name;
};

// The label a reader meets first before a control without a caption names it; failing
// that, the label after it on its line, the group box around it, the window's caption.
TEST(ControlLabelsTest, ControlsWithoutACaptionAreNamedByTheLabelTheyFollow) {
    // clang-format off
    const LabelCase cases[] = {
        {&res::kConverterDialog, res::IDC_CATEGORY, "(Select category)"},  // after it on its line: nothing before it
        {&res::kConverterDialog, res::IDC_UNITS_FROM, "INPUT"},              // above it
        {&res::kConverterDialog, res::IDC_UNITS_TO, "OUTPUT"},
        {&res::kConverterDialog, res::IDC_INPUT, "INPUT"},               // above its column, past the list
        {&res::kConverterDialog, res::IDC_OUTPUT, "OUTPUT"},
        {&res::kCustomPage, res::IDC_UNIT_NAME, "UNIT"},                // above is nearer than "1" on its left
        {&res::kCustomPage, res::IDC_FACTOR, "FACTOR"},
        {&res::kCustomPage, res::IDC_REFERENCE_UNIT, "UNIT"},                // the drop-down's own line, not its list
        {&res::kCustomPage, res::IDC_CUSTOM_CATEGORY, "Add units in existing category"},  // the group around it
        {&res::kCustomPage, res::IDC_CATEGORY_NAME, "Add new category"},
        {&res::kResultsPage, res::IDC_PRECISION, "Set decimal precision"},  // on its left, padding dropped
        {&res::kVisiblePage, res::IDC_VISIBLE_LIST, "Visible Categories"},     // the page's caption
        {&res::kHelpDialog, res::IDC_HELP_TEXT, "Help"},
        {&res::kAboutDialog, res::IDC_TERMS, "About Ambrel Unit Converter"},  // the banner stands between it and the text lines
    };
    // clang-format on
    for (const LabelCase& check : cases) {
        const auto& controls = check.dialog->controls;
        const auto control =
            std::find_if(controls.begin(), controls.end(), [&](const ControlTemplate& c) { return c.id == check.id; });
        ASSERT_NE(control, controls.end()) << check.id;
        EXPECT_EQ(platform::NameOfControl(*check.dialog, std::size_t(control - controls.begin())).text,
                  std::string(check.name))
            << check.dialog->id << " " << check.id;
    }
}

TEST(ControlLabelsTest, MnemonicsHiddenLabelsAndPicturesAsTheTemplateSays) {
    using namespace platform;
    // clang-format off
    const DialogTemplate dialog{
        1, "Window", 200, 100, "MS Sans Serif", 8, nullptr, false,
        {
            {kNoControlId, ControlKind::Label, "&Name:", 5, 5, 30, 8},
            {10, ControlKind::Edit, "", 40, 4, 60, 12, kTabStop},
            {kNoControlId, ControlKind::Label, "Hidden", 5, 20, 30, 8, kHidden},
            {11, ControlKind::Edit, "", 40, 20, 60, 12, kTabStop},
            {kNoControlId, ControlKind::Label, "R&&D", 5, 40, 30, 8, kNoPrefix},
            {12, ControlKind::ListBox, "", 40, 40, 60, 30, kTabStop},
            {13, ControlKind::PushButton, " &Save  ", 110, 4, 40, 14, kTabStop},
            {kNoControlId, ControlKind::Label, "Above", 110, 60, 40, 8},
            {14, ControlKind::Icon, "", 110, 70, 20, 20},
            {15, ControlKind::Edit, "", 110, 92, 40, 12, kTabStop},
        }};
    // clang-format on
    EXPECT_EQ(NameOfControl(dialog, 1).text, "Name:");
    EXPECT_EQ(NameOfControl(dialog, 1).label, std::optional<std::size_t>(0));
    EXPECT_EQ(NameOfControl(dialog, 3).text, "Window"); // the hidden label is not read
    EXPECT_EQ(NameOfControl(dialog, 5).text, "R&&D");   // shown as written
    EXPECT_EQ(NameOfControl(dialog, 6).text, "Save");
    EXPECT_EQ(NameOfControl(dialog, 6).label, std::nullopt);
    EXPECT_EQ(NameOfControl(dialog, 8).text, "");
    EXPECT_EQ(NameOfControl(dialog, 9).text, "Window"); // the picture stands between it and "Above"
}

} // namespace
} // namespace ambrel
