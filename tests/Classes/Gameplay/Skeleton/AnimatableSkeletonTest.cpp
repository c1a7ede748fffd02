/*
 * Builds skeletons from small .skel texts and checks the resulting tree, animations, colliders and
 * pictures, as well as the log lines for damaged input. A text goes through build() with a root
 * key that picks one character. Many tests then turn the result into text with describe() and
 * search that text or compare it whole. LogCapture has to exist before the build it listens to.
 * The image tests add a plist and a picture in a temporary directory and call setImages() on a
 * finished skeleton, whose image parts hold a one-pixel placeholder until then.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "Classes/Gameplay/Skeleton/SkeletonFixture.h"
#include "Gameplay/Skeleton/SkelReader.h"
#include "Gameplay/Sprites/QvCollidableSprite.h"
#include "Gameplay/Sprites/QvNodeRGBA.h"
#include "engine/render/Texture2D.h"
#include "helpers/LogCapture.h"

using engine::Node;
using engine::RefPtr;

namespace {

// Three characters sharing one body layout; guy2_ has a nested group.
const char* const kThreeRoots = R"(<Name>
guys
<fps>
24
<images>
head
torso
head_hit
</images>
<snode>guy1_
<sprite>head1
</snode>
<snode>guy2_
<sprite>torso
<sprite>head
<snode>arm
<sprite>forearm
<sprite>hand
</snode>
<sprite>legs
</snode>
<snode>guy3_
<sprite>head3
</snode>
<Action>idle
<node>head,head,10,20,5,1.5,2,3,4
<frame>:2.5
move,20,30
rotate,15
</frame>
<frame>:2.5
to_image,head_hit
</frame>
</node>
<node>torso,,0,0,0,1,1,0,0
<frame>:10
idle
</frame>
</node>
</Action>
)";

// Puts a carriage return before each line feed. The input must have plain line feeds, or the
// returns would be doubled.
std::string withCrLf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// The first cast that fits decides, so a more derived class has to be tried before its base: a
// collider tested after a sprite base would be reported as a plain sprite.
const char* kindOf(Node* node) {
    if (dynamic_cast<QvCollidableSprite*>(node)) return "collider";
    if (dynamic_cast<QvSprite*>(node)) return "sprite";
    if (dynamic_cast<QvNodeRGBA*>(node)) return "group";
    return "node";
}

// Everything a skeleton was built into, as text, so two builds can be compared whole.
std::string describe(const AnimatableSkeleton& skeleton) {
    std::ostringstream out;
    // The skeleton stores seconds per frame, so the rate is turned back here. The stream's default
    // six digits hide the rounding, and 1 / 24 s prints as 24.
    out << "fps " << 1 / skeleton.getSecondsPerFrame() << "\n";
    // A part counts as in the root when the skeleton itself is its parent; a part with a different
    // parent is printed as in a group. Tests search for pieces of these lines, spaces included, so
    // a change of wording here breaks their expected strings.
    for (const auto& [name, node] : skeleton.getPartNodes())
        out << "part " << name << " " << kindOf(node) << " z " << node->getZOrder() << " in "
            << (node->getParent() == &skeleton ? "root" : "group") << "\n";
    for (const auto& [name, animation] : skeleton.getAnimations()) {
        out << "animation " << name << "\n";
        for (const auto& [part, track] : animation) {
            const SpriteTransformValues& v = track->getStartValues();
            out << " track " << part << " frames " << track->getTotalFrames() << " seconds "
                << track->getSequence()->getDuration() << " start " << v.position.x << ","
                << v.position.y << "," << v.rotation << "," << v.scale.x << "," << v.scale.y << ","
                << v.skew.x << "," << v.skew.y << " image "
                << (track->getStartImage() ? "yes" : "no") << "\n";
        }
    }
    return out.str();
}

class SkeletonLoadTest : public SkeletonFixture {};

}  // namespace

// Z-orders count down from 50 separately within each parent, so parts listed earlier are drawn on
// top. The group takes a number among its siblings, arm 48 and then legs 47, while its own
// children start again at 50.
TEST_F(SkeletonLoadTest, BuildsOnlyTheNamedRootWithZOrdersFrom50Down) {
    RefPtr<AnimatableSkeleton> skeleton = build(kThreeRoots, "guy2_");
    for (const char* other : {"head1", "head3"})
        EXPECT_EQ(skeleton->getNodeWithKey(other), nullptr);

    struct Expected {
        const char* part;
        const char* parent;  // "" for the skeleton itself
        int zOrder;
        const char* kind;
    };
    const Expected expected[] = {
        {"torso", "", 50, "sprite"},      {"head", "", 49, "sprite"},    {"arm", "", 48, "group"},
        {"forearm", "arm", 50, "sprite"}, {"hand", "arm", 49, "sprite"}, {"legs", "", 47, "sprite"},
    };
    EXPECT_EQ(skeleton->getPartNodes().size(), std::size(expected));
    for (const Expected& e : expected) {
        Node* node = skeleton->getNodeWithKey(e.part);
        ASSERT_NE(node, nullptr) << e.part;
        // An empty parent name stands for the skeleton, which is not in its own part list and
        // cannot be looked up by key.
        Node* parent = *e.parent ? skeleton->getNodeWithKey(e.parent) : skeleton.get();
        EXPECT_EQ(node->getParent(), parent) << e.part;
        EXPECT_EQ(node->getZOrder(), e.zOrder) << e.part;
        EXPECT_STREQ(kindOf(node), e.kind) << e.part;
    }
    // Image keys carry the root key.
    EXPECT_NE(skeleton->getImagePart("guy2_head"), nullptr);
    EXPECT_EQ(skeleton->getImagePart("head"), nullptr);
    // Parts show the placeholder picture until images are set.
    auto* head = static_cast<QvSprite*>(skeleton->getNodeWithKey("head"));
    EXPECT_NE(head->getTexture(), nullptr);
}

TEST_F(SkeletonLoadTest, CrLfAndLfFilesBuildTheSameSkeleton) {
    const std::string lf = describe(*build(kThreeRoots, "guy2_"));
    const std::string crlf = describe(*build(withCrLf(kThreeRoots), "guy2_"));
    EXPECT_EQ(lf, crlf);
    // Two builds that both came out empty would be equal as well, so this makes sure that the
    // track was really read.
    EXPECT_NE(lf.find("track head frames 5"), std::string::npos) << lf;
}

TEST_F(SkeletonLoadTest, KeyFramesOfTwoAndAHalfFramesAreTruncatedIntoTheTotal) {
    RefPtr<AnimatableSkeleton> skeleton = build(kThreeRoots, "guy2_");
    const SkelAction& head = *skeleton->getAnimations().at("idle").at("head");
    // 1 + 2.5 gives 3, + 2.5 gives 5. The first key frame lasts 2.5 / 24 s; the second holds
    // only an instant step and so takes no time.
    EXPECT_EQ(head.getTotalFrames(), 5);
    EXPECT_FLOAT_EQ(head.getSequence()->getDuration(), 2.5f / 24);
    // The track names its image just "head"; the root key is put in front before the lookup.
    EXPECT_EQ(head.getStartImage(), skeleton->getImagePart("guy2_head"));
    // The track line "head,head,10,20,5,1.5,2,3,4" gives the part, the image, then x and y,
    // rotation, two scales and two skews.
    const SpriteTransformValues& start = head.getStartValues();
    EXPECT_EQ(start.position, (engine::Vec2{10, 20}));
    EXPECT_FLOAT_EQ(start.rotation, 5);
    EXPECT_EQ(start.scale, (engine::Vec2{1.5f, 2}));
    EXPECT_EQ(start.skew, (engine::Vec2{3, 4}));
    // The torso's image field is empty, which gives a track without a start image and is no error.
    EXPECT_EQ(skeleton->getAnimations().at("idle").at("torso")->getStartImage(), nullptr);
}

TEST_F(SkeletonLoadTest, LinesAreReadAsWrittenWithoutTrimming) {
    struct Case {
        const char* label;
        std::string text;
        std::string rootKey;
        std::string expected;      // a line of describe() that must be there
        // describe() prints no tilde for these cases, so the default is never found and the check
        // passes where nothing has to be absent.
        std::string absent = "~";  // and one that must not
    };
    // The cut offset is the length of the tag. "  <Action>idle" is cut after 8 characters, which
    // leaves "n>idle" as the name, and " <snode>guy" after 7, which leaves ">guy", not the wanted
    // key. An indented sprite line makes no part and uses up no z-order, so b still gets 50. A
    // blank after a sprite name stays part of the name, hence the two spaces in "part a  sprite".
    const Case cases[] = {
        // A one-character fps line is dropped: the line after "<fps>" is then the next one.
        {"one-character line", "<fps>\n8\n12\n<snode>\n<sprite>a\n</snode>\n", "", "fps 12"},
        // Whole-line tags are not recognised with a blank in front ...
        {"indented fps", " <fps>\n12\n<snode>\n<sprite>a\n</snode>\n", "", "fps 24", "fps 12"},
        // ... searched tags are found but their text is cut at the usual offset.
        {"indented action", "<fps>\n24\n  <Action>idle\n</Action>\n", "", "animation n>idle"},
        {"indented root", " <snode>guy\n<sprite>a\n</snode>\n", "guy", "fps 24\n", "part"},
        {"indented sprite", "<snode>\n <sprite>a\n<sprite>b\n</snode>\n", "", "part b sprite z 50",
         "part a"},
        {"trailing blank", "<fps> \n12\n<snode>\n<sprite>a \n</snode>\n", "", "part a  sprite"},
    };
    for (const Case& c : cases) {
        const std::string built = describe(*build(c.text, c.rootKey));
        EXPECT_NE(built.find(c.expected), std::string::npos) << c.label << "\n" << built;
        EXPECT_EQ(built.find(c.absent), std::string::npos) << c.label << "\n" << built;
    }
}

// Waiting colliders form a queue, and just the front one is compared with the part being built.
// The torso meets the head's collider and stays a plain sprite, the head takes it, and the leg
// then meets the torso's collider, which is left waiting at the end.
TEST_F(SkeletonLoadTest, CollidersGoToTheirPartsOnlyInFileOrder) {
    ColliderData circle{kColliderCircle, {1, 2}, 30, 0, 0, 0};
    ColliderData box{kColliderBox, {3, 4}, 5, 6, -10, 20};
    RefPtr<AnimatableSkeleton> skeleton =
        build("<snode>\n<sprite>torso\n<sprite>head\n<sprite>leg\n</snode>\n", "",
              {{"head", circle}, {"torso", box}});
    // The torso comes first but the first waiting collider is the head's.
    EXPECT_STREQ(kindOf(skeleton->getNodeWithKey("torso")), "sprite");
    ASSERT_EQ(skeleton->getColliders().size(), 1u);
    QvCollidableSprite* head = skeleton->getColliders()[0];
    EXPECT_EQ(head, skeleton->getNodeWithKey("head"));
    EXPECT_EQ(head->data.kind, kColliderCircle);
    // The circle's radius lands in the collider's first size value, and its centre becomes the
    // offset of the sprite.
    EXPECT_FLOAT_EQ(head->data.a, 30);
    EXPECT_EQ(head->colliderOffset, (engine::Vec2{1, 2}));
    EXPECT_EQ(skeleton->pendingColliderCount(), 1u);
}

TEST_F(SkeletonLoadTest, MalformedFilesGiveSafeSkeletons) {
    struct Case {
        const char* label;
        std::string text;
        std::string expected;
        const char* logged;  // "" when nothing need be said
    };
    // Frame totals start at 1. Without a rate, 24 is used, so a key frame of 24 gives 25 frames
    // and 1 second. Two key frames of 5 at rate 10 give 11 frames but 0.5 s, because hide is
    // instant and the frame with unknown steps still waits. A short track line starts with zeros,
    // scale included. Huge lengths end at the largest int instead of overflowing. The junk text is
    // given its length, 18, since it contains zero bytes that would end it early.
    const Case cases[] = {
        {"no fps before the first action",
         "<snode>\n<sprite>a\n</snode>\n<Action>go\n<node>a,,0,0,0,1,1,0,0\n<frame>:24\nidle\n"
         "</frame>\n</node>\n</Action>\n",
         "track a frames 25 seconds 1 ", "no <fps> before the first <Action>"},
        {"zero fps", "<fps>\n0.0\n<Action>go\n</Action>\n", "fps 24", "not a usable rate"},
        // A key frame with no step still waits its length.
        {"key frame without steps",
         "<fps>\n10\n<snode>\n<sprite>a\n</snode>\n<Action>go\n<node>a,,0,0,0,1,1,0,0\n"
         "<frame>:5\nanimate\nwiggle,3\n</frame>\n<frame>:5\nhide\n</frame>\n</node>\n</Action>\n",
         "track a frames 11 seconds 0.5 ", ""},
        {"short track line",
         "<fps>\n10\n<Action>go\n<node>a\n<frame>:1\nidle\n</frame>\n</node>\n</Action>\n",
         "track a frames 2 seconds 0.1 start 0,0,0,0,0,0,0 image no", "has 1 of 9 fields"},
        {"unclosed blocks", "<fps>\n10\n<snode>\n<sprite>a\n<Action>go\n<node>a,,0,0,0,1,1,0,0\n",
         "part a sprite", "the file ends inside <snode> opened at line 3"},
        {"unclosed action",
         "<fps>\n10\n<Action>go\n<node>a,,0,0,0,1,1,0,0\n<frame>:2\nidle\n</frame>\n</node>\n",
         "track a frames 3 ", "ends inside <Action> opened at line 3 in action \"go\""},
        {"unclosed key frame", "<fps>\n10\n<Action>go\n<node>a,,0,0,0,1,1,0,0\n<frame>:2\nidle\n",
         "track a frames 3 ", "ends inside <frame> opened at line 5 of track \"a\""},
        {"numbers cut off",
         "<fps>\n10\n<Action>go\n<node>a,,0,0,0,1,1,0,0\n<frame>:\nmove,5,\n</frame>\n"
         "<frame>:1\nrotate,x\n</frame>\n</node>\n</Action>\n",
         "track a frames 2 ", "line 5: \"<frame>:\" has no number where one belongs (3 such"},
        {"later track for the same part wins",
         "<fps>\n10\n<Action>go\n<node>a,,1,0,0,1,1,0,0\n</node>\n<node>a,,2,0,0,1,1,0,0\n"
         "</node>\n</Action>\n",
         "track a frames 1 seconds 0 start 2,", ""},
        {"huge key frame",
         "<fps>\n10\n<Action>go\n<node>a,,0,0,0,1,1,0,0\n<frame>:1e38\nidle\n</frame>\n"
         "<frame>:1e38\nidle\n</frame>\n</node>\n</Action>\n",
         "track a frames 2147483647 seconds 172800 ", ""},
        // Nothing to build at all: the ex would stand invisible, so the file is named.
        {"empty file", "", "fps 24\n", "test.skel: the file is empty; nothing to draw"},
        {"blank lines", "\r\n\n  \n", "fps 24\n", "test.skel: the file is empty"},
        {"junk bytes", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18), "fps 24\n",
         "test.skel: no <snode> for root \"\" and no <Action> in it"},
        {"text of another kind", "<plist>\n<dict>\n</dict>\n</plist>\n", "fps 24\n",
         "nothing to draw"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the counts apart, and it has to be in place before
        // build() reads the text.
        LogCapture log;
        const std::string built = describe(*build(c.text));
        EXPECT_NE(built.find(c.expected), std::string::npos) << c.label << "\n" << built;
        if (*c.logged) {
            EXPECT_EQ(log.countContaining(c.logged), 1u) << c.label;
            const std::string said = c.logged;
            // These kinds of damage are gathered into a single line for the file: the case with
            // three missing numbers logs one line that gives the count. The other kinds are
            // checked for their own message and may log more besides.
            if (said.find("ends inside") != std::string::npos ||
                said.find("no number") != std::string::npos ||
                said.find("nothing to draw") != std::string::npos ||
                said.find("is empty") != std::string::npos) {
                EXPECT_EQ(log.lines().size(), 1u) << c.label << ": one line for the slip";
            }
        } else {
            // Such a case may still log something else; just the messages about unclosed blocks
            // and missing numbers are ruled out.
            EXPECT_EQ(log.countContaining("ends inside") + log.countContaining("no number"), 0u)
                << c.label;
        }
    }
}

// The game's own files are well formed: reading them says nothing, so a line in the log always
// means a damaged file.
TEST_F(SkeletonLoadTest, ShippedSkeletonsReadWithoutAWord) {
    namespace fs = std::filesystem;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(PELORIN_RESOURCES_DIR)) {
        if (entry.path().extension() != ".skel") continue;
        // Binary mode hands the bytes to the reader unchanged, so carriage returns are not removed
        // on the way on platforms that translate line ends.
        std::ifstream in(entry.path(), std::ios::binary);
        // The empty braces make the end-of-stream iterator, so the whole file is taken.
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        LogCapture log;
        // The results are thrown away because just the log matters here. Different root keys let
        // the reader take different paths through the same file.
        for (std::string_view root : {"", "guy1_", "girl1_"})
            (void)SkelReader::read(text, root, entry.path().filename().string());
        EXPECT_EQ(log.countAtLeast(engine::LogLevel::Warning), 0u)
            << entry.path() << ": " << (log.lines().empty() ? "" : log.lines().front());
        ++files;
    }
    // Without this count the test would also pass on a directory with no skeleton files in it.
    EXPECT_GT(files, 10);
}

// The unnamed outer <snode> is the root and does not count as a group. Groups g0 up to
// kMaxGroupDepth - 1 are built, while the five below them are dropped together with their sprites,
// with one log line for the lot.
TEST_F(SkeletonLoadTest, GroupsNestedTooDeeplyAreLeftOut) {
    std::string text = "<snode>\n<sprite>top\n";
    for (int i = 0; i < AnimatableSkeleton::kMaxGroupDepth + 5; ++i)
        text += "<snode>g" + std::to_string(i) + "\n<sprite>s" + std::to_string(i) + "\n";
    // The closing tags have to match the groups opened above, skipped ones included. One too few
    // would put "bottom" inside a group, and one too many would close the root before it.
    for (int i = 0; i < AnimatableSkeleton::kMaxGroupDepth + 5; ++i) text += "</snode>\n";
    text += "<sprite>bottom\n</snode>\n";
    LogCapture log;
    RefPtr<AnimatableSkeleton> skeleton = build(text);
    const int last = AnimatableSkeleton::kMaxGroupDepth - 1;
    EXPECT_NE(skeleton->getNodeWithKey("g" + std::to_string(last)), nullptr);
    EXPECT_EQ(skeleton->getNodeWithKey("g" + std::to_string(last + 1)), nullptr);
    EXPECT_EQ(skeleton->getNodeWithKey("s" + std::to_string(last + 1)), nullptr);
    // The tree after the skipped group is read as it stands.
    Node* bottom = skeleton->getNodeWithKey("bottom");
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->getParent(), skeleton.get());
    EXPECT_EQ(log.countContaining("nested deeper than"), 1u);
}

TEST_F(SkeletonLoadTest, MissingOrOversizedFilesGiveAnEmptySkeleton) {
    LogCapture log;
    RefPtr<AnimatableSkeleton> missing = AnimatableSkeleton::create("no-such.skel", "guy1_");
    // create() still returns a skeleton when the file is missing, an empty one, so callers can use
    // it without a null check.
    EXPECT_TRUE(missing->getPartNodes().empty());
    EXPECT_TRUE(missing->getAnimations().empty());

    // One byte over the limit, with a valid beginning written over the first 18 bytes without
    // changing the length. If the size were not checked first, part "a" would appear and the test
    // would fail.
    std::string big(AnimatableSkeleton::kMaxFileBytes + 1, 'x');
    big.replace(0, 18, "<snode>\n<sprite>a\n");
    EXPECT_TRUE(build(big)->getPartNodes().empty());
    EXPECT_EQ(log.countContaining("too big for a skeleton file"), 1u);
}

// --- images -------------------------------------------------------------------------------------

namespace {

// The frame's textureRect gives 99 by 99 while spriteSize gives 20 by 30, which shows which of the
// two is used for the size. The elbow has a frame but is not in the skeleton's image list, and the
// torso is in the list but has no frame.
const char* const kImagesPlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>frames</key>
    <dict>
        <key>guy1_head.png</key>
        <dict>
            <key>spriteSize</key><string>{20,30}</string>
            <key>spriteOffset</key><string>{2,-4}</string>
            <key>spriteSourceSize</key><string>{24,40}</string>
            <key>textureRect</key><string>{{8,6},{99,99}}</string>
            <key>textureRotated</key><true/>
            <key>anchorPoint</key><string>{0.25,0.75}</string>
        </dict>
        <key>guy1_elbow.png</key>
        <dict>
            <key>spriteSize</key><string>{4,4}</string>
        </dict>
    </dict>
    <key>metadata</key>
    <dict>
        <key>target</key>
        <dict><key>textureFileName</key><string>guy1.pvr.ccz</string></dict>
    </dict>
</dict>
</plist>
)";

}  // namespace

class SkeletonImagesTest : public SkeletonFixture {
protected:
    // The director is shared by all tests, so the scale of 2 set below has to be undone, or later
    // tests would measure in the wrong units.
    ~SkeletonImagesTest() override { director()->setContentScaleFactor(1); }
    // The image names get the root key in front, giving guy1_head and guy1_torso. These match the
    // plist's frame names without ".png".
    RefPtr<AnimatableSkeleton> skeleton() {
        return build("<images>\nhead\ntorso\n</images>\n<snode>guy1_\n<sprite>head\n</snode>\n",
                     "guy1_");
    }
};

TEST_F(SkeletonImagesTest, PlistFramesFillTheImagePartsInPixels) {
    // With a scale of 2, points and pixels differ, so a value left in the wrong unit shows up; at
    // scale 1 both would read the same.
    director()->setContentScaleFactor(2);
    write("guy1.plist", kImagesPlist);
    // The plist's texture name loses its extension for ".png".
    writePicture(dir.file("guy1.pvr.png"), 64, 64, [](int, int) { return engine::Color4B{}; });
    RefPtr<AnimatableSkeleton> guy = skeleton();
    guy->setImages("guy1.plist");

    SkelFrame* head = guy->getImagePart("guy1_head");
    ASSERT_NE(head, nullptr);
    ASSERT_NE(head->getTexture(), nullptr);
    EXPECT_EQ(head->getTexture(),
              engine::TextureCache::getInstance()->textureForKey("guy1.pvr.png"));
    EXPECT_TRUE(head->getTexture()->isAntiAliased());
    // The rectangle is the packed origin with the sprite's own size, in pixels.
    EXPECT_EQ(head->getRectInPixels(), (engine::Rect{8, 6, 20, 30}));
    EXPECT_TRUE(head->isRotated());
    // The plist values are pixels and the frame hands them out in points: the offset (2, -4)
    // becomes (1, -2), and the source size 24 by 40 becomes 12 by 20.
    EXPECT_EQ(head->getOffset() * 2, (engine::Vec2{2, -4}));
    EXPECT_EQ(head->getOriginalSize(), (engine::Size{12, 20}));
    EXPECT_EQ(head->anchorPoint, (engine::Vec2{0.25f, 0.75f}));
    // A part without a plist frame keeps its placeholder.
    EXPECT_EQ(guy->getImagePart("guy1_torso")->getRect(), (engine::Rect{0, 0, 1, 1}));

    // Shown on a part, the frame is drawn at its pixel size.
    auto* part = static_cast<QvSprite*>(guy->getNodeWithKey("head"));
    part->setDisplayFrame(head);
    // The part's size is the untrimmed source size in pixels, 24 by 40, not the 12 by 20 points of
    // the frame. The drawn quad covers just the trimmed picture, 20 by 30.
    EXPECT_EQ(part->getContentSize(), (engine::Size{24, 40}));
    EXPECT_EQ(part->getVertexRect().size, (engine::Size{20, 30}));
}

TEST_F(SkeletonImagesTest, AGivenTextureIsUsedAsItIs) {
    write("guy1.plist", kImagesPlist);
    RefPtr<engine::Texture2D> texture = engine::Texture2D::createWithSurface(
        SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32));
    RefPtr<AnimatableSkeleton> guy = skeleton();
    // No guy1.pvr.png is written in this test, so the frame can get its texture from the argument
    // alone; the name in the plist is not needed.
    guy->setImages("guy1.plist", texture);
    EXPECT_EQ(guy->getImagePart("guy1_head")->getTexture(), texture.get());
}

TEST_F(SkeletonImagesTest, PlistsWithoutATextureOrFileFillNothing) {
    struct Case {
        const char* label;
        std::string plist;  // "" writes no file
        const char* logged;
    };
    // The three cases break the chain at different links: the plist itself, the texture name
    // inside it, and the picture that the name leads to.
    const Case cases[] = {
        {"no file", "", "no images plist"},
        {"no metadata",
         "<plist><dict><key>frames</key><dict><key>guy1_head.png</key><dict/></dict></dict>"
         "</plist>",
         "names no texture"},
        {"missing texture", kImagesPlist, "no picture"},
    };
    for (const Case& c : cases) {
        // The directory is shared by the whole loop, so files from the case before have to go
        // first. Removing a file that does not exist is no error.
        std::filesystem::remove(dir.file("guy1.plist"));
        std::filesystem::remove(dir.file("guy1.pvr.png"));
        if (!c.plist.empty()) write("guy1.plist", c.plist);
        LogCapture log;
        RefPtr<AnimatableSkeleton> guy = skeleton();
        guy->setImages("guy1.plist");
        // A rectangle of one by one at the origin is the placeholder, so the frame found in the
        // plist was not applied without its texture.
        EXPECT_EQ(guy->getImagePart("guy1_head")->getRect(), (engine::Rect{0, 0, 1, 1})) << c.label;
        EXPECT_GE(log.countContaining(c.logged), 1u) << c.label;
    }
}
