#pragma once

#include <string>

namespace engine {

// What every label node offers, so code that re-texts labels needs not know their kind.
class TextLabel {
public:
    virtual ~TextLabel() = default;
    virtual void setString(const std::string& text) = 0;
    virtual const std::string& getString() const = 0;
};

}  // namespace engine
