#pragma once

// What each message of the play screen's popup shows and pays: the text key, the bonus added
// to both score and coins, how long the text stays up, and what runs once it is gone.
struct PopUpMessageRow {
    enum Afterwards {
        kNothing,
        kPopupInactiveFlagCleared,  // the balloon message: the play screen's flag goes down
        kAskForDone,                // the runaway message: kEventPopupDone
        kPopupInactive,             // praise: the play screen takes the next step
        kPostRound,                 // a miss: the run ends, then a 3 s pause
    };
    const char* key;
    int bonus;
    float seconds;
    Afterwards afterwards;
};

// The row of a message; a value not in the table has no text, no bonus and no time.
const PopUpMessageRow& popUpMessageRow(int message);
