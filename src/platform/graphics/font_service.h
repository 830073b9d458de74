// The graphics library's font service: typefaces registered from Hershey
// font files, one chosen by a request, and text drawn with it into the
// picture at the current position in the current colour.
//
// Registration takes every "*.FON" file of the working directory that is a
// Hershey font (its typeface is named by its file name), then the three
// typefaces the title screen asks for from the system's Hershey fonts
// ("roman", "tms rmn" and "script"). A face named twice is taken from the
// first file, so the working directory's own files win.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/graphics_adapter.h"
#include "platform/graphics/hershey_face.h"

namespace platform {

class FontService {
public:
    // The number of faces registered; 0 when no file gave one.
    int register_fonts(const std::filesystem::path& working_directory,
                       const std::vector<std::filesystem::path>& system_font_directories);
    int registered() const { return static_cast<int>(faces_.size()); }

    // Chooses the face and its size; false (the font stays as it was) when
    // the request cannot be read or met. See the sizes in font_service.cpp.
    bool set_font(std::string_view options);

    // Writes code page 437 text with its reference point, the top-left
    // corner of its first character cell, at the current position, and moves
    // the position along to where the text ends. Without a font: nothing.
    void write_text(GraphicsAdapter& adapter, std::string_view cp437) const;

    // The face in use and its scale, for tests.
    std::string current_typeface() const { return current_ ? current_->typeface : std::string(); }
    double scale_x() const { return scale_x_; }
    double scale_y() const { return scale_y_; }

private:
    struct Face {
        std::string typeface;
        std::vector<int> sizes;  // empty: any size
        HersheyFace glyphs;
    };
    void add(std::string typeface, const std::filesystem::path& file);

    std::vector<Face> faces_;
    const Face* current_ = nullptr;
    double scale_x_ = 1, scale_y_ = 1;
};

}  // namespace platform
