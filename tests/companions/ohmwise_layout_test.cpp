// Ohmwise's descriptions check their own screens as Solvarium's do: every
// pass of every menu choice inside the frame, nothing over anything else,
// every information text whole. The colour-code flows are walked by the
// common pass over their headings, prompts and result lines.
#include <gtest/gtest.h>

#include "companions/ohmwise/ohmwise_menu.h"
#include "topics/layout_check.h"

namespace {

TEST(OhmwiseLayoutTest, EveryPassOfEveryDescriptionIsClean) {
    std::vector<layout::Described> all;
    layout::add_descriptions(ohmwise::ohmwise_menu(""), all);
    EXPECT_GE(all.size(), 8u);
    for (const layout::Described& s : all) {
        for (const layout::Pass& pass : layout::passes_of(*s.d))
            for (const std::string& fault : layout::faults_of(pass)) ADD_FAILURE() << s.name << ": " << fault;
        for (const std::string& fault : layout::text_faults(*s.d)) ADD_FAILURE() << s.name << ": " << fault;
    }
}

}  // namespace
