#include "res/results_page.h"

#include "res/resource_ids.h"
#include "text/translation.h"

namespace ambrel::res {

using namespace platform;

// One control a line, as the templates are read and checked.
// clang-format off
const DialogTemplate kResultsPage{
    IDD_RESULT_FORMAT, Translatable("Result Format"), 249, 162, "MS Sans Serif", 8, nullptr, false,
    {
        {kNoControlId, ControlKind::GroupBox, Translatable("Select the format of the results     "), 7, 7, 235, 148},
        {IDC_AUTOFORMAT, ControlKind::RadioButton, Translatable("AutoFormat"), 17, 28, 52, 10, kGroup | kTabStop},
        {IDC_SCIENTIFIC, ControlKind::RadioButton, Translatable("Scientific"), 17, 42, 45, 10, kTabStop},
        {IDC_FIXED, ControlKind::RadioButton, Translatable("Fixed"), 17, 56, 33, 10, kTabStop},
        {IDC_FRACTION, ControlKind::RadioButton, Translatable("Fraction"), 17, 70, 45, 10, kTabStop},
        {IDC_MIXED_UNITS, ControlKind::RadioButton, Translatable("Mixed units"), 17, 84, 100, 10, kTabStop},
        {kNoControlId, ControlKind::Label, Translatable("Set decimal precision "), 125, 57, 70, 8, kGroup},
        {IDC_PRECISION, ControlKind::ComboBox, "", 199, 55, 32, 91, kSorted | kVScroll | kTabStop},
        {kNoControlId, ControlKind::Label, Translatable("Denominator "), 125, 71, 51, 8},
        {IDC_DENOMINATOR, ControlKind::ComboBox, "", 199, 69, 32, 91, kVScroll | kTabStop | kDisabled},
        {kNoControlId, ControlKind::GroupBox, Translatable(" Preview "), 17, 98, 213, 49},
        {IDC_PREVIEW, ControlKind::Label, "Static", 64, 118, 141, 8, kLeftToRight},
    },
    // "Scientifique", "Tieteellinen", "Tudományos", "Automaattinen" and the Greek and Vietnamese
    // "Fixed" have no shorter good form: the radio buttons grow into their free rows.
    {
        {"fr", IDC_SCIENTIFIC, 17, 60},
        {"fi", IDC_AUTOFORMAT, 17, 80}, {"fi", IDC_SCIENTIFIC, 17, 80},
        {"hu", IDC_SCIENTIFIC, 17, 60},
        {"el", IDC_FIXED, 17, 45},
        {"vi", IDC_FIXED, 17, 45},
    }};
// clang-format on

} // namespace ambrel::res
