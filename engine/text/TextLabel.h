#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {

// What every label node offers, so code that re-texts labels needs not know their kind.
class TextLabel {
public:
    // Told once as the label goes, so a list of labels can know them without keeping them alive.
    using Farewell = std::function<void(const TextLabel*)>;

    TextLabel() = default;
    // A copy is a label of its own: whoever watched the original has not asked to watch it.
    TextLabel(const TextLabel&) {}
    TextLabel& operator=(const TextLabel&) { return *this; }
    virtual ~TextLabel() {
        if (m_farewell) m_farewell(this);
    }

    virtual void setString(const std::string& text) = 0;
    virtual const std::string& getString() const = 0;

    void setFarewell(Farewell farewell) { m_farewell = std::move(farewell); }

private:
    Farewell m_farewell;
};

}  // namespace engine
