// The math tools through their catalogue names: each tool's computation on
// entries a student would type, against values computed apart (python3;
// the 3 by 3 systems by hand).
#include "catalogue_data_support.h"

namespace {

using catalogue_test::Case;

const Case kMath[] = {
    {"math.rect-to-polar", "", {{"Horizontal component", -1}, {"Vertical component", 1}},
     {{"Magnitude", 1.4142135623730951}, {"Angle", 135}, {"Angle in radians", 2.356194490192345}}},
    {"math.polar-to-rect", "", {{"Magnitude", 2}, {"Angle", 30}},
     {{"Horizontal component", 1.7320508075688774}, {"Vertical component", 1}}},
    {"math.polar-sum", "", {{"Magnitude 1", 1}, {"Angle 1", 0}, {"Magnitude 2", 1}, {"Angle 2", 90}},
     {{"Vector 1 horizontal", 1}, {"Vector 1 vertical", 0}, {"Vector 2 horizontal", 0}, {"Vector 2 vertical", 1},
      {"Sum horizontal", 1}, {"Sum vertical", 1}, {"Magnitude", 1.4142135623730951}, {"Angle", 45},
      {"Angle in radians", 0.7853981633974483}, {"Determinant", 1}}},
    {"math.rect-sum", "",
     {{"Horizontal component 1", 3}, {"Vertical component 1", 4}, {"Horizontal component 2", -1},
      {"Vertical component 2", 2}},
     {{"Magnitude of vector 1", 5}, {"Angle of vector 1", 53.13010235415598},
      {"Angle of vector 1 in radians", 0.9272952180016122}, {"Magnitude of vector 2", 2.23606797749979},
      {"Angle of vector 2", 116.56505117707799}, {"Angle of vector 2 in radians", 2.0344439357957027},
      {"Magnitude of the sum", 6.324555320336759}, {"Angle of the sum", 71.56505117707799},
      {"Angle of the sum in radians", 1.2490457723982544}, {"Sum horizontal", 2}, {"Sum vertical", 6},
      {"Determinant", 10}}},
    {"math.unit-vector", "", {{"X component", 1}, {"Y component", -1}},
     {{"Unit vector x", 0.7071067811865475}, {"Unit vector y", -0.7071067811865475}, {"Unit vector z", 0},
      {"Unit vector t", 0}}},
    {"math.dot-cross", "",
     {{"A x component", 1}, {"A y component", 2}, {"A z component", 3}, {"B x component", 4}, {"B y component", 5},
      {"B z component", 6}},
     {{"Dot product", 32}, {"Cosine between vectors", 0.9746318461970762}, {"Angle between vectors", 12.933154491899135},
      {"Cross product i", -3}, {"Cross product j", 6}, {"Cross product k", -3}}},
    {"math.dot-cross", "", {{"A x component", 1}, {"B y component", 1}},
     {{"Dot product", 0}, {"Cosine between vectors", 0}, {"Angle between vectors", 90}, {"Cross product i", 0},
      {"Cross product j", 0}, {"Cross product k", 1}}},
    // A vector without length makes no angle.
    {"math.dot-cross", "", {{"B x component", 1}, {"B y component", 2}},
     {{"Dot product", 0}, {"Cross product k", 0}}, {"Cosine between vectors", "Angle between vectors"}},
    {"math.quadratic", "", {{"A", 1}, {"B", -3}, {"C", 2}}, {{"Solution 1", 2}, {"Solution 2", 1}, {"Min at", 1.5}},
     {"Real part", "Imaginary part", "Max at"}},
    {"math.quadratic", "", {{"A", 1}, {"B", 2}, {"C", 5}}, {{"Real part", -1}, {"Imaginary part", 2}, {"Min at", -1}},
     {"Solution 1", "Solution 2", "Max at"}},
    {"math.quadratic", "", {{"A", -1}, {"C", 4}}, {{"Solution 1", -2}, {"Solution 2", 2}, {"Max at", 0}}, {"Min at"}},
    {"math.quadratic", "", {{"B", 2}, {"C", 1}}, {}, {}, "You've got a line not a quadratic (X² term=0)"},
    // 2x + y = 5, x - y = 1
    {"math.matrix-2x3", "", {{"A11", 2}, {"A12", 1}, {"A13", 5}, {"A21", 1}, {"A22", -1}, {"A23", 1}},
     {{"First unknown", 2}, {"Second unknown", 1}, {"Determinant", -3}, {"Inverse 11", 1.0 / 3}, {"Inverse 12", 1.0 / 3},
      {"Inverse 21", 1.0 / 3}, {"Inverse 22", -2.0 / 3}}},
    // x + y = 1, 2x + 2y = 3
    {"math.matrix-2x3", "", {{"A11", 1}, {"A12", 1}, {"A13", 1}, {"A21", 2}, {"A22", 2}, {"A23", 3}}, {}, {},
     "Problem :Row 2 position A21 and A22\n         are zero. Zero is not equal\n"
     "         to a non zero number. Hence\n         there is NO SOLUTION."},
    {"math.matrix-2x3", "", {{"A11", 1}, {"A12", 1}, {"A13", 1}, {"A21", 2}, {"A22", 2}, {"A23", 2}}, {}, {},
     "Dependent System with infinite solutions."},
    // x + y + z = 6, 2y + 5z = -4, 2x + 5y - z = 27
    {"math.matrix-3x4", "",
     {{"A11", 1}, {"A12", 1}, {"A13", 1}, {"A14", 6}, {"A22", 2}, {"A23", 5}, {"A24", -4}, {"A31", 2}, {"A32", 5},
      {"A33", -1}, {"A34", 27}},
     {{"First unknown", 5}, {"Second unknown", 3}, {"Third unknown", -2}, {"Determinant", -21}}},
    // The second row twice the first: no single solution to show.
    {"math.matrix-3x4", "",
     {{"A11", 1}, {"A12", 2}, {"A13", 3}, {"A14", 1}, {"A21", 2}, {"A22", 4}, {"A23", 6}, {"A24", 2}, {"A31", 1},
      {"A32", 1}, {"A33", 1}, {"A34", 1}},
     {{"Determinant", 0}}, {"First unknown", "Second unknown", "Third unknown"}},
};

TEST(CatalogueDataMath, EachToolGivesTheValuesComputedApart) {
    for (const Case& c : kMath) catalogue_test::check_case(c);
}

}  // namespace
