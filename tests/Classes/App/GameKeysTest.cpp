/*
 * Tests who gets a key press: a message box first, then the screen's layers from the top down, and
 * for an untaken back key the director's scene stack. Responder layers write each question into
 * the fixture's shared log, so the tests can check both the order and who was left out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/GameKeys.h"
#include "engine/scene/Layer.h"
#include "engine/ui/MessageBox.h"
#include "helpers/SceneFixture.h"

namespace {

// Writes down the keys it is asked about, and takes only those it is told to.
class Responder : public engine::Layer, public KeyResponder {
public:
    Responder(std::string name, std::vector<std::string>& log, bool takes)
        : m_name(std::move(name)), m_log(log), m_takes(takes) {}
    bool keyPressed(GameKey key) override {
        // The key is logged as its number, so "layer 0" is kKeyConfirm and "top 2" is kKeyPause.
        m_log.push_back(m_name + " " + std::to_string(key));
        return m_takes;
    }

private:
    std::string m_name;
    std::vector<std::string>& m_log;
    bool m_takes;
};

class GameKeysTest : public SceneFixture {
protected:
    // Boxes wait in a queue outside the scene, so any left over would take the next test's keys.
    ~GameKeysTest() override { engine::MessageBox::reset(); }
    void addResponder(const std::string& name, int z, bool takes) {
        scene->addChild(engine::makeRef<Responder>(name, log, takes).get(), z);
    }
    std::vector<std::string> log;
};

// Back and pause are refused while a box is up, and each confirm closes one box. The empty log
// proves that the layer was not asked, though it would have taken any key.
TEST_F(GameKeysTest, AMessageBoxTakesConfirmAndKeepsOtherKeysFromTheScreen) {
    addResponder("layer", 0, true);
    engine::MessageBox::show("first", "a");
    engine::MessageBox::show("second", "b");

    EXPECT_FALSE(GameKeys::press(kKeyBack));
    EXPECT_FALSE(GameKeys::press(kKeyPause));
    EXPECT_TRUE(GameKeys::press(kKeyConfirm));
    EXPECT_EQ(engine::MessageBox::current().title, "second");
    EXPECT_TRUE(GameKeys::press(kKeyConfirm));
    EXPECT_FALSE(engine::MessageBox::isShowing());
    EXPECT_TRUE(log.empty());

    // With no box up, the key reaches the screen.
    EXPECT_TRUE(GameKeys::press(kKeyConfirm));
    EXPECT_EQ(log, std::vector<std::string>{"layer 0"});
}

// The layers are added out of order, so z decides. The top one is asked and declines, the middle
// one takes the key, and the bottom one is never asked.
TEST_F(GameKeysTest, LayersAreAskedTopmostFirstUntilOneTakesTheKey) {
    addResponder("bottom", 0, true);
    addResponder("top", 5, false);
    addResponder("middle", 2, true);
    EXPECT_TRUE(GameKeys::press(kKeyPause));
    EXPECT_EQ(log, (std::vector<std::string>{"top 2", "middle 2"}));
}

TEST_F(GameKeysTest, BackNobodyTakesPopsOnlyAPushedScreen) {
    EXPECT_FALSE(GameKeys::press(kKeyBack));
    EXPECT_EQ(director()->getRunningScene(), scene.get());

    auto pushed = engine::Scene::create();
    director()->pushScene(pushed.get());
    // Scene changes take effect on a step, so one is needed after the push and another after the
    // pop.
    director()->step(0);
    EXPECT_FALSE(GameKeys::press(kKeyPause));
    EXPECT_TRUE(GameKeys::press(kKeyBack));
    director()->step(0);
    EXPECT_EQ(director()->getRunningScene(), scene.get());
    EXPECT_FALSE(GameKeys::press(static_cast<GameKey>(7)));
}

}  // namespace
