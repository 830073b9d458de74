// What every start of a real child process needs, whoever starts it: the
// spawn settings that clean up after themselves, and signals set aside while
// the child runs.
#pragma once
#include <signal.h>
#include <spawn.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace platform {

struct SpawnSetup {
    SpawnSetup();
    ~SpawnSetup();
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    posix_spawnattr_t attributes;
    posix_spawn_file_actions_t actions;
};

// The signals are ignored for the object's lifetime, then handled as before.
class SignalsIgnored {
public:
    explicit SignalsIgnored(std::initializer_list<int> signals);
    ~SignalsIgnored();
    SignalsIgnored(const SignalsIgnored&) = delete;
    SignalsIgnored& operator=(const SignalsIgnored&) = delete;

private:
    std::vector<std::pair<int, struct sigaction>> saved_;
};

}  // namespace platform
