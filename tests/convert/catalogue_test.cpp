/*
 * Types numbers into the conversion utility through its menu and compares the resulting screen
 * with tables of expected lines. An entry names a menu item; choose() queues the keys that reach
 * it, pc.type() queues the number, and run_utility() plays the queue until the script runs out,
 * leaving the screen to be read by row and column. Keys must therefore be queued before the run.
 * Result lines start at row 13, column 55, and headings and prompts stand on rows 21 and 22 from
 * column 5. Edge cases cover the decimals setting, the width of the result area and values beyond
 * a double.
 */
#include <string>
#include <vector>

#include "conversion_fixture.h"
#include "common/number_format.h"
#include "winkit/screen.h"

namespace {

class CatalogueTest : public ConversionTest {};

struct Conversion {
    int item;
    const char* typed;
    std::vector<std::string> lines;  // rows 13 and down, as shown
};

TEST_F(CatalogueTest, EveryFamilyShowsItsExactLines) {
    // The leading blank in the length and speed lines is part of the expected text, as
    // result_line() trims the right side only. The temperature entries show the steps: 212 °F is
    // (212 - 32) * 5 / 9 = 100 °C, and 100 + 273 = 373 °K; -300 °C is accepted and gives -27 °K.
    const Conversion cases[] = {
        {37, "1", {"1.000e+000 Btu", "1.055e+010 ergs", "3.929e-004 hp∙h", "2.520e+002 cal", "2.930e-004 kW∙h",
                   "6.583e+021 ev", "6.583e+015 Mev", "1.055e+003 JOULE"}},
        {32, "212", {"212.000 °F", "100.000 °C", "373.000 °K"}},
        {30, "-300", {"-508.000 °F", "-300.000 °C", "-27.000 °K"}},
        {3, "1", {"1.000e+004 cm²", "1.076e+001 ft²", "1.550e+003 in²", "1.000e+000 m²", "3.861e-007 miles²",
                  "2.471e-004 acres", "1.000e-004 hectare"}},
        {33, "1", {"1.013e+006 dyne/cm²", "4.068e+002 in of H2O", "76.000 cm Hg", "1.013e+005 PASCALs",
                   "14.700 lb/in²", "2.116e+003 lb/ft²"}},
        {18, "1", {"1.000e+000 ly", "3.067e-001 parsec", "9.460e+012 km", "9.460e+015 m", "5.879e+012 Miles"}},
        {31, "1", {"3.786e-003 m^3", "3.786e+003 cm^3", "3.786e+000 Liters", "1.337e-001 ft^3", "2.310e+002 in^3",
                   "1.000e+000 US Gal", "4.000e+000 Quart", "8.001e+000 Pint", "1.280e+002 Ounce"}},
        {2, "1", {" 1.609e+005 cm", " 1.609e+003 m", " 1.609 km", " 6.335e+004 in", " 1.000 mi", " 5.279e+003 ft",
                  " 1.760e+003 yd", " 1.609e+013 ang", " 5.217e-014 parsec"}},
        {10, "72", {" 72.000 km/hr", " 0.020 km/s", " 20.000 m/s", " 2.000e+003 cm/s", " 65.614 ft/s", " 787.363 in/s",
                    " 3.937e+003 ft/min", " 44.741 mi/hr", " 0.746 mi/min"}},
        {1, "1", {" 1.609 km/hr", " 4.470e-004 km/s", " 0.447 m/s", " 44.704 cm/s", " 1.467 ft/s", " 17.600 in/s",
                  " 88.000 ft/min", " 1.000 mi/hr", " 0.017 mi/min"}},
        {17, "1e10", {" 100.000 cm", " 1.000 m", " 1.000e-003 km", " 39.370 in", " 6.215e-004 mi", " 3.281 ft",
                      " 1.094 yd", " 1.000e+010 ang", " 3.243e-017 parsec"}},
        {34, "10", {"2.248e+000 Pounds", "1.000e+001 Newtons", "1.000e+006 Dynes"}},
        {26, "2", {"Weight: 64.340 lbs"}},
        {24, "10", {"Mass: 0.685 slugs"}},
        {20, "3.1415926536", {"Degrees: 180.000 °"}},
    };
    // Each pass is a visit of its own with the bar back on item 1, which is where choose() counts
    // its moves from.
    for (const Conversion& c : cases) {
        choose(c.item);
        pc.type(std::string(c.typed) + "\r");
        // An assertion, not an expectation: if the utility returned instead of waiting for more
        // keys, the rows below would be read from a cleared screen.
        ASSERT_TRUE(run_utility().script_ended);
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            const int r = 13 + static_cast<int>(i);
            EXPECT_EQ(result_line(r), c.lines[i]) << "item " << c.item << ", row " << r << "\n" << screen();
            EXPECT_EQ(attr_at(r, 55), colours().menu_text);
        }
        // Rows under a short family must be blank: three temperature lines end on row 15, so rows
        // 16 to 20 are checked. With eight lines or more the start is already past 20 and the loop
        // does nothing.
        for (int r = 13 + static_cast<int>(c.lines.size()); r <= 20; ++r)
            EXPECT_EQ(result_line(r), "") << "item " << c.item << ", row " << r;
    }
}

