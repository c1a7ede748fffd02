// Lays the built interface pictures out where the screens put them (the positions, scales and
// turns the screens use, in tablet points) and checks that they fit: captions land on their
// buttons, texts land on backgrounds of the contrast they are written in, pictures stay in the
// window and out of each other's way. Each layout is also written to
// build/test-output/layout-*.png to look at.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr Color3B kBlack{0, 0, 0};
constexpr Color3B kWhite{255, 255, 255};

int luminance(Color4B c) {
    return (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
}

float overlapArea(const Rect& a, const Rect& b) {
    const float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
    const float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
    return w > 0 && h > 0 ? w * h : 0;
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
           inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
}

bool contains(const Size& size, Vec2 p) {
    return p.x > 0 && p.y > 0 && p.x < size.width && p.y < size.height;
}

class ScreenLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedRoot = FileUtils::getInstance()->getResourceRoot();
        FileUtils::getInstance()->setResourceRoot(PELORIN_RESOURCES_DIR);
    }
    // A renderer for a window of this size, with the sheets loaded afresh: a texture once drawn
    // belongs to the renderer that drew it.
    void startWindow(int width, int height) {
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        m_renderer = SdlRenderer::createHeadless(width, height);
        ASSERT_TRUE(m_renderer);
        for (const char* plist :
             {"exselect.plist", "dropdown_menu.plist", "weapons.plist", "scenes.plist"})
            ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist)) << plist;
    }
    void TearDown() override {
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        FileUtils::getInstance()->setResourceRoot(m_savedRoot);
    }

    static RefPtr<Sprite> file(const std::string& name, Node& parent, Vec2 at) {
        RefPtr<Sprite> s = Sprite::create(name);
        EXPECT_TRUE(s) << name;
        if (!s) s = Sprite::create();
        s->setPosition(at);
        parent.addChild(s.get());
        return s;
    }
    static RefPtr<Sprite> frame(const std::string& name, Node& parent, Vec2 at) {
        SpriteFrame* f = SpriteFrameCache::getInstance()->spriteFrameByName(name);
        EXPECT_TRUE(f) << name;
        RefPtr<Sprite> s = f ? Sprite::createWithSpriteFrame(f) : Sprite::create();
        s->setPosition(at);
        parent.addChild(s.get());
        return s;
    }
    static RefPtr<LabelTTF> text(const std::string& words, float size, Color3B colour, Node& parent,
                                 Vec2 at, Size box = {}, TextHAlignment h = TextHAlignment::Center,
                                 TextVAlignment v = TextVAlignment::Top) {
        RefPtr<LabelTTF> label = LabelTTF::create(words, "fonth.ttf", size, box, h, v);
        label->setColor(colour);
        label->setPosition(at);
        parent.addChild(label.get());
        return label;
    }

    // Draws the tree into a frame, writes it out and keeps it for pixel reads.
    SdlRenderer& draw(Node& root, const std::string& name) {
        m_renderer->beginFrame({0, 0, 0, 255});
        root.visit(*m_renderer, AffineTransform::identity());
        const fs::path out = fs::path(PELORIN_BINARY_DIR) / "test-output" / ("layout-" + name);
        fs::create_directories(out.parent_path());
        EXPECT_TRUE(m_renderer->saveScreenshot(out.string()));
        m_renderer->endFrame();
        return *m_renderer;
    }

    std::string m_savedRoot;
    std::unique_ptr<SdlRenderer> m_renderer;
};

// --- choose your ex ------------------------------------------------------------------------

struct Photo {
    const char* frame;
    Vec2 at;  // fractions of 1024 x 768
    float turn;
};
const Photo kPhotos[] = {
    {"sel_boy1", {0.75f, 0.745f}, 8.5f}, {"sel_boy3", {0.52f, 0.7f}, 2.9f},
    {"sel_boy2", {0.3f, 0.7f}, 0.f},     {"sel_girl2", {0.78f, 0.35f}, 0.f},
    {"sel_girl1", {0.32f, 0.35f}, 6.1f}, {"sel_girl3", {0.55f, 0.32f}, -8.3f},
};

