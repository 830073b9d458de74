/*
 * Animates a precessing gyroscope and prints the figures behind the motion. The arrow keys change
 * only the spin and the arm; a Gyroscope is built from those two whenever physics is needed, so
 * picture, motion and numbers agree. Each frame's advance adds to the axle's direction, which the
 * picture then projects as a flattened circle with the disc at its end. The numbers are written
 * again on every draw, so a key press shows in the next one.
 */
#include <algorithm>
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

// A 0.5 kg disc of 5 cm radius, 10 cm from the pivot, spinning at 3000 rev/min.
constexpr double kDiscMass = 0.5, kDiscRadius = 0.05;
// The lower limit keeps the spin above zero, which precession_rate divides by. The start and both
// limits are whole multiples of the step, so stepping lands exactly on them.
constexpr int kStartRpm = 3000, kRpmStep = 500, kFewestRpm = 500, kMostRpm = 10000;
constexpr int kStartCm = 10, kFewestCm = 5, kMostCm = 20;
// The simple formula holds while the spin is much faster than the precession.
constexpr double kFastEnough = 10.0;

constexpr int kPictureTop = 4, kPictureRows = 17, kPictureLeft = 2, kPictureCols = 45;
// At 100 pixels a metre one centimetre is one pixel. The longest arm, 20, with the disc's radius
// of 5 spans at most about 20.6 pixels either side of the pivot at x 22, which stays inside the 45
// columns.
constexpr double kPixelsPerMetre = 100.0, kDepth = 0.35;  // how flat the horizontal circle is seen
constexpr double kPivotX = 22.0, kPivotY = 12.0, kFootY = 31.0;
constexpr int kStandColour = 7, kAxleColour = 15, kDiscColour = 11, kRimColour = 9, kPathColour = 8;

class GyroscopeDemo {
public:
    explicit GyroscopeDemo(PlotCells cells) : cells_(cells), canvas_(kPictureTop, kPictureLeft, kPictureRows, kPictureCols) {}

    void draw() {
        draw_picture();
        draw_numbers();
    }
    // Adds one frame's share of the current rate, so a key press changes the speed without making
    // the axle jump. At the start values the rate is 0.490 / (0.000625 · 314.2), about 2.50 rad/s,
    // or one turn in some 2.5 s. The fmod keeps the angle below a full turn.
    void advance() { turn_ = std::fmod(turn_ + precession_rate(gyroscope()) * kFrameSeconds, 2.0 * kPi); }
    // Returns false only for Escape, which ends the animation. Arrows count only as extended
    // events, so a plain key with the same code changes nothing, and a step past a limit stays at
    // the limit.
    bool take(const CompanionEvent& e) {
        if (e.kind == EventKind::key && e.code == key::escape) return false;
        if (e.kind != EventKind::extended) return true;
        if (e.code == key::up) rpm_ = std::min(rpm_ + kRpmStep, kMostRpm);
        if (e.code == key::down) rpm_ = std::max(rpm_ - kRpmStep, kFewestRpm);
        if (e.code == key::right) cm_ = std::min(cm_ + 1, kMostCm);
        if (e.code == key::left) cm_ = std::max(cm_ - 1, kFewestCm);
        return true;
    }

private:
    Gyroscope gyroscope() const { return {kDiscMass, kDiscRadius, cm_ / 100.0, static_cast<double>(rpm_)}; }

    void draw_stand() {
        canvas_.line(kPivotX, kPivotY, kPivotX, kFootY, kStandColour);
        canvas_.line(kPivotX - 6, kFootY + 1, kPivotX + 6, kFootY + 1, kStandColour);
    }