// Each entry unit's way into its family: one line that shows the base
// value (or an answer built on it) for every item the edge cases leave out.
TEST_F(CatalogueTest, EveryEntryUnitHasItsOwnFactor) {
    // The row picks one line out of the family's fixed order, so it also pins that order.
    struct Line {
        int item;
        const char* typed;
        int row;
        const char* shown;
    };
    // Newtons are the second force line, hence row 14, and m² the fourth area line, hence row 16.
    // Items 4 and 7 appear twice to check a line at the far end of the speed family too. The
    // Kelvin entry passes through two steps: 300 - 273 = 27 °C, then 27 * 1.8 + 32 = 80.6 °F.
    const Line lines[] = {
        {38, "1", 13, "9.481e-011 Btu"},     {39, "1", 13, "2.545e+003 Btu"},
        {40, "1", 13, "9.481e-004 Btu"},     {41, "1", 13, "3.969e-003 Btu"},
        {42, "1", 13, "3.413e+003 Btu"},     {43, "1", 13, "1.519e-022 Btu"},
        {44, "1", 13, "1.519e-016 Btu"},     {35, "1", 14, "1.000e-005 Newtons"},
        {36, "1", 14, "4.448e+000 Newtons"}, {16, "1", 13, "1.000e+000 m^3"},
        {19, "1", 13, "1.000e-006 m^3"},     {22, "1", 13, "1.000e-003 m^3"},
        {25, "1", 13, "2.832e-002 m^3"},     {28, "1", 13, "1.639e-005 m^3"},
        {6, "1", 16, "9.290e-002 m²"},       {9, "1", 16, "1.000e-004 m²"},
        {12, "1", 16, "6.452e-004 m²"},      {15, "1", 16, "2.590e+006 m²"},
        {5, "1000", 14, " 304.800 m"},       {8, "7", 14, " 7.000 m"},
        {11, "100", 14, " 2.540 m"},         {14, "1", 14, " 1.000e+003 m"},
        {4, "100", 15, " 30.480 m/s"},       {4, "100", 20, " 68.184 mi/hr"},
        {7, "100", 17, " 328.100 ft/s"},     {7, "100", 20, " 223.704 mi/hr"},
        {13, "100", 15, " 1.000 m/s"},       {29, "300", 13, "80.600 °F"},
        {23, "1", 13, "Mass: 14.590 Kg"},    {27, "32.17", 13, "Mass: 1.000 slugs"},
        {21, "180", 13, "Radians: 3.142 rads"},
    };
    // A wrong entry factor would shift the whole family by the same ratio, so one line per item is
    // enough here; the full families are compared in the test above.
    for (const Line& l : lines) {
        choose(l.item);
        pc.type(std::string(l.typed) + "\r");
        ASSERT_TRUE(run_utility().script_ended);
        EXPECT_EQ(result_line(l.row), l.shown) << "item " << l.item << "\n" << screen();
    }
}

// The energy prompt takes the middle dot (0xFA), its result lines the bullet (0xF9).
TEST_F(CatalogueTest, EnergyLinesTakeTheBullet) {
    choose(39);
    pc.type("1\r");
    ASSERT_TRUE(run_utility().script_ended);
    // The codes are read from the video buffer because the two dots look nearly alike as text. The
    // prompt starts at column 5 and the dot follows the eight characters of "Enter hp".
    EXPECT_EQ(pc.video.at(22, 5 + 8).ch, 0xFA);
    // Offset 13 is ten cells of number such as 1.000e+000, one blank and the two letters before
    // the dot; hp and kW are equally long, so rows 15 and 17 share it.
    EXPECT_EQ(pc.video.at(15, 55 + 13).ch, 0xF9) << result_line(15);
    EXPECT_EQ(pc.video.at(17, 55 + 13).ch, 0xF9) << result_line(17);
}

