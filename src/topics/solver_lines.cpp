/*
 * Draws solver headings, captions and errors by passing the current colour scheme to the screen
 * routines.
 */
#include "topics/solver_lines.h"

#include "common/program_values.h"
#include "winkit/areas.h"
#include "winkit/screen.h"

void write_heading(int row, int col, std::string_view text) { put_text(row, col, colours().menu_box, text); }

void show_solve_for(int clear_top, int clear_bottom, int caption_row, const SolveFor& solve_for) {
    // Clearing comes first, or it would wipe a box that falls inside the region.
    clear_region(clear_top, 49, clear_bottom, 78);
    show_caption_box(caption_row, solve_for.col, colours().menu_text, colours().menu_box, solve_for.caption);
}

void write_error_line(int row, int col, std::string_view text) { put_text(row, col, colours().error_message, text); }
