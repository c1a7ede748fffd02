// Puts the achievements and more-games pictures where those screens place them, on each of the
// three layouts (1024 x 768, 480 x 320, 568 x 320), and checks that the sizes of the pictures
// fit those places: backgrounds cover the window, rows and their texts sit inside the list
// window, plaques hold the longest product names, nothing overlaps the arrows or the back
// button. Each screen is also written to test-output/ to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/data/PropertyList.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BMFontCache.h"
#include "engine/text/FontCache.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Layout {
    const char* name;
    float width, height;
    bool tablet;
    bool isLong;
};
const Layout kLayouts[] = {
    {"1024x768", 1024, 768, true, false},
    {"480x320", 480, 320, false, false},
    {"568x320", 568, 320, false, true},
};

void PrintTo(const Layout& layout, std::ostream* out) {
    *out << layout.name;
}

// Phone layouts shrink the tablet-sized screens by this.
constexpr float kPhoneScale = 0.4166f;

// The node's own rectangle in the coordinates of its topmost ancestor.
Rect boxOf(Node& node) {
    return node.nodeToWorldTransform().apply(Rect({0, 0}, node.getContentSize()));
}

bool inside(const Rect& inner, const Rect& outer, float slack = 0.5f) {
    return inner.getMinX() >= outer.getMinX() - slack &&
           inner.getMaxX() <= outer.getMaxX() + slack &&
           inner.getMinY() >= outer.getMinY() - slack && inner.getMaxY() <= outer.getMaxY() + slack;
}

// Overlap with more than `slack` points of depth on both axes.
bool overlap(const Rect& a, const Rect& b, float slack = 0.5f) {
    return a.getMinX() < b.getMaxX() - slack && b.getMinX() < a.getMaxX() - slack &&
           a.getMinY() < b.getMaxY() - slack && b.getMinY() < a.getMaxY() - slack;
}

std::string describe(const Rect& r) {
    return "(" + std::to_string(r.getMinX()) + ", " + std::to_string(r.getMinY()) + ") - (" +
           std::to_string(r.getMaxX()) + ", " + std::to_string(r.getMaxY()) + ")";
}

const ValueMap& table(const ValueMap& tables, const std::string& language) {
    return tables.at(language).asMap();
}

class MenuScreenLayoutTest : public testing::TestWithParam<Layout> {
protected:
    void SetUp() override {
        m_savedRoot = FileUtils::getInstance()->getResourceRoot();
        FileUtils::getInstance()->setResourceRoot(PELORIN_RESOURCES_DIR);
        const Layout& l = GetParam();
        auto* director = Director::getInstance();
        director->setFrameSize({l.width, l.height});
        director->setDesignResolutionSize(l.width, l.height, ResolutionPolicy::ExactFit);
        m_renderer =
            SdlRenderer::createHeadless(static_cast<int>(l.width), static_cast<int>(l.height));
        ASSERT_TRUE(m_renderer);
        director->setRenderer(m_renderer.get());
        m_strings = PropertyList::dictionaryFromFile("localization.plist");
        m_achievementStrings = PropertyList::dictionaryFromFile("localizationachievements.plist");
        ASSERT_TRUE(m_strings.contains("en") && m_strings.contains("sp"));
        ASSERT_TRUE(m_achievementStrings.contains("en") && m_achievementStrings.contains("sp"));
    }
    void TearDown() override {
        auto* director = Director::getInstance();
        director->setRenderer(nullptr);
        director->reset();
        director->setDesignResolutionSize(1024, 768, ResolutionPolicy::ExactFit);
        director->setFrameSize({1024, 768});
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        BMFontCache::getInstance()->purge();
        FontCache::getInstance()->purge();
        FileUtils::getInstance()->setResourceRoot(m_savedRoot);
    }

    const Layout& layout() const { return GetParam(); }
    Rect window() const { return {0, 0, layout().width, layout().height}; }

    static RefPtr<Sprite> picture(const std::string& file) {
        auto sprite = Sprite::create(file);
        EXPECT_TRUE(sprite && sprite->getContentSize().width > 0) << file;
        return sprite;
    }