struct Window {
    const char* name;
    float width, height;
    bool pad, isLong;
};
const Window kWindows[] = {
    {"choose-your-ex-1024x768.png", 1024, 768, true, false},
    {"choose-your-ex-480x320.png", 480, 320, false, false},
    {"choose-your-ex-568x320.png", 568, 320, false, true},
};

// The share of a picture's opaque pixels, drawn by `sprite`, that fall on one of the cards
// (the photographs without their 10-point margin of shadow and tape), however they are turned.
float coveredPixels(Node& sprite, const std::string& file,
                    const std::vector<RefPtr<Sprite>>& cards) {
    SDL_Surface* loaded = IMG_Load((fs::path(PELORIN_RESOURCES_DIR) / file).string().c_str());
    EXPECT_TRUE(loaded) << file;
    if (!loaded) return 1;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    int opaque = 0, covered = 0;
    const AffineTransform toLayer = sprite.nodeToParentTransform();
    for (int y = 0; y < rgba->h; y += 2) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; x += 2) {
            if (row[4 * x + 3] < 128) continue;
            ++opaque;
            const Vec2 at = toLayer.apply(Vec2{float(x), float(rgba->h - 1 - y)});
            for (const RefPtr<Sprite>& card : cards) {
                const Vec2 local = card->nodeToParentTransform().invert().apply(at);
                const Size size = card->getContentSize();
                if (local.x > 10 && local.y > 10 && local.x < size.width - 10 &&
                    local.y < size.height - 10) {
                    ++covered;
                    break;
                }
            }
        }
    }
    SDL_FreeSurface(rgba);
    return opaque ? float(covered) / float(opaque) : 1;
}

struct ExScreen {
    RefPtr<Node> root;
    RefPtr<Node> layer;
    std::vector<RefPtr<Sprite>> photos;
    RefPtr<Sprite> back;
    RefPtr<LabelTTF> backCaption, title, subtitle;
};

