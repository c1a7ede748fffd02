#pragma once

#include <functional>

#include "App/GameKeys.h"
#include "engine/base/Ref.h"
#include "engine/ui/MessageBoxLayer.h"

namespace host {

// What Escape does on the title, where the game itself has nothing to go back to: a box asks
// whether to quit, with OK and Cancel. OK ends the run as closing the window does (the progress
// is saved); Cancel, or Escape again, takes the box down. While it is up, Return and Space
// answer OK.
class QuitQuestion {
public:
    explicit QuitQuestion(std::function<void()> quit);
    ~QuitQuestion();
    QuitQuestion(const QuitQuestion&) = delete;
    QuitQuestion& operator=(const QuitQuestion&) = delete;

    // True when the key was the question's: it opened it, answered it, or was swallowed while
    // it was up. Other keys go to the game.
    bool keyPressed(GameKey key);
    bool isAsking() const { return m_box != nullptr; }
    engine::MessageBoxLayer* box() const { return m_box.get(); }

    // The title is the only screen, its menu takes presses and no message box is up.
    static bool titleIsWaiting();

private:
    void ask();
    void close();

    std::function<void()> m_quit;
    engine::RefPtr<engine::MessageBoxLayer> m_box;
};

}  // namespace host
