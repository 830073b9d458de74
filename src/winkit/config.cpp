#include "winkit/config.h"

#include <array>
#include <optional>
#include <string_view>

#include "common/number_format.h"
#include "platform/dos_files.h"
#include "platform/machine.h"
#include "winkit/entry.h"
#include "winkit/message.h"
#include "winkit/screen.h"

namespace {

constexpr const char* kConfigName = "zelpro.cfg";
constexpr std::size_t kValueCount = 7;

using ConfigValues = std::array<int, kValueCount>;

// Reads whitespace-separated decimal integers the way "%d" read them into
// the PC's 16-bit ints: any number of digits, kept modulo 2^16, so every
// integer in the file counts and serves by its low byte.
class IntegerReader {
public:
    explicit IntegerReader(std::string_view text) : text_(text) {}

    std::optional<int> next() {
        while (pos_ < text_.size() && is_c_space(text_[pos_])) ++pos_;
        std::size_t p = pos_;
        if (p < text_.size() && (text_[p] == '-' || text_[p] == '+')) ++p;
        const std::size_t digits_start = p;
        while (p < text_.size() && is_c_digit(text_[p])) ++p;
        if (p == digits_start) return std::nullopt;
        const int value = text_to_int16(text_.substr(pos_, p - pos_));
        pos_ = p;
        return value;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// How many of the seven values the text holds, in file order.
std::size_t read_values(std::string_view text, ConfigValues& values) {
    IntegerReader reader(text);
    std::size_t count = 0;
    while (count < kValueCount) {
        const std::optional<int> v = reader.next();
        if (!v) break;
        values[count++] = *v;
    }
    return count;
}

[[noreturn]] void config_failure(std::string_view message, int code) {
    clear_screen();
    put_text(1, 1, 7, message);
    end_program(code);
}

// The defaults for the display found; returns the monitor flag they go with.
int take_display_defaults() {
    const bool colour = platform::machine().colour_display();
    colours() = colour ? colour_defaults() : monochrome_defaults();
    return colour ? 1 : 0;
}

}  // namespace

ColourScheme colour_defaults() { return {14, 48, 3, 12, 132, 10}; }

ColourScheme monochrome_defaults() { return {7, 112, 7, 15, 143, 7}; }

std::string config_line(int monitor_flag, const ColourScheme& s) {
    return c_format("%d %d %d %d %d %d %d \n", monitor_flag, s.menu_text, s.selected_text, s.menu_box,
                    s.error_message, s.alert, s.section_title);
}

bool write_config(int monitor_flag) {
    return platform::dos::write_file(kConfigName, config_line(monitor_flag, colours()));
}

int read_config() {
    platform::dos::remove_stale_temporaries(kConfigName);
    // One byte past the bound tells a file too long to be ours.
    const std::optional<std::string> text = platform::dos::read_file(kConfigName, platform::kReadBound + 1);
    if (!text) {
        const int flag = take_display_defaults();
        if (platform::dos::file_exists(kConfigName)) {
            // There but unreadable, or not a file at all (a pipe, a folder,
            // a device, a link we do not follow): whatever the user put there
            // stays as it is and this run makes do with the defaults.
            hold_notice("Zelpro.cfg cannot be read - default colors in use.", colours().error_message);
            return flag;
        }
        // No file yet: it is created with the display's defaults, and a place
        // where it cannot be created is not one the program can run in.
        if (!write_config(flag)) config_failure("Can't open Zelpro.cfg ?", 1);
        return flag;
    }

    ConfigValues v{};
    const std::size_t count = text->size() > platform::kReadBound ? 0 : read_values(*text, v);
    if (count == kValueCount && v[0] != -1) {
        colours() = {v[1], v[2], v[3], v[4], v[5], v[6]};
        return v[0];
    }
    if (count < kValueCount) {
        if (!platform::dos::delete_file(kConfigName))
            config_failure("Error when trying to delete old Zelpro.cfg", 1);
    }
    // A file that cannot be written anew leaves the program on its defaults
    // for this run; the next start tries again.
    const int flag = take_display_defaults();
    write_config(flag);
    return flag;
}

int read_colour_settings() {
    const int flag = read_config();
    const std::optional<std::string> no_colour = platform::machine().environment("NO_COLOR");
    if (!no_colour || no_colour->empty()) return flag;
    colours() = monochrome_defaults();
    return 0;
}
