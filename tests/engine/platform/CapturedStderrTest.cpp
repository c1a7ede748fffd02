#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "engine/platform/CapturedStderr.h"

namespace {

using engine::CapturedStderr;
using Lines = std::vector<std::string>;

// What a library prints itself, by stdio and straight to the descriptor, is held; once the
// capture is finished the stream is the one it was before (here an outer capture).
TEST(CapturedStderr, HoldsWhatIsWrittenUntilFinishedAndThenPutsTheStreamBack) {
    CapturedStderr outer;
    {
        CapturedStderr inner;
        std::fprintf(stderr, "ALSA lib one\n\n");
        const char raw[] = "ALSA lib two\nunfinished";
        ASSERT_EQ(::write(STDERR_FILENO, raw, sizeof raw - 1), ssize_t(sizeof raw - 1));
        EXPECT_EQ(inner.finish(), (Lines{"ALSA lib one", "ALSA lib two", "unfinished"}));
        EXPECT_EQ(inner.finish(), Lines{}) << "a second finish has nothing left";
        std::fprintf(stderr, "after\n");
    }
    EXPECT_EQ(outer.finish(), Lines{"after"});
}

TEST(CapturedStderr, KeepsAtMostItsLimitOfLines) {
    CapturedStderr held;
    for (size_t i = 0; i < CapturedStderr::kMaxLines + 10; ++i)
        std::fprintf(stderr, "line %zu\n", i);
    const Lines lines = held.finish();
    ASSERT_EQ(lines.size(), CapturedStderr::kMaxLines);
    EXPECT_EQ(lines.front(), "line 0");
}

}  // namespace
