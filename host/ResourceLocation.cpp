/*
 * Finds the running program's folder through /proc, and the resource folder from a program folder.
 * Both functions return a path even when the lookup fails, and log the failure, since the
 * filesystem calls report through error codes instead of throwing.
 */
#include "host/ResourceLocation.h"

#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

namespace host {

namespace fs = std::filesystem;

std::string findResourceRoot(const std::string& programDir) {
    fs::path program = fs::path(programDir).lexically_normal();
    // With the trailing slash kept, parent_path() of "/opt/x/bin/" would be "/opt/x/bin" and not
    // "/opt/x", and the installed folder would be looked for in the wrong place.
    if (!program.has_filename()) program = program.parent_path();  // "bin/" is "bin"
    const fs::path beside = program / "Resources";
    const fs::path installed = program.parent_path() / "share" / "pelorin";
    std::error_code error;
    if (fs::is_directory(beside, error)) return beside.string();
    if (fs::is_directory(installed, error)) return installed.lexically_normal().string();
    ENGINE_LOG_ERROR("host: no resources beside the program (%s) or installed (%s)", beside.c_str(),
                     installed.lexically_normal().c_str());
    return beside.string();
}

std::string runningProgramDir() {
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error || !exe.has_parent_path()) {
        ENGINE_LOG_WARN("host: cannot find the running program (%s)", error.message().c_str());
        return ".";
    }
    return exe.parent_path().string();
}

}  // namespace host
