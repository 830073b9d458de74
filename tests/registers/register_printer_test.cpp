// Print Registers on the scripted printer, which keeps every job it takes.
#include <string>

#include "notice_fixture.h"
#include "registers/register_files.h"
#include "winkit/input.h"

namespace {

using RegisterPrinterTest = NoticeTest;

TEST_F(RegisterPrinterTest, ListGoesToThePrinterByteForByte) {
    for (int k = 1; k <= 9; ++k) registers()[k] = 0.0;
    registers()[1] = 1500.0;
    registers()[2] = -2.5;
    registers()[9] = 1e-300;

    // With no key queued the run stops at the prompt, so the notice can be read while
    // print_registers still waits. The run further down starts again from the beginning.
    EXPECT_TRUE(run(print_registers).script_ended);
    EXPECT_EQ(notice(), "Set printer to top of form - and press any key.");
    EXPECT_EQ(attr_at(23, 14), colours().menu_text);
    EXPECT_TRUE(pc.printer.jobs.empty()) << "nothing is printed before the key";

    pc.extended(59);  // any key, an extended one too
    EXPECT_TRUE(run(print_registers).returned);
    // An extended key arrives as two codes in conio-style input; if only the first were taken,
    // kbhit would still report the second.
    EXPECT_FALSE(kbhit());
    ASSERT_EQ(pc.printer.jobs.size(), 1u);
    EXPECT_EQ(pc.printer.jobs[0],
              "\n <====> REGISTERS <====> "
              "\n #1 :1.5000e+003\n #2 :-2.5000e+000\n #3 :0.0000e+000\n #4 :0.0000e+000\n #5 :0.0000e+000"
              "\n #6 :0.0000e+000\n #7 :0.0000e+000\n #8 :0.0000e+000\n #9 :1.0000e-300\n\n");
    EXPECT_EQ(notice(), "Printing in Progress...Please Wait");
    EXPECT_EQ(attr_at(23, 14), colours().menu_box);
}

TEST_F(RegisterPrinterTest, NoPrinterOrARefusedJobIsPrinterNotReady) {
    struct Case {
        const char* what;
        bool ready;
        const char* keys;  // the waits before "Printer not ready."
    } cases[] = {
        {"no printer ready", false, ""},
        {"the job refused", true, " "},
    };
    // Without a ready printer the form prompt does not wait, so the first case reaches the notice
    // with no key; the second needs a space to answer the prompt before the job is refused. The
    // first run uses those keys up, so they are typed again with a q that dismisses the notice.
    for (const Case& c : cases) {
        pc.printer.ready = c.ready;
        pc.printer.takes_jobs = false;
        pc.type(c.keys);
        EXPECT_TRUE(run(print_registers).script_ended) << c.what;
        EXPECT_EQ(notice(), "Printer not ready.") << c.what;
        EXPECT_EQ(attr_at(23, 14), colours().error_message) << c.what;
        pc.type(std::string(c.keys) + "q");  // the notice waits for one key
        EXPECT_TRUE(run(print_registers).returned) << c.what;
        EXPECT_TRUE(pc.printer.jobs.empty()) << c.what;
    }
}

}  // namespace
