// Writes the manual page pelorin(6) from the host's option and key tables.
// Usage: pelorin_manpage VERSION DATE OUT
#include <cstdio>
#include <fstream>

#include "host/ManPage.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s VERSION DATE OUT\n", argv[0]);
        return 2;
    }
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    out << host::hostManPage(argv[1], argv[2]);
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
        return 1;
    }
    return 0;
}
