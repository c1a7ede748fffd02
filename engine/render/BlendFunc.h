#pragma once

#include <cstdint>

#include "engine/base/BitCast.h"

namespace engine {

// How a drawn pixel mixes with what is already there, as a (source factor, destination factor)
// pair in the numbering of the classic GL constants, because that is how the game's data and
// particle settings spell them.
struct BlendFunc {
    // The factor values the engine understands.
    static constexpr uint32_t kZero = 0;
    static constexpr uint32_t kOne = 1;
    static constexpr uint32_t kSrcColor = 0x0300;
    static constexpr uint32_t kOneMinusSrcColor = 0x0301;
    static constexpr uint32_t kSrcAlpha = 0x0302;
    static constexpr uint32_t kOneMinusSrcAlpha = 0x0303;
    static constexpr uint32_t kDstAlpha = 0x0304;
    static constexpr uint32_t kOneMinusDstAlpha = 0x0305;
    static constexpr uint32_t kDstColor = 0x0306;
    static constexpr uint32_t kOneMinusDstColor = 0x0307;

    uint32_t src = kSrcAlpha;
    uint32_t dst = kOneMinusSrcAlpha;

    // As one word: every quad drawn compares its blend with the last one's.
    constexpr bool operator==(const BlendFunc& other) const {
        return bitCast<uint64_t>(*this) == bitCast<uint64_t>(other);
    }

    // Straight alpha: the default for pictures loaded from files.
    static constexpr BlendFunc alphaNonPremultiplied() { return {kSrcAlpha, kOneMinusSrcAlpha}; }
    // Colour already multiplied by alpha.
    static constexpr BlendFunc alphaPremultiplied() { return {kOne, kOneMinusSrcAlpha}; }
    // Glow: source weighted by its alpha, added.
    static constexpr BlendFunc additive() { return {kSrcAlpha, kOne}; }
    static constexpr BlendFunc add() { return {kOne, kOne}; }
    static constexpr BlendFunc disable() { return {kOne, kZero}; }
};
static_assert(sizeof(BlendFunc) == sizeof(uint64_t), "compared as one word");

}  // namespace engine
