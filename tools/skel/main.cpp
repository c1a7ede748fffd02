// pelorin_skel writes the ex's skeleton files into the resource folder: guy_idle.skel and
// girl_idle.skel, and guy_<weapon>.skel and girl_<weapon>.skel for every weapon. The body
// layout matches the part pictures drawn in assets/exes; the animations are in
// ExAnimations.cpp. A file whose text is unchanged is left alone, so the build stays quiet.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "ExAnimations.h"
#include "SkelFileWriter.h"

namespace {

bool writeIfChanged(const std::filesystem::path& path, const std::string& text) {
    std::ifstream old(path, std::ios::binary);
    if (old) {
        std::ostringstream current;
        current << old.rdbuf();
        if (current.str() == text) return true;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        std::cerr << "pelorin_skel: cannot write " << path.string() << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "--out") {
        std::cerr << "usage: pelorin_skel --out DIR\n";
        return 2;
    }
    const std::filesystem::path out = argv[2];
    std::error_code error;
    std::filesystem::create_directories(out, error);
    bool ok = true;
    for (skel::ExGender gender : {skel::ExGender::Boy, skel::ExGender::Girl}) {
        const skel::ExRig rig(gender);
        const std::string prefix = gender == skel::ExGender::Boy ? "guy_" : "girl_";
        ok = writeIfChanged(
                 out / (prefix + "idle.skel"),
                 skel::SkelFileWriter::write(prefix + "idle", rig, {skel::ExAnimations::idle()})) &&
             ok;
        for (const std::string& weapon : skel::ExAnimations::weapons()) {
            ok = writeIfChanged(
                     out / (prefix + weapon + ".skel"),
                     skel::SkelFileWriter::write(prefix + weapon, rig,
                                                 skel::ExAnimations::death(weapon, gender))) &&
                 ok;
        }
    }
    return ok ? 0 : 1;
}
