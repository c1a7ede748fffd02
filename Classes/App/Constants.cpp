/*
 * Derives the device class and artwork scale from the design width, and draws a random number from
 * 0 to 3.
 */
#include "Constants.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Random.h"

bool ISLONG = false;
bool ISIPAD = true;
float g_contentScaleFactor = 1.0f;
int g_adNumber = 0;

void Constants::initConstants() {
    const float width = engine::Director::getInstance()->getWinSize().width;
    ISLONG = width == 568;
    // Whatever is neither phone width counts as tablet: 1024 gives scale 1, 480 gives 0.4688.
    ISIPAD = width != 568 && width != 480;
    g_contentScaleFactor = ISIPAD ? 1.0f : kPhoneScale;
    g_adNumber = static_cast<int>(engine::random32() & 3u);
    ENGINE_LOG_INFO("Debug:: ISIPAD: %d, ISLONG: %d, content scale: %.4f", ISIPAD, ISLONG,
                    g_contentScaleFactor);
}
