#pragma once

// The animation code reports a broken expectation in a message box titled "Assert error" that
// names the source, the function and the line, and then carries on with the step skipped.
// The source and line are those the game's support team knows these reports by, so they are
// given by the caller rather than taken from the build.
void showAnimationAssert(const char* sourcePath, const char* function, int line);
