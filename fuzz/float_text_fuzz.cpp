// Numbers in data files and scripts come from outside: reading any bytes as a number must stop
// inside them, and whatever number comes back must be written and read back unchanged.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/base/BitCast.h"
#include "engine/data/FloatReading.h"
#include "engine/data/ShortestFloat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = fuzz::asText(data, size);
    const char* first = input.data();
    const char* last = first + input.size();
    float single = 0;
    const auto readSingle = engine::readFloat(first, last, single);
    fuzz::check(readSingle.ptr >= first && readSingle.ptr <= last, "a float stops inside the text");
    double value = 0;
    const auto read = engine::readFloat(first, last, value);
    fuzz::check(read.ptr >= first && read.ptr <= last, "a double stops inside the text");
    if (read.ec != std::errc() || std::isnan(value)) return 0;
    const std::string text = engine::shortestText(value);
    double back = 0;
    const auto again = engine::readFloat(text.data(), text.data() + text.size(), back);
    fuzz::check(again.ec == std::errc() && again.ptr == text.data() + text.size(),
                "what is written reads back whole");
    fuzz::check(engine::bitCast<uint64_t>(back) == engine::bitCast<uint64_t>(value),
                "what is written reads back as the same double");
    return 0;
}
