/*
 * Reads a product's table link again and again until one read carries the marker, and cuts it
 * there; the caller owns `attempts`, which is raised here but not reset.
 */
#include "Menus/MoreGames/ProductLinks.h"

#include "App/Utilities.h"
#include "engine/ui/MessageBox.h"

namespace ProductLinks {

std::optional<std::string> find(int row, int& attempts) {
    do {
        const std::string link = Utilities::getUrl(row);
        const size_t marker = link.find(kMarker);
        ++attempts;
        if (marker != std::string::npos) return link.substr(0, marker);
    } while (attempts < kMaxAttempts);
    return std::nullopt;
}

void showSorry() {
    engine::MessageBox::show(kSorryTitle, kSorryText);
}

}  // namespace ProductLinks
