// The shared base of the companion programs. A companion is built on it in
// three pieces, each in its own folder under src/companions/<name>/:
//
//   - its screens, in a library function `void run_<name>(PlotCells cells)`
//     that returns when the user leaves (Escape on its main screen); tests
//     run it on the scripted machine after start_companion();
//   - a `CompanionProgram` naming it, and a main.cpp of one line:
//       int main() { return companion_main(kCurvex); }
//   - its name in the companion_programs list of src/companions/CMakeLists.txt,
//     which builds the executable under the file name the main menu starts
//     (curvex.exe) beside solvarium; its tests go in tests/companions/.
//
// What every companion shares is here and beside it: the start-up (mouse,
// colours from zelpro.cfg), the terminal session and the way out
// (companion_main), the frame with its key line (companion_frame.h), a
// main menu of tools (tool_menu.h), one input wait for keys, clicks and
// animation frames (companion_input.h) and the animation loop (animation.h),
// number prompts and number text (companion_prompt.h), a text field
// (text_field.h) and a canvas of half-cell pixels (pixel_canvas.h).
#pragma once
#include <string_view>

// How plots and pictures are drawn: half-block cells on a terminal that
// shows Unicode, plain ASCII points elsewhere.
enum class PlotCells { blocks, ascii };

struct CompanionProgram {
    std::string_view name;           // its own name, for messages on the standard error stream
    void (*run)(PlotCells cells);    // its screens; returns when the user leaves
    bool ends_on_mouse_motion = false;  // every movement of the mouse is input (the screen saver)
};

// Runs a companion on the user's terminal and returns its exit code: 0 when
// the user left it, 1 when it could not run.
int companion_main(const CompanionProgram& program);

// The start every companion makes: the mouse found, the screen cleared, the
// colour scheme read from zelpro.cfg (as Solvarium reads it).
void start_companion();

// The way out: a clear screen with the cursor home and the mouse reset, so
// that whoever started the companion gets back a quiet terminal.
void end_companion();
