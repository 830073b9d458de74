// The catalogue's commands, each from its operands to its answer. A usage
// error is one line naming the fault; the command line adds the pointer to
// --help.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/command_line.h"
#include "topics/catalogue.h"

struct CommandRequest {
    std::span<const catalogue::Entry> entries;
    std::vector<std::string_view> operands;    // after the command's name
    std::optional<std::string_view> unknown;  // --for
    int digits = 3;                           // --digits
    bool json = false;                        // --json
};

inline constexpr int kUsageError = 2;
inline constexpr int kRefused = 1;

// A usage error: status 2, the fault named on standard error.
CommandLineAnswer usage_error(const std::string& fault);

CommandLineAnswer list_command(const CommandRequest& r);
CommandLineAnswer show_command(const CommandRequest& r);
CommandLineAnswer solve_command(const CommandRequest& r);

// The entry an ID operand names; a usage error names the nearest IDs.
const catalogue::Entry* entry_named(const CommandRequest& r, std::string_view command, std::string& fault);

// The texts one after another, `between` apart.
template <class Texts>
std::string joined(const Texts& texts, std::string_view between) {
    std::string out;
    for (const auto& text : texts) {
        if (!out.empty()) out += between;
        out += text;
    }
    return out;
}

// A text as a JSON string, quotes included.
std::string json_string(std::string_view text);
// Items already written in JSON, as an array.
inline std::string json_array(const std::vector<std::string>& items) { return "[" + joined(items, ", ") + "]"; }
