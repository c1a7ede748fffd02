#pragma once

#include <string>
#include <vector>

namespace engine {

// Holds back what the process writes to its standard error while it lives: system libraries
// (the sound library probing cards that are not there) print there themselves, unasked. The
// caller reads the held lines with finish() and says in its own log what they came to. When
// the stream cannot be redirected, nothing is held and the lines go out as before.
class CapturedStderr {
public:
    CapturedStderr();
    ~CapturedStderr();
    CapturedStderr(const CapturedStderr&) = delete;
    CapturedStderr& operator=(const CapturedStderr&) = delete;

    // Puts the stream back and gives the non-empty lines written meanwhile (at most
    // kMaxLines of them); later calls give nothing.
    std::vector<std::string> finish();

    static constexpr size_t kMaxLines = 64;

private:
    int m_saved = -1;  // the real stream, while it is held
    int m_file = -1;   // where the held lines go
};

}  // namespace engine
