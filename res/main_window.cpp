// Dialog 102, the converter's main window, with its menu 135 and accelerators 128.
#include "res/find_and_swap.h"
#include "res/images.h"
#include "res/templates.h"

namespace ambrel::res {

using namespace platform;

const MenuTemplate kMenu135{
    135,
    {
        {"&File", {{"&Exit", 32771}}},
        {"&Options",
         {{"Copy output\tAlt+C", 32775},
          {"Calculator\tAlt+L", 32776},
          {"", 0},
          {"Preferences              ", 32782},
          {"", 0},
          {"Find Unit...\tCtrl+F", ID_OPTIONS_FINDUNIT},
          {"Swap Units\tAlt+S", ID_OPTIONS_SWAPUNITS}}},
        {"&Help", {{"Help", 32785}, {"", 0}, {"&About", 32774}}},
    }};

const AcceleratorTable kAccelerators128{128,
                                         {{'C', FALT, 32775},
                                          {'L', FALT, 32776},
                                          {'F', FCONTROL, ID_OPTIONS_FINDUNIT},
                                          {'S', FALT, ID_OPTIONS_SWAPUNITS}}};

const std::string_view kSwapPictureTip = "Click to swap the input and output units (Alt+S)";
const std::string_view kSwapPictureName = "Swap Units";

const std::string_view kString32785 =
    "Enter your value in the Input Box :\r\n\r\nas Decimal, e.g. 1.75\r\nas Exponent, e.g. 1.2e-5\r\n"
    "as Partial Fraction, e.g. 7/8  or\r\nas Mixed Fraction, e.g. 2+3/4  (for 2\xBE). ";

const DialogTemplate kDialog102{
    102, "Ambrel Unit Converter", 314, 234, "Verdana", 8, &kMenu135, true,
    {
        {1012, ControlKind::ComboBox, "", 7, 55, 139, 124, kSorted | kVScroll | kTabStop},
        {1006, ControlKind::ListBox, "", 12, 91, 133, 75, kSorted | kNotify | kBorder | kVScroll | kTabStop},
        {1007, ControlKind::ListBox, "", 169, 91, 133, 75, kSorted | kNotify | kBorder | kVScroll | kTabStop},
        {1010, ControlKind::Edit, "", 12, 188, 133, 14, kAutoHScroll | kBorder | kGroup | kTabStop},
        {1016, ControlKind::Edit, "", 169, 188, 133, 14, kReadOnly | kAutoHScroll | kBorder | kTabStop},
        {kNoControlId, ControlKind::GroupBox, "Select Units ", 6, 73, 302, 98},
        {kNoControlId, ControlKind::Label, "INPUT", 59, 82, 23, 8},
        {kNoControlId, ControlKind::Label, "OUTPUT", 224, 83, 31, 8},
        {1018, ControlKind::Label, "", 12, 208, 133, 8},
        {1017, ControlKind::Label, "", 169, 208, 133, 8},
        {kNoControlId, ControlKind::GroupBox, "Result ", 6, 173, 302, 50},
        {IDC_SWAP_PICTURE, ControlKind::Icon, "", 149, 119, 20, 20, kNotify | kCenterImage, kIcon149},
        {kNoControlId, ControlKind::Label, "(Select category)", 164, 56, 66, 8},
        {1029, ControlKind::PushButton, "Button2", 281, 50, 6, 6, kDefault | kHidden | kDisabled},
        {1092, ControlKind::Bitmap, "", 8, 6, 298, 41, kNotify | kCenterImage, kBitmap1082},
    }};

} // namespace ambrel::res
