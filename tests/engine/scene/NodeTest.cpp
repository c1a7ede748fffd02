// The scene graph: transforms (anchor, skew, ignore-anchor, parent chains, the cached
// transform), child order by z then insertion, tags, and the node life cycle.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/actions/MoveTo.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"
#include "tests/helpers/EnginePrinters.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Turning and skewing go through trigonometry in floats, where the sine and cosine of 90 degrees
// need not come out exact, so those results are compared within this margin. Tests that only move
// or halve small whole numbers compare exactly.
constexpr float kEps = 1e-4f;

class NodeTest : public ::testing::Test {
protected:
    // The director is one shared instance, and these tests leave actions and scheduled callbacks
    // in its managers. Resetting it after each test keeps one test's leftovers from running in the
    // next.
    void TearDown() override { Director::getInstance()->reset(); }
    // Advances the actions alone; scheduled callbacks move only when the scheduler is updated.
    static void stepActions(float dt) { Director::getInstance()->getActionManager()->update(dt); }
};

// One row of the table below: setUp configures a fresh node, local is a point in that node's
// space, and inParent is where the same point must land in the space of its parent.
struct TransformCase {
    const char* name;
    std::function<void(Node&)> setUp;
    Vec2 local;
    Vec2 inParent;
};

TEST_F(NodeTest, NodeToParentTransformPlacesPoints) {
    const TransformCase cases[] = {
        {"anchor offsets the content",
         [](Node& n) {
             // The anchor lies at half of 100x50, so (50, 25) in the content. It is what sits at
             // (10, 20), which puts the content's origin at (10 - 50, 20 - 25) = (-40, -5).
             n.setPosition(10, 20);
             n.setAnchorPoint({0.5f, 0.5f});
             n.setContentSize({100, 50});
         },
         {0, 0},
         {-40, -5}},
        {"the anchor sits at the position",
         [](Node& n) {
             n.setPosition(10, 20);
             n.setAnchorPoint({0.5f, 0.5f});
             n.setContentSize({100, 50});
         },
         {50, 25},
         {10, 20}},
        {"ignoring the anchor puts the origin at the position",
         [](Node& n) {
             n.setPosition(10, 20);
             n.setAnchorPoint({0.5f, 0.5f});
             n.setContentSize({100, 50});
             // With this set, the (50, 25) of the anchor is no longer taken off the position, so
             // the origin lands on (10, 20) itself.
             n.ignoreAnchorPointForPosition(true);
         },
         {0, 0},
         {10, 20}},
        {"rotation is clockwise", [](Node& n) { n.setRotation(90); }, {1, 0}, {0, -1}},
        {"scale is about the anchor",
         [](Node& n) {
             // The anchor is at (5, 5) and the position is zero. The origin is (-5, -5) away from
             // the anchor, and scaling that by 2 and 3 gives (-10, -15).
             n.setAnchorPoint({0.5f, 0.5f});
             n.setContentSize({10, 10});
             n.setScaleX(2);
             n.setScaleY(3);
         },
         {0, 0},
         {-10, -15}},
        {"skew x leans up-right", [](Node& n) { n.setSkewX(45); }, {0, 1}, {1, 1}},
        {"skew y leans right-up", [](Node& n) { n.setSkewY(45); }, {1, 0}, {1, 1}},
        {"skew is about the anchor",
         [](Node& n) {
             // The anchor is at (1, 1), so (1, 2) is (0, 1) away from it. A 45 degree skew adds
             // the height to x, giving (1, 1), and the position takes it to (6, 6).
             n.setPosition(5, 5);
             n.setAnchorPoint({0.5f, 0.5f});
             n.setContentSize({2, 2});
             n.setSkewX(45);
         },
         {1, 2},
         {6, 6}},
        {"scale, then rotation, about the anchor",
         [](Node& n) {
             // From the anchor at (1, 1) the point (2, 1) is (1, 0) away. Doubled it is (2, 0),
             // turned clockwise it is (0, -2), and from the position (10, 10) that is (10, 8).
             n.setPosition(10, 10);
             n.setAnchorPoint({0.5f, 0.5f});
             n.setContentSize({2, 2});
             n.setScale(2);
             n.setRotation(90);
         },
         {2, 1},
         {10, 8}},
    };
    // Each case gets its own node, so no setting carries over into the next one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto node = Node::create();
        c.setUp(*node);
        Vec2 p = node->nodeToParentTransform().apply(c.local);
        EXPECT_NEAR(p.x, c.inParent.x, kEps);
        EXPECT_NEAR(p.y, c.inParent.y, kEps);
        // The inverse must bring the point back to where it started, which checks
        // parentToNodeTransform without a second table of expected values.
        Vec2 back = node->parentToNodeTransform().apply(p);
        EXPECT_NEAR(back.x, c.local.x, kEps);
        EXPECT_NEAR(back.y, c.local.y, kEps);
    }
}

