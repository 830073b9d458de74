/*
 * Animates a figure whose arms move in and out while its angular momentum stays fixed. The
 * momentum is worked out once, at construction, from the starting pose; afterwards the keys change
 * only the arm length, and inertia and spin are derived from it on demand. Each advance turns the
 * figure by the spin of that moment, and each draw shows the pose beside the numbers that explain
 * it.
 */
#include <cmath>
#include <string>

#include "common/number_format.h"
#include "common/program_values.h"
#include "companions/base/animation.h"
#include "companions/base/companion_prompt.h"
#include "companions/base/pixel_canvas.h"
#include "companions/spinlab/demos.h"
#include "companions/spinlab/spin_physics.h"
#include "winkit/input.h"
#include "winkit/screen.h"

namespace {

// The figure starts with its arms stretched out, turning at 1.5 rad/s.
constexpr double kBodyInertia = 0.5, kArmMass = 1.0, kStartSpin = 1.5;
// At the shortest reach, 0.2 m · 15 = 3 pixels, the masses' centres sit on the edge of the body's
// circle. At the longest, 15 pixels, the centres stay between y 2 and 32 around the middle at 17.
constexpr int kStartTenths = 10, kFewestTenths = 2, kMostTenths = 10;

constexpr int kPictureTop = 4, kPictureRows = 17, kPictureLeft = 2, kPictureCols = 45;
constexpr double kPixelsPerMetre = 15.0;
constexpr int kBodyColour = 14, kMarkColour = 4, kArmColour = 7, kMassColour = 12, kPathColour = 8;

class MomentumDemo {
public:
    // Members are initialised in the order they are declared, so start_inertia_ must stay declared
    // before momentum_, which uses it. The start gives I = 0.5 + 2 · 1 · 1² = 2.5 and L = 2.5 ·
    // 1.5 = 3.75.
    explicit MomentumDemo(PlotCells cells)
        : cells_(cells),
          canvas_(kPictureTop, kPictureLeft, kPictureRows, kPictureCols),
          start_inertia_(moment_of_inertia(figure(kStartTenths))),
          momentum_(start_inertia_ * kStartSpin) {}

    void draw() {
        draw_picture();
        draw_numbers();
    }
    // The angle carries on from where it was when the arms move; only the rate changes. The fmod
    // keeps it within one turn.
    void advance() { angle_ = std::fmod(angle_ + spin() * kFrameSeconds, 2.0 * kPi); }
    bool take(const CompanionEvent& e) {
        if (e.kind == EventKind::key && e.code == key::escape) return false;
        if (e.kind == EventKind::extended && e.code == key::up) tenths_ = std::min(tenths_ + 1, kMostTenths);
        if (e.kind == EventKind::extended && e.code == key::down) tenths_ = std::max(tenths_ - 1, kFewestTenths);
        return true;
    }

private:
    static SpinningFigure figure(int tenths) { return {kBodyInertia, kArmMass, tenths / 10.0}; }
    double inertia() const { return moment_of_inertia(figure(tenths_)); }
    double spin() const { return momentum_ / inertia(); }

    void draw_picture() {
        canvas_.clear();
        // The integer division drops the half, which puts the centre on the whole pixel 22.
        const double cx = kPictureCols / 2, cy = kPictureRows;
        const double reach = tenths_ / 10.0 * kPixelsPerMetre;
        canvas_.dotted_ellipse(cx, cy, reach, 1.0, 8, kPathColour);
        // The second arm is the first one half a turn on, so the two masses stay opposite each
        // other.
        for (const double side : {0.0, kPi}) {
            const double x = cx + reach * std::cos(angle_ + side), y = cy + reach * std::sin(angle_ + side);
            canvas_.line(cx, cy, x, y, kArmColour);
            canvas_.fill_circle(x, y, 1.5, kMassColour);
        }
        // Drawn after the arms to cover their inner ends, and before the mark, which it would
        // otherwise hide.
        canvas_.fill_circle(cx, cy, 3.0, kBodyColour);
        // A mark on the body shows it turning even with the arms pulled in.
        const double mark = angle_ + kPi / 2;
        // A quarter turn away from the arms, so the mark does not run along either of them.
        canvas_.line(cx, cy, cx + 3.0 * std::cos(mark), cy + 3.0 * std::sin(mark), kMarkColour);
        canvas_.draw(cells_);
    }

    void draw_numbers() const {
        const double i = inertia(), w = spin();
        show_figure(4, "I = I0 + 2·m·r²", "");
        show_figure(5, "I0 (body)  =", quantity_text(kBodyInertia, 3) + " kg·m²");
        show_figure(6, "m (each)   =", quantity_text(kArmMass, 3) + " kg");
        show_figure(7, "r          =", quantity_text(tenths_ / 10.0, 2) + " m");
        show_figure(8, "I          =", quantity_text(i, 3) + " kg·m²");
        show_figure(10, "w          =", quantity_text(w, 3) + " rad/s");
        show_figure(11, "           =", quantity_text(revolutions_per_minute(w), 2) + " rev/min");
        show_figure(12, "L = I·w    =", quantity_text(momentum_, 3) + " kg·m²/s");
        // Rises from about 2.81 J with the arms out to 12.1 J at 0.2 m, while L above it stays
        // 3.75.
        show_figure(13, "K = ½·I·w² =", quantity_text(0.5 * i * w * w, 3) + " J");
        show_figure(15, "I1·w1 = I2·w2 :", "");
        // The left side is fixed at the starting pose and the right follows the arms: 2.500·1.500
        // = 0.580·6.466 when they are fully in.
        show_figure(16, c_format("%.3f·%.3f = %.3f·%.3f", start_inertia_, kStartSpin, i, w), "");
        show_figure(18, "Arms in: I falls, w rises,", "");
        show_figure(19, "L stays. K rises: the arms", "");
        show_figure(20, "do work on the masses.", "");
        put_text(21, 3, colours().menu_box, "w: the angular speed. Nothing outside turns the figure, so L = I·w stays.");
    }

    PlotCells cells_;
    PixelCanvas canvas_;
    int tenths_ = kStartTenths;  // the arms' length in tenths of a metre
    double start_inertia_, momentum_;
    double angle_ = 0.0;
};

}  // namespace

void run_momentum_demo(PlotCells cells) { run_demo<MomentumDemo>("↑ Arms out   ↓ Arms in   Esc Back", "A figure turning freely, seen from above", cells); }
