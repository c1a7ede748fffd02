/*
 * Keeps the popup messages' texts, bonuses and timings in one constant table, with the message
 * number as the index, so the order of the rows matters.
 */
#include "PopUpMessageTable.h"

#include <array>
#include <cstddef>

namespace {

// By the messages' stored numbers (PlayOverlay::PopUpMessage).
const std::array<PopUpMessageRow, 7> kRows = {{
    {"hit_balloon", 0, 3.0f, PopUpMessageRow::kPopupInactiveFlagCleared},
    {"runaway", 0, 3.0f, PopUpMessageRow::kAskForDone},
    {"heartshot", 5, 1.0f, PopUpMessageRow::kPopupInactive},
    {"headshot", 10, 1.0f, PopUpMessageRow::kPopupInactive},
    {"misstorso", 0, 2.0f, PopUpMessageRow::kPostRound},
    {"misshead", 0, 2.0f, PopUpMessageRow::kPostRound},
    {"missleg", 0, 2.0f, PopUpMessageRow::kPostRound},
}};

// Has static lifetime, so the reference handed out for an unknown number stays valid.
const PopUpMessageRow kUnknown = {"", 0, 0.0f, PopUpMessageRow::kNothing};

}  // namespace

const PopUpMessageRow& popUpMessageRow(int message) {
    // Message 3 gives the headshot row; -1 and 7 both give kUnknown.
    if (message < 0 || static_cast<size_t>(message) >= kRows.size()) return kUnknown;
    return kRows[static_cast<size_t>(message)];
}
