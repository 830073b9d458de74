/*
 * Pairs each setup call with its undo in a destructor, so leaving the scope early leaves neither
 * spawn settings allocated nor signals ignored.
 */
#include "platform/terminal/child_process.h"

namespace platform {

SpawnSetup::SpawnSetup() {
    ::posix_spawnattr_init(&attributes);
    ::posix_spawn_file_actions_init(&actions);
}

SpawnSetup::~SpawnSetup() {
    ::posix_spawn_file_actions_destroy(&actions);
    ::posix_spawnattr_destroy(&attributes);
}

SignalsIgnored::SignalsIgnored(std::initializer_list<int> signals) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    saved_.reserve(signals.size());
    for (const int sig : signals) {
        struct sigaction before {};
        ::sigaction(sig, &ignore, &before);
        saved_.emplace_back(sig, before);
    }
}

SignalsIgnored::~SignalsIgnored() {
    // Restored backwards, so a signal listed twice ends with its first saved handler, not the
    // SIG_IGN saved second.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) ::sigaction(it->first, &it->second, nullptr);
}

}  // namespace platform
