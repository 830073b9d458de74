// Stand-ins for the companions, the command interpreter and the spooler.
// Scripted runs never start a program: an executable file is enough for the
// search to find, and what the child does to the working directory is a
// function here. The platform tests start real ones: small shell scripts.
#pragma once
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace stand_in {

// A script that runs body with /bin/sh; mode 0644 makes it not executable.
inline void write_program(const std::filesystem::path& file, std::string_view body = {}, mode_t mode = 0755) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
    ::chmod(file.c_str(), mode);
}

inline std::string file_text(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What a companion that doubles every number of the register exchange file
// does, if there is one.
inline void double_exchange_file(const std::filesystem::path& directory) {
    const std::filesystem::path file = directory / "svpasreg.dat";
    if (!std::filesystem::exists(file)) return;
    std::istringstream numbers(file_text(file));
    std::string doubled;
    for (double value; numbers >> value;) {
        char field[32];
        std::snprintf(field, sizeof field, "%e  ", 2 * value);
        doubled += field;
    }
    std::ofstream(file) << doubled;
}

}  // namespace stand_in
