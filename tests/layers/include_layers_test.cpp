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

// folder of src/ -> the folders its files may include from (besides its own).
// The platform's back ends are layers of their own: the graphics adapter
// under the platform's services, the terminal and the scripted machine over
// them; no layer above the platform sees them.
const std::map<std::string, std::set<std::string>> kAllowed = {
    {"common",            {}},
    {"platform/graphics", {"common"}},
    {"platform",          {"platform/graphics", "common"}},
    {"platform/scripted", {"platform", "platform/graphics", "common"}},
    {"platform/terminal", {"platform", "platform/graphics", "common"}},
    {"winkit",            {"platform", "common"}},
    {"registers",         {"winkit", "platform", "common"}},
    {"solver",            {"registers", "winkit", "common"}},
    {"calculator",        {"registers", "winkit", "common"}},
    {"convert",           {"solver", "registers", "winkit", "common"}},
    {"topics",            {"solver", "calculator", "convert", "registers", "winkit", "common"}},
    {"shell",             {"topics", "solver", "calculator", "convert", "registers", "winkit", "platform", "common"}},
    {"companions",        {"shell", "topics", "solver", "calculator", "convert", "registers", "winkit", "platform",
                           "common"}},
};

// The program's entries put it together on the real back end.
const std::set<std::string> kEntries = {"main.cpp", "companions/base/companion_main.cpp"};
const std::set<std::string> kBackEnds = {"platform/terminal", "platform/scripted", "platform/graphics"};

// Only the kit, the platform's own services and the back ends reach the machine itself.
const std::set<std::string> kMayReachTheMachine = {"platform", "platform/scripted", "platform/terminal", "winkit"};

const fs::path kSource = SOLVARIUM_SOURCE_DIR "/src";

// A folder of src/, or platform and the back end for a path under platform/.
std::string layer_of(const fs::path& relative) {
    auto part = relative.begin();
    const std::string top = part->string();
    if (top != "platform" || std::next(part) == relative.end()) return top;
    const std::string inner = top + "/" + std::next(part)->string();
    return kBackEnds.contains(inner) ? inner : top;
}

TEST(IncludeLayers, EveryIncludeComesFromAnAllowedLayer) {
    const std::regex include_line(R"re(^\s*#\s*include\s+"([^"]+)")re");
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSource)) {
        const fs::path& file = entry.path();
        if (!entry.is_regular_file() || (file.extension() != ".h" && file.extension() != ".cpp")) continue;
        const fs::path relative = fs::relative(file, kSource);
        const bool entry_file = kEntries.contains(relative.generic_string());
        ++files;
        const std::string layer = entry_file ? "" : layer_of(relative);
        ASSERT_TRUE(entry_file || kAllowed.contains(layer)) << "a folder the table does not know: " << layer;
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (!std::regex_search(line, m, include_line)) continue;
            const fs::path included = m[1].str();
            if (std::next(included.begin()) == included.end()) continue;  // a file beside it
            const std::string used = layer_of(included);
            if (entry_file) continue;  // an entry may include any layer
            EXPECT_TRUE(used == layer || kAllowed.at(layer).contains(used))
                << relative.string() << ":" << number << " includes from " << used;
            if (included == "platform/machine.h") {
                EXPECT_TRUE(kMayReachTheMachine.contains(layer))
                    << relative.string() << ":" << number << " reaches the machine";
            }
        }
    }
    EXPECT_GT(files, 50);
}

// The table itself: the back ends are fenced from every layer above the
// platform, the machine from every layer above the kit.
TEST(IncludeLayers, TheBackEndsAreSeenOnlyByThePlatform) {
    for (const auto& [layer, used] : kAllowed) {
        if (layer.starts_with("platform")) continue;
        for (const std::string& back_end : kBackEnds) EXPECT_FALSE(used.contains(back_end)) << layer;
    }
}

}  // namespace