    // The back button as every screen builds it: the picture pair holding the black caption at
    // (85, 60); the caption must fit across the picture in English and in Spanish.
    RefPtr<Menu> backButton() {
        auto item = MenuItemImage::create("btn_back_top.png", "btn_back_top_hot.png");
        EXPECT_GT(item->getContentSize().width, 0);
        for (const char* language : {"sp", "en"}) {
            auto caption = LabelTTF::create(table(m_strings, language).at("btn_back").asString(),
                                            "fonth.ttf", 44);
            caption->setColor(Color3B::black());
            caption->setPosition(std::string(language) == "sp" ? 90.f : 85.f, 60);
            if (std::string(language) == "sp") caption->setScale(layout().tablet ? 0.78f : 0.76f);
            const Rect box = caption->boundingBox();
            EXPECT_TRUE(inside(box, Rect({0, 0}, item->getContentSize())))
                << language << " back caption " << describe(box);
            if (std::string(language) == "en") item->addChild(caption);
        }
        auto menu = Menu::create({item.get()});
        menu->setPosition(880, 703);
        return menu;
    }

    // A string of a table, or the key itself when it has none (as the game shows it).
    static std::string text(const ValueMap& tables, const std::string& language,
                            const std::string& key) {
        const ValueMap& strings = table(tables, language);
        auto it = strings.find(key);
        return it == strings.end() ? key : it->second.asString();
    }

    // Draws the screen (after `before`, which fills its render targets) and writes it out.
    void save(Node& screen, const std::string& name, const std::function<void()>& before = {}) {
        m_renderer->beginFrame({0, 0, 0, 255});
        if (before) before();
        screen.visit(*m_renderer, AffineTransform::identity());
        const fs::path out = fs::path(PELORIN_BINARY_DIR) / "test-output" /
                             ("layout-" + name + "-" + layout().name + ".png");
        fs::create_directories(out.parent_path());
        EXPECT_TRUE(m_renderer->saveScreenshot(out.string()));
        m_renderer->endFrame();
    }

    std::unique_ptr<SdlRenderer> m_renderer;
    ValueMap m_strings;
    ValueMap m_achievementStrings;
    std::string m_savedRoot;
};

}  // namespace

namespace {

// One list of the achievements screen, built as the screen builds it: the rows are children of
// a menu scaled 1.3 in height and drawn into the list window, which is scaled 1.1 in height.
struct AchievementList {
    RefPtr<Menu> list;
    RefPtr<LayerColor> background;
    RefPtr<RenderTexture> window;
    struct Row {
        RefPtr<Sprite> container;
        std::vector<RefPtr<Node>> texts;  // name, description / name, score
        RefPtr<Node> badgeText;           // the percentage or the score, white on the badge
        RefPtr<Sprite> mark;              // the star, or the weapon's icon plate
    };
    std::vector<Row> rows;

    void draw() {
        window->beginWithClear({0, 0, 0, 1});
        window->drawNode(*background);
        window->drawNode(*list);
        window->end();
    }
};

}  // namespace

