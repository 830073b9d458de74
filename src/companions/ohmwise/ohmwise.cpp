#include "companions/ohmwise/ohmwise.h"

#include <string>

#include "common/program_values.h"
#include "companions/ohmwise/ohmwise_menu.h"
#include "companions/ohmwise/register_exchange.h"
#include "winkit/entry.h"
#include "winkit/message.h"

namespace {

// Values as an electronics student types them (4k7, 100u) while Ohmwise runs.
struct EngineeringEntry {
    EngineeringEntry() { accept_engineering_prefixes(true); }
    ~EngineeringEntry() { accept_engineering_prefixes(false); }
};

}  // namespace

void run_ohmwise(PlotCells) {
    const EngineeringEntry prefixes;
    const std::string notice = ohmwise::take_registers_from_solvarium();
    run_topic_menu(ohmwise::ohmwise_menu(notice));
    // The user should know when the results will not reach Solvarium.
    if (!ohmwise::hand_registers_to_solvarium())
        message_box(10, 8, colours().menu_text, colours().error_message,
                    "svpasreg.dat cannot be written: Solvarium keeps its own registers.");
}