TEST_F(ScreenLayoutTest, ChooseYourExPhotographsBackSignAndCaptionsFitEachWindow) {
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        startWindow(int(w.width), int(w.height));
        ExScreen s;
        s.root = Node::create();
        s.layer = Node::create();
        s.layer->setContentSize({w.width, w.height});
        s.layer->setAnchorPoint({0.5f, 0.5f});
        s.layer->setPosition(w.width / 2, w.height / 2);
        s.root->addChild(s.layer.get());
        auto bg = file(w.isLong ? "bg_selectyourex_iphone5.png" : "bg.png", *s.layer,
                       {w.width / 2, w.height / 2});
        const Vec2 shift = w.pad ? Vec2{0, 0} : w.isLong ? Vec2{-228, -225} : Vec2{-270, -225};
        for (const Photo& p : kPhotos) {
            auto photo =
                frame(p.frame, *s.layer, {p.at.x * 1024 + shift.x, p.at.y * 768 + shift.y});
            photo->setRotation(p.turn);
            s.photos.push_back(photo);
        }
        Vec2 backAt{0.86f * w.width, 0.916f * w.height};
        if (!w.pad) backAt = backAt + (w.isLong ? Vec2{300, 185} : Vec2{225, 185});
        s.back = file("btn_back_top.png", *s.layer, backAt);
        s.back->setAnchorPoint({0.5f, 0.5f});
        s.backCaption = text("BACK", 44, kBlack, *s.back, {85, 60});
        Vec2 titleAt{0.157f * w.width, 0.98f * w.height},
            subAt{0.157f * w.width, 0.939f * w.height};
        if (!w.pad) {
            titleAt = {w.isLong ? -120.f : -100.f, 525};
            subAt = {w.isLong ? -120.f : -100.f, 498};
        }
        // The stamp as it ends on the last photograph.
        auto stamp =
            file("select_stamp.png", *s.layer, s.photos.back()->getPosition() + Vec2{50, -50});
        if (!w.pad) {
            s.layer->setScale(0.4166f);
            if (w.isLong) bg->setScale(1.200192f);
        }

        // The captions' backgrounds, read before the texts are drawn over them.
        SdlRenderer& plain = draw(*s.root, std::string("plain-") + w.name);
        auto onScreen = [&](Vec2 layerPoint) {
            return s.layer->nodeToParentTransform().apply(layerPoint);
        };
        const Vec2 t = onScreen(titleAt), u = onScreen(subAt);
        EXPECT_GT(luminance(plain.readPixel(int(t.x), int(t.y))), 180) << "black title on paper";
        EXPECT_LT(luminance(plain.readPixel(int(u.x), int(u.y))), 110) << "white line on ribbon";
        for (int dx : {-90, 90}) {
            const Vec2 a = onScreen(titleAt + Vec2{float(dx), 0});
            EXPECT_GT(luminance(plain.readPixel(int(a.x), int(a.y))), 180) << dx;
            const Vec2 b = onScreen(subAt + Vec2{float(dx), 0});
            EXPECT_LT(luminance(plain.readPixel(int(b.x), int(b.y))), 110) << dx;
        }

        s.title = text("Choose your ex!", 24, kBlack, *s.layer, titleAt);
        s.subtitle = text("Who broke your heart?", 24, kWhite, *s.layer, subAt);
        (void)stamp;
        draw(*s.root, w.name);

        // The window, with a little slack for the photographs' shadows.
        const Rect window{-3, -3, w.width + 6, w.height + 6};
        const AffineTransform toScreen = s.layer->nodeToParentTransform();
        for (size_t i = 0; i < s.photos.size(); ++i) {
            const Rect a = s.photos[i]->boundingBox();
            EXPECT_TRUE(inside(toScreen.apply(a), window)) << kPhotos[i].frame;
            for (size_t j = i + 1; j < s.photos.size(); ++j) {
                // Tilted photographs may touch at their corners, never cover each other.
                const float shared = overlapArea(a, s.photos[j]->boundingBox());
                EXPECT_LT(shared, 0.04f * a.size.width * a.size.height)
                    << kPhotos[i].frame << " and " << kPhotos[j].frame;
            }
        }
        EXPECT_LT(coveredPixels(*s.back, "btn_back_top.png", s.photos), 0.01f)
            << "the back sign covers a photograph";
        EXPECT_TRUE(contains(s.back->getContentSize(), s.backCaption->getPosition()));
        const Rect caption = s.backCaption->boundingBox();
        EXPECT_TRUE(inside(
            caption, {0, 0, s.back->getContentSize().width, s.back->getContentSize().height}));
    }
}

// --- store ---------------------------------------------------------------------------------

const char* const kWeaponWords[] = {
    "arrow",   "angryCat",  "bomb",          "firearrow",    "lightningBolt",
    "mudPie",  "rottenEgg", "changeOfHeart", "crossbow",     "maceBalloon",
    "tearGas", "coffeeCup", "fartBomb",      "flamethrower", "itchyPowderBomb",
    "piranha", "shark",     "uglyPotion"};
const char* const kSceneWords[] = {"CoffeeShop", "Apartment", "Park", "Inferno", "Office"};

constexpr float kCellWidth = 216, kCellHeight = 195;

// One cell's column: the icon at 0.9, its name 75 points under the icon's middle, the lock and
// the star at their offsets from the icon (the cell's own positions, taken relative to the
// icon), placed with the icon's middle at `icon`.
void addCell(Node& strip, const std::string& iconFrame, Vec2 icon, bool locked, bool inUse) {
    auto picture = Sprite::createWithSpriteFrame(
        SpriteFrameCache::getInstance()->spriteFrameByName(iconFrame));
    ASSERT_TRUE(picture) << iconFrame;
    picture->setScale(inUse ? 1.0f : 0.9f);
    picture->setPosition(icon);
    strip.addChild(picture.get());
    auto name =
        LabelTTF::create(iconFrame.substr(0, iconFrame.size() - 9), "fonth.ttf", 27,
                         {kCellWidth, kCellHeight}, TextHAlignment::Center, TextVAlignment::Center);
    name->setPosition(icon + Vec2{0, -75});
    strip.addChild(name.get());
    if (locked) {
        auto lock = Sprite::create("icon_lock.png");
        lock->setPosition(icon + Vec2{64, -20});
        strip.addChild(lock.get());
    }
    if (inUse) {
        auto star = Sprite::create("icon_star.png");
        star->setPosition(icon + Vec2{54, 50});
        strip.addChild(star.get());
    }
}

