#include "shell/command_line.h"

#include <charconv>

#include "common/version.h"
#include "shell/catalogue_commands.h"
#include "topics/topic_list.h"

namespace {

struct Command {
    std::string_view name;
    CommandLineAnswer (*answer)(const CommandRequest&);
};
constexpr Command kCommands[] = {{"list", list_command}, {"show", show_command}, {"solve", solve_command}};

// The arguments sorted: options and their values, and the rest in order.
struct Parsed {
    bool help = false, version = false, json = false;
    std::optional<int> digits;
    std::optional<std::string_view> unknown;
    std::vector<std::string_view> operands;
    std::string fault;  // the first usage error met
};

std::optional<int> digits_setting(std::string_view text) {
    int n = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc{} || end != text.data() + text.size() || n < 0 || n > 7) return std::nullopt;
    return n;
}

Parsed parse(const std::vector<std::string_view>& arguments) {
    Parsed p;
    const auto fault = [&p](std::string text) {
        if (p.fault.empty()) p.fault = std::move(text);
    };
    bool options_ended = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view a = arguments[i];
        if (options_ended || a.size() < 2 || a[0] != '-') {
            p.operands.push_back(a);
            continue;
        }
        // --name=value or --name value, for the options that take a value.
        const std::size_t equals = a.find('=');
        const std::string_view name = a.substr(0, equals);
        const auto value = [&]() -> std::optional<std::string_view> {
            if (equals != std::string_view::npos) return a.substr(equals + 1);
            if (i + 1 < arguments.size()) return arguments[++i];
            return std::nullopt;
        };
        if (a == "--") {
            options_ended = true;
        } else if (a == "--help" || a == "-h") {
            p.help = true;
        } else if (a == "--version") {
            p.version = true;
        } else if (a == "--json") {
            p.json = true;
        } else if (name == "--digits") {
            const std::optional<std::string_view> v = value();
            p.digits = v ? digits_setting(*v) : std::nullopt;
            if (!p.digits) fault("--digits takes a number from 0 to 7" + (v ? ", not '" + std::string(*v) + "'" : ""));
        } else if (name == "--for") {
            p.unknown = value();
            if (!p.unknown || p.unknown->empty()) fault("--for takes the name of the quantity to solve for");
        } else {
            fault("unknown option '" + std::string(a) + "'");
        }
    }
    return p;
}

}  // namespace

std::string usage_text(const std::string& companion_folder) {
    const std::string installed = companion_folder.empty() ? "" : ",\nthen in " + companion_folder;
    return "Usage: solvarium [-h | --help | --version]\n"
           "       solvarium [--json] [--digits N] list [WORD...]\n"
           "       solvarium [--json] show ID\n"
           "       solvarium [--json] [--digits N] solve ID [--for QUANTITY] NAME=VALUE...\n"
           "\n"
           "A formula solver and physics tutorial in an 80x25 text screen, driven by\n"
           "its menus with the keys and the mouse. With no command it starts the screens.\n"
           "\n"
           "Commands (they use no terminal and no file of the current directory):\n"
           "  list [WORD...]  the solvers whose topic, title, formula or quantities hold\n"
           "                  every word (any case and accents, one letter of tolerance\n"
           "                  in words of four letters or more); every solver without one\n"
           "  show ID         a solver's topic, title, formulas, quantities with their\n"
           "                  units, and its information text\n"
           "  solve ID NAME=VALUE...\n"
           "                  solves and prints the result lines as the screen shows them;\n"
           "                  NAME is a quantity's name as show lists it (any case, '-' or\n"
           "                  '_' for blanks) or its symbol; every value the solver\n"
           "                  asks for is given, its screen default too\n"
           "\n"
           "Options:\n"
           "  -h, --help      show this help and end\n"
           "  --version       show the version and end\n"
           "  --for QUANTITY  the quantity to solve for, where the solver offers a choice\n"
           "  --digits N      decimals of the results, 0 to 7 (3 unless given; 0 and 1\n"
           "                  write six, as leaving the digits menu does)\n"
           "  --json          answer in JSON\n"
           "  --              ends the options\n"
           "\n"
           "Exit status: 0 when answered; 1 when the solver refused the values (its\n"
           "message on standard error), nothing was found or the output could not be\n"
           "written; 2 after a usage error.\n"
           "\n"
           "Files, in the current directory, for the screens:\n"
           "  zelpro.cfg     the colour scheme (created when missing)\n"
           "  solvari.reg    the nine registers, written and read from the Utility menu\n"
           "  svpasreg.dat   the registers handed to the Ohmwise companion and back\n"
           "  *.FON          font files for the title screen\n"
           "\n"
           "Companion programs are looked for in the current directory, along PATH" +
           installed +
           ".\n"
           "The manual page solvarium(1) tells the keys and the environment.\n";
}

std::optional<CommandLineAnswer> answer_command_line(const std::vector<std::string_view>& arguments,
                                                     const std::string& companion_folder) {
    return answer_command_line(arguments, companion_folder, program_topics());
}

std::optional<CommandLineAnswer> answer_command_line(const std::vector<std::string_view>& arguments,
                                                     const std::string& companion_folder,
                                                     std::span<const TopicMenu* const> topics) {
    const Parsed p = parse(arguments);
    if (!p.fault.empty()) return usage_error(p.fault);
    if (p.help) return CommandLineAnswer{0, usage_text(companion_folder), ""};
    if (p.version) return CommandLineAnswer{0, "solvarium " + std::string(kVersion) + "\n", ""};
    if (p.operands.empty()) {
        if (p.json || p.digits || p.unknown) return usage_error("the options need a command: list, show or solve");
        return std::nullopt;
    }
    const std::string_view name = p.operands.front();
    for (const Command& c : kCommands) {
        if (c.name != name) continue;
        if (p.unknown && name != "solve") return usage_error("--for belongs to the solve command");
        const std::vector<catalogue::Entry> entries = catalogue::entries_of(topics);
        CommandRequest request{entries, {p.operands.begin() + 1, p.operands.end()}, p.unknown, p.digits.value_or(3),
                               p.json};
        return c.answer(request);
    }
    return usage_error("unknown command '" + std::string(name) + "' (list, show or solve)");
}
