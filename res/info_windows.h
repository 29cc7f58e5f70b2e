// The information windows' dialog templates, and the text of Help: its four headings and their
// paragraphs (UTF-8; the settings file's name and folder go into the third).
#pragma once

#include <array>
#include <string_view>

#include "platform/dialog_template.h"
#include "text/translation.h"

namespace ambrel::res {

extern const platform::DialogTemplate kAboutDialog; // IDD_ABOUTBOX
extern const platform::DialogTemplate kHelpDialog;  // IDD_HELP

// The Help text a line each: the window joins a piece's lines with "\r\n" (an empty line is a
// blank one), so a translator gets a heading, a sentence or a paragraph at a time.
// clang-format off
// TRANSLATORS: headings of the Help window.
inline constexpr std::array kHelpUseHeading = {Translatable("Use"), std::string_view(), std::string_view()};
inline constexpr std::array kHelpUseText = {
    Translatable("Select the category of your units, and the units to convert to and from.Then enter your value in the "
                 "Input Box :"),
    std::string_view(),
    Translatable("as Decimal, e.g. 1.75"),
    Translatable("as Exponent, e.g. 1.2e-5"),
    Translatable("as Partial Fraction, e.g. 7/8 or"),
    Translatable("as Mixed Fraction, e.g. 2+3/4  (for 2¾)"),
    std::string_view(),
    Translatable("The converted units are displayed instantly in the Output Box."),
    std::string_view(),
    std::string_view()};
inline constexpr std::array kHelpPreferencesHeading = {Translatable("Preferences"), std::string_view(), std::string_view()};
inline constexpr std::array kHelpPreferencesText = {
    Translatable("Under menu Options, Preferences, you can:"),
    std::string_view(),
    Translatable("Display more/less categories under Visible Categories"),
    Translatable("Remember last used categories and units under General"),
    Translatable("Add custom categories and units under Custom"),
    std::string_view(),
    std::string_view()};
inline constexpr std::array kHelpCustomizationsHeading = {Translatable("Customizations"), std::string_view(),
                                                          std::string_view()};

// TRANSLATORS: {file} is the settings file's name, {folder} the folder it is in.
inline constexpr std::string_view kHelpSettingsFile =
    Translatable("For custom units and preferences to be stored, a small file named {file} is written to the folder "
                 "{folder} on your computer.");
inline constexpr std::string_view kHelpCustomizationsText =
    Translatable("Write Access Privileges are required accordingly. You may transfer this file to other computers to "
                 "transfer customizations.");
// The commands and the companion beyond the first three paragraphs.
inline constexpr std::array kHelpMoreHeading = {Translatable("More"), std::string_view(), std::string_view()};
inline constexpr std::array kHelpMoreText = {
    Translatable("Under menu Options you can also:"),
    std::string_view(),
    Translatable("Find a unit by part of its name or symbol (Find Unit, Ctrl+F)"),
    Translatable("Swap the input and output units (Swap Units, Alt+S)"),
    Translatable("Copy the value and the result with their units (Copy with Units, Ctrl+Shift+C)"),
    Translatable("Keep up to nine favourite pairs of units (Add to Favorites, Ctrl+D) and show one with Ctrl+1 to "
                 "Ctrl+9"),
    std::string_view(),
    Translatable("Under Result Format, results can also be shown as fractions of 1/2 to 1/128, e.g. 5+11/16."),
    std::string_view(),
    Translatable("The command ambrel-convert converts in a terminal or a script, with the same units and the same "
                 "settings file.")};
// clang-format on

} // namespace ambrel::res
