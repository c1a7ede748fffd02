/*
 * Prints one line per ratio to standard output; a goal of 0 or less leaves out the verdict, and a
 * ratio equal to its goal passes.
 */
#include "BenchSupport.h"

#include <cstdio>

namespace bench {

void printRatio(const std::string& label, double ratio, const std::string& against, double goal) {
    if (goal <= 0) {
        std::printf("  %s: %.3f (against %s; for information)\n", label.c_str(), ratio,
                    against.c_str());
        return;
    }
    std::printf("  %s: %.3f (against %s; goal <= %.2f) %s\n", label.c_str(), ratio, against.c_str(),
                goal, ratio <= goal ? "ok" : "OVER GOAL");
}

}  // namespace bench
