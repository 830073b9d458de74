// Every include of src/ stays inside the layers its folder may use, so data
// flows one way: nothing includes from a layer above it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// folder of src/ -> the folders its files may include from (besides its own)
const std::map<std::string, std::set<std::string>> kAllowed = {
    {"common",      {}},
    {"platform",    {"common"}},
    {"winkit",      {"platform", "common"}},
    {"registers",   {"winkit", "platform", "common"}},
    {"solver",      {"registers", "winkit", "common"}},
    {"calculator",  {"registers", "winkit", "common"}},
    {"convert",     {"solver", "registers", "winkit", "common"}},
    {"topics",      {"solver", "calculator", "convert", "registers", "winkit", "common"}},
    {"shell",       {"topics", "solver", "calculator", "convert", "registers", "winkit", "platform", "common"}},
    {"companions",  {"shell", "topics", "solver", "calculator", "convert", "registers", "winkit", "platform",
                     "common"}},
};

// Only the kit and the platform's own services reach the machine itself.
const std::set<std::string> kMayReachTheMachine = {"platform", "winkit"};

const fs::path kSource = SOLVARIUM_SOURCE_DIR "/src";

std::string layer_of(const fs::path& file) { return fs::relative(file, kSource).begin()->string(); }

TEST(IncludeLayers, EveryIncludeComesFromAnAllowedLayer) {
    const std::regex include_line(R"(^\s*#\s*include\s+"([^/"]+)/[^"]+")");
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSource)) {
        const fs::path& file = entry.path();
        if (!entry.is_regular_file() || (file.extension() != ".h" && file.extension() != ".cpp")) continue;
        if (file.parent_path() == kSource) continue;  // main.cpp puts the program together
        ++files;
        const std::string layer = layer_of(file);
        ASSERT_TRUE(kAllowed.contains(layer)) << "a folder the table does not know: " << layer;
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (!std::regex_search(line, m, include_line)) continue;
            const std::string used = m[1];
            EXPECT_TRUE(used == layer || kAllowed.at(layer).contains(used))
                << fs::relative(file, kSource).string() << ":" << number << " includes from " << used;
            if (line.find("platform/machine.h") != std::string::npos) {
                EXPECT_TRUE(kMayReachTheMachine.contains(layer))
                    << fs::relative(file, kSource).string() << ":" << number << " reaches the machine";
            }
        }
    }
    EXPECT_GT(files, 50);
}

}  // namespace
