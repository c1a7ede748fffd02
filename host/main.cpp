#include "host/HostProgram.h"

int main(int argc, char** argv) {
    return host::HostProgram().run(std::vector<std::string>(argv + 1, argv + argc));
}
