// The few options a Unix program is expected to know. Everything else is
// the program's own screens, so any other argument is a usage error, told
// before the terminal is touched.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CommandLineAnswer {
    int status;           // the program ends with it
    std::string text;     // what it writes before it ends
    bool to_error_stream;
};

// Nothing when the program should start; companion_folder is where the
// installed companions are looked for last, named in the usage.
std::optional<CommandLineAnswer> answer_command_line(const std::vector<std::string_view>& arguments,
                                                     const std::string& companion_folder);

// What --help prints.
std::string usage_text(const std::string& companion_folder);
