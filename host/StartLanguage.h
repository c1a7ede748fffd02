#pragma once

#include <string>

namespace host {

// The language of the system's locale as a LocalizationCode: the first of LC_ALL, LC_MESSAGES
// and LANG that is set decides, as it does for any program; Spanish for "es..." and English for
// everything else (the game has no other full translation).
int languageForLocale(const std::string& lcAll, const std::string& lcMessages,
                      const std::string& lang);

// Right after the game launched (it always starts in English): the language the player chose
// last time, else, when `followLocale`, the system's. Headless runs do not follow the locale,
// so they play the same on every machine.
void applyStartLanguage(bool followLocale);

}  // namespace host
