#pragma once

#include <array>
#include <cstdio>
#include <string>

// The game program of this build run as a player's shell runs it, for the scenario tests.

// What a run wrote (standard output and errors together) and its exit status as pclose gives
// it: -1 when it never started.
struct ProgramRun {
    int status = -1;
    std::string output;
};

// Starts `pelorin ARGUMENTS` (shell words, quoted by the caller) with its errors in its output,
// after the shell's variable assignments in ENVIRONMENT; null when it cannot be started.
// finishGame reads it to the end.
inline FILE* startGame(const std::string& arguments, const std::string& environment = {}) {
    const std::string command =
        environment + " '" + PELORIN_BINARY_DIR + "/pelorin' " + arguments + " 2>&1";
    return popen(command.c_str(), "r");
}

// Everything a started game writes, once it has ended, and how it ended.
inline ProgramRun finishGame(FILE* pipe) {
    ProgramRun run;
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        run.output.append(buffer.data(), n);
    run.status = pclose(pipe);
    return run;
}

inline ProgramRun runGame(const std::string& arguments, const std::string& environment = {}) {
    return finishGame(startGame(arguments, environment));
}
