// The JFET's transfer characteristic (Shockley's square law): the drain
// current in saturation as the gate-source voltage closes the channel.
//   ID = IDSS·(1 - VGS/VP)²     gm = dID/dVGS = 2·IDSS/|VP|·(1 - VGS/VP)
// for VGS between VP (pinched off, ID = 0) and 0 (ID = IDSS). Currents in
// mA and voltages in V give gm in mS.
#pragma once
#include <optional>
#include <string_view>

enum class Channel { n, p };  // an N channel has VP below 0, a P channel above

struct Jfet {
    Channel channel = Channel::n;
    double idss = 0.0;  // mA
    double vp = 0.0;    // V, VGS(off)
};

// Why a value cannot make a curve, in the words the user reads; none when it can.
std::optional<std::string_view> idss_problem(double idss);
std::optional<std::string_view> vp_problem(Channel channel, double vp);

double drain_current(const Jfet& j, double vgs);
double transconductance(const Jfet& j, double vgs);

// The curve is drawn over steps + 1 points from left to right, VGS rising:
// from VP to 0 for an N channel, from 0 to VP for a P channel.
double vgs_at(const Jfet& j, int point, int steps);
