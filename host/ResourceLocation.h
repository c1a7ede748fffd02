#pragma once

#include <string>

namespace host {

// Where the game's resources are when no --resources folder is given: the "Resources" folder
// beside the program (a build tree) first, else "share/pelorin" of the prefix the program is
// installed in (PREFIX/bin/pelorin). The installed folder is found from the program's own place
// rather than a prefix fixed at build time, so an unpacked package runs wherever it sits.
// Neither there: the folder beside the program, with one log line naming both places.
std::string findResourceRoot(const std::string& programDir);

// The folder of the running program; "." when it cannot be told.
std::string runningProgramDir();

}  // namespace host
