/*
 * Ties the chemistry screens together in one menu and hands the plot cells on to it.
 */
#include "companions/molekit/molekit.h"

#include "companions/base/tool_menu.h"
#include "companions/molekit/amount_screen.h"
#include "companions/molekit/mass_screen.h"
#include "companions/molekit/molekit_frame.h"
#include "companions/molekit/table_screen.h"

namespace {

// Each entry pairs a menu line with the function that runs it; the exit line has no function, only
// null.
constexpr CompanionTool kTools[] = {
    {"Molar Mass and Mass Percent", run_mass_screen},
    {"Grams - Moles - Particles", run_amount_screen},
    {"Periodic Table of the Elements", run_table_screen},
    {"Exit MoleKit", nullptr},
};

}  // namespace

void run_molekit(PlotCells cells) {
    run_tool_menu({kMolekitTitle, "The chemistry kit of Solvarium", " MoleKit ", 23, kTools}, cells);
}
