/*
 * Evaluates the square-law curve and its slope at one gate-source voltage, and spaces the points
 * it is drawn through. The formulas divide by VP, so both checks must come back empty first.
 */
#include "companions/curvex/jfet.h"

#include <cmath>

std::optional<std::string_view> idss_problem(double idss) {
    // The negated test also turns away a NaN, which a plain idss <= 0.0 would let through.
    if (!(idss > 0.0)) return "IDSS must be greater than 0 mA.";
    return std::nullopt;
}

std::optional<std::string_view> vp_problem(Channel channel, double vp) {
    if (vp == 0.0) return "VP cannot be 0 V: the curve runs from VP to 0.";
    if (channel == Channel::n && vp > 0.0) return "An N-channel JFET has a negative VP (for example -4 V).";
    if (channel == Channel::p && vp < 0.0) return "A P-channel JFET has a positive VP (for example 4 V).";
    return std::nullopt;
}

double drain_current(const Jfet& j, double vgs) {
    const double open = 1.0 - vgs / j.vp;
    return j.idss * open * open;
}

double transconductance(const Jfet& j, double vgs) { return 2.0 * j.idss / std::fabs(j.vp) * (1.0 - vgs / j.vp); }

double vgs_at(const Jfet& j, int point, int steps) {
    // An N channel with a VP of -4 V gives -3 V at point 2 of 8.
    const double along = static_cast<double>(point) / steps;
    // + 0.0 turns the -0 at the N channel's end into 0.
    return (j.channel == Channel::n ? j.vp * (1.0 - along) : j.vp * along) + 0.0;
}
