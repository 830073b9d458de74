// The program's version, defined once by the build.
#pragma once
#include <string_view>

#ifndef SOLVARIUM_VERSION
#error "SOLVARIUM_VERSION is defined by the build"
#endif

inline constexpr std::string_view kVersion = SOLVARIUM_VERSION;
