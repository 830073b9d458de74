// The command line: the options a Unix program is expected to know, and the
// catalogue's commands (list, show, solve), answered without a terminal and
// without a file of the working directory. No argument starts the screens.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "topics/topic_menu.h"

struct CommandLineAnswer {
    int status;          // the program ends with it
    std::string output;  // for standard output
    std::string errors;  // for standard error
};

// Nothing when the program should start; companion_folder is where the
// installed companions are looked for last, named in the usage. The
// commands read the program's topics, or the ones given.
std::optional<CommandLineAnswer> answer_command_line(const std::vector<std::string_view>& arguments,
                                                     const std::string& companion_folder);
std::optional<CommandLineAnswer> answer_command_line(const std::vector<std::string_view>& arguments,
                                                     const std::string& companion_folder,
                                                     std::span<const TopicMenu* const> topics);

// What --help prints.
std::string usage_text(const std::string& companion_folder);