TEST_F(NodeTest, WorldTransformChainsThroughEveryParent) {
    auto grand = Node::create(), parent = Node::create(), child = Node::create();
    grand->addChild(parent);
    parent->addChild(child);
    grand->setScale(2);
    parent->setPosition(100, 0);
    parent->setRotation(90);
    child->setPosition(10, 0);
    // The child's origin is (10, 0) in its parent. The parent's turn makes that (0, -10) and its
    // position (100, -10); the grandparent's scale then doubles both, giving (200, -20). Applying
    // the levels in another order would give another point.
    Vec2 world = child->convertToWorldSpace({0, 0});
    EXPECT_NEAR(world.x, 200, kEps);
    EXPECT_NEAR(world.y, -20, kEps);
    Vec2 local = child->convertToNodeSpace(world);
    EXPECT_NEAR(local.x, 0, kEps);
    EXPECT_NEAR(local.y, 0, kEps);
}

TEST_F(NodeTest, ConvertingWithTheAnchorMeasuresFromIt) {
    auto node = Node::create();
    node->setPosition(50, 50);
    node->setContentSize({20, 10});
    node->setAnchorPoint({0.5f, 0.5f});
    // The anchor is 10 right and 5 up from the content's origin, so the origin is at (40, 45). The
    // point (52, 49) is therefore (12, 4) in plain node space, and (2, -1) once the anchor is
    // subtracted.
    EXPECT_EQ(node->convertToWorldSpaceAR({0, 0}), (Vec2{50, 50}));
    EXPECT_EQ(node->convertToNodeSpaceAR({52, 49}), (Vec2{2, -1}));
}

TEST_F(NodeTest, EveryTransformPropertyMakesTheCachedTransformDirty) {
    const std::function<void(Node&)> setters[] = {
        [](Node& n) { n.setPosition(1, 2); },
        [](Node& n) { n.setAnchorPoint({0.5f, 0}); },
        [](Node& n) { n.setContentSize({3, 4}); },
        [](Node& n) { n.setScale(2); },
        [](Node& n) { n.setScaleX(2); },
        [](Node& n) { n.setScaleY(2); },
        [](Node& n) { n.setRotation(10); },
        [](Node& n) { n.setSkewX(10); },
        [](Node& n) { n.setSkewY(10); },
        [](Node& n) { n.ignoreAnchorPointForPosition(true); },
    };
    for (const auto& set : setters) {
        auto node = Node::create();
        // A size and an anchor that are not zero are needed here: without them the anchor offset
        // would be zero, and a setter such as ignoreAnchorPointForPosition would leave the
        // transform equal to the old one.
        node->setContentSize({1, 1});
        node->setAnchorPoint({0.5f, 0.5f});
        // The first read builds the cached transform and clears the dirty flag, so a flag seen
        // after the setter can only come from the setter.
        node->nodeToParentTransform();
        ASSERT_FALSE(node->isTransformDirty());
        AffineTransform before = node->nodeToParentTransform();
        set(*node);
        EXPECT_TRUE(node->isTransformDirty());
        // This read rebuilds the transform, which is why the flag is down again on the next line.
        // A setter that forgot to raise it would get the old transform back here.
        EXPECT_NE(node->nodeToParentTransform(), before);
        EXPECT_FALSE(node->isTransformDirty());
    }
}

TEST_F(NodeTest, AParentsChangeReachesItsChildrenWithoutDirtyingThem) {
    auto parent = Node::create(), child = Node::create();
    parent->addChild(child);
    child->setPosition(1, 1);
    // Converting once before the parent moves gives any stored result a chance to go stale; the
    // same point is converted again after the move.
    EXPECT_EQ(child->convertToNodeSpace({11, 1}), (Vec2{10, 0}));
    parent->setPosition(10, 0);
    // The child's cached transform is relative to its parent, so it stays valid. The parent's move
    // has to be picked up when the chain is walked: (1, 1) plus (10, 0) is (11, 1).
    EXPECT_FALSE(child->isTransformDirty());
    EXPECT_EQ(child->convertToWorldSpace({0, 0}), (Vec2{11, 1}));
    EXPECT_EQ(child->convertToNodeSpace({11, 1}), (Vec2{0, 0}));
}