TEST_F(ScreenLayoutTest, StoreIconsFitTheirCellsAndTheRetryBoard) {
    startWindow(64, 64);
    auto lock = Sprite::create("icon_lock.png");
    auto star = Sprite::create("icon_star.png");
    ASSERT_TRUE(lock && star);
    auto check = [&](const std::string& frameName) {
        SpriteFrame* f = SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
        ASSERT_TRUE(f) << frameName;
        const Size icon = f->getOriginalSize();
        // The column from the name's lowest line (27-point text) to the star's top.
        const float top = std::max(icon.height / 2, 50 + star->getContentSize().height / 2);
        const float bottom = 75 + 27 * 0.6f;
        EXPECT_LE(top + bottom, kCellHeight) << frameName;
        EXPECT_LE(icon.width, kCellWidth - 12) << frameName;
        // The icon's lower edge stays above the name's text.
        EXPECT_LE(icon.height / 2, 75 - 27 * 0.5f) << frameName;
        // On the retry board: the icon (at 0.9, at 1 / 1.3 of the height) sits between the top
        // and the name written at 1 / 1.7 of the height.
        auto board = Sprite::create("retry_bg.png");
        ASSERT_TRUE(board);
        const Size b = board->getContentSize();
        EXPECT_LE(b.height / 1.3f + icon.height * 0.45f, b.height - 10) << frameName;
        EXPECT_GE(b.height / 1.3f - icon.height * 0.45f, b.height / 1.7f + 35 * 0.5f) << frameName;
    };
    for (const char* w : kWeaponWords) check(std::string(w) + "_icon.png");
    for (const char* s : kSceneWords) check(std::string(s) + "_icon.png");
}

