// Writes the 640 x 480 title screen, its motto in the first colour, as a PNG:
// the picture a sixel terminal should show. Usage: sv_title_picture OUT.png
#include <cstdio>

#include "common/program_values.h"
#include "platform/scripted/scripted_machine.h"
#include "platform/video_modes.h"
#include "shell/title_screen.h"
#include "support/png_file.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }
    reset_program();
    platform::ScriptedMachine pc;
    platform::set_machine(&pc);
    pc.system_fonts = {"/usr/share/hershey-fonts"};
    pc.graphics_modes = {platform::VideoMode::vga_640x480};
    if (pc.fonts.register_fonts(pc.working_directory(), pc.system_fonts) == 0 ||
        !platform::set_video_mode(platform::VideoMode::vga_640x480)) {
        std::fprintf(stderr, "no Hershey fonts in /usr/share/hershey-fonts\n");
        return 1;
    }
    pc.let_time_pass();
    pc.key('x');
    show_title_screen(2);
    const bool written = write_png(argv[1], pc.graphics.picture());
    platform::set_machine(nullptr);
    return written ? 0 : 1;
}