TEST_P(MenuScreenLayoutTest, AchievementsPicturesFitTheirPlaces) {
    const Layout& l = layout();
    const float w = l.width, h = l.height;
    auto layer = Layer::create();
    if (!l.tablet) layer->setScale(kPhoneScale);

    auto background = picture(l.isLong ? "bg_achievements_iphone5.png" : "bg_ach1.png");
    background->setScaleX(1.15f);
    if (l.isLong) {
        background->setScaleX(0.8695652f);
        background->setScale(1.200192f);
    }
    background->setPosition(w / 2, h / 2);
    layer->addChild(background);

    auto panel = picture("bg_ach_tab.png");
    panel->setScaleY(1.1f);
    panel->setPosition(w / 2, (l.tablet ? 0.375f : 0.2f) * h);
    layer->addChild(panel);
    const Size ps = panel->getContentSize();
    const Vec2 pp = panel->getPosition();

    auto achievementsTab = MenuItemImage::create("tab_ach_active.png", "tab_ach_active.png");
    auto bestScoresTab = MenuItemImage::create("tab_ach_inactive.png", "tab_ach_active.png");
    const float tabY = pp.y + 0.55f * ps.height;
    const float tabWidth = achievementsTab->getContentSize().width;
    float achievementsX = 0.35f * ps.width, bestScoresX = achievementsX + 0.212f * ps.width;
    if (!l.tablet) {
        achievementsX = (l.isLong ? 0.06f : 0.05f) * ps.width;
        bestScoresX = achievementsX + tabWidth;
    }
    struct Tab {
        MenuItemImage* item;
        float x;
        const char* key;
        Color3B colour;
    };
    for (const Tab& tab :
         {Tab{achievementsTab.get(), achievementsX, "main_achievements", Color3B::white()},
          Tab{bestScoresTab.get(), bestScoresX, "highscore", {41, 41, 41}}}) {
        tab.item->setAnchorPoint({0, 0});
        tab.item->setPosition(tab.x, tabY);
        const Size size = tab.item->getContentSize();
        for (const char* language : {"sp", "en"}) {
            const std::string caption = text(m_strings, language, tab.key);
            EXPECT_LE(LabelTTF::create(caption, "fonth.ttf", 25)->getContentSize().width,
                      size.width - 8)
                << language << " tab caption \"" << caption << "\"";
        }
        auto label = LabelTTF::create(text(m_strings, "en", tab.key), "fonth.ttf", 25, size,
                                      TextHAlignment::Center, TextVAlignment::Center);
        label->setAnchorPoint({0, 0});
        label->setColor(tab.colour);
        tab.item->addChild(label, 10);
    }
    auto tabs = Menu::create({achievementsTab.get(), bestScoresTab.get()});
    tabs->setPosition(0, 0);
    layer->addChild(tabs);

    auto back = backButton();
    if (!l.tablet)
        back->setPosition(back->getPosition() + (l.isLong ? Vec2{-228, -225} : Vec2{-270, -225}));
    layer->addChild(back, 10);

    // Both lists, in English and Spanish: the rows with the longest descriptions come first, so
    // the worst case is the one on screen.
    auto buildList = [&](const std::string& language, bool bestScores) {
        AchievementList result;
        result.list = Menu::create();
        result.list->setScaleY(1.3f);
        const float listX =
            l.tablet ? pp.x - 0.603f * ps.width : (l.isLong ? pp.x - 0.112f * ps.width : pp.x - 15);
        result.list->setPosition(listX, pp.y + (l.tablet ? 0.16f : 0.42f) * ps.height);
        result.background = LayerColor::create({41, 41, 41, 255});
        if (!l.tablet) result.background->setScale(3);
        result.window =
            RenderTexture::create(static_cast<int>(ps.width - 6), static_cast<int>(ps.height - 15));
        result.window->setScaleY(1.1f);
        result.window->setPosition(pp);

        std::vector<std::pair<std::string, std::string>> entries;  // name, description
        if (bestScores) {
            for (const char* word : {"maceBalloon", "changeOfHeart", "itchyPowderBomb",
                                     "lightningBolt", "flamethrower", "arrow"})
                entries.push_back({text(m_strings, language, std::string(word) + "_name"), ""});
        } else {
            for (const auto& [key, value] : table(m_achievementStrings, language)) {
                if (!key.ends_with("_desc")) continue;
                const std::string stem = key.substr(0, key.size() - 5);
                entries.push_back(
                    {text(m_achievementStrings, language, stem + "_name"), value.asString()});
            }
            std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
                return a.second.size() > b.second.size();
            });
        }
        entries.resize(std::min<size_t>(entries.size(), 6));

        const float textScale = l.tablet ? 0.3f : 0.7f;
        for (size_t i = 0; i < entries.size(); ++i) {
            AchievementList::Row row;
            row.container = picture(bestScores ? "hs_container.png" : "ach_container.png");
            const Size cs = row.container->getContentSize();
            const Vec2 c{pp.x, 70 - 75.f * static_cast<float>(i)};
            row.container->setPosition(c);
            auto cell = Sprite::create();
            cell->addChild(row.container);
            if (bestScores) {
                auto name = LabelBMFont::create(entries[i].first, "achname.fnt");
                name->setColor({56, 56, 56});
                auto score = LabelBMFont::create("123456", "achname.fnt");
                for (LabelBMFont* label : {name.get(), score.get()})
                    label->setScale(l.tablet ? 0.3f : 0.4f);
                name->setPosition(0.5f * cs.width, cs.height / 2);
                score->setPosition(0.9f * cs.width, cs.height / 2);
                row.container->addChild(name);
                row.container->addChild(score);
                row.texts = {RefPtr<Node>(name.get())};
                row.badgeText = RefPtr<Node>(score.get());
                // The weapon's icon, scaled 0.3 at a tenth of the width, stands on the plate.
                auto plate = Sprite::create();
                plate->setContentSize({0.2f * cs.width, 0.8f * cs.height});
                plate->setPosition(0.1f * cs.width, cs.height / 2);
                row.container->addChild(plate);
                row.mark = plate;
            } else {
                auto name = LabelBMFont::create(entries[i].first,
                                                l.tablet ? "achname.fnt" : "fonth_small.fnt");
                auto description = LabelBMFont::create(
                    entries[i].second, l.tablet ? "achdesc.fnt" : "corbel_small.fnt");
                name->setColor({56, 56, 56});
                description->setColor({116, 116, 116});
                name->setScale(textScale);
                description->setScale(textScale);
                name->setPosition(c.x, c.y + 0.2f * cs.height);
                description->setPosition(c.x, c.y - 0.2f * cs.height);
                auto percent = LabelBMFont::create(i == 1 ? "99%" : "100%", "achname.fnt");
                percent->setAnchorPoint({0, 0.5f});
                percent->setScale(0.32f);
                percent->setPosition(c.x + 0.415f * cs.width, c.y);
                auto star = picture("icon_star_ach.png");
                star->setPosition(c.x - (l.isLong ? 0.91f : 0.4545f) * cs.width, c.y);
                for (Node* n :
                     {static_cast<Node*>(name.get()), static_cast<Node*>(description.get()),
                      static_cast<Node*>(percent.get())})
                    cell->addChild(n);
                if (i % 2 == 0) {
                    cell->addChild(star, 999);
                    row.mark = star;
                }
                row.texts = {RefPtr<Node>(name.get()), RefPtr<Node>(description.get())};
                row.badgeText = RefPtr<Node>(percent.get());
            }
            result.list->addChild(MenuItemSprite::create(cell.get(), nullptr));
            result.rows.push_back(row);
        }
        return result;
    };

    // What the rows look like in the list window, which shows (0, 0) - (its size).
    for (bool bestScores : {false, true}) {
        for (const char* language : {"sp", "en"}) {
            SCOPED_TRACE(std::string(language) + (bestScores ? " best scores" : " achievements"));
            AchievementList list = buildList(language, bestScores);
            const Rect shown(0, 0, ps.width - 6, ps.height - 15);
            for (size_t i = 0; i < list.rows.size(); ++i) {
                const AchievementList::Row& row = list.rows[i];
                const Rect box = boxOf(*row.container);
                if (i == 0) {
                    EXPECT_TRUE(inside(box, shown)) << "first row " << describe(box);
                    EXPECT_NEAR(box.getMidX(), shown.getMidX(), 3) << "first row off centre";
                    // The phone layouts' top limit leaves more room over it than the tablet's.
                    EXPECT_LT(shown.getMaxY() - box.getMaxY(), 0.2f * shown.size.height)
                        << "gap over the first row";
                } else {
                    EXPECT_GT(boxOf(*list.rows[i - 1].container).getMinY(), box.getMaxY() + 4)
                        << "rows " << i - 1 << " and " << i << " touch";
                }
                for (const auto& t : row.texts) {
                    EXPECT_TRUE(inside(boxOf(*t), box)) << "text " << describe(boxOf(*t));
                    EXPECT_FALSE(overlap(boxOf(*t), boxOf(*row.badgeText)));
                }
                EXPECT_TRUE(inside(boxOf(*row.badgeText), box));
                // The long layout puts the star 0.91 row widths left of the row's centre, out
                // of the list window; elsewhere it covers the socket at the row's left end.
                if (row.mark && (!l.isLong || bestScores)) {
                    EXPECT_TRUE(inside(boxOf(*row.mark), box)) << "star or icon plate";
                    for (const auto& t : row.texts)
                        EXPECT_FALSE(overlap(boxOf(*t), boxOf(*row.mark)))
                            << "text over the star or the icon " << describe(boxOf(*t));
                }
            }
            if (std::string(language) != "en") continue;
            layer->addChild(list.window);
            save(*layer, bestScores ? "bestscores" : "achievements", [&] { list.draw(); });
            layer->removeChild(list.window);
        }
    }

    const Rect screen = window();
    EXPECT_TRUE(inside(screen, boxOf(*background)))
        << "background " << describe(boxOf(*background));
    const Rect panelBox = boxOf(*panel);
    EXPECT_TRUE(inside(panelBox, screen)) << "panel " << describe(panelBox);
    for (MenuItemImage* tab : {achievementsTab.get(), bestScoresTab.get()}) {
        const Rect box = boxOf(*tab);
        EXPECT_NEAR(box.getMinY(), panelBox.getMaxY(), 1) << "tab not on the panel's top edge";
        EXPECT_TRUE(inside(box, screen)) << "tab " << describe(box);
        EXPECT_TRUE(box.getMinX() >= panelBox.getMinX() && box.getMaxX() <= panelBox.getMaxX());
    }
    EXPECT_FALSE(overlap(boxOf(*achievementsTab), boxOf(*bestScoresTab)));
    Node* backItem = back->getChildren().front().get();
    const Rect backBox = boxOf(*backItem);
    EXPECT_NEAR(backBox.getMaxY(), screen.getMaxY(), 8) << "back button " << describe(backBox);
    EXPECT_TRUE(backBox.getMinX() >= 0 && backBox.getMaxX() <= screen.getMaxX());
    EXPECT_FALSE(overlap(backBox, panelBox));
    EXPECT_FALSE(overlap(backBox, boxOf(*bestScoresTab)));
}

