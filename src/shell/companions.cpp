#include "shell/companions.h"

#include "common/program_values.h"
#include "platform/dos_files.h"
#include "platform/programs.h"
#include "registers/register_files.h"
#include "winkit/frames.h"
#include "winkit/input.h"
#include "winkit/message.h"
#include "winkit/screen.h"

// The companions come with the system; the names in messages are theirs.
const Companion kFormlist{"formlist.exe", "formlst.exe", "Formlist", "Not enough memory to run FORMLIST",
                          "DOS Error running FORMLIST"};
const Companion kOhmwise{"ohmwise.exe", "ohmwise.exe", "OHMWISE", "Not enough memory to run OHMWISE",
                         "DOS Error running OHMWISE"};
const Companion kCurvex{"curvex.exe", "curvex.exe", "CURVEX", "Not enough memory to run CURVEX",
                        "DOS Error running CURNVEX"};
const Companion kMolekit{"molekit.exe", "molekit.exe", "Molekit", "Not enough memory to run Molekit",
                         "DOS Error running Molekit"};
const Companion kSpinlab{"spinlab.exe", "spinlab.exe", "Spinlab", "Not enough memory to run Spinlab",
                         "DOS Error running Spinlab"};
const Companion kDrifter{"drifter.exe", "drifter.exe", "Drifter", "Not enough memory to run Drifter",
                         "DOS Error running Drifter"};

namespace {

// Whether the exchange file holds the registers as they are.
bool exchange_file_holds_registers() {
    const auto bytes = platform::dos::read_file(kExchangeFile);
    return bytes && *bytes == register_file_text(registers());
}

}  // namespace

void report_missing_program(const std::string& message_name) {
    put_text_centred(5, 15, message_name + ".exe can't be found ?");
    put_text_centred(10, colours().menu_box, "It should be in the current path");
    wait_for_one_key();
}

void run_companion(const Companion& companion, bool exchange_registers) {
    clear_screen();
    bool exchanged = false;
    if (exchange_registers) {
        // When it could not be written, an older file left in its place must
        // not be read back over the registers.
        exchanged = write_exchange_file();
    }
    switch (platform::dos::run_program(companion.file, companion.program_name)) {
        case platform::StartResult::ran:
            break;
        case platform::StartResult::not_found:
            report_missing_program(companion.message_name);
            break;
        case platform::StartResult::no_memory:
            message_box(10, 15, colours().menu_text, colours().error_message, companion.memory_message);
            break;
        case platform::StartResult::failed:
            message_box(10, 25, colours().menu_text, colours().error_message, companion.start_error_message);
            break;
    }
    clear_screen();
    // A file that comes back as it went out would only hand back the
    // registers rounded to its seven digits.
    if (exchanged && !exchange_file_holds_registers()) read_exchange_file();
    draw_main_frame(kMainTitle);
    // Whatever the child did with the mouse, start it afresh.
    detect_mouse();
}

void shell_to_dos() {
    clear_screen();
    // The terminal is handed over showing these two lines, where the shell starts.
    put_text(0, 0, colours().menu_text, "-- Type EXIT to return to Solvarium --");
    put_text(1, 0, colours().menu_box, "Return to same directory before EXITing DOS.");
    if (platform::dos::run_command_interpreter() != platform::StartResult::ran)
        message_box(10, 20, colours().menu_text, colours().error_message, "Not enough Memory");
    clear_screen();
    draw_main_frame(kMainTitle);
}