// A node that places itself by its own rule, as game sprites with a depth do.
class FixedTransformNode : public Node {
public:
    // A plain shift by (7, 7), whatever position, scale or rotation the node has been given.
    AffineTransform nodeToParentTransform() override {
        return AffineTransform::make(1, 0, 0, 1, 7, 7);
    }
};

TEST_F(NodeTest, AnOverriddenTransformIsUsedForTheWholeChain) {
    auto parent = makeRef<FixedTransformNode>();
    auto child = Node::create();
    parent->addChild(child);
    parent->setPosition(100, 100);  // ignored by the override
    // The walk up the parents has to call the virtual method: (1, 0) shifted by 7 is (8, 7).
    // Working from the parent's position instead would give (101, 100).
    EXPECT_EQ(child->convertToWorldSpace({1, 0}), (Vec2{8, 7}));
}

TEST_F(NodeTest, BoundingBoxCoversTheTurnedContent) {
    auto node = Node::create();
    node->setContentSize({10, 20});
    node->setRotation(90);
    // A clockwise quarter turn sends (x, y) to (y, -x), so the corner (10, 20) goes to (20, -10).
    // The box then spans 0 to 20 across and -10 to 0 up, with width and height exchanged.
    Rect box = node->boundingBox();
    EXPECT_NEAR(box.origin.x, 0, kEps);
    EXPECT_NEAR(box.origin.y, -10, kEps);
    EXPECT_NEAR(box.size.width, 20, kEps);
    EXPECT_NEAR(box.size.height, 10, kEps);
}

// Lists the children in their stored order. Every child must have a C string as its user data,
// since a null pointer cannot be made into a std::string.
std::vector<std::string> names(const Node& parent) {
    std::vector<std::string> result;
    for (const auto& child : parent.getChildren())
        result.push_back(static_cast<const char*>(child->getUserData()));
    return result;
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenByArrival) {
    auto parent = Node::create();
    const struct {
        const char* name;
        int z;
    } children[] = {{"a", 1}, {"b", -1}, {"c", 0}, {"d", 1}, {"e", 0}};
    std::vector<RefPtr<Node>> nodes;
    for (const auto& c : children) {
        auto n = Node::create();
        // The cast only satisfies the setter's parameter type: names() reads the text and never
        // writes it, and string literals outlive the nodes.
        n->setUserData(const_cast<char*>(c.name));
        parent->addChild(n, c.z);
        nodes.push_back(n);
    }
    EXPECT_EQ(names(*parent), (std::vector<std::string>{"b", "c", "e", "a", "d"}));
    parent->reorderChild(nodes[2], 1);  // c goes after the others of its new z
    EXPECT_EQ(names(*parent), (std::vector<std::string>{"b", "e", "a", "d", "c"}));
    // Changing the z on the node itself must also move it within its parent's list: b goes from
    // first, at -1, to last, at 2.
    nodes[1]->setZOrder(2);
    EXPECT_EQ(names(*parent), (std::vector<std::string>{"e", "a", "d", "c", "b"}));
}

TEST_F(NodeTest, TagsFindAndRemoveTheFirstChildInDrawOrder) {
    auto parent = Node::create();
    auto late = Node::create(), early = Node::create(), other = Node::create();
    // Added first but drawn last, so a lookup going by arrival would return this node instead of
    // the one at z 0.
    parent->addChild(late, 5, 42);
    parent->addChild(early, 0, 42);
    parent->addChild(other, 0, 7);
    EXPECT_EQ(parent->getChildByTag(42), early.get());
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
    parent->removeChildByTag(42);
    EXPECT_EQ(parent->getChildByTag(42), late.get());
    EXPECT_EQ(early->getParent(), nullptr);
    parent->removeChildByTag(99);  // nothing to remove
    EXPECT_EQ(parent->getChildrenCount(), 2u);
}

TEST_F(NodeTest, ANodeCannotHaveTwoParents) {
    LogCapture logged;
    auto a = Node::create(), b = Node::create(), child = Node::create();
    a->addChild(child);
    // The second parent is refused, not swapped in: the child stays where it was and the attempt
    // is logged.
    b->addChild(child);
    EXPECT_EQ(child->getParent(), a.get());
    EXPECT_EQ(b->getChildrenCount(), 0u);
    EXPECT_EQ(logged.countContaining("already has a parent"), 1u);
}

