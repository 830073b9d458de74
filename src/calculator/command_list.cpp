// The command list on the left of the calculator screen. Each entry is a key
// text and its description, which together spell the command word.
#include <iterator>

#include "common/program_values.h"
#include "calculator/calculator_screen.h"
#include "winkit/screen.h"

namespace {

// Names a role instead of an attribute number, because the colours are run-time values and the
// table below is constexpr.
enum class Ink { key, description, error };  // menu text, menu box, error message colours

// One run of text in a single colour; a line of the list that changes colour needs one entry for
// each run.
struct ListText {
    int row, col;
    Ink ink;
    const char* text;
};

// Columns are set by hand so that the runs join up: "Alt C" takes columns 4 to 8, and "lear the
// stack" starts at 9 to complete the word. A changed key text therefore means moving the
// description after it. The table is display only; the keys are bound in kCommands of
// command_table.cpp, and a change there does not show here.
constexpr ListText kCommandList[] = {
    {4, 4, Ink::key, "Alt E"},   {4, 10, Ink::description, " = 1 x 10^3"},
    {4, 28, Ink::key, "F1"},     {4, 30, Ink::description, " = X²"},
    {4, 40, Ink::key, "F2"},     {4, 42, Ink::description, " = √x"},
    {5, 4, Ink::key, "Ctrl E"},  {5, 10, Ink::description, " = 1 x 10^-3"},
    {5, 28, Ink::key, "F3"},     {5, 30, Ink::description, " = 1/x"},
    {5, 40, Ink::key, "F4"},     {5, 42, Ink::description, " = x*2π"},
    {6, 4, Ink::key, "Alt S"},   {6, 9, Ink::description, "ave stack to reg"},
    {6, 28, Ink::key, "F5"},     {6, 30, Ink::description, " = x/2π"},
    {6, 40, Ink::key, "F6"},     {6, 42, Ink::description, " = x^y"},
    {7, 4, Ink::key, "G"},       {7, 5, Ink::description, "et stack from reg"},
    {7, 28, Ink::key, "F7"},     {7, 30, Ink::description, " = x^3"},
    {7, 40, Ink::key, "P"},      {7, 41, Ink::description, "ie"},
    {8, 4, Ink::key, "S"},       {8, 5, Ink::description, "ign Change (-/+)"},
    {8, 28, Ink::key, "F8"},     {8, 30, Ink::description, " = RMS to Peak"},
    {9, 4, Ink::key, "C"},       {9, 5, Ink::description, "lear a register"},
    {9, 28, Ink::key, "F9"},     {9, 30, Ink::description, " = PEAK to RMS"},
    {10, 4, Ink::key, "Alt C"},  {10, 9, Ink::description, "lear the stack"},
    {11, 4, Ink::key, "E"},      {11, 5, Ink::description, "nter number into reg"},
    {12, 4, Ink::key, "R"},      {12, 5, Ink::description, "otate stack up"},
    {12, 37, Ink::key, "ESC to exit"},
    {13, 4, Ink::key, "Ctrl R"}, {13, 10, Ink::description, "otate stack down"},
    {14, 4, Ink::key, "L"},      {14, 6, Ink::description, "= Speed of light (1986 best value)"},
    {15, 4, Ink::key, "h"},      {15, 6, Ink::description, "= Planks constant (6.6262E-34)"},
    {17, 4, Ink::description, "/"}, {17, 8, Ink::error, "Divide"},
    {17, 23, Ink::description, "+"}, {17, 27, Ink::error, "Add"},
    {18, 4, Ink::description, "*"}, {18, 8, Ink::error, "Multiply"},
    {18, 23, Ink::description, "-"}, {18, 27, Ink::error, "Subtract"},
    {18, 40, Ink::key, "I"},     {18, 41, Ink::description, "nfo"},
    {20, 4, Ink::description, "T"}, {20, 5, Ink::error, "oggle Standard/Scientific/Eng Display"},
};

// Looks the colour up at each draw, so a change to the colour scheme shows the next time the list
// is painted.
int attr_of(Ink ink) {
    switch (ink) {
        case Ink::key: return colours().menu_text;
        case Ink::description: return colours().menu_box;
        case Ink::error: return colours().error_message;
    }
    // Reached only by a value outside the three enumerators; it gives the function a result on
    // that path too.
    return colours().menu_text;
}

}  // namespace

// The title shares row 3 with the start of the box, so it has to be written after the box.
void draw_command_list() {
    draw_box(3, 2, 15, 17, 47, 4);
    put_text(3, 9, 15, " * Command List * ");
    for (const ListText& t : kCommandList) put_text(t.row, t.col, attr_of(t.ink), t.text);
}
