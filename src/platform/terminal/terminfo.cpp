#include "platform/terminal/terminfo.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"

namespace platform {
namespace {
namespace fs = std::filesystem;

constexpr int kShortNumbersMagic = 0432;  // octal, as the file format defines them
constexpr int kLongNumbersMagic = 01036;
constexpr std::size_t kHeaderSize = 12;
constexpr int kColoursIndex = 13;  // "colors" among the numeric capabilities
constexpr std::uintmax_t kLargestDescription = 1 << 16;

constexpr const char* kSystemDirectories[] = {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo",
                                              "/usr/lib/terminfo"};

int little_endian(std::string_view data, std::size_t at, std::size_t width) {
    long value = 0;
    for (std::size_t i = width; i-- > 0;) value = value * 256 + static_cast<unsigned char>(data[at + i]);
    // Negative numbers mean "absent" or "cancelled".
    const long sign_bit = 1L << (8 * width - 1);
    if (value & sign_bit) value -= sign_bit * 2;
    return static_cast<int>(value);
}

std::vector<fs::path> search_directories() {
    std::vector<fs::path> dirs;
    if (const char* own = std::getenv("TERMINFO"); own && *own) dirs.emplace_back(own);
    if (const char* home = std::getenv("HOME"); home && *home) dirs.push_back(fs::path(home) / ".terminfo");
    bool system_added = false;
    const auto add_system = [&] {
        if (system_added) return;
        system_added = true;
        for (const char* d : kSystemDirectories) dirs.emplace_back(d);
    };
    if (const char* list = std::getenv("TERMINFO_DIRS"); list && *list) {
        std::string_view rest = list;
        for (;;) {
            const std::size_t colon = rest.find(':');
            const std::string_view entry = rest.substr(0, colon);
            if (entry.empty()) add_system();  // an empty entry stands for the system's own places
            else dirs.emplace_back(entry);
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    add_system();
    return dirs;
}

std::optional<std::string> read_small_file(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);  // fails for anything but a regular file
    if (error || size > kLargestDescription) return std::nullopt;
    return read_file(path);
}

}  // namespace

std::optional<int> parse_terminfo_colours(std::string_view data) {
    if (data.size() < kHeaderSize) return std::nullopt;
    const int magic = little_endian(data, 0, 2);
    if (magic != kShortNumbersMagic && magic != kLongNumbersMagic) return std::nullopt;
    const std::size_t number_width = magic == kLongNumbersMagic ? 4 : 2;
    const int names_size = little_endian(data, 2, 2);
    const int booleans = little_endian(data, 4, 2);
    const int numbers = little_endian(data, 6, 2);
    if (names_size < 0 || booleans < 0 || numbers < 0) return std::nullopt;
    if (numbers <= kColoursIndex) return 0;  // a description without the figure has no colours
    std::size_t at = kHeaderSize + static_cast<std::size_t>(names_size) + static_cast<std::size_t>(booleans);
    if (at % 2 != 0) ++at;  // the numbers start on an even byte
    at += number_width * kColoursIndex;
    if (at + number_width > data.size()) return std::nullopt;
    const int colours = little_endian(data, at, number_width);
    return colours < 0 ? 0 : colours;
}

std::optional<int> terminfo_colours(std::string_view term) {
    // A type with a slash or a leading dot would name a file elsewhere.
    if (term.empty() || term.find('/') != std::string_view::npos || term.front() == '.') return std::nullopt;
    const std::string name(term);
    char hex[3];
    static constexpr char kDigits[] = "0123456789abcdef";
    const auto first = static_cast<unsigned char>(name[0]);
    hex[0] = kDigits[first >> 4], hex[1] = kDigits[first & 15], hex[2] = '\0';
    for (const fs::path& dir : search_directories()) {
        for (const fs::path& file : {dir / name.substr(0, 1) / name, dir / hex / name}) {
            // The first description found is the terminal's, colours or not.
            if (const auto data = read_small_file(file)) return parse_terminfo_colours(*data);
        }
    }
    return std::nullopt;
}

}  // namespace platform
