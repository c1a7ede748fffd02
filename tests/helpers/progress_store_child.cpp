// The kill test's writer: opens the progress store in the folder it is given and writes batch
// after batch until it is killed, committing each one (alternately by flush and by the end of a
// frame) and then printing its generation, so the parent knows what was committed.

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "engine/core/Director.h"
#include "engine/platform/ProgressStore.h"
#include "helpers/ProgressBatch.h"

namespace {

void writeBatch(engine::ProgressStore& store, int32_t generation) {
    using namespace progress_batch;
    for (int i = 0; i < kKeysPerType; ++i) {
        store.setIntegerForKey(integerKey(i), generation);
        store.setStringForKey(textKey(i), textFor(generation));
        store.setBoolForKey(boolKey(i), boolFor(generation));
    }
    store.setIntegerForKey(kMarker, generation);
}

bool commit(engine::ProgressStore& store, int32_t generation) {
    if (generation % 2 == 0) return store.flush();
    engine::Director::getInstance()->step(1.0f / 60);
    return !store.hasPendingWrites();
}

bool report(int32_t generation) {
    std::string line = std::to_string(generation) + "\n";
    return ::write(STDOUT_FILENO, line.data(), line.size()) == static_cast<ssize_t>(line.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA_DIR\n", argv[0]);
        return 2;
    }
    // Never outlive the test that started us.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() == 1) return 1;
    engine::ProgressStore store;
    if (!store.open(argv[1])) return 1;
    // A bound, so a child that is somehow never killed still ends.
    for (int32_t generation = store.getIntegerForKey(progress_batch::kMarker) + 1, n = 0;
         n < 100000; ++generation, ++n) {
        writeBatch(store, generation);
        if (!commit(store, generation) || !report(generation)) return 1;
    }
    return 0;
}
