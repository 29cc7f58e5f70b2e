// Which language the program speaks: the user's list of preferred languages, as the system or
// the settings file gives it, against the languages the program has catalogues for. English
// (the program's own texts) is always there and needs no catalogue.
//
//   ChooseLanguage({"pt_BR.UTF-8"}, {"pt", "pt_BR"})  -> "pt_BR"
//   ChooseLanguage({"pt-BR", "de"}, {"pt", "de"})      -> "pt"   (the language before the next one)
//   ChooseLanguage({"en_GB", "de"}, {"de"})            -> ""     (English)
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ambrel {

// The first preference that names an available language: its exact form ("pt_BR"), then its
// language alone ("pt"). Codesets and modifiers ("de_DE.UTF-8@euro") are ignored, "de-DE" is
// read as "de_DE". "C", "POSIX" and English end the search; the empty text means English.
std::string ChooseLanguage(const std::vector<std::string>& preferences, const std::vector<std::string>& available);

// The values of the variables a POSIX system names the language by; null or empty: not set.
struct LocaleVariables {
    const char* language = nullptr;   // LANGUAGE: "de:fr", a list
    const char* lcAll = nullptr;      // LC_ALL
    const char* lcMessages = nullptr; // LC_MESSAGES
    const char* lang = nullptr;       // LANG
};

// The preference list as gettext reads it: the messages locale is LC_ALL, else LC_MESSAGES,
// else LANG, else "C"; LANGUAGE's colon-separated list comes first unless that locale is C
// (or POSIX), in which case it is ignored.
std::vector<std::string> PosixLanguagePreferences(const LocaleVariables& variables);

} // namespace ambrel
