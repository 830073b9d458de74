// Stand-ins for the companions and the command interpreter: small shell
// scripts written into a test's own directories, and environment variables
// set for one test only.
#pragma once
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace stand_in {

// A script that runs body with /bin/sh; mode 0644 makes it not executable.
inline void write_program(const std::filesystem::path& file, std::string_view body, mode_t mode = 0755) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
    ::chmod(file.c_str(), mode);
}

// A script that appends its tag to "ran" in the directory it was started in.
// A companion that doubles every number of the register exchange file, if
// there is one.
inline constexpr std::string_view kRegisterDoubler =
    "[ -f svpasreg.dat ] || exit 0\n"
    "awk '{ for (i = 1; i <= NF; i++) printf \"%e  \", 2 * $i }' svpasreg.dat > doubled\n"
    "mv doubled svpasreg.dat";

inline void write_tagged_program(const std::filesystem::path& file, std::string_view tag) {
    write_program(file, "echo " + std::string(tag) + " >> ran");
}

inline std::string file_text(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sets (or, with nullopt, unsets) a variable and puts the old value back.
class EnvVar {
public:
    EnvVar(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~EnvVar() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace stand_in