// The panel open on tablets: panel node at (0, 0), bar node at (0, -305).
TEST_F(ScreenLayoutTest, StorePanelOpenLaysOutBarTabsStripAndDescription) {
    constexpr float W = 1024, H = 768;
    startWindow(int(W), int(H));
    auto root = Node::create();
    auto game = LayerColor::create({143, 208, 232, 255}, W, H);
    root->addChild(game.get());
    auto panel = Node::create();
    auto bar = Node::create();
    bar->setPosition(0, -305);
    root->addChild(bar.get());
    root->addChild(panel.get());

    // Description boxes, as solid boxes of the nine-slice's outer size and colour.
    auto price = LayerColor::create({44, 117, 93, 255}, 980, 230);
    price->setPosition(510 - 490, 645 - 115);
    bar->addChild(price.get());
    auto describe = LayerColor::create({248, 255, 231, 255}, 680, 200);
    describe->setPosition(400 - 340, 645 - 100);
    bar->addChild(describe.get());
    text("A trusty arrow. Aim for the heart!", 40, {79, 78, 78}, *bar, {400, 645}, {580, 120},
         TextHAlignment::Center, TextVAlignment::Center);
    auto coin = frame("icon_coin.png", *bar, Vec2{510, 645} + Vec2{290, 45});
    auto priceText = text("250", 50, {253, 230, 79}, *bar, Vec2{510, 645} + Vec2{400, 45});
    auto buy = frame("btn_buy.png", *bar, {870, 600});
    auto buyCaption = text("BUY", 30, kWhite, *buy, {100, 40 + 5}, {buy->getContentSize().width, 0},
                           TextHAlignment::Center, TextVAlignment::Center);

    auto bg = file("bg_dropdown.png", *panel, {W / 2, H});
    bg->setAnchorPoint({0.5f, 1});

    // The strip: 864 x 195 from (75, 490), the selector on the first cell.
    auto strip = Node::create();
    strip->setPosition(75, 490);
    panel->addChild(strip.get());
    auto stripBack = LayerColor::create({81, 80, 80, 255}, 864, 195);
    strip->addChild(stripBack.get());
    auto selector = file("selector.png", *strip, {kCellWidth / 2, 195 * 0.4f});
    selector->setScaleX(0.85f);
    for (int i = 0; i < 4; ++i)
        addCell(*strip, std::string(kWeaponWords[i]) + "_icon.png",
                {kCellWidth / 2 + kCellWidth * i, 110}, i > 1, i == 0);

    frame("btn_arrow_next.png", *panel, {981, 579});
    auto backArrow = frame("btn_arrow_back.png", *panel, {48, 579});
    backArrow->setVisible(false);
    struct Tab {
        const char* picture;
        const char* caption;
        float x, size;
    };
    for (const Tab& t :
         {Tab{"btn_shop_hot.png", "WEAPONS", 120, 31}, Tab{"btn_shop.png", "SCENES", 320, 30},
          Tab{"btn_shop_special.png", "FREE COINS", 720, 20},
          Tab{"btn_shop.png", "OPTIONS", 920, 30}}) {
        auto tab = frame(t.picture, *panel, {t.x, 730});
        const Size s = tab->getContentSize();
        text(t.caption, t.size, t.x == 120 ? Color3B{121, 199, 36} : kWhite, *tab,
             {s.width / 2, s.height / 2}, {s.width, 0}, TextHAlignment::Center,
             TextVAlignment::Center);
    }

    // The bar row.
    frame("btn_box_dropdown.png", *bar, {48, 475});
    frame("btn_dropdown.png", *bar, {48, 480});
    auto points = frame("bar_experience_short.png", *bar, {202, 480});
    auto pointsText = text("1250", 25, kWhite, *points, {170, 20}, points->getContentSize(),
                           TextHAlignment::Left);
    auto money = frame("bar_money_short.png", *bar, {413, 480});
    auto coins = LabelBMFont::create("380", "fonth_small.fnt", 25, TextHAlignment::Left);
    coins->setScale(0.45f);
    coins->setPosition(90, 45);
    money->addChild(coins.get());
    auto free = file("btn_freecoins.png", *bar, {772, 480});
    const Size fs = free->getContentSize();
    auto freeCaption =
        text("FREE COINS", 22, kWhite, *free, Vec2{fs.width / 2 - 30, fs.height / 2 + 3},
             {fs.width * 0.3f, fs.height * 0.5f}, TextHAlignment::Center, TextVAlignment::Center);
    auto trophy = frame("btn_trophy.png", *bar, {898, 480});
    auto pause = frame("btn_pause.png", *bar, {982, 480});

    draw(*root, "store-open-1024x768.png");

    // The panel reaches from the top past the strip, and the strip lies in its tray.
    EXPECT_LE(bg->boundingBox().getMinY(), 490 - 10);
    EXPECT_TRUE(inside(Rect{75, 490, 864, 195}, bg->boundingBox()));
    // The selector rings a cell inside the strip's height.
    const Rect sel = selector->boundingBox();
    EXPECT_LE(sel.size.height, 195);
    EXPECT_NEAR(sel.size.width, kCellWidth, 8);
    // Bar pieces stand side by side without covering each other.
    std::vector<RefPtr<Sprite>> row = {points, money, free, trophy, pause};
    for (size_t i = 0; i + 1 < row.size(); ++i)
        EXPECT_EQ(overlapArea(row[i]->boundingBox(), row[i + 1]->boundingBox()), 0) << i;
    // The counters' texts start right of their icons and stay on their plates.
    EXPECT_GE(pointsText->boundingBox().getMinX(), 56);
    EXPECT_LE(pointsText->boundingBox().getMaxY(), points->getContentSize().height);
    EXPECT_TRUE(contains(money->getContentSize(), coins->getPosition()));
    EXPECT_TRUE(contains(free->getContentSize(), freeCaption->getPosition()));
    EXPECT_TRUE(contains(buy->getContentSize(), buyCaption->getPosition()));
    // The price and its coin stay inside the price box, right of the description box.
    EXPECT_TRUE(inside(coin->boundingBox(), price->boundingBox()));
    EXPECT_GE(coin->boundingBox().getMinX(), describe->boundingBox().getMaxX());
    EXPECT_TRUE(inside(buy->boundingBox(), price->boundingBox()));
    EXPECT_EQ(overlapArea(buy->boundingBox(), coin->boundingBox()), 0);
    (void)priceText;
}

