/*
 * Checks string lookup by language and the re-texting of registered labels, on small tables
 * written for the test. SetUp writes two plist files into a temporary directory, points FileUtils
 * at it and has LocalizationManager load both. Tests then switch language and read strings back
 * either by key or from labels they registered. The manager and the resource root are shared
 * state, so TearDown drops the labels and restores the root.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "App/GameTypes.h"
#include "Data/LocalizationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/text/TextLabel.h"
#include "helpers/TempDir.h"

namespace {

// The body goes in unescaped, so keys and texts used here must not contain characters that XML
// reserves, such as & or <.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>" + body +
           "</dict></plist>";
}

std::string language(const std::string& code,
                     const std::vector<std::pair<std::string, std::string>>& texts) {
    std::string body = "<key>" + code + "</key><dict>";
    for (const auto& [key, text] : texts)
        body += "<key>" + key + "</key><string>" + text + "</string>";
    return body + "</dict>";
}

// A minimal label: the node side gives it a reference count and lets it sit in a scene, the text
// side is what the manager writes to.
class Label : public engine::Node, public engine::TextLabel {
public:
    void setString(const std::string& text) override { m_text = text; }
    const std::string& getString() const override { return m_text; }

private:
    // Starts as a marker rather than empty, so a label that was not touched differs from one set
    // to an empty text.
    std::string m_text = "unset";
};

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The two languages differ on purpose: "only_en" has no Spanish text, "empty" is blank in
        // Spanish, and "a--b" stands next to plain "a" to show which of them a dashed key finds.
        write("localization.plist", plist(language("en", {{"alert_nocoins", "Not enough coins"},
                                                          {"only_en", "English"},
                                                          {"tapclose", "Tap to close"},
                                                          {"empty", "was here"}}) +
                                          language("sp", {{"alert_nocoins", "No tienes monedas"},
                                                          {"tapclose", "Toca para cerrar"},
                                                          {"a--b", "con guiones"},
                                                          {"a", "sin guiones"},
                                                          {"empty", ""}})));
        // Adds a key and replaces one; has no Spanish part and an unknown code.
        write("localizationscript.plist",
              plist(language("en", {{"line", "A line"}, {"tapclose", "Tap!"}}) +
                    language("xx", {{"k", "v"}})));
        engine::FileUtils::getInstance()->setResourceRoot(dir.path());
        // Must follow both the writes and the change of root, since it reads the files from there.
        LocalizationManager::initLocalization();
    }
    void TearDown() override {
        LocalizationManager::initLocalization();  // drops the registered labels
        engine::FileUtils::getInstance()->setResourceRoot(PELORIN_RESOURCES_DIR);
    }
    void write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // anything loads it.
        std::ofstream(dir.file(name)) << text;
    }

    TempDir dir;
};

TEST_F(LocalizationTest, LookupIsInTheCurrentLanguageAndFallsBackToTheKey) {
    EXPECT_EQ(LocalizationManager::getLocalization(), "en");
    // "Tap!" comes from the script file, which replaces the "Tap to close" of the first file.
    EXPECT_EQ(LocalizationManager::getStringForKey("tapclose"), "Tap!");
    EXPECT_EQ(LocalizationManager::getStringForKey("line"), "A line");
    LocalizationManager::setLocalization(kLanguageSpanish);
    EXPECT_EQ(LocalizationManager::getLocalization(), "sp");
    EXPECT_EQ(LocalizationManager::getStringForKey("alert_nocoins"), "No tienes monedas");
    // A key missing from the current language gives the key itself. The English text is not used
    // as a substitute.
    EXPECT_EQ(LocalizationManager::getStringForKey("only_en"), "only_en");
    LocalizationManager::setLocalization(
        kLanguageKorean);  // a code the file lacks: every key is itself
    EXPECT_EQ(LocalizationManager::getStringForKey("tapclose"), "tapclose");
    // A number that stands for no language selects English.
    LocalizationManager::setLocalization(99);
    EXPECT_EQ(LocalizationManager::getLocalization(), "en");
}

TEST_F(LocalizationTest, RegisteredLabelsAreReTextedOnALanguageChange) {
    auto first = engine::makeRef<Label>();
    auto second = engine::makeRef<Label>();
    auto dashed = engine::makeRef<Label>();
    auto empty = engine::makeRef<Label>();
    LocalizationManager::addTranslateable("tapclose", first.get());
    LocalizationManager::addTranslateable("tapclose", second.get());
    LocalizationManager::addTranslateable("a--b", dashed.get());
    LocalizationManager::addTranslateable("empty", empty.get());
    // The count is of registrations, so two labels under the same key both count.
    EXPECT_EQ(LocalizationManager::translateableCount(), 4u);

    LocalizationManager::setLocalization(kLanguageSpanish);
    EXPECT_EQ(first->getString(), "Toca para cerrar");
    EXPECT_EQ(second->getString(), "Toca para cerrar");
    EXPECT_EQ(dashed->getString(), "sin guiones");  // the key loses everything from its first "--"
    // The English text for this key is "was here", so "unset" also shows that registering a label
    // does not set its text.
    EXPECT_EQ(empty->getString(), "unset");         // an empty translation leaves the text alone
}

// The registry does not keep a label alive: one that goes leaves it, and every label still
// alive is re-texted, on a screen or not.
TEST_F(LocalizationTest, ALabelLeavesTheRegistryWhenItGoes) {
    auto shown = engine::makeRef<Label>();
    auto screen = engine::makeRef<engine::Node>();
    screen->addChild(shown.get());
    auto offScreen = engine::makeRef<Label>();
    auto gone = engine::makeRef<Label>();
    LocalizationManager::addTranslateable("tapclose", shown.get());
    LocalizationManager::addTranslateable("tapclose", offScreen.get());
    LocalizationManager::addTranslateable("tapclose", gone.get());
    // One label under two keys makes two registrations. Its destruction must remove both, taking
    // the count from 4 to 2.
    LocalizationManager::addTranslateable("alert_nocoins", gone.get());
    // This was the only reference, so the label is destroyed here.
    gone.reset();
    EXPECT_EQ(LocalizationManager::translateableCount(), 2u);

    // The local reference keeps the label alive after it leaves the screen, so it must still be
    // re-texted.
    screen->removeChild(shown.get(), true);
    LocalizationManager::setLocalization(kLanguageSpanish);
    EXPECT_EQ(shown->getString(), "Toca para cerrar");
    EXPECT_EQ(offScreen->getString(), "Toca para cerrar");
}

TEST_F(LocalizationTest, MissingFilesAddNothing) {
    engine::FileUtils::getInstance()->setResourceRoot(dir.file("nowhere"));
    // Loading again replaces the tables from SetUp, otherwise "Tap!" would still be found.
    LocalizationManager::initLocalization();
    EXPECT_EQ(LocalizationManager::getStringForKey("tapclose"), "tapclose");
}

}  // namespace
