/*
 * Builds MenuItemImage items from picture files, from empty or missing names and from sprite
 * frames, and checks which picture shows in each state and what size the item takes. The fixture's
 * constructor writes the pictures into a temporary directory and makes that the resource root. The
 * root and the texture cache are shared singletons, so the destructor restores the one and takes
 * these pictures out of the other.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/menu/MenuItemImage.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "support/LogCapture.h"
#include "helpers/PictureFiles.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// A resource root holding three button pictures of different sizes, so the one showing can be
// told apart by its size.
class MenuItemImageTest : public ::testing::Test {
protected:
    MenuItemImageTest() {
        addPicture("normal.png", 40, 20);
        addPicture("selected.png", 42, 22);
        addPicture("disabled.png", 38, 18);
        m_savedRoot = FileUtils::getInstance()->getResourceRoot();
        FileUtils::getInstance()->setResourceRoot(m_dir.path());
    }
    ~MenuItemImageTest() override {
        // The cache is keyed by file name and outlives the test, so a texture left in it could
        // stand in for another test's picture of the same name.
        for (const char* name : {"normal.png", "selected.png", "disabled.png"})
            TextureCache::getInstance()->removeTextureForKey(name);
        FileUtils::getInstance()->setResourceRoot(m_savedRoot);
    }

    // A void helper because a fatal assertion returns from its function, which a constructor does
    // not allow. After a failure the constructor still goes on.
    void addPicture(const std::string& name, int w, int h) {
        ASSERT_TRUE(writePicture(m_dir.file(name), w, h, [](int, int) {
            return Color4B{200, 100, 50, 255};
        })) << IMG_GetError();
    }

    // The size of the image that is showing, or nothing when none or several are.
    static Size shownSize(const MenuItemSprite& item) {
        Node* shown = nullptr;
        for (Node* image :
             {item.getNormalImage(), item.getSelectedImage(), item.getDisabledImage()}) {
            if (!image || !image->isVisible()) continue;
            if (shown) return {};
            shown = image;
        }
        return shown ? shown->getContentSize() : Size{};
    }

    TempDir m_dir;
    std::string m_savedRoot;
};

TEST_F(MenuItemImageTest, ShowsThePictureOfEachState) {
    auto item = MenuItemImage::create("normal.png", "selected.png", "disabled.png");
    EXPECT_EQ(item->getContentSize(), (Size{40, 20}));
    EXPECT_EQ(shownSize(*item), (Size{40, 20}));
    item->selected();
    EXPECT_EQ(shownSize(*item), (Size{42, 22}));
    item->unselected();
    item->setEnabled(false);
    EXPECT_EQ(shownSize(*item), (Size{38, 18}));
    item->setEnabled(true);
    EXPECT_EQ(shownSize(*item), (Size{40, 20}));
}

TEST_F(MenuItemImageTest, MissingOrUnnamedPicturesLeaveTheNormalOneShowing) {
    LogCapture log;
    // An empty name and a missing file both leave the image null, but the missing file must also
    // be named in the log.
    auto item = MenuItemImage::create("normal.png", "", "nowhere.png");
    EXPECT_EQ(item->getSelectedImage(), nullptr);
    EXPECT_EQ(item->getDisabledImage(), nullptr);
    EXPECT_GE(log.countContaining("nowhere.png"), 1u);
    // Selected and disabled at once, with a picture for neither, so the normal one has to stand
    // in.
    item->selected();
    item->setEnabled(false);
    EXPECT_EQ(shownSize(*item), (Size{40, 20}));
}

TEST_F(MenuItemImageTest, WithoutANormalPictureTheItemIsEmpty) {
    LogCapture log;
    auto item = MenuItemImage::create("nowhere.png", "selected.png", [](MenuItem*) {});
    // The selected picture does exist, yet the item does not take its size from it.
    EXPECT_EQ(item->getNormalImage(), nullptr);
    EXPECT_EQ(item->getContentSize(), (Size{}));
    EXPECT_EQ(log.countContaining("no normal image"), 1u);
}

TEST_F(MenuItemImageTest, StatesTakeFramesOfASheet) {
    auto item = MenuItemImage::create("normal.png", "selected.png");
    // A 30x10 part of the 38x18 picture. No whole picture has that size, so the item must be
    // measuring the frame.
    RefPtr<SpriteFrame> frame = SpriteFrame::create("disabled.png", {{0, 0}, {30, 10}});
    ASSERT_TRUE(frame);
    item->setNormalSpriteFrame(frame);
    EXPECT_EQ(item->getContentSize(), (Size{30, 10}));
    EXPECT_EQ(shownSize(*item), (Size{30, 10}));
    item->setSelectedSpriteFrame(nullptr);
    item->selected();
    EXPECT_EQ(shownSize(*item), (Size{30, 10}));
}

}  // namespace
