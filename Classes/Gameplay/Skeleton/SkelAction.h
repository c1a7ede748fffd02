#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Gameplay/Skeleton/SkelFrame.h"
#include "Gameplay/Skeleton/SpriteTransformValues.h"
#include "engine/actions/Action.h"

namespace engine {
class Node;
}

// One part's track within one skeleton animation: where the part starts, which image it
// shows, and the key frames that follow, as one sequence that begins by putting the part back
// at its start so that every pass of a looping track starts alike.
class SkelAction {
public:
    explicit SkelAction(std::string partName);
    SkelAction(const SkelAction&) = delete;
    SkelAction& operator=(const SkelAction&) = delete;

    const std::string& getPartName() const { return m_partName; }

    void setStartValues(const SpriteTransformValues& values) { m_startValues = values; }
    const SpriteTransformValues& getStartValues() const { return m_startValues; }
    // None leaves the part showing whatever it shows.
    void setStartImage(SkelFrame* frame) { m_startImage = frame; }
    SkelFrame* getStartImage() const { return m_startImage.get(); }

    // Counts a key frame of `length` frames into the total, which is truncated after each
    // addition and kept within 32 bits whatever the file says.
    void addKeyFrameLength(float length);
    // 1 plus the key-frame lengths.
    int32_t getTotalFrames() const { return m_totalFrames; }

    // The initialising step followed by the key frames, in order.
    void buildSequence(const std::vector<engine::RefPtr<engine::FiniteTimeAction>>& keyFrames);
    engine::ActionInterval* getSequence() const { return m_sequence.get(); }

    // Runs the track on the node, for ever when `loop` is set.
    void startActionInNode(engine::Node* node, bool loop);
    engine::Node* getTarget() const { return m_target; }
    // The first step of every pass: start position, scale, rotation, skew, full opacity and
    // the start image with its anchor.
    void initTargetProperties();

private:
    SpriteTransformValues m_startValues;
    std::string m_partName;
    engine::RefPtr<engine::ActionInterval> m_sequence;
    engine::Node* m_target = nullptr;
    engine::RefPtr<SkelFrame> m_startImage;
    int32_t m_totalFrames = 1;
};
