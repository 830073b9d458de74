/*
 * Moves the shapes one frame at a time and reflects each coordinate off its edges by itself. The
 * constructor copies the starting table, and advance() then changes those copies; a shape's own
 * size sets how far its top-left corner may go.
 */
#include "companions/drifter/drifting_shapes.h"

#include "platform/cp437.h"
#include "platform/video.h"

namespace {

constexpr ShapeLook kBall{{"▄██▄", "▀██▀", ""}};
constexpr ShapeLook kBox{{"╔══╗", "╚══╝", ""}};
constexpr ShapeLook kCompass{{" ▲ ", "◄♦►", " ▼ "}};
constexpr ShapeLook kSun{{"\\│/", "─☼─", "/│\\"}};
constexpr ShapeLook kHearts{{"♥ ♥", " ♥ ", ""}};
constexpr ShapeLook kWave{{"≈≈≈≈≈", "", ""}};
constexpr ShapeLook kNotes{{"♪ ♫", "", ""}};

struct Start {
    const ShapeLook* look;
    double col, row, step_col, step_row;
    int colour;
};

// Speeds that share no rhythm, so that the shapes never march in step.
constexpr Start kStarts[] = {
    {&kBall, 5, 3, 0.55, 0.23, 9},    {&kBox, 60, 15, -0.41, 0.17, 12},  {&kCompass, 30, 10, 0.33, -0.29, 14},
    {&kSun, 70, 2, -0.62, 0.31, 11},  {&kHearts, 15, 18, 0.47, -0.19, 13}, {&kWave, 40, 21, -0.36, -0.13, 10},
    {&kNotes, 50, 6, 0.28, 0.37, 15},
};

// Bounces one coordinate off [0, room]: true when it did.
bool bounce(double& at, double& step, double room) {
    at += step;
    if (at < 0.0) {
        at = -at;
        step = -step;
        return true;
    }
    if (at > room) {
        // The overshoot is folded back: with room 76, a shape at 75.8 moving 0.55 passes to 76.35
        // and lands on 75.65.
        at = 2.0 * room - at;
        step = -step;
        return true;
    }
    return false;
}

}  // namespace

int DriftingShape::width() const { return platform::text_width(look->lines[0]); }

int DriftingShape::height() const {
    int rows = 0;
    // draw_shapes takes the first height() strings, so the empty ones in a look must come last.
    for (std::string_view line : look->lines)
        if (!line.empty()) ++rows;
    return rows;
}

DriftingShapes::DriftingShapes() {
    for (const Start& s : kStarts) shapes_.push_back({s.look, s.col, s.row, s.step_col, s.step_row, s.colour});
}

void DriftingShapes::advance() {
    for (DriftingShape& s : shapes_) {
        const bool across = bounce(s.col, s.step_col, platform::VideoBuffer::kCols - s.width());
        const bool down = bounce(s.row, s.step_row, platform::VideoBuffer::kRows - s.height());
        // Reaching a corner turns both coordinates but moves the colour on once, and 15 goes back
        // to 0.
        if (across || down) s.colour = (s.colour + 1) % 16;
    }
}

int shape_attr(int colour) { return colour == 0 ? 0x70 : colour; }
