/*
 * Decides from the arguments whether the program starts or only answers and ends. An answer
 * carries its text, exit status and stream back to the caller, and nothing is written here. The
 * usage text serves both --help and the error replies.
 */
#include "shell/command_line.h"

#include "common/version.h"

namespace {

constexpr int kUsageError = 2;

}  // namespace

std::string usage_text(const std::string& companion_folder) {
    // Without a folder the sentence simply ends after PATH; otherwise a comma, a new line and the
    // folder are put in before the full stop.
    const std::string installed = companion_folder.empty() ? "" : ",\nthen in " + companion_folder;
    return "Usage: solvarium [--help | --version]\n"
           "\n"
           "A formula solver and physics tutorial in an 80x25 text screen, driven by\n"
           "its menus with the keys and the mouse.\n"
           "\n"
           "Options:\n"
           "  -h, --help   show this help and end\n"
           "  --version    show the version and end\n"
           "\n"
           "Files, in the current directory:\n"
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
    bool help = false, version = false;
    for (const std::string_view argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else {
            // The first argument not known ends the scan, so an error wins even over an earlier
            // option: "--help foo" gives status 2 and not the plain help. "-x" is told as an
            // unknown option, "foo" as an unexpected argument.
            const char* what = argument.starts_with("-") ? "unknown option" : "unexpected argument";
            return CommandLineAnswer{kUsageError,
                                     "solvarium: " + std::string(what) + " '" + std::string(argument) + "'\n" +
                                         usage_text(companion_folder),
                                     true};
        }
    }
    // Help is tested first, so it wins over --version in whichever order the two were given.
    if (help) return CommandLineAnswer{0, usage_text(companion_folder), false};
    if (version) return CommandLineAnswer{0, "solvarium " + std::string(kVersion) + "\n", false};
    return std::nullopt;
}
