#pragma once

namespace engine {
class Node;
}
class DropDownMenu;
class HUD;

namespace host {

// The store's buttons on the running play screen, as a player's finger finds them; null when
// the screen or the button is not there.
namespace StoreControls {

HUD* runningHud();
DropDownMenu* runningStore();
engine::Node* openButton();
// A tab or the strip's next arrow, by the store's tags.
engine::Node* tab(int tag);
// A weapon's or a scene's cell, by its item value.
engine::Node* item(int type);
// Buy, then use, the cell picked.
engine::Node* useButton();

}  // namespace StoreControls

}  // namespace host
