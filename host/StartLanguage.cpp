/*
 * Chooses the language at start: a saved choice wins, then the locale variables if they are to be
 * followed, else the current setting is left alone.
 */
#include "host/StartLanguage.h"

#include <cstdlib>

#include "App/GameTypes.h"
#include "Data/GameData.h"
#include "Data/LocalizationManager.h"
#include "engine/base/Log.h"

namespace host {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable becomes empty, which the choice below treats alike.
    return value ? value : "";
}

}  // namespace

int languageForLocale(const std::string& lcAll, const std::string& lcMessages,
                      const std::string& lang) {
    const std::string& locale = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
    // Only the start counts: "es_MX.UTF-8" gives Spanish, "C" or nothing gives English.
    return locale.rfind("es", 0) == 0 ? kLanguageSpanish : kLanguageEnglish;
}

void applyStartLanguage(bool followLocale) {
    int code = GameData::savedLanguage();
    // A negative code means no language was saved.
    if (code < 0 && !followLocale) return;
    if (code < 0)
        code = languageForLocale(environment("LC_ALL"), environment("LC_MESSAGES"),
                                 environment("LANG"));
    LocalizationManager::setLocalization(code);
    ENGINE_LOG_INFO("host: playing in \"%s\"", LocalizationManager::getLocalization().c_str());
}

}  // namespace host