TEST_P(MenuScreenLayoutTest, MoreGamesPicturesFitTheirPlaces) {
    const Layout& l = layout();
    const float w = l.width, h = l.height;
    auto layer = Layer::create();
    auto background = picture(l.isLong ? "bg_moregames_iphone5.png" : "bg_moregames.png");
    background->setPosition(w / 2, h / 2);
    if (!l.tablet) background->setScale(l.isLong ? 0.5f : kPhoneScale);
    layer->addChild(background);

    // The product words in row order; row 16 is a retired product that is not shown.
    const std::vector<std::string> words = {
        "bubblepop",   "snowball",     "pizzatoss",    "catapult",   "dunktank",  "paperplane",
        "pillowfight", "waterballoon", "pieinthesky",  "tomatofest", "dodgeball", "bowling",
        "spacejunk",   "zombiegolf",   "penguinslide", "dragonbbq",  "",          "skaterush",
        "candycannon", "robotrumble",  "fishfling",    "kitebattle"};
    std::vector<RefPtr<MenuItemImage>> items;
    std::vector<RefPtr<Sprite>> plaques;
    for (size_t row = 0; row < words.size(); ++row) {
        if (words[row].empty()) continue;
        SCOPED_TRACE(words[row]);
        const std::string icon = "moreGamesIcon_" + words[row] + ".png";
        auto item = MenuItemImage::create(icon, icon, icon);
        ASSERT_GT(item->getContentSize().width, 0) << icon;
        auto plaque = picture("label.png");
        const Size plaqueSize = plaque->getContentSize();
        plaque->setPosition(item->getContentSize().width / 2, -plaqueSize.height / 1.5f);
        const float fontSize = row == 5 || row == 17 ? 20 : 24;
        for (const char* language : {"sp", "en"}) {
            const std::string key = "moregames_" + words[row];
            auto name = LabelTTF::create(text(m_strings, language, key), "fonth.ttf", fontSize,
                                         {plaqueSize.width, 0}, TextHAlignment::Center,
                                         TextVAlignment::Center);
            name->setColor({21, 56, 8});
            name->setPosition(plaqueSize.width / 2, plaqueSize.height / 2);
            EXPECT_LE(name->getContentSize().height, plaqueSize.height - 4)
                << language << " name \"" << name->getString() << "\" is taller than the plaque";
            if (std::string(language) == "en") plaque->addChild(name);
        }
        item->addChild(plaque);
        if (!l.tablet) item->setScale(0.5f);
        item->setTag(static_cast<int>(row));
        items.push_back(item);
        plaques.push_back(plaque);
    }
    ASSERT_EQ(items.size(), 21u);

    // The first page of the grid: 4 columns x 2 rows.
    const Vec2 origin = l.tablet ? Vec2{220, 230} : Vec2{l.isLong ? 139.f : 95.f, 100};
    const Vec2 spacing = l.tablet ? Vec2{200, 200} : Vec2{100, 110};
    auto grid = Menu::create();
    grid->setPosition(0, 0);
    for (size_t k = 0; k < 8; ++k) {
        const float column = static_cast<float>(k % 4), line = static_cast<float>(k / 4);
        items[k]->setPosition(origin.x + column * spacing.x, h - origin.y - line * spacing.y);
        grid->addChild(items[k]);
    }
    layer->addChild(grid);

    auto down = MenuItemImage::create("btn_down.png", "btn_down_hot.png");
    auto up = MenuItemImage::create("btn_up.png", "btn_up_hot.png");
    ASSERT_GT(down->getContentSize().width, 0);
    ASSERT_GT(up->getContentSize().width, 0);
    down->setPosition(0, -0.75f * h);
    up->setPosition(0, 0);
    auto arrows = Menu::create({down.get(), up.get()});
    arrows->setPosition(down->getContentSize().width * 1.1f, h - down->getContentSize().height);
    auto back = backButton();
    if (!l.tablet) {
        back->setScale(kPhoneScale);
        arrows->setScale(kPhoneScale);
        down->setPosition(down->getPosition() - Vec2{0, 350});
        back->setPosition(l.isLong ? Vec2{270, 199} : Vec2{255, 199});
        arrows->setPosition(l.isLong ? Vec2{-55, 185} : Vec2{-75, 185});
    }
    layer->addChild(arrows);
    layer->addChild(back);
    save(*layer, "moregames");

    const Rect screen = window();
    EXPECT_TRUE(inside(screen, boxOf(*background)))
        << "background " << describe(boxOf(*background));
    std::vector<std::pair<std::string, Rect>> parts;
    for (size_t k = 0; k < 8; ++k) {
        const std::string word = words[static_cast<size_t>(items[k]->getTag())];
        parts.push_back({word + " icon", boxOf(*items[k])});
        parts.push_back({word + " plaque", boxOf(*plaques[k])});
    }
    const Rect backBox = boxOf(*back->getChildren().front());
    EXPECT_NEAR(backBox.getMaxY(), screen.getMaxY(), 8) << "back button " << describe(backBox);
    parts.push_back({"back button", backBox});
    parts.push_back({"down arrow", boxOf(*down)});
    parts.push_back({"up arrow", boxOf(*up)});
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(inside(parts[i].second, screen))
            << parts[i].first << " " << describe(parts[i].second);
        for (size_t j = i + 1; j < parts.size(); ++j) {
            // An icon and its own plaque meet; nothing else may.
            if (j == i + 1 && i % 2 == 0 && i < 16) continue;
            EXPECT_FALSE(overlap(parts[i].second, parts[j].second, 2))
                << parts[i].first << " " << describe(parts[i].second) << " and " << parts[j].first
                << " " << describe(parts[j].second);
        }
    }
}

