// The options tab: the sound and music switches, and the language chooser's re-texting.
#include "App/Constants.h"
#include "Data/GameData.h"
#include "Menus/Store/DropDownMenu.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"

namespace {

constexpr const char* kFont = "fonth.ttf";
constexpr float kOptionsScale = 0.81f;

// A switch's tag is its state and the lookup key here. A press on kSoundOn sets the effects volume
// to 0, changes the caption key to btn_sound_off and retags the item kSoundOff, so the next press
// finds the row that undoes it.
struct SwitchRow {
    int tag;
    const char* nextKey;
    bool music;
    float volume;
    int nextTag;
};
// What pressing a switch with this tag does.
constexpr SwitchRow kSwitches[] = {
    {DropDownMenu::kSoundOn, "btn_sound_off", false, 0.0f, DropDownMenu::kSoundOff},
    {DropDownMenu::kSoundOff, "btn_sound_on", false, 1.0f, DropDownMenu::kSoundOn},
    {DropDownMenu::kMusicOn, "btn_music_off", true, 0.0f, DropDownMenu::kMusicOff},
    {DropDownMenu::kMusicOff, "btn_music_on", true, 1.0f, DropDownMenu::kMusicOn},
};

// A null `key` keeps the button's present key and only refreshes its text. The cast also turns
// away null images and nodes that are not a Button, so callers need not check.
void retext(engine::Node* image, const char* key) {
    auto* button = dynamic_cast<Button*>(image);
    if (!button) return;
    if (key) button->setKey(key);
    button->updateText();
}

}  // namespace

engine::RefPtr<engine::MenuItemSprite> DropDownMenu::makeSwitch(const char* frame, const char* key,
                                                                int tag) {
    auto normal = Button::createSpriteFrame(frame, key, kFont, 20);
    auto pressed = Button::createSpriteFrame(frame, key, kFont, 21);
    // If either image fails, both are replaced, so the normal and pressed looks stay a matching
    // pair.
    if (!normal || !pressed) {
        normal = Button::createBare(key);
        pressed = Button::createBare(key);
    }
    for (Button* b : {normal.get(), pressed.get()})
        if (b->getCaption()) b->setTextPosition({0, -0.43f * b->getContentSize().height});
    pressed->setScale(1.1f);
    auto item = engine::MenuItemSprite::create(normal.get(), pressed.get(),
                                               [this](engine::MenuItem* i) { toggleSound(i); });
    // The item puts its images at their corner; the pressed one grows from just inside it.
    pressed->setAnchorPoint({0.05f, 0.05f});
    item->setTag(tag);
    item->setScale(engine::Director::getInstance()->getContentScaleFactor());
    return item;
}

void DropDownMenu::buildOptions() {
    // Heights and x positions here are in the group's own space, before its 0.81 scale: x 625
    // comes out near 506 in the panel.
    const float h =
        engine::Director::getInstance()->getWinSize().height * (ISIPAD ? 0.943f : 1.05f);
    m_optionsGroup = engine::Node::create();
    if (!ISIPAD) m_optionsGroup->setPosition(0, 335);
    for (float x : {310.f, 625.f, 940.f}) {
        auto plaque = QvSprite::createWithSpriteFrameName("bg_options.png");
        if (!plaque) continue;  // logged by the sprite
        plaque->setPosition(x, h);
        m_optionsGroup->addChild(plaque.get());
    }
    m_optionsGroup->setScale(kOptionsScale);

    auto* audio = engine::AudioEngine::getInstance();
    // The starting state comes from the audio engine's volumes, not from GameData's mute flags.
    // The frame is the same in both states; only the caption and tag differ.
    const bool soundOff = audio->getEffectsVolume() == 0;
    const bool musicOff = audio->getBackgroundMusicVolume() == 0;
    m_soundSwitch = makeSwitch("btn_sound_off.png", soundOff ? "btn_sound_off" : "btn_sound_on",
                               soundOff ? kSoundOff : kSoundOn);
    m_musicSwitch = makeSwitch("btn_music_off.png", musicOff ? "btn_music_off" : "btn_music_on",
                               musicOff ? kMusicOff : kMusicOn);
    m_soundSwitch->setPosition(625, h);
    m_musicSwitch->setPosition(940, h);
    m_optionsMenu = engine::Menu::create();
    m_optionsMenu->setPosition(0, 0);
    m_optionsMenu->addChild(m_soundSwitch.get(), 0, m_soundSwitch->getTag());
    m_optionsMenu->addChild(m_musicSwitch.get(), 0, m_musicSwitch->getTag());
    m_optionsGroup->addChild(m_optionsMenu.get());
    m_panel->addChild(m_optionsGroup.get());
}

// On and off are the only levels: turning a switch back on sets full volume, whatever it was
// before. A tag with no row in the table changes nothing.
void DropDownMenu::toggleSound(engine::MenuItem* item) {
    auto* sprite = dynamic_cast<engine::MenuItemSprite*>(item);
    if (!sprite) return;
    for (const SwitchRow& row : kSwitches) {
        if (row.tag != item->getTag()) continue;
        auto* audio = engine::AudioEngine::getInstance();
        if (row.music) {
            audio->setBackgroundMusicVolume(row.volume);
            GameData::bMuteBGM() = row.volume == 0;
        } else {
            audio->setEffectsVolume(row.volume);
            GameData::bMuteSFX() = row.volume == 0;
        }
        // Both images need the new key, or the caption would change back while the button is held.
        retext(sprite->getNormalImage(), row.nextKey);
        retext(sprite->getSelectedImage(), row.nextKey);
        item->setTag(row.nextTag);
        // Leaving the loop here is essential, since the tag has just changed: after kSoundOn
        // becomes kSoundOff, the next row would match and turn the sound on again.
        return;
    }
}

// Captions that share a key with another button are not all in the translation registry (it
// keeps one label a key): the drop-down re-texts its own.
void DropDownMenu::onLocalizationChanged(EventArgument*) {
    // Passing no key lets each switch keep the caption of its current state while the language
    // changes.
    auto retextItem = [](engine::MenuItemSprite* item) {
        if (!item) return;
        for (engine::Node* image :
             {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()})
            retext(image, nullptr);
    };
    for (const auto& tab : m_tabs) retextItem(tab.get());
    for (engine::MenuItemSprite* item :
         {m_freeCoinsButton.get(), m_useButton.get(), m_soundSwitch.get(), m_musicSwitch.get()})
        retextItem(item);
    // This comes after the loop above, so that the fitting works on the caption's new text.
    fitFreeCoinsCaption();
    updateDescription();
}
