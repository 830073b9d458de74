// What every start of a child program needs, whoever starts it: finding the
// file along a search path, the spawn settings that clean up after
// themselves, and signals set aside while the child runs.
#pragma once
#include <signal.h>
#include <spawn.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// A regular file that this process may execute.
bool executable_file(const std::filesystem::path& candidate);

// The first directory of a PATH-style list that holds `name` as an
// executable file. Empty and relative entries are taken from `base`, as the
// shells take them from the current directory.
std::optional<std::filesystem::path> find_on_search_path(std::string_view name, std::string_view directories,
                                                         const std::filesystem::path& base);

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