TEST_P(MenuScreenLayoutTest, HouseAdsFitBesideTheBackButton) {
    const Layout& l = layout();
    const float w = l.width, h = l.height;
    for (const char* word :
         {"bubblepop", "snowball", "pizzatoss", "catapult", "dunktank", "paperplane", "pillowfight",
          "waterballoon", "pieinthesky", "tomatofest", "dodgeball", "bowling", "spacejunk"}) {
        SCOPED_TRACE(word);
        auto layer = Layer::create();
        auto background = picture(l.isLong ? "bg_moregames_iphone5.png" : "bg_moregames.png");
        background->setPosition(w / 2, h / 2);
        if (!l.tablet) background->setScale(l.isLong ? 0.5f : kPhoneScale);
        layer->addChild(background);
        const std::string file = std::string("housead_") + word + ".jpg";
        auto ad = MenuItemImage::create(file, file);
        ASSERT_GT(ad->getContentSize().width, 0) << file;
        ad->setScale((l.isLong ? 0.7f : 0.8f) * w / ad->getContentSize().width);
        layer->addChild(Menu::create({ad.get()}));  // centred in the window
        auto back = backButton();
        if (!l.tablet) {
            back->setScale(kPhoneScale);
            back->setPosition(l.isLong ? Vec2{350, 199} : Vec2{255, 199});
        }
        layer->addChild(back);
        const Rect adBox = boxOf(*ad), backBox = boxOf(*back->getChildren().front());
        EXPECT_TRUE(inside(adBox, window())) << "ad " << describe(adBox);
        EXPECT_TRUE(inside(backBox, window(), 1)) << "back button " << describe(backBox);
        EXPECT_FALSE(overlap(adBox, backBox)) << describe(adBox) << " and " << describe(backBox);
        if (l.tablet || std::string(word) == "bubblepop")
            save(*layer, std::string("housead-") + word);
    }
}

