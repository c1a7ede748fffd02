/*
 * Checks how the host picks the language at start, first as a pure choice between three locale
 * values, then with the real environment and saved progress. The fixture makes the system Spanish
 * and the game English, so the resulting language tells which source won: a stored choice, the
 * locale, or neither. The argument of applyStartLanguage says whether the locale may be used at
 * all.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "App/GameTypes.h"
#include "Data/GameData.h"
#include "Data/LocalizationManager.h"
#include "support/LogCapture.h"
#include "helpers/ProgressFixture.h"
#include "host/StartLanguage.h"

namespace {

TEST(StartLanguage, TheFirstLocaleVariableSetDecides) {
    struct Case {
        const char* name;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        int language;
    };
    // The first variable that is set decides even when it isn't Spanish: en_GB in LC_ALL beats two
    // Spanish values, and so does C.
    const Case cases[] = {
        {"LANG alone", "", "", "es_ES.UTF-8", kLanguageSpanish},
        {"any Spanish country", "", "", "es_MX", kLanguageSpanish},
        {"messages over LANG", "", "es_AR.UTF-8", "en_US.UTF-8", kLanguageSpanish},
        {"LC_ALL over both", "en_GB.UTF-8", "es_ES", "es_ES", kLanguageEnglish},
        {"another language", "", "", "de_DE.UTF-8", kLanguageEnglish},
        {"the C locale", "C", "", "es_ES", kLanguageEnglish},
        {"nothing set", "", "", "", kLanguageEnglish},
    };
    for (const Case& c : cases)
        EXPECT_EQ(host::languageForLocale(c.lcAll, c.lcMessages, c.lang), c.language) << c.name;
}

// The game starts in English; the host then sets the player's last choice, or on a first start
// the system's language, which headless runs leave alone so they play alike everywhere.
class StartLanguageTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(name);
            // The environment belongs to the whole process, so it is put back in TearDown. The
            // value is copied before the variable is removed, and an absent one is kept as nullopt
            // so that it is unset again rather than set to nothing.
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
        ::setenv("LANG", "es_ES.UTF-8", 1);
        LocalizationManager::setLocalization(kLanguageEnglish);
    }
    void TearDown() override {
        for (const auto& [name, value] : saved)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
        LocalizationManager::setLocalization(kLanguageEnglish);
        ProgressFixture::TearDown();
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(StartLanguageTest, AFirstStartFollowsTheLocaleUnlessHeadless) {
    // The headless call comes first, while the language is still English; after the other call
    // there would be nothing left to show that it changes nothing.
    host::applyStartLanguage(false);
    EXPECT_EQ(LocalizationManager::getLocalization(), "en");
    host::applyStartLanguage(true);
    EXPECT_EQ(LocalizationManager::getLocalization(), "sp");
}

TEST_F(StartLanguageTest, TheLanguageChosenInTheGameWinsOnTheNextStart) {
    GameData::saveLanguage(kLanguageEnglish);
    restart();
    host::applyStartLanguage(true);
    EXPECT_EQ(LocalizationManager::getLocalization(), "en") << "over the Spanish locale";

    ::setenv("LANG", "en_US.UTF-8", 1);
    // With the locale now English, Spanish can only come from the stored choice.
    GameData::saveLanguage(kLanguageSpanish);
    restart();
    host::applyStartLanguage(false);
    EXPECT_EQ(LocalizationManager::getLocalization(), "sp") << "headless runs keep it too";
}

TEST_F(StartLanguageTest, AStoredLanguageThatIsNoneOfOursIsLoggedAndIgnored) {
    store().setIntegerForKey("language", 99);
    LogCapture log;
    host::applyStartLanguage(true);
    // Spanish shows that the locale was used, as on a first start, since the game itself stood at
    // English.
    EXPECT_EQ(LocalizationManager::getLocalization(), "sp");
    EXPECT_EQ(log.countContaining("stored language 99"), 1u);
}

}  // namespace
