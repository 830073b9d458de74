#include "platform/graphics/font_service.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "platform/graphics/font_request.h"
#include "common/number_format.h"

namespace platform {
namespace {

// A request without a height gets a face at this height.
constexpr int kUsualHeight = 20;

// Times Roman comes in the sizes of a raster face, as the library's own did:
// a best-fit request takes the nearest, so a large one settles on 26 pixels
// and a long line of it still fits the screen. The other faces scale freely.
constexpr std::array<int, 6> kTimesSizes = {10, 12, 15, 18, 20, 26};

struct Typeface {
    std::string_view name;
    std::string_view system_file;
    std::array<std::string_view, 2> file_names;  // the "*.FON" names that carry it
    bool raster_sizes;
};

constexpr std::array<Typeface, 3> kTypefaces = {{
    {"roman", "rowmand.jhf", {"roman", "romanb"}, false},
    {"tms rmn", "timesr.jhf", {"tmsrb", "tmsrmn"}, true},
    {"script", "scriptc.jhf", {"script", "scriptb"}, false},
}};

const Typeface* typeface_named(std::string_view name) {
    for (const Typeface& t : kTypefaces)
        if (t.name == name) return &t;
    return nullptr;
}

// A font file's typeface: the one whose file names hold its name, else the name itself.
std::string typeface_of(const std::filesystem::path& file) {
    const std::string stem = c_lower(file.stem().string());
    for (const Typeface& t : kTypefaces)
        if (std::find(t.file_names.begin(), t.file_names.end(), stem) != t.file_names.end()) return std::string(t.name);
    return stem;
}

std::vector<std::filesystem::path> font_files_in(const std::filesystem::path& directory) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code type_ec;
        if (it->is_regular_file(type_ec) && c_lower(it->path().extension().string()) == ".fon") files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

int nearest_size(const std::vector<int>& sizes, int wanted) {
    int best = sizes.front();
    for (int s : sizes)
        if (std::abs(s - wanted) < std::abs(best - wanted)) best = s;
    return best;
}

}  // namespace

void FontService::add(std::string typeface, const std::filesystem::path& file) {
    auto glyphs = read_hershey_file(file);
    if (!glyphs) return;
    const Typeface* known = typeface_named(typeface);
    std::vector<int> sizes;
    if (known && known->raster_sizes) sizes.assign(kTimesSizes.begin(), kTimesSizes.end());
    faces_.push_back({std::move(typeface), std::move(sizes), std::move(*glyphs)});
}

int FontService::register_fonts(const std::filesystem::path& working_directory,
                                const std::vector<std::filesystem::path>& system_font_directories) {
    faces_.clear();
    current_ = nullptr;
    for (const auto& file : font_files_in(working_directory)) add(typeface_of(file), file);
    for (const Typeface& t : kTypefaces) {
        for (const auto& directory : system_font_directories) {
            std::error_code ec;
            const auto file = directory / t.system_file;
            if (!std::filesystem::is_regular_file(file, ec)) continue;
            add(std::string(t.name), file);
            break;
        }
    }
    return registered();
}

bool FontService::set_font(std::string_view options) {
    const auto request = parse_font_request(options);
    if (!request || faces_.empty()) return false;
    const Face* face = nullptr;
    for (const Face& f : faces_)
        if (f.typeface == request->typeface) {
            face = &f;
            break;
        }
    // The best fit for a face that is not there is the first one that is.
    if (!face && !request->best_fit) return false;
    if (!face) face = &faces_.front();

    const double cell = HersheyFace::kCellHeight;
    double sx = 0, sy = 0;
    if (!face->sizes.empty()) {
        // A raster face keeps its own proportions; only its height is chosen.
        const int wanted = request->height ? request->height : kUsualHeight;
        const int height = nearest_size(face->sizes, wanted);
        if (height != wanted && !request->best_fit) return false;
        sx = sy = height / cell;
    } else {
        // A vector face is scaled to the height of its cell and the mean width of its letters.
        if (request->height) sy = request->height / cell;
        if (request->width) sx = request->width / face->glyphs.letter_width();
        if (!sy) sy = sx ? sx : kUsualHeight / cell;
        if (!sx) sx = sy;
    }
    current_ = face;
    scale_x_ = sx;
    scale_y_ = sy;
    return true;
}

void FontService::write_text(GraphicsAdapter& adapter, std::string_view cp437) const {
    if (!current_) return;
    const Point origin = adapter.position();
    double pen = origin.x;
    const HersheyGlyph* space = current_->glyphs.glyph(' ');
    auto place = [&](const HersheyGlyph& g, Point p) {
        return Point{static_cast<int>(std::lround(pen + (p.x - g.left) * scale_x_)),
                     static_cast<int>(std::lround(origin.y + (p.y - HersheyFace::kCellTop) * scale_y_))};
    };
    for (char c : cp437) {
        const HersheyGlyph* g = current_->glyphs.glyph(static_cast<std::uint8_t>(c));
        if (!g) g = space;  // a character the face lacks keeps its place blank
        if (!g) continue;
        for (const auto& stroke : g->strokes) {
            for (std::size_t i = 0; i < stroke.size(); ++i)
                adapter.line(place(*g, stroke[i > 0 ? i - 1 : 0]), place(*g, stroke[i]));
        }
        pen += (g->right - g->left) * scale_x_;
    }
    const int end = static_cast<int>(std::lround(pen));
    adapter.move_to({end, origin.y});
    const int height = static_cast<int>(std::lround(HersheyFace::kCellHeight * scale_y_));
    adapter.note_text({std::string(cp437), {origin.x, origin.y, end, origin.y + height}, std::uint8_t(adapter.colour())});
}

}  // namespace platform
