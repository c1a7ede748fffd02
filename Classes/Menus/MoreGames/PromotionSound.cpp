/*
 * Sets both volumes to zero and hides the banner, then works the volumes out anew from the mute
 * switches, so no earlier level has to be stored in between.
 */
#include "Menus/MoreGames/PromotionSound.h"

#include "App/JavaCalls.h"
#include "Data/GameData.h"
#include "engine/platform/AudioEngine.h"

namespace PromotionSound {

void silence() {
    auto* audio = engine::AudioEngine::getInstance();
    audio->setBackgroundMusicVolume(0);
    audio->setEffectsVolume(0);
    JavaCalls::hideBannerAd();
}

void restore() {
    auto* audio = engine::AudioEngine::getInstance();
    audio->setBackgroundMusicVolume(GameData::bMuteBGM() ? 0.0f : 1.0f);
    audio->setEffectsVolume(GameData::bMuteSFX() ? 0.0f : 1.0f);
    JavaCalls::showBannerAd();
}

}  // namespace PromotionSound