// Pressure lines have a fixed pattern with three decimals, while speed lines go through the result
// writer and take their decimals from the setting. Both conversions run under the same setting, so
// the difference comes from the family alone.
TEST_F(CatalogueTest, PatternLinesKeepTheirFormWhateverTheDigitsSetting) {
    program().decimal_digits = 5;
    choose(33);
    pc.type("1\r");
    run_utility();
    EXPECT_EQ(result_line(15), "76.000 cm Hg");
    EXPECT_EQ(result_line(16), "1.013e+005 PASCALs");
    choose(10);
    pc.type("72\r");
    run_utility();
    EXPECT_EQ(result_line(15), " 20.00000 m/s") << "lines through the result writer follow it";
}

// A number is never cut: a fixed-decimal line that would not fit the
// result area is written in exponent form, like every other number.
TEST_F(CatalogueTest, PatternLinesTooLongForTheFixedFormTakeTheExponentForm) {
    // At 1e300 the offsets 273 and 32 are far below the precision of a double and vanish, which
    // leaves the plain ratio 1.8 between the first two lines.
    choose(29);  // Temp Kelvin
    pc.type("1e300\r");
    run_utility();
    EXPECT_EQ(result_line(13), "1.800e+300 °F");
    EXPECT_EQ(result_line(14), "1.000e+300 °C");
    EXPECT_EQ(result_line(15), "1.000e+300 °K");
    // One atmosphere is 76 cm Hg, so 1e12 gives 14 digits, a point, three decimals and the six
    // cells of " cm Hg": 24 cells, columns 55 to 78. At 1e13 the fixed form would need 25 and the
    // line changes to exponent form.
    struct Case {
        const char* atmospheres;
        const char* centimetres_of_mercury;
    } cases[] = {
        {"1e12", "76000000000000.000 cm Hg"},  // 24 cells: the whole room, fixed
        {"1e13", "7.600e+014 cm Hg"},
        {"1e300", "7.600e+301 cm Hg"},
    };
    for (const Case& c : cases) {
        choose(33);  // Atmosphere
        pc.type(std::string(c.atmospheres) + "\r");
        run_utility();
        EXPECT_EQ(result_line(15), c.centimetres_of_mercury) << c.atmospheres;
        // Column 79 belongs to the frame, and a line one cell too long would overwrite it first.
        EXPECT_EQ(text_at(15, 79, 1), "█") << "the frame stays";
    }
}

TEST_F(CatalogueTest, ValuesBeyondTheDoubleRangeAreWordedAndTheUtilityGoesOn) {
    // A double ends near 1.8e308. Ergs need about 1.055e310 and ev about 6.6e321, so those two
    // lines are worded, while hp∙h shrinks the number to 3.929e296 and is shown as usual: the
    // range is judged line by line.
    choose(37);
    pc.type("1e300\r");
    run_utility();
    EXPECT_EQ(result_line(13), "1.000e+300 Btu");
    EXPECT_EQ(result_line(18), std::string(kNotFiniteText) + " ev");
    EXPECT_EQ(result_line(14), std::string(kNotFiniteText) + " ergs");
    EXPECT_EQ(result_line(15), "3.929e+296 hp∙h");
    // The menu is back and still works.
    choose(32);
    // The typed number itself still fits a double, yet all three lines are expected in words, the
    // °F line included, so that line is not a plain echo of the input.
    pc.type("1e308\r");
    run_utility();
    const std::string word = kNotFiniteText;
    EXPECT_EQ(result_line(13), word + " °F");
    EXPECT_EQ(result_line(14), word + " °C");
    EXPECT_EQ(result_line(15), word + " °K");
    // Lines through the result writer use the same wording.
    choose(7);
    // The m/s line repeats the input and stays a number; a hundred times as many cm/s no longer
    // fit. The leading blank of the result writer stays in front of the wording.
    pc.type("1e308\r");
    run_utility();
    EXPECT_EQ(result_line(15), " 1.000e+308 m/s");
    EXPECT_EQ(result_line(16), " " + word + " cm/s");
}

struct Entry {
    int item;
    const char* heading;
    const char* prompt;
};

