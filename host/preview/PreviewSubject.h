#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace host {

// What a contact sheet shows, frame by frame: a skeleton animation or the thrower's poses. The
// subject hangs its nodes under stage() and poses them; frames are shown in order from 0, and
// restart() goes back to before frame 0.
class PreviewSubject {
public:
    virtual ~PreviewSubject() = default;

    virtual int frameCount() const = 0;
    virtual void restart() = 0;
    virtual void showFrame(int index) = 0;
    engine::Node& stage() { return *m_stage; }
    // The caption over a cell: its number unless the subject names its cells.
    virtual std::string cellLabel(int index) const { return std::to_string(index); }

    // Closed outlines of the colliders as the game tests them, in the stage's space.
    virtual std::vector<std::vector<engine::Vec2>> colliderOutlines() const { return {}; }

    // Why no frame showed anything, for the line that says the preview has nothing to draw.
    virtual std::string whyNothingShows() const { return "no frame shows a picture"; }

private:
    engine::RefPtr<engine::Node> m_stage = engine::Node::create();
};

}  // namespace host
