#pragma once

// Device-class values, fixed once when the splash screen is built from the design size that
// start-up chose, and read everywhere after.
extern bool ISLONG;
extern bool ISIPAD;
extern float g_contentScaleFactor;
extern int g_adNumber;

class Constants {
public:
    // Artwork is authored for the tablet layout; phones scale it by this.
    static constexpr float kPhoneScale = 0.4688f;

    static void initConstants();
};
