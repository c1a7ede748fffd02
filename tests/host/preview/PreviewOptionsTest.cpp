/*
 * Checks how command-line words become a preview request, and the arithmetic that lays preview
 * pictures out on a sheet. The parsing tests hand a list of words to parseHostOptions, look at the
 * options or the error that comes back, and follow good requests on to the default name of their
 * sheet. The layout test builds ContactSheet objects directly from a cell count and a content
 * rectangle, so it reads no pictures.
 */
#include <gtest/gtest.h>

#include "App/GameTypes.h"
#include "host/preview/ContactSheet.h"
#include "host/HostOptions.h"

using host::parseHostOptions;
using host::PreviewRequest;

TEST(PreviewOptions, SkeletonAndThrowerRequestsAreRead) {
    auto skeleton = parseHostOptions({"--preview", "skeleton", "anim/girl_bomb.skel", "girl2_",
                                      "bomb", "--colliders", "--out", "sheet.png"});
    // The lines below dereference the options and their preview, so an empty one has to end the
    // test here, with the parser's message printed.
    ASSERT_TRUE(skeleton.options) << skeleton.error;
    ASSERT_TRUE(skeleton.options->preview);
    const PreviewRequest& s = *skeleton.options->preview;
    EXPECT_EQ(s.kind, PreviewRequest::Kind::Skeleton);
    EXPECT_EQ(s.file, "anim/girl_bomb.skel");
    EXPECT_EQ(s.root, "girl2_");
    EXPECT_EQ(s.animation, "bomb");
    EXPECT_TRUE(skeleton.options->previewColliders);
    EXPECT_EQ(skeleton.options->previewOut, "sheet.png");
    // The name takes the file's stem, girl_bomb, then root and animation run together: girl2_
    // brings its own underscore, so none is added before bomb.
    EXPECT_EQ(s.defaultFileName(), "skeleton-girl_bomb-girl2_bomb.png");

    struct Case {
        std::vector<std::string> values;
        int gender, look, weapon;
        const char* fileName;
    };
    // A weapon is given by its asset word or by number: 8 parses to kWeaponFlamethrower, and the
    // file name spells the word all the same.
    const Case throwers[] = {
        {{"thrower", "male", "3", "firearrow"},
         kGenderMale,
         3,
         kWeaponFireArrow,
         "thrower-male-3-firearrow.png"},
        {{"thrower", "female", "1", "8"},
         kGenderFemale,
         1,
         kWeaponFlamethrower,
         "thrower-female-1-flamethrower.png"},
    };
    for (const Case& c : throwers) {
        std::vector<std::string> args = {"--preview"};
        args.insert(args.end(), c.values.begin(), c.values.end());
        auto parsed = parseHostOptions(args);
        ASSERT_TRUE(parsed.options) << parsed.error;
        const PreviewRequest& t = *parsed.options->preview;
        EXPECT_EQ(t.kind, PreviewRequest::Kind::Thrower);
        EXPECT_EQ(t.gender, c.gender);
        EXPECT_EQ(t.look, c.look);
        EXPECT_EQ(t.weapon, c.weapon);
        EXPECT_EQ(t.defaultFileName(), c.fileName);
    }
}