    // The axle from the pivot to the disc's centre, and the disc across it.
    void draw_top() {
        const double reach = cm_ / 100.0 * kPixelsPerMetre;
        // y grows downwards, so a positive sine puts the disc below the pivot, on the near side.
        // At a quarter turn with a 10 cm arm it sits 10 · 0.35 = 3.5 pixels lower.
        const double ex = kPivotX + reach * std::cos(turn_), ey = kPivotY + reach * std::sin(turn_) * kDepth;
        canvas_.line(kPivotX, kPivotY, ex, ey, kAxleColour);
        const double rim = kDiscRadius * kPixelsPerMetre;
        // Sixty spokes, six degrees apart, fill the disc; each ends in a rim pixel plotted after
        // it so that the rim colour stays on top.
        for (int degree = 0; degree < 360; degree += 6) {
            const double t = degree * kPi / 180.0;
            // The disc stands square to the axle: cos t runs along the horizontal direction across
            // it, flattened by kDepth in y, and sin t runs straight up, unflattened. At turn 0 x
            // stays at ex and the disc is seen edge on; at a quarter turn it is a full circle.
            const double x = ex - rim * std::cos(t) * std::sin(turn_);
            const double y = ey + rim * std::cos(t) * std::cos(turn_) * kDepth - rim * std::sin(t);
            canvas_.line(ex, ey, x, y, kDiscColour);
            canvas_.plot(x, y, kRimColour);
        }
    }

    void draw_picture() {
        canvas_.clear();
        const double reach = cm_ / 100.0 * kPixelsPerMetre;
        // The path goes in before the stand and the top so that both cover it.
        canvas_.dotted_ellipse(kPivotX, kPivotY, reach, kDepth, 10, kPathColour);
        // Whatever is further away is drawn first.
        const bool disc_behind = std::sin(turn_) < 0.0;
        if (disc_behind) draw_top();
        draw_stand();
        if (!disc_behind) draw_top();
        canvas_.draw(cells_);
    }

    void draw_numbers() const {
        const Gyroscope g = gyroscope();
        const double i = disc_inertia(g), w = spin_rate(g), precession = precession_rate(g);
        show_figure(4, "Disc m      =", quantity_text(kDiscMass, 3) + " kg");
        show_figure(5, "Disc R      =", quantity_text(kDiscRadius, 3) + " m");
        show_figure(6, "I = ½·m·R²  =", quantity_text(i, 3) + " kg·m²");
        show_figure(7, "Spin        =", c_format("%d", rpm_) + " rev/min");
        show_figure(8, "w           =", quantity_text(w, 3) + " rad/s");
        show_figure(9, "L = I·w     =", quantity_text(i * w, 3) + " kg·m²/s");
        show_figure(11, "r (pivot)   =", quantity_text(g.arm, 3) + " m");
        show_figure(12, "m·g·r       =", quantity_text(gravity_torque(g), 3) + " N·m");
        show_figure(14, "Ω = m·g·r / (I·w)", "");
        show_figure(15, "            =", quantity_text(precession, 3) + " rad/s");
        show_figure(16, "One turn in  ", quantity_text(2.0 * kPi / precession, 3) + " s");
        show_figure(18, "Faster spin, slower turn;", "");
        show_figure(19, "longer arm, faster turn.", "");
        // Written on every draw, even when empty, because show_figure clears the row and so
        // removes an earlier warning. With a 10 cm arm, 500 rev/min gives w 52.4 against Ω 15.0
        // and warns; 1000 gives 104.7 against 7.49 and does not.
        show_figure(20, w < kFastEnough * precession ? "Spin this slow: Ω is rough." : "", "");
        put_text(21, 3, colours().menu_box, "g = 9.80665 m/s². Gravity's torque turns L sideways: the axle sweeps round.");
    }

    PlotCells cells_;
    PixelCanvas canvas_;
    int rpm_ = kStartRpm;
    int cm_ = kStartCm;  // pivot to disc, in centimetres
    double turn_ = 0.0;  // the axle's direction, about the stand
};

}  // namespace

void run_gyroscope_demo(PlotCells cells) { run_demo<GyroscopeDemo>("↑↓ Spin faster, slower   ←→ Arm shorter, longer   Esc Back", "A spinning gyroscope held at one end", cells); }
