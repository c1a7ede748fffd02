#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "App/Constants.h"
#include "App/ObserverManager.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/ProgressStore.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/text/BMFontCache.h"
#include "engine/text/FontCache.h"
#include "engine/ui/MessageBox.h"
#include "helpers/SceneFixture.h"
#include "helpers/ShippedGame.h"
#include "support/TempDir.h"

// One of the game's three layouts: the window's pixels and the design points the screens lay
// themselves out in (the tablet, the phone and the long phone).
struct Layout {
    const char* name;
    int pixelWidth, pixelHeight;
    float width, height;
};
inline constexpr Layout kLayouts[] = {{"1024x768", 1024, 768, 1024, 768},
                                      {"960x640", 960, 640, 480, 320},
                                      {"1136x640", 1136, 640, 568, 320}};

inline void PrintTo(const Layout& layout, std::ostream* out) {
    *out << layout.name;
}

// Test names: "w" and the window's pixels.
inline std::string layoutTestName(const testing::TestParamInfo<Layout>& info) {
    return std::string("w") + info.param.name;
}

// The real screens drawn into a headless window of one layout, on the shipped resources and
// catalogues with a progress store of their own, over an empty screen they are pushed onto.
// The director, the layout constants and the caches are left as the test found them: a
// texture belongs to the renderer that drew it.
class LayoutFixture : public SceneFixture {
protected:
    void startLayout(const Layout& layout) {
        m_layout = layout;
        m_savedRoot = engine::FileUtils::getInstance()->getResourceRoot();
        engine::FileUtils::getInstance()->setResourceRoot(PELORIN_RESOURCES_DIR);
        engine::ProgressStore::setDataDirectory(m_data.path());
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        auto* director = engine::Director::getInstance();
        director->reset();
        director->setFrameSize({float(layout.pixelWidth), float(layout.pixelHeight)});
        director->setDesignResolutionSize(layout.width, layout.height,
                                          engine::ResolutionPolicy::ExactFit);
        m_renderer = engine::SdlRenderer::createHeadless(layout.pixelWidth, layout.pixelHeight);
        ASSERT_TRUE(m_renderer);
        director->setRenderer(m_renderer.get());
        Constants::initConstants();
        loadShippedGame();
        engine::MessageBox::reset();
        scene = engine::Scene::create();
        director->runWithScene(scene);
        director->step(0);
    }
    void TearDown() override {
        auto* director = engine::Director::getInstance();
        director->reset();
        director->setRenderer(nullptr);
        director->setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::ExactFit);
        director->setFrameSize({1024, 768});
        Constants::initConstants();
        ObserverManager::clearListeners();
        engine::MessageBox::reset();
        clearShippedGame();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::BMFontCache::getInstance()->purge();
        engine::FontCache::getInstance()->purge();
        m_renderer.reset();
        engine::ProgressStore::destroyInstance();
        engine::ProgressStore::setDataDirectory("");
        if (!m_savedRoot.empty()) engine::FileUtils::getInstance()->setResourceRoot(m_savedRoot);
    }

    const Layout& layout() const { return m_layout; }
    engine::Rect window() const { return {0, 0, m_layout.width, m_layout.height}; }
    engine::SdlRenderer& renderer() { return *m_renderer; }

    // What the last frame drew at a design point.
    engine::Color4B pixelAt(engine::Vec2 point) {
        return m_renderer->readPixel(int(point.x * float(m_layout.pixelWidth) / m_layout.width),
                                     int(point.y * float(m_layout.pixelHeight) / m_layout.height));
    }
    // Writes the last frame to build/test-output/<stem>-<layout>.png to look at.
    void writeShot(const std::string& stem) {
        const std::filesystem::path out = std::filesystem::path(PELORIN_BINARY_DIR) /
                                          "test-output" / (stem + "-" + m_layout.name + ".png");
        std::filesystem::create_directories(out.parent_path());
        EXPECT_TRUE(m_renderer->saveScreenshot(out.string())) << out;
    }

private:
    Layout m_layout{};
    TempDir m_data;
    std::string m_savedRoot;
    std::unique_ptr<engine::SdlRenderer> m_renderer;
};

// A layout test run once on each layout.
class EachLayoutFixture : public LayoutFixture, public testing::WithParamInterface<Layout> {
protected:
    void SetUp() override { startLayout(GetParam()); }
};
