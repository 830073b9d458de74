#include "topics/rotational_inertia_catalogue.h"

#include <span>
#include <utility>

namespace rotational_inertia {

using solver::answer;
using solver::Description;
using solver::Solved;
using solver::Values;

namespace {

// A body's values: its mass, then the dimensions it needs, each in a slot
// of its own whichever the body.
constexpr Named kMass{0, "Mass", "m", "kg"};
struct DimensionName {
    unsigned need;
    Named name;
    double Dimensions::*value;
};
constexpr std::array<DimensionName, 4> kDimensionNames{{
    {outside_radius, {1, "Outside radius", "R", "m"}, &Dimensions::outside_radius},
    {inside_radius, {2, "Inside radius", "Ri", "m"}, &Dimensions::inside_radius},
    {width, {3, "Width", "W", "m"}, &Dimensions::width},
    {length, {4, "Length", "L", "m"}, &Dimensions::length},
}};
constexpr Named kInertia{0, "Inertia", "I", "kg·m²"};

template <std::size_t N>
Solved inertia_of(std::size_t, const Values& x) {
    Dimensions d;
    for (const DimensionName& n : kDimensionNames) d.*n.value = x[n.name.slot];
    return answer(bodies()[N].inertia(x[kMass.slot], d));
}

template <std::size_t... N>
constexpr std::array<solver::Formula, sizeof...(N)> inertia_formulas(std::index_sequence<N...>) {
    return {&inertia_of<N>...};
}
constexpr auto kInertiaFormulas = inertia_formulas(std::make_index_sequence<kBodyCount>());

// One body's description, built where it stays: its spans point into it.
struct BodyEntry {
    std::array<Named, 1 + kDimensionNames.size()> inputs{};
    std::array<std::string_view, 1> formulas{};
    Description description;

    void describe(const Body& body, solver::Formula formula) {
        std::size_t count = 0;
        inputs[count++] = kMass;
        for (const DimensionName& n : kDimensionNames)
            if ((body.needs & n.need) != 0) inputs[count++] = n.name;
        formulas[0] = body.formula;
        description.subject = body.item;
        description.formula = formula;
        description.id = body.id;
        description.title = body.item;
        description.formulas = formulas;
        description.inputs = std::span<const Named>(inputs.data(), count);
        description.outputs = std::span<const Named>(&kInertia, 1);
    }
};

struct BodyCatalogue {
    std::array<BodyEntry, kBodyCount> entries;
    BodyCatalogue() {
        for (std::size_t i = 0; i < kBodyCount; ++i) entries[i].describe(bodies()[i], kInertiaFormulas[i]);
    }
};
const BodyCatalogue kCatalogue;

template <std::size_t... N>
constexpr std::array<const Description*, sizeof...(N)> descriptions(std::index_sequence<N...>) {
    return {&kCatalogue.entries[N].description...};
}

}  // namespace

Solved parallel_axis_formula(std::size_t, const Values& x) {
    return answer(parallel_axis(x[axis::inertia], x[axis::mass], x[axis::distance]));
}

const std::array<const Description*, kBodyCount> kBodyDescriptions =
    descriptions(std::make_index_sequence<kBodyCount>());

}  // namespace rotational_inertia
