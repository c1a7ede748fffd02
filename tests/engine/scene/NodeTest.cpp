#include <gtest/gtest.h>

#include "engine/scene/Node.h"

using namespace engine;

TEST(Node, Smoke) {
    auto n = Node::create();
    n->setPosition(10, 20);
    EXPECT_EQ(n->nodeToParentTransform().tx, 10);
}
