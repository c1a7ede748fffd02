#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"

namespace engine {

// One picture of an animation and how long it shows, in units of the animation's delay.
struct AnimationFrame {
    RefPtr<SpriteFrame> spriteFrame;
    float delayUnits = 1;
};

// A flip-book: frames in order, each shown for its delay units times the delay per unit, the
// whole played `loops` times, and optionally the sprite's own frame put back at the end. Played
// on a sprite by the Animate action; the same animation may run on many sprites at once.
class Animation : public Ref {
public:
    [[nodiscard]] static RefPtr<Animation> create();
    // Every frame one unit long. Null frames are left out with a log line.
    [[nodiscard]] static RefPtr<Animation> createWithSpriteFrames(
        const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops = 1);
    [[nodiscard]] static RefPtr<Animation> createWithAnimationFrames(
        const std::vector<AnimationFrame>& frames, float delayPerUnit, unsigned loops = 1);

    // Null frames are ignored with a log line; negative delays count as none.
    void addSpriteFrame(SpriteFrame* frame, float delayUnits = 1);
    // The whole picture of a resource file; a file that cannot be loaded logs and adds nothing.
    void addSpriteFrameWithFileName(const std::string& file);
    void addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect);

    const std::vector<AnimationFrame>& getFrames() const { return m_frames; }
    float getTotalDelayUnits() const { return m_totalDelayUnits; }
    // Seconds per delay unit; negative counts as none.
    void setDelayPerUnit(float seconds) { m_delayPerUnit = seconds > 0 ? seconds : 0; }
    float getDelayPerUnit() const { return m_delayPerUnit; }
    // The length of one loop in seconds.
    float getDuration() const { return m_totalDelayUnits * m_delayPerUnit; }
    // How many times the frames play in a row; at least once.
    void setLoops(unsigned loops) { m_loops = loops > 0 ? loops : 1; }
    unsigned getLoops() const { return m_loops; }
    // Put the sprite's frame from before the animation back when it ends or is stopped.
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }

private:
    Animation() = default;

    std::vector<AnimationFrame> m_frames;
    float m_totalDelayUnits = 0;
    float m_delayPerUnit = 0;
    unsigned m_loops = 1;
    bool m_restoreOriginalFrame = false;
};

}  // namespace engine
