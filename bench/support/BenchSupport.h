#pragma once

#include <string>

// How the benchmarks report. What they need around the code they measure (scratch folders,
// picture files, the counting file layer) is in support/, shared with the tests and fuzz targets.
namespace bench {

// The one way a benchmark states a ratio: label, value, what it was taken against, the goal and
// whether it is met (a goal of 0: a figure for information). Over the goal is marked, not fatal:
// timings on a busy machine are evidence to read, not a gate.
void printRatio(const std::string& label, double ratio, const std::string& against, double goal);

}  // namespace bench
