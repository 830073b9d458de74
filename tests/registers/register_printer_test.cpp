// Print Registers through a stand-in spooler on the PATH.
#include <filesystem>
#include <string>

#include "notice_fixture.h"
#include "registers/register_files.h"
#include "shell/stand_in_programs.h"
#include "winkit/input.h"

namespace {

namespace fs = std::filesystem;

class RegisterPrinterTest : public NoticeTest {
protected:
    fs::path bin() const { return pc.file("bin"); }
    fs::path printed() const { return pc.file("printed"); }
    // An lp that keeps what it is sent, then ends with the given status.
    void install_lp(int status = 0, mode_t mode = 0755) {
        stand_in::write_program(bin() / "lp", "/bin/cat > '" + printed().string() + "'\nexit " + std::to_string(status),
                                mode);
    }
    stand_in::EnvVar path_{"PATH", (pc.file("bin")).string()};
};

TEST_F(RegisterPrinterTest, ListGoesToTheSpoolerByteForByte) {
    for (int k = 1; k <= 9; ++k) registers()[k] = 0.0;
    registers()[1] = 1500.0;
    registers()[2] = -2.5;
    registers()[9] = 1e-300;
    install_lp();

    EXPECT_TRUE(run(print_registers).script_ended);
    EXPECT_EQ(notice(), "Set printer to top of form - and press any key.");
    EXPECT_EQ(attr_at(23, 14), colours().menu_text);
    EXPECT_FALSE(fs::exists(printed())) << "nothing is printed before the key";

    pc.extended(59);  // any key, an extended one too
    EXPECT_TRUE(run(print_registers).returned);
    EXPECT_FALSE(kbhit());
    EXPECT_EQ(stand_in::file_text(printed()),
              "\n <====> REGISTERS <====> "
              "\n #1 :1.5000e+003\n #2 :-2.5000e+000\n #3 :0.0000e+000\n #4 :0.0000e+000\n #5 :0.0000e+000"
              "\n #6 :0.0000e+000\n #7 :0.0000e+000\n #8 :0.0000e+000\n #9 :1.0000e-300\n\n");
    EXPECT_EQ(notice(), "Printing in Progress...Please Wait");
    EXPECT_EQ(attr_at(23, 14), colours().menu_box);
}

TEST_F(RegisterPrinterTest, NoSpoolerOrARefusedJobIsPrinterNotReady) {
    struct Case {
        const char* what;
        bool installed;
        int status;
        mode_t mode;
        const char* keys;  // the waits before "Printer not ready."
    } cases[] = {
        {"no lp on the PATH", false, 0, 0755, ""},
        {"lp not executable", true, 0, 0644, ""},
        {"lp refuses the job", true, 1, 0755, " "},
    };
    for (const Case& c : cases) {
        fs::remove_all(bin());
        if (c.installed) install_lp(c.status, c.mode);
        pc.type(c.keys);
        EXPECT_TRUE(run(print_registers).script_ended) << c.what;
        EXPECT_EQ(notice(), "Printer not ready.") << c.what;
        EXPECT_EQ(attr_at(23, 14), colours().error_message) << c.what;
        pc.type(std::string(c.keys) + "q");  // the notice waits for one key
        EXPECT_TRUE(run(print_registers).returned) << c.what;
    }
}

}  // namespace
