// The information windows' dialog templates, and the text of Help: its four headings and their
// paragraphs (UTF-8; the settings file's name and folder go into the third).
#pragma once

#include <string_view>

#include "platform/dialog_template.h"

namespace ambrel::res {

extern const platform::DialogTemplate kAboutDialog; // IDD_ABOUTBOX
extern const platform::DialogTemplate kHelpDialog;  // IDD_HELP

// clang-format off
inline constexpr std::string_view kHelpUseHeading = "Use\r\n\r\n";
inline constexpr std::string_view kHelpUseText =
    "Select the category of your units, and the units to convert to and from.Then enter your value in the "
    "Input Box :\r\n\r\nas Decimal, e.g. 1.75\r\nas Exponent, e.g. 1.2e-5\r\nas Partial Fraction, e.g. 7/8 "
    "or\r\nas Mixed Fraction, e.g. 2+3/4  (for 2¾)\r\n\r\nThe converted units are displayed instantly in "
    "the Output Box.\r\n\r\n";
inline constexpr std::string_view kHelpPreferencesHeading = "Preferences\r\n\r\n";
inline constexpr std::string_view kHelpPreferencesText =
    "Under menu Options, Preferences, you can:\r\n\r\nDisplay more/less categories under Visible "
    "Categories\r\nRemember last used categories and units under General\r\nAdd custom categories and units "
    "under Custom\r\n\r\n";
inline constexpr std::string_view kHelpCustomizationsHeading = "Customizations\r\n\r\n";

inline constexpr std::string_view kHelpFileNameBefore =
    "For custom units and preferences to be stored, a small file named ";
inline constexpr std::string_view kHelpFolderBefore = " is written to the folder ";
inline constexpr std::string_view kHelpFolderAfter = " on your computer. ";
inline constexpr std::string_view kHelpCustomizationsText =
    "Write Access Privileges are required accordingly. You may transfer this file to other computers to "
    "transfer customizations.";
// The commands and the companion beyond the first three paragraphs.
inline constexpr std::string_view kHelpMoreHeading = "More\r\n\r\n";
inline constexpr std::string_view kHelpMoreText =
    "Under menu Options you can also:\r\n\r\nFind a unit by part of its name or symbol (Find Unit, Ctrl+F)\r\n"
    "Swap the input and output units (Swap Units, Alt+S)\r\nCopy the value and the result with their units "
    "(Copy with Units, Ctrl+Shift+C)\r\nKeep up to nine favourite pairs of units (Add to Favorites, Ctrl+D) and "
    "show one with Ctrl+1 to Ctrl+9\r\n\r\nUnder Result Format, results can also be shown as fractions of 1/2 "
    "to 1/128, e.g. 5+11/16.\r\n\r\nThe command ambrel-convert converts in a terminal or a script, with the "
    "same units and the same settings file.";
// clang-format on

} // namespace ambrel::res
