#pragma once

#include "engine/scene/Node.h"

// A group node with a colour of its own that it hands to its direct children that draw in
// colour (sprites and labels). Nested groups are left alone, so a colour set on a skeleton
// reaches only the parts that hang straight from it.
class QvNodeRGBA : public engine::Node {
public:
    static engine::RefPtr<QvNodeRGBA> create();

    void setColor(const engine::Color3B& color) override;
};