// Every item reaches its converter: its heading, its prompt, and the field
// one cell after the prompt.
TEST_F(CatalogueTest, EveryItemAsksWithItsHeadingAndPrompt) {
    // Grouped by family, not by number, which is harmless because each entry starts a new visit.
    // Items 45 to 47 are missing because they are commands, not converters.
    const Entry entries[] = {
        {1, "▀ Convert Miles/Hour ▀", "Enter Miles per Hour     :"},
        {4, "▀ Convert Feet/sec ▀", "Enter Feet/sec   :"},
        {7, "▀ Convert m/sec ▀", "Enter meters/sec   :"},
        {10, "▀ Convert Kilometers/Hour ▀", "Enter Km/Hr :"},
        {13, "▀ Convert cm/sec ▀", "Enter cm/sec   :"},
        {2, "▀ Convert Miles ▀", "Enter length in Miles :"},
        {5, "▀ Convert Feet ▀", "Enter length in Feet :"},
        {8, "▀ Convert Meters ▀", "Enter length in Meters :"},
        {11, "▀ Convert Inches ▀", "Enter inches  :"},
        {14, "▀ Convert Kilometers ▀", "Enter length in km :"},
        {17, "▀ Angstroms to Inches ▀", "Enter length in angstroms :"},
        {3, "▀ Convert Square Meters ▀", "Enter m² :"},
        {6, "▀ Convert Square Feet ▀", "Enter ft² :"},
        {9, "▀ Convert Square cm ▀", "Enter cm² :"},
        {12, "▀ Convert Square Inches ▀", "Enter in² :"},
        {15, "▀ Convert Square Miles ▀", "Enter sq miles :"},
        {16, "▀ Convert Cubic Meters ▀", "Enter m^3 :"},
        {19, "▀ Convert Cubic Centimeters ▀", "Enter cm^3 :"},
        {22, "▀ Convert Liter ▀", "Enter Liters :"},
        {25, "▀ Convert Cubic Feet ▀", "Enter ft^3 :"},
        {28, "▀ Convert Cubic Inches ▀", "Enter in^3 :"},
        {31, "▀ Convert Gallon ▀", "Enter Gallons :"},
        {18, "▀ Convert Light Year ▀", "Enter distance in ly :"},
        {20, "▀ Radians to Degrees ▀", "Enter angle (in radians)  :"},
        {21, "▀ Degrees to Radians ▀", "Enter angle (in degrees)  :"},
        {23, "▀ Slugs to Kilograms ▀", "Enter mass in slugs :"},
        {24, "▀ Kilograms to Slugs ▀", "Enter mass in kg   :"},
        {26, "▀ Slug to Lb ▀", "Enter mass in slugs :"},
        {27, "▀ Lb to Slug ▀", "Enter weight in lbs :"},
        {29, "▀ Convert Kelvin ▀", "Enter temperature in Kelvin :"},
        {30, "▀ Convert Celsius ▀", "Enter temperature in Celsius :"},
        {32, "▀ Convert Farenheit ▀", "Enter temperature in Farenheit :"},
        {33, "▀ Convert Atmosphere ▀", "Enter atms :"},
        {34, "▀ Convert Newtons ▀", "Enter Newtons :"},
        {35, "▀ Convert Dynes ▀", "Enter Dynes :"},
        {36, "▀ Convert Pounds ▀", "Enter Pounds :"},
        {37, "▀ Convert Btu ▀", "Enter Btu :"},
        {38, "▀ Convert erg ▀", "Enter ergs :"},
        {39, "▀ Convert Horsepower Hour ▀", "Enter hp·h :"},
        {40, "▀ Convert JOULE ▀", "Enter Joules :"},
        {41, "▀ Convert Calorie ▀", "Enter Calories :"},
        {42, "▀ Convert Kilowatt Hour ▀", "Enter kw-hours :"},
        {43, "▀ Convert electron volts ▀", "Enter ev :"},
        {44, "▀ Convert Mev ▀", "Enter Mev :"},
    };
    for (const Entry& e : entries) {
        choose(e.item);
        // There is no Enter after the digit, so the script ends with the field still open and the
        // heading and prompt still on screen.
        pc.type("5");
        ASSERT_TRUE(run_utility().script_ended);
        // Width in screen cells, not bytes: ▀, ² and · take several bytes each in these strings,
        // so a byte length would read too far along the row.
        const int heading = text_width(e.heading);
        const int prompt = text_width(e.prompt);
        // One cell more than the heading is read, so a longer heading with the same beginning
        // fails.
        EXPECT_EQ(text_at(21, 5, heading + 1), std::string(e.heading) + " ") << "item " << e.item;
        // The prompt, one blank and the digit: the field opens one cell after the colon, which is
        // also the cell whose colour is checked below.
        EXPECT_EQ(text_at(22, 5, prompt + 2), std::string(e.prompt) + " 5") << "item " << e.item;
        EXPECT_EQ(attr_at(21, 5), colours().menu_box);
        EXPECT_EQ(attr_at(22, 5 + prompt + 1), colours().menu_box);
        if (e.item == 39) {
            EXPECT_EQ(pc.video.at(22, 5 + 8).ch, 0xFA) << "the prompt takes the middle dot";
        }
    }
}

}  // namespace