TEST(PreviewOptions, SceneRequestsTakeASceneBeforeTheThrower) {
    struct Case {
        std::vector<std::string> args;
        int scene;
        const char* fileName;
    };
    // Scenes are read by word, with a capital or without, or by number: Inferno is named inferno,
    // and 3 becomes kScenePark, named park. The rows with --size and --colliders show that options
    // may follow the four values.
    const Case cases[] = {
        {{"--preview", "scene", "coffeeshop", "male", "2", "bomb", "--size", "480x320"},
         kSceneCoffeeShop,
         "scene-coffeeshop-male-2-bomb.png"},
        {{"--preview", "scene", "Inferno", "male", "2", "bomb"},
         kSceneInferno,
         "scene-inferno-male-2-bomb.png"},
        {{"--preview", "scene", "3", "male", "2", "bomb", "--colliders"},
         kScenePark,
         "scene-park-male-2-bomb.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        auto parsed = parseHostOptions(c.args);
        ASSERT_TRUE(parsed.options) << parsed.error;
        const PreviewRequest& r = *parsed.options->preview;
        EXPECT_EQ(r.kind, PreviewRequest::Kind::Scene);
        EXPECT_EQ(r.scene, c.scene);
        EXPECT_EQ(r.gender, kGenderMale);
        EXPECT_EQ(r.look, 2);
        EXPECT_EQ(r.weapon, kWeaponBomb);
        EXPECT_EQ(r.defaultFileName(), c.fileName);
    }
    EXPECT_EQ(parseHostOptions(cases[0].args).options->frameWidth, 480);
}

TEST(PreviewOptions, BadRequestsNameWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Each message is a fragment looked for anywhere in the error, so a row can pin just the
    // rejected value, as in got '5'. With 1 and male swapped both values are bad, and the gender
    // is the one that must be named.
    const Case cases[] = {
        {{"--preview", "skeleton", "a.skel", "guy1_"}, "--preview needs values (KIND VALUES)"},
        {{"--preview", "movie", "a", "b", "c"}, "KIND is skeleton, thrower or scene, got 'movie'"},
        // A scene takes one value more than a thrower: the weapon is missing here.
        {{"--preview", "scene", "office", "male", "1"}, "--preview needs values"},
        {{"--preview", "scene", "beach", "male", "1", "bomb"}, "SCENE is coffeeshop"},
        {{"--preview", "scene", "5", "male", "1", "bomb"}, "got '5'"},
        {{"--preview", "scene", "office", "1", "male", "bomb"}, "scene GENDER is male or female"},
        {{"--preview", "skeleton", "", "guy1_", "idle"}, "skeleton wants a FILE and an ANIMATION"},
        {{"--preview", "thrower", "other", "1", "bomb"}, "GENDER is male or female, got 'other'"},
        {{"--preview", "thrower", "male", "4", "bomb"}, "LOOK is 1, 2 or 3, got '4'"},
        {{"--preview", "thrower", "male", "1x", "bomb"}, "got '1x'"},
        {{"--preview", "thrower", "male", "1", "sword"}, "got 'sword'"},
        {{"--preview", "thrower", "male", "1", "18"}, "got '18'"},
        {{"--preview", "thrower", "male", "1", "Bomb"}, "got 'Bomb'"},  // asset words are exact
        {{"--colliders"}, "--colliders and --out go with --preview"},
        {{"--out", "x.png"}, "--colliders and --out go with --preview"},
        {{"--preview", "thrower", "male", "1", "bomb", "--out"}, "--out needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        auto parsed = parseHostOptions(c.args);
        EXPECT_FALSE(parsed.options);
        EXPECT_NE(parsed.error.find(c.message), std::string::npos) << parsed.error;
    }
}

TEST(PreviewOptions, OddFileNamesMakeSafeSheetNames) {
    PreviewRequest r;
    // Folders go, and so does the last extension alone, leaving ex idle.v2. The space and the
    // slash in run/fast each become an underscore, so the name holds no folder of its own.
    r.file = "../art/ex idle.v2.skel";
    r.root = "guy1_";
    r.animation = "run/fast";
    EXPECT_EQ(r.defaultFileName(), "skeleton-ex_idle.v2-guy1_run_fast.png");
}

TEST(ContactSheet, CellsFillRowsAndHugeSheetsAreScaledToFit) {
    // Width is 84 plus a margin of 8 on either side; height is 134 plus 16, and the 22 left over
    // is the label band.
    const engine::Rect content{-10, -5, 84, 134};  // a cell of 100 x 172 with margins and band
    const host::ContactSheet four(4, content);
    EXPECT_EQ(four.columns(), 3);
    EXPECT_EQ(four.rows(), 2);
    EXPECT_EQ(four.pixelWidth(), 300);
    EXPECT_EQ(four.pixelHeight(), 344);
    // Cell 0 is top-left: the content's corner lands a margin inside it.
    EXPECT_EQ(four.cellTransform(0).apply(content.origin), (engine::Vec2{8, 180}));
    // y counts upwards: the top row starts at 172, so its content begins at 172 + 8 = 180, while
    // cell 3 opens the bottom row and begins at 8.
    EXPECT_EQ(four.cellTransform(4 - 1).apply(content.origin), (engine::Vec2{8, 8}));
    // Cell 1 spans x from 100 to 200; the band is the top 22 of its row, so its middle is 344 - 11
    // = 333.
    EXPECT_EQ(four.labelCentre(1), (engine::Vec2{150, 333}));

    const host::ContactSheet one(1, content);
    EXPECT_EQ(one.columns(), 1);
    EXPECT_EQ(one.pixelWidth(), 100);

    // Even a 20 by 20 grid would be over 40000 pixels wide at full size, so the scale must drop
    // below 1; the last check shows that no cell was given up for it.
    const host::ContactSheet many(400, {0, 0, 2000, 2000});
    EXPECT_LE(many.pixelWidth(), host::ContactSheet::kMaxSide);
    EXPECT_LE(many.pixelHeight(), host::ContactSheet::kMaxSide);
    EXPECT_LT(many.scale(), 1);
    EXPECT_GE(many.columns() * many.rows(), 400);
}
