#pragma once

// A screen whose own menu stands still while a window is open over it (the title screen under
// the language window), and takes touches again when the window closes.
class ActivatableMenu {
public:
    virtual ~ActivatableMenu() = default;
    virtual void activateMenu() = 0;
};
