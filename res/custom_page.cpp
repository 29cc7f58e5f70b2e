#include "res/custom_page.h"

#include "res/images.h"
#include "res/resource_ids.h"
#include "text/translation.h"

namespace ambrel::res {

using namespace platform;

// The unit line reads as a sentence: 1 [new unit name] = [factor] [existing unit].
// One control a line, as the templates are read and checked.
// clang-format off
const DialogTemplate kCustomPage{
    IDD_CUSTOM, Translatable("Custom"), 249, 162, "MS Sans Serif", 8, nullptr, false,
    {
        {IDC_ADD_CATEGORY_MODE, ControlKind::RadioButton, Translatable("Add category"), 12, 18, 58, 10, kGroup | kTabStop | kNotify},
        {IDC_EXISTING_CATEGORY_MODE, ControlKind::RadioButton, Translatable("Existing category"), 11, 69, 69, 10},
        {IDC_CUSTOM_CATEGORY, ControlKind::ComboBox, "", 83, 68, 92, 87, kSorted | kVScroll | kTabStop},
        {IDC_CATEGORY_NAME, ControlKind::Edit, "", 81, 15, 82, 14, kBorder | kAutoHScroll | kTabStop},
        {IDC_ADD_CATEGORY, ControlKind::PushButton, Translatable("Add"), 202, 15, 35, 14, kTabStop},
        {IDC_REMOVE_CATEGORY, ControlKind::PushButton, Translatable("Remove"), 202, 67, 35, 14, kTabStop},
        {IDC_UNIT_NAME, ControlKind::Edit, "", 27, 103, 45, 14, kBorder | kAutoHScroll | kTabStop},
        {kNoControlId, ControlKind::Label, "1", 14, 105, 8, 8},
        {kNoControlId, ControlKind::Icon, "", 74, 98, 21, 20, kNone, IDI_EQUALS},
        {IDC_FACTOR, ControlKind::Edit, "", 97, 103, 48, 12, kBorder | kAutoHScroll | kTabStop | kLeftToRight},
        {IDC_REFERENCE_UNIT, ControlKind::ComboBox, "", 149, 103, 88, 52, kSorted | kVScroll | kTabStop},
        {kNoControlId, ControlKind::Label, Translatable("UNIT"), 42, 91, 18, 8},
        {kNoControlId, ControlKind::Label, Translatable("UNIT"), 180, 91, 18, 8},
        {kNoControlId, ControlKind::Label, Translatable("FACTOR"), 107, 91, 30, 8},
        {IDC_ADD_UNIT, ControlKind::PushButton, Translatable("Add"), 168, 135, 31, 14, kTabStop},
        {IDC_REMOVE_UNIT, ControlKind::PushButton, Translatable("Remove"), 206, 135, 31, 14, kTabStop},
        {kNoControlId, ControlKind::GroupBox, Translatable("Add units in existing category    "), 7, 54, 235, 101},
        {kNoControlId, ControlKind::GroupBox, Translatable("Add new category    "), 7, 3, 235, 30},
    },
    // The words for Add and Remove have no shorter good form in these languages: their buttons
    // grow to the left, where their row is free. The category list grows to the right, up to
    // the Remove button, for the longer category names. Where the category buttons grow too
    // (nl), the short "existing" radio button gives the list its room on the left instead; in
    // Ukrainian, where the category's Remove button also needs more room, the list gives it a
    // little of its own.
    {
        {"de", IDC_ADD_UNIT, 154, 38}, {"de", IDC_REMOVE_UNIT, 199, 38}, {"de", IDC_CUSTOM_CATEGORY, 83, 115},
        {"es", IDC_CUSTOM_CATEGORY, 83, 115},
        {"fr", IDC_CUSTOM_CATEGORY, 83, 115},
        {"it", IDC_CUSTOM_CATEGORY, 83, 115},
        {"pt", IDC_ADD_UNIT, 154, 38}, {"pt", IDC_REMOVE_UNIT, 199, 38}, {"pt", IDC_CUSTOM_CATEGORY, 83, 115},
        {"pt_BR", IDC_ADD_UNIT, 154, 38}, {"pt_BR", IDC_REMOVE_UNIT, 199, 38}, {"pt_BR", IDC_CUSTOM_CATEGORY, 83, 115},
        {"ru", IDC_ADD_UNIT, 154, 38}, {"ru", IDC_REMOVE_UNIT, 199, 38}, {"ru", IDC_CUSTOM_CATEGORY, 83, 115},
        {"nl", IDC_ADD_CATEGORY, 185, 52}, {"nl", IDC_REMOVE_CATEGORY, 185, 52},
        {"nl", IDC_EXISTING_CATEGORY_MODE, 11, 50}, {"nl", IDC_CUSTOM_CATEGORY, 63, 115},
        {"nl", IDC_ADD_UNIT, 140, 42}, {"nl", IDC_REMOVE_UNIT, 185, 52},
        {"pl", IDC_CUSTOM_CATEGORY, 83, 115},
        {"uk", IDC_ADD_UNIT, 154, 38}, {"uk", IDC_REMOVE_UNIT, 199, 38}, {"uk", IDC_CUSTOM_CATEGORY, 83, 111},
        {"uk", IDC_REMOVE_CATEGORY, 198, 39},
        {"el", IDC_ADD_CATEGORY, 195, 42}, {"el", IDC_ADD_UNIT, 154, 38}, {"el", IDC_REMOVE_UNIT, 199, 38},
        {"el", IDC_CUSTOM_CATEGORY, 83, 115},
        {"hu", IDC_CUSTOM_CATEGORY, 83, 115},
        {"ro", IDC_CUSTOM_CATEGORY, 83, 115},
    }};
// clang-format on

} // namespace ambrel::res
