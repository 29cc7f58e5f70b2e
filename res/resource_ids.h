// The program's resource numbers by name: dialogs (IDD_), their controls (IDC_), the menu and
// accelerator tables (IDR_) and the menu commands (ID_). The templates, the windows, the tests
// and the benchmarks name them so; no other file writes the numbers. The OK and Cancel buttons
// are IDOK and IDCANCEL of platform/win_types.h.
#pragma once

namespace ambrel::res {

// --- Dialogs ---
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_CONVERTER = 102;
inline constexpr int IDD_RESULT_FORMAT = 155;
inline constexpr int IDD_VISIBLE_CATEGORIES = 160;
inline constexpr int IDD_CUSTOM = 161;
inline constexpr int IDD_GENERAL = 162;
inline constexpr int IDD_HELP = 179;
inline constexpr int IDD_FIND_UNIT = 180;

// --- The menu bar and the accelerators of the main window ---
inline constexpr int IDR_MAINFRAME = 128; // the accelerator table (and the program's icon)
inline constexpr int IDR_MAIN_MENU = 135;

// --- Menu commands ---
inline constexpr int ID_FILE_EXIT = 32771;
inline constexpr int ID_HELP_ABOUT = 32774;
inline constexpr int ID_OPTIONS_COPYOUTPUT = 32775;
inline constexpr int ID_OPTIONS_CALCULATOR = 32776;
inline constexpr int ID_OPTIONS_PREFERENCES = 32782;
inline constexpr int ID_HELP_HELP = 32785;
inline constexpr int ID_OPTIONS_FINDUNIT = 32786;      // Ctrl+F
inline constexpr int ID_OPTIONS_SWAPUNITS = 32787;     // Alt+S
inline constexpr int ID_OPTIONS_COPYWITHUNITS = 32788; // Ctrl+Shift+C
inline constexpr int ID_OPTIONS_ADDFAVORITE = 32789;   // Ctrl+D
inline constexpr int ID_OPTIONS_FAVORITES = 32790;     // the Favorites submenu, refilled before it opens
inline constexpr int ID_FAVORITE_REMOVE = 32791;       // Favorites > Remove This Pair
inline constexpr int ID_FAVORITE_FIRST = 32792;        // Favorites 1 to 9: Ctrl+1 .. Ctrl+9
inline constexpr int ID_FAVORITE_LAST = 32800;
inline constexpr int ID_FAVORITE_REMOVE_UNAVAILABLE = 32801; // Favorites > Remove Unavailable Pairs

// --- Controls of the main window (IDD_CONVERTER) ---
inline constexpr int IDC_UNITS_FROM = 1006;     // list of the input units
inline constexpr int IDC_UNITS_TO = 1007;       // list of the output units
inline constexpr int IDC_INPUT = 1010;          // the input box
inline constexpr int IDC_CATEGORY = 1012;       // the category list
inline constexpr int IDC_OUTPUT = 1016;         // the output box
inline constexpr int IDC_LABEL_TO = 1017;       // the output unit's name under the output box
inline constexpr int IDC_LABEL_FROM = 1018;     // the input unit's name under the input box
inline constexpr int IDC_HIDDEN_DEFAULT = 1029; // the hidden, disabled default button
inline constexpr int IDC_SWAP_PICTURE = 1030;   // the picture between the unit lists: a click swaps them
inline constexpr int IDC_BANNER = 1092;         // the banner picture (also in About)

// --- About (IDD_ABOUTBOX) ---
inline constexpr int IDC_ABOUT_ICON = 149;
inline constexpr int IDC_PRODUCT_LINK = 1103;
inline constexpr int IDC_TERMS = 1104;

// --- Help (IDD_HELP) ---
inline constexpr int IDC_HELP_TEXT = 1106;

// --- Find Unit (IDD_FIND_UNIT) ---
inline constexpr int IDC_FIND_TEXT = 1107;
inline constexpr int IDC_FIND_MATCHES = 1108;
inline constexpr int IDC_FIND_AS_OUTPUT = 1109;
inline constexpr int IDC_FIND_MATCHES_LABEL = 1110; // "Matching units:", or that none match

// --- Result Format page (IDD_RESULT_FORMAT) ---
inline constexpr int IDC_AUTOFORMAT = 1036; // the radio group: AutoFormat, Scientific, Fixed, Fraction, Mixed units
inline constexpr int IDC_SCIENTIFIC = 1037;
inline constexpr int IDC_FIXED = 1038;
inline constexpr int IDC_FRACTION = 1039;    // the fourth button of the group
inline constexpr int IDC_MIXED_UNITS = 1113; // the fifth
inline constexpr int IDC_DENOMINATOR = 1040; // the denominators of Fraction and Mixed units, 2 to 128
inline constexpr int IDC_PRECISION = 1049;
inline constexpr int IDC_PREVIEW = 1050;

// --- Visible Categories page (IDD_VISIBLE_CATEGORIES) ---
inline constexpr int IDC_VISIBLE_LIST = 1073;
inline constexpr int IDC_DISPLAY_ALL = 1074;

// --- Custom page (IDD_CUSTOM) ---
inline constexpr int IDC_ADD_UNIT = 1054;
inline constexpr int IDC_CUSTOM_CATEGORY = 1078;   // the categories that take units
inline constexpr int IDC_ADD_CATEGORY_MODE = 1079; // the radio group: "Add category", "Existing category"
inline constexpr int IDC_EXISTING_CATEGORY_MODE = 1080;
inline constexpr int IDC_ADD_CATEGORY = 1082;
inline constexpr int IDC_REMOVE_CATEGORY = 1083;
inline constexpr int IDC_CATEGORY_NAME = 1084;
inline constexpr int IDC_REFERENCE_UNIT = 1085; // the units of the category; the selected one is the reference
inline constexpr int IDC_FACTOR = 1086;
inline constexpr int IDC_UNIT_NAME = 1087;
inline constexpr int IDC_REMOVE_UNIT = 1089;

// --- General page (IDD_GENERAL) ---
inline constexpr int IDC_ALWAYS_ON_TOP = 1088;
inline constexpr int IDC_REMEMBER_LAST = 1090;
inline constexpr int IDC_LANGUAGE = 1111; // "System default", the translations by name, "English"
inline constexpr int IDC_DECIMAL_COMMA = 1112;

} // namespace ambrel::res
