#include "engine/core/Director.h"

int main() {
    engine::Director::getInstance()->step(1.0f / 60);
    return 0;
}