// Closed on tablets: only the bar shows, along the top edge (bar node at H - 1.7 x panel height).
TEST_F(ScreenLayoutTest, StoreBarClosedHangsInsideTheTopEdge) {
    constexpr float W = 1024, H = 768;
    startWindow(int(W), int(H));
    auto root = Node::create();
    auto game = LayerColor::create({143, 208, 232, 255}, W, H);
    root->addChild(game.get());
    auto probe = Sprite::create("bg_dropdown.png");
    ASSERT_TRUE(probe);
    auto bar = Node::create();
    bar->setPosition(0, H - probe->getContentSize().height * 1.7f);
    root->addChild(bar.get());
    std::vector<RefPtr<Sprite>> row = {
        frame("btn_box_dropdown.png", *bar, {48, 475}),
        frame("bar_experience_short.png", *bar, {202, 480}),
        frame("bar_money_short.png", *bar, {413, 480}),
        file("btn_freecoins.png", *bar, {772, 480}),
        frame("btn_trophy.png", *bar, {898, 480}),
        frame("btn_pause.png", *bar, {982, 480}),
    };
    auto arrow = frame("btn_dropdown.png", *bar, {48, 480});
    arrow->setRotation(180);
    draw(*root, "store-closed-1024x768.png");
    for (const RefPtr<Sprite>& piece : row) {
        const Rect box = bar->nodeToParentTransform().apply(piece->boundingBox());
        EXPECT_LE(box.getMaxY(), H + 2);
        EXPECT_GE(box.getMinY(), H - 100);
    }
}

// --- HUD and retry board -------------------------------------------------------------------