// A loop in the tree would hang every walk of it: refused, and the log says which mistake.
TEST_F(NodeTest, ANodeCannotJoinItsOwnSubtree) {
    auto root = Node::create(), child = Node::create(), grandChild = Node::create();
    root->addChild(child);
    child->addChild(grandChild);
    struct Case {
        const char* name;
        Node* parent;
        Node* node;
        const char* says;
    };
    // The node being added is the root in every case because it has no parent. That way the rule
    // against two parents cannot be what refuses it.
    for (const Case& c : {Case{"itself", root.get(), root.get(), "its own child"},
                          Case{"under its child", child.get(), root.get(), "ancestor"},
                          Case{"under its grandchild", grandChild.get(), root.get(), "ancestor"}}) {
        SCOPED_TRACE(c.name);
        LogCapture logged;
        const size_t before = c.parent->getChildrenCount();
        c.parent->addChild(c.node);
        EXPECT_EQ(c.parent->getChildrenCount(), before);
        EXPECT_EQ(c.node->getParent(), nullptr);
        EXPECT_EQ(logged.countContaining(c.says), 1u);
    }
}

TEST_F(NodeTest, RemovalWithCleanUpStopsTheWholeSubtree) {
    auto root = Node::create();
    // Entering by hand stands in for a running scene, so that nodes added below the root are
    // running as well.
    root->onEnter();
    auto child = Node::create(), grandChild = Node::create();
    root->addChild(child);
    child->addChild(grandChild);
    grandChild->runAction(MoveBy::create(1, {1, 0}));
    int ticks = 0;
    grandChild->scheduleCallback(
        ScheduleKey::named("tick"), [&](float) { ++ticks; }, 0);
    // The removal is asked of the child, while the action and the callback belong to the
    // grandchild, so the cleanup has to go down the tree.
    child->removeFromParent(true);
    EXPECT_FALSE(grandChild->isRunning());
    EXPECT_EQ(grandChild->numberOfRunningActions(), 0u);
    EXPECT_FALSE(grandChild->isCallbackScheduled(ScheduleKey::named("tick")));
}

TEST_F(NodeTest, RemovalWithoutCleanUpPausesAndReAddingResumes) {
    auto root = Node::create();
    root->onEnter();
    auto child = Node::create();
    root->addChild(child);
    // Four units in one second is one unit per quarter. The step taken while the child is detached
    // must add nothing, so x stays 1, and the step after it returns brings x to 2.
    child->runAction(MoveBy::create(1, {4, 0}));
    stepActions(0.25f);
    child->removeFromParent(false);
    stepActions(0.25f);
    EXPECT_EQ(child->getPositionX(), 1);
    root->addChild(child);
    stepActions(0.25f);
    EXPECT_EQ(child->getPositionX(), 2);
}

TEST_F(NodeTest, AnExitCallbackMayRemoveASibling) {
    auto root = Node::create();
    root->onEnter();
    auto sibling = Node::create();
    struct Leaver : Node {
        Node* other = nullptr;
        // This runs while removeAllChildren is still at work, so the parent's list may change
        // under that walk. The test's own reference keeps the sibling alive, which keeps the plain
        // pointer valid.
        void onExit() override {
            Node::onExit();
            if (other) other->removeFromParent(true);
        }
    };
    auto leaver = makeRef<Leaver>();
    leaver->other = sibling.get();
    root->addChild(sibling);
    root->addChild(leaver);
    root->removeAllChildren(true);
    EXPECT_EQ(root->getChildrenCount(), 0u);
    EXPECT_FALSE(sibling->isRunning());
}

TEST_F(NodeTest, ScheduledCallbacksWaitUntilTheNodeIsOnScreen) {
    auto node = Node::create();
    int ticks = 0;
    // Scheduling before the node has entered is allowed: the callback is kept but held back, then
    // fires on the update after onEnter and stops again after onExit.
    node->scheduleCallback(
        ScheduleKey::named("tick"), [&](float) { ++ticks; }, 0);
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    scheduler->update(0.1f);
    EXPECT_EQ(ticks, 0);
    node->onEnter();
    scheduler->update(0.1f);
    EXPECT_EQ(ticks, 1);
    node->onExit();
    scheduler->update(0.1f);
    EXPECT_EQ(ticks, 1);
}

}  // namespace
