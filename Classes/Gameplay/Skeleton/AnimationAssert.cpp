/*
 * Formats the caller's source path, function and line into one fixed buffer, cutting longer text,
 * and shows it.
 */
#include "Gameplay/Skeleton/AnimationAssert.h"

#include <cstdio>

#include "engine/ui/MessageBox.h"

void showAnimationAssert(const char* sourcePath, const char* function, int line) {
    char text[512];
    std::snprintf(text, sizeof text, "%s function:%s line:%d", sourcePath, function, line);
    engine::MessageBox::show("Assert error", text);
}