TEST_P(MenuScreenLayoutTest, TutorialTextsLieOnTheChalkboards) {
    const Layout& l = layout();
    const float w = l.width, h = l.height;
    struct Page {
        int number;
        const char* key;
        float widthShare;  // of the page's width, for the text's box
        float xShare;      // the text's offset from the page's centre, of the page's width
        TextHAlignment alignment;
    };
    for (const Page& page : {Page{1, "tut1", 1 / 3.5f, 1 / 6.f, TextHAlignment::Left},
                             Page{2, "tut2", 1 / 2.f, -1 / 5.75f, TextHAlignment::Right}}) {
        SCOPED_TRACE(page.key);
        auto layer = Layer::create();
        const char* suffix = l.isLong ? "_iphone5.png" : ".png";
        auto background = picture(std::string("tutorial_bg") + suffix);
        auto foreground = picture("tutorial_foreground" + std::to_string(page.number) + suffix);
        for (Sprite* sprite : {background.get(), foreground.get()}) {
            sprite->setPosition(w / 2, h / 2);
            if (l.isLong) sprite->setScale(1.200192f);
            layer->addChild(sprite);
        }
        if (!l.tablet) layer->setScale(kPhoneScale);
        const Size ps = foreground->getContentSize();
        const Vec2 at{w / 2 + page.xShare * ps.width, h / 2 - ps.height / 4};
        const Size box{ps.width * page.widthShare, ps.height / 2};

        // The chalkboard's colour under every corner of each language's text, which runs from
        // the top of its box down as far as its lines need.
        m_renderer->beginFrame({0, 0, 0, 255});
        layer->visit(*m_renderer, AffineTransform::identity());
        const AffineTransform toScreen = layer->nodeToWorldTransform();
        for (const char* language : {"en", "sp"}) {
            const std::string words = text(m_strings, language, page.key);
            const float used =
                LabelTTF::create(words, "corbel.ttf", 35, {box.width, 0}, page.alignment)
                    ->getContentSize()
                    .height;
            EXPECT_LE(used, box.height) << language;
            const Rect ink = toScreen.apply(
                Rect(at.x - box.width / 2, at.y + box.height / 2 - used, box.width, used));
            for (Vec2 corner : {Vec2{ink.getMinX() + 3, ink.getMinY() + 3},
                                Vec2{ink.getMaxX() - 3, ink.getMinY() + 3},
                                Vec2{ink.getMinX() + 3, ink.getMaxY() - 3},
                                Vec2{ink.getMaxX() - 3, ink.getMaxY() - 3}}) {
                const Color4B c =
                    m_renderer->readPixel(static_cast<int>(corner.x), static_cast<int>(corner.y));
                EXPECT_TRUE(std::abs(c.r - 0x3e) < 12 && std::abs(c.g - 0x5a) < 12 &&
                            std::abs(c.b - 0x46) < 12)
                    << language << " text corner (" << corner.x << ", " << corner.y
                    << ") not on the chalkboard: " << int(c.r) << "," << int(c.g) << ","
                    << int(c.b);
            }
        }
        m_renderer->endFrame();

        auto label = LabelTTF::create(text(m_strings, "en", page.key), "corbel.ttf", 35, box,
                                      page.alignment);
        label->setPosition(at);
        layer->addChild(label);
        // Where the speech bubbles stand (two-line bubbles, 376 x 105, tails hanging 38 lower).
        const bool tablet = l.tablet;
        for (Vec2 bubble : {tablet ? Vec2{0.35f * w, 0.7f * h} : Vec2{0.2f * w, 0.8f * h},
                            tablet ? Vec2{0.75f * w, 0.7f * h} : Vec2{0.99f * w, 0.8f * h}}) {
            auto box2 = LayerColor::create({0, 0, 0, 255}, 376, 105);
            box2->ignoreAnchorPointForPosition(false);
            box2->setAnchorPoint({0.5f, 0.5f});
            box2->setPosition(bubble);
            layer->addChild(box2);
        }
        save(*layer, std::string("tutorial") + std::to_string(page.number));
    }
}

namespace {

// Test names: the layout's size, "1024x768" and so on.
std::string layoutName(const testing::TestParamInfo<Layout>& param) {
    return std::string("w") + param.param.name;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Layouts, MenuScreenLayoutTest, testing::ValuesIn(kLayouts), layoutName);
