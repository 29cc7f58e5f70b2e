// The converter's main window, with its menu bar and accelerators.
#include "res/main_window.h"

#include "res/images.h"
#include "res/resource_ids.h"
#include "text/translation.h"

namespace ambrel::res {

using namespace platform;

// One control a line, as the templates are read and checked.
// clang-format off
const MenuTemplate kMainMenu{
    IDR_MAIN_MENU,
    {
        {Translatable("&File"), {{Translatable("&Exit"), ID_FILE_EXIT}}},
        {Translatable("&Options"),
         {{Translatable("Copy output\tAlt+C"), ID_OPTIONS_COPYOUTPUT},
          {Translatable("Calculator\tAlt+L"), ID_OPTIONS_CALCULATOR},
          {"", 0},
          {Translatable("Preferences              "), ID_OPTIONS_PREFERENCES},
          {"", 0},
          {Translatable("Find Unit...\tCtrl+F"), ID_OPTIONS_FINDUNIT},
          {Translatable("Swap Units\tAlt+S"), ID_OPTIONS_SWAPUNITS},
          {Translatable("Copy with Units\tCtrl+Shift+C"), ID_OPTIONS_COPYWITHUNITS},
          {"", 0},
          {Translatable("Add to Favorites\tCtrl+D"), ID_OPTIONS_ADDFAVORITE}}},
        {Translatable("&Help"), {{Translatable("Help"), ID_HELP_HELP}, {"", 0}, {Translatable("&About"), ID_HELP_ABOUT}}},
    }};

// The digit keys rely on the favourite commands being consecutive: Ctrl+5 sends ID_FAVORITE_FIRST
// + 4 = 32796, and Ctrl+9 must come out as FIRST + 8 = 32800, which is ID_FAVORITE_LAST. The key
// names after the tab in kMainMenu are only text, so a key changed here has to be changed there as
// well. 'C' appears twice, told apart by its modifiers; plain Ctrl+C has no entry.
const AcceleratorTable kMainAccelerators{
    IDR_MAINFRAME,
    {{'C', FALT, ID_OPTIONS_COPYOUTPUT},
     {'L', FALT, ID_OPTIONS_CALCULATOR},
     {'F', FCONTROL, ID_OPTIONS_FINDUNIT},
     {'S', FALT, ID_OPTIONS_SWAPUNITS},
     {'C', FCONTROL | FSHIFT, ID_OPTIONS_COPYWITHUNITS},
     {'D', FCONTROL, ID_OPTIONS_ADDFAVORITE},
     {'1', FCONTROL, ID_FAVORITE_FIRST},
     {'2', FCONTROL, ID_FAVORITE_FIRST + 1},
     {'3', FCONTROL, ID_FAVORITE_FIRST + 2},
     {'4', FCONTROL, ID_FAVORITE_FIRST + 3},
     {'5', FCONTROL, ID_FAVORITE_FIRST + 4},
     {'6', FCONTROL, ID_FAVORITE_FIRST + 5},
     {'7', FCONTROL, ID_FAVORITE_FIRST + 6},
     {'8', FCONTROL, ID_FAVORITE_FIRST + 7},
     {'9', FCONTROL, ID_FAVORITE_LAST}}};

// The shortcut is part of the translated sentence, so a new key for ID_OPTIONS_SWAPUNITS means
// changing this text and its translations too.
const std::string_view kSwapPictureTip = Translatable("Click to swap the input and output units (Alt+S)");
// IDC_SWAP_PICTURE has an empty text in the template, so a screen reader depends on this name to
// announce it.
const std::string_view kSwapPictureName = Translatable("Swap Units");

// The empty second entry becomes a blank line in the tip. The size 6 is also in the header's
// declaration, so adding a line means changing both. Some lines differ from Help's only in spaces
// or punctuation, which makes them separate texts to translate.
const std::array<std::string_view, 6> kInputBoxTip = {
    Translatable("Enter your value in the Input Box :"), std::string_view(), Translatable("as Decimal, e.g. 1.75"),
    Translatable("as Exponent, e.g. 1.2e-5"), Translatable("as Partial Fraction, e.g. 7/8  or"),
    Translatable("as Mixed Fraction, e.g. 2+3/4  (for 2¾). ")};

// The swap picture fills the gap between the unit lists: the input list ends at 12 + 133 = 145,
// the picture spans 149 to 169, and the output list starts at 169. It needs kNotify to report
// clicks. The unit lists are kSorted, so a line's position need not be the unit's slot in the
// catalogue. The category box's height of 124 counts its opened list, which is why it overlaps the
// controls below. The default button is hidden and disabled, so Enter triggers no visible button.
const DialogTemplate kConverterDialog{
    IDD_CONVERTER, "Ambrel Unit Converter", 314, 234, "Verdana", 8, &kMainMenu, true,
    {
        {IDC_CATEGORY, ControlKind::ComboBox, "", 7, 55, 139, 124, kSorted | kVScroll | kTabStop},
        {IDC_UNITS_FROM, ControlKind::ListBox, "", 12, 91, 133, 75, kSorted | kNotify | kBorder | kVScroll | kTabStop},
        {IDC_UNITS_TO, ControlKind::ListBox, "", 169, 91, 133, 75, kSorted | kNotify | kBorder | kVScroll | kTabStop},
        {IDC_INPUT, ControlKind::Edit, "", 12, 188, 133, 14, kAutoHScroll | kBorder | kGroup | kTabStop | kLeftToRight},
        {IDC_OUTPUT, ControlKind::Edit, "", 169, 188, 133, 14, kReadOnly | kAutoHScroll | kBorder | kTabStop | kLeftToRight},
        {kNoControlId, ControlKind::GroupBox, Translatable("Select Units "), 6, 73, 302, 98},
        {kNoControlId, ControlKind::Label, Translatable("INPUT"), 59, 82, 23, 8},
        {kNoControlId, ControlKind::Label, Translatable("OUTPUT"), 224, 83, 31, 8},
        {IDC_LABEL_FROM, ControlKind::Label, "", 12, 208, 133, 8},
        {IDC_LABEL_TO, ControlKind::Label, "", 169, 208, 133, 8},
        {kNoControlId, ControlKind::GroupBox, Translatable("Result "), 6, 173, 302, 50},
        {IDC_SWAP_PICTURE, ControlKind::Icon, "", 149, 119, 20, 20, kNotify | kCenterImage, IDI_HAND_RIGHT},
        {kNoControlId, ControlKind::Label, Translatable("(Select category)"), 164, 56, 66, 8},
        {IDC_HIDDEN_DEFAULT, ControlKind::PushButton, "Button2", 281, 50, 6, 6, kDefault | kHidden | kDisabled},
        {IDC_BANNER, ControlKind::Bitmap, "", 8, 6, 298, 41, kNotify | kCenterImage, IDB_BANNER},
    }};
// clang-format on

} // namespace ambrel::res
