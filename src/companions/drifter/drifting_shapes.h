// The shapes of the screen saver: each drifts at its own speed, bounces off
// the edges of the screen and takes the next of the sixteen colours at
// every bounce.
#pragma once
#include <array>
#include <string_view>
#include <vector>

struct ShapeLook {
    std::array<std::string_view, 3> lines;  // one to three rows of glyphs, the same width
};

struct DriftingShape {
    const ShapeLook* look;
    double col, row;       // top-left corner, in cells
    double step_col, step_row;  // cells a frame
    int colour;            // 0 to 15
    int width() const;
    int height() const;
};

class DriftingShapes {
public:
    DriftingShapes();  // the shapes at their starting places
    const std::vector<DriftingShape>& shapes() const { return shapes_; }
    void advance();    // one frame on

private:
    std::vector<DriftingShape> shapes_;
};

// The attribute a colour is drawn in: black on the black screen would not
// show, so colour 0 stands on a light grey ground.
int shape_attr(int colour);
