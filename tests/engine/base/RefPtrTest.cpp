#include <gtest/gtest.h>

#include <type_traits>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace {

using engine::Node;
using engine::RefPtr;

// A held RefPtr lends its pointer; a temporary one, the only owner of what create() just built,
// does not, so `Node* n = Node::create();` does not compile.
static_assert(std::is_convertible_v<RefPtr<Node>&, Node*>);
static_assert(std::is_convertible_v<const RefPtr<Node>&, Node*>);
static_assert(!std::is_convertible_v<RefPtr<Node>, Node*>);
static_assert(!std::is_convertible_v<RefPtr<Node>&&, Node*>);

TEST(RefPtrTest, ATemporaryHandedToAnOwnerStaysAliveWithIt) {
    RefPtr<Node> parent = Node::create();
    parent->addChild(Node::create(), 3, 7);
    Node* child = parent->getChildByTag(7);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->referenceCount(), 1u) << "the parent is its only owner";
    EXPECT_EQ(child->getZOrder(), 3);
}

}  // namespace
