// The two demonstrations of Spinlab, each until Escape.
#pragma once
#include <string>
#include <string_view>

#include "common/program_values.h"
#include "companions/base/animation.h"
#include "companions/base/companion_main.h"
#include "winkit/screen.h"

void run_momentum_demo(PlotCells cells);
void run_gyroscope_demo(PlotCells cells);

// The frame both draw in.
void draw_spinlab_frame(std::string_view keys);

// A line of the numbers beside the picture: label and value from column 48, 30 cells at most.
void show_figure(int row, std::string_view label, const std::string& value);

// A demonstration's screen: its frame, a caption over the picture, and its
// animation until Escape. Demo draws, advances a frame and takes input.
template <typename Demo>
void run_demo(std::string_view keys, std::string_view caption, PlotCells cells) {
    draw_spinlab_frame(keys);
    put_text(3, 3, colours().menu_text, caption);
    Demo demo(cells);
    run_animation({[&] { demo.draw(); }, [&] { demo.advance(); }, [&](const CompanionEvent& e) { return demo.take(e); }});
}