// The retry board at the middle of a tablet window with the pause panel shown, the two popups,
// the meter and the pan buttons where the HUD puts them.
TEST_F(ScreenLayoutTest, RetryBoardAndHudPiecesCarryTheirTexts) {
    constexpr float W = 1024, H = 768;
    startWindow(int(W), int(H));
    auto root = Node::create();
    root->addChild(LayerColor::create({143, 208, 232, 255}, W, H).get());

    auto left = file("pan_left.png", *root, {});
    left->setPosition(1.1f * left->getContentSize().width, 0.6f * left->getContentSize().height);
    auto right = file("pan_right.png", *root, {});
    right->setPosition(W - 1.1f * right->getContentSize().width,
                       0.6f * right->getContentSize().height);
    auto meter = file("meter_body_filled.png", *root, {});
    meter->setPosition(meter->getContentSize().width / 2, H / 2);
    auto cover = file("meter_fill_gray.png", *meter, {});
    cover->setAnchorPoint({0.5f, 1});
    cover->setPosition(cover->getContentSize().width / 2, cover->getContentSize().height);
    cover->setScaleY(0.4f);  // a meter filled to 60 percent

    auto board = file("retry_bg.png", *root, {W / 2, H / 2});
    const Size b = board->getContentSize();
    auto retry = file("btn_retry.png", *board, {});
    retry->setPosition(b.width / 2, retry->getContentSize().height / 6);
    auto retryCaption = text("RETRY", 44, kWhite, *retry, {120, 65});
    frame("bomb_icon.png", *board, {b.width / 2, b.height / 1.3f})->setScale(0.9f);
    std::vector<RefPtr<Sprite>> tabs;
    for (auto [icon, y, score] : {std::tuple{"retry_xp.png", 3.2f, "120"},
                                  std::tuple{"retry_highscore.png", 2.2f, "480"}}) {
        auto badge = file(icon, *board, {b.width / 5.5f, b.height / y});
        auto tab = file("tab_scores.png", *badge, {});
        tab->setPosition(badge->getContentSize().width * 1.2f + tab->getContentSize().width / 2,
                         tab->getContentSize().height / 2);
        text(score, 25, kWhite, *tab,
             {tab->getContentSize().width / 2, tab->getContentSize().height / 2},
             tab->getContentSize(), TextHAlignment::Center, TextVAlignment::Center);
        tabs.push_back(tab);
    }
    auto best = text("best", 16, {249, 217, 14}, *tabs.back(), {-10, 0});
    best->setRotation(-30);

    auto popup = file("popup.png", *root, {W / 2, 0.75f * H});
    auto achievement = file("popup_achievements.png", *root, {W / 2, 0.85f * H});

    auto panel = LayerColor::create({0, 0, 0, 255}, 111, H);
    panel->setPosition(W - 111, 0);
    root->addChild(panel.get());
    float y = H / 2 + 98;
    for (const char* button : {"btn_mainmenu.png", "btn_restart.png", "btn_resume.png"}) {
        auto item = file(button, *panel, {55, y});
        EXPECT_LE(item->getContentSize().width, 111 - 8) << button;
        y -= item->getContentSize().height + 1;
    }

    SdlRenderer& plain = draw(*root, "hud-plain-1024x768.png");
    // The name's line on the board, the popups' middles: the contrast their texts need. The
    // achievement popup, drawn over the message, reaches down past the message's middle, so the
    // message's paper is read below it.
    const Vec2 nameAt = board->nodeToParentTransform().apply(Vec2{b.width / 2, b.height / 1.7f});
    EXPECT_LT(luminance(plain.readPixel(int(nameAt.x), int(nameAt.y))), 110);
    EXPECT_GT(luminance(plain.readPixel(int(W / 2), int(0.75f * H - 40))), 180);
    EXPECT_LT(luminance(plain.readPixel(int(W / 2), int(0.85f * H))), 110);
    EXPECT_LE(0.85f * H + achievement->getContentSize().height / 2, H);

    text("BOMB", 35, kWhite, *board, {b.width / 2, b.height / 1.7f}, b, TextHAlignment::Center,
         TextVAlignment::Center);
    text("HEAD SHOT! +10", 35, kBlack, *popup,
         {popup->getContentSize().width / 2, popup->getContentSize().height / 2},
         popup->getContentSize(), TextHAlignment::Center, TextVAlignment::Center);
    text("Sharpshooter", 30, kWhite, *achievement,
         {achievement->getContentSize().width / 2, achievement->getContentSize().height / 2},
         achievement->getContentSize(), TextHAlignment::Center, TextVAlignment::Center);
    draw(*root, "hud-1024x768.png");

    EXPECT_TRUE(inside(retryCaption->boundingBox(),
                       {0, 0, retry->getContentSize().width, retry->getContentSize().height}));
    for (const RefPtr<Sprite>& tab : tabs)
        EXPECT_LE(board
                      ->convertToNodeSpace(
                          tab->getParent()->convertToWorldSpace({tab->boundingBox().getMaxX(), 0}))
                      .x,
                  b.width - 20);
    // The cover is the body's own outline: the same size, so it lies exactly over it.
    EXPECT_EQ(cover->getContentSize(), meter->getContentSize());
}

// On a 480 x 320 phone the pan menu is scaled by 0.4688 about the middle and its buttons moved
// to (-3 w, -1.5 h) and (W + 3 w, -1.5 h): they must come back whole inside the lower corners.
TEST_F(ScreenLayoutTest, PanButtonsLandInsideThePhoneCorners) {
    startWindow(64, 64);
    for (float W : {480.f, 568.f}) {
        constexpr float H = 320, s = 0.4688f;
        for (const char* picture : {"pan_left.png", "pan_right.png"}) {
            auto button = Sprite::create(picture);
            ASSERT_TRUE(button);
            const Size z = button->getContentSize();
            const bool isLeft = picture[4] == 'l';
            const Vec2 at{isLeft ? -3 * z.width : W + 3 * z.width, -1.5f * z.height};
            const Vec2 shown{W / 2 + (at.x - W / 2) * s, H / 2 + (at.y - H / 2) * s};
            SCOPED_TRACE(std::string(picture) + " at " + std::to_string(int(W)));
            EXPECT_GE(shown.x - z.width * s / 2, 0);
            EXPECT_LE(shown.x + z.width * s / 2, W);
            EXPECT_GE(shown.y - z.height * s / 2, 0);
        }
    }
}

}  // namespace
