// The rotational inertia calculator, reached from the Physics - Level 2 menu:
// the mass and inertia kept for the visit, the bodies, the parallel axis, the
// save to a register and the two boxes.
#include <string>

#include "physics_level2_test_support.h"

namespace {

using namespace level2;

enum Choice { kHoop = 1, kAnnular, kSphere = 7, kSlab = 10, kChangeMass, kParallelAxis, kSave, kQuit };

class RotationalInertia : public PhysicsLevel2Test {
protected:
    // Enters the calculator: its highlight starts on "Change mass of object".
    void enter() {
        pick_topic(kRotational);
        at_ = kChangeMass;
    }
    // Moves the highlight from where it is to item and chooses it, then types keys.
    void choose(int item, std::string_view keys = {}) {
        for (; at_ < item; ++at_) pc.extended(key::down);
        for (; at_ > item; --at_) pc.extended(key::up);
        pc.type("\r");
        type(keys);
    }
    std::string mass_box() const { return text_at(7, 62, 15); }
    std::string inertia_box() const { return text_at(11, 62, 15); }

private:
    int at_ = kChangeMass;
};

TEST_F(RotationalInertia, EnteringAsksForTheMassFirstAndShowsBothBoxes) {
    enter();
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(attr_at(16, 7), colours().selected_text);  // "Change mass of object"
    EXPECT_EQ(text_at(16, 7, 21), "Change mass of object");

    enter();
    choose(kChangeMass, "2\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(work_area(),
              "    ╔════════════►Rotational Inertia Menu◄════════════╗\n"
              "    ║ Hoop - center axis                              ║     ╒═══> MASS <════╕\n"
              "    ║ Annular cylinder - cylinder axis                ║     │   2.000       │\n"
              "    ║ Solid cylinder or disk - cylinder axis          ║     ╘═══════════════╛\n"
              "    ║ Solid cylinder or disk - central diameter       ║\n"
              "    ║ Thin rod - axis through center perp. to length  ║     ╒══> Inertia <══╕\n"
              "    ║ Thin rod - axis through end perp. to length     ║     │   0.000e+000  │\n"
              "    ║ Solid sphere - any axis                         ║     ╘═══════════════╛\n"
              "    ║ Thin Shell - any diameter                       ║\n"
              "    ║ Hoop - any diameter                             ║\n"
              "    ║ Slab - perpendicular axis through the center    ║\n"
              "    ║ Change mass of object                           ║\n"
              "    ║ Parallel axis translation of inertia            ║\n"
              "    ║ Save Inertia to register                        ║\n"
              "    ║ Quit Selection                                  ║\n"
              "    ╚═════════════════════════════════════════════════╝\n"
              "\n");
    EXPECT_EQ(attr_at(6, 61), colours().menu_box);
    EXPECT_EQ(attr_at(6, 65), colours().menu_box);
    EXPECT_EQ(attr_at(7, 65), colours().menu_text);
    EXPECT_EQ(attr_at(16, 7), colours().selected_text) << "the highlight stays on the choice";
}

TEST_F(RotationalInertia, TheBodiesAndTheParallelAxis) {
    struct Case {
        const char* name;
        int body;
        const char* dimensions;
        std::string_view inertia;  // as the box shows it
    } cases[] = {
        {"solid sphere, m 2, R 0.5", kSphere, "0.5\r", "   0.200       "},
        {"annular cylinder, m 2, R 0.5, Ri 0.3", kAnnular, "0.5\r0.3\r", "   0.340       "},
        {"hoop, m 2, R 0.5", kHoop, "0.5\r", "   0.500       "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter();
        choose(kChangeMass, "2\r");
        choose(c.body, c.dimensions);
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_EQ(inertia_box(), c.inertia);
        EXPECT_EQ(mass_box(), "   2.000       ");
    }

    // The slab about its centre: m (W² + L²) / 12.
    enter();
    choose(kChangeMass, "12\r");
    choose(kSlab, "1\r1\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(inertia_box(), "   2.000       ");

    // The sphere moved to an axis 1 m away, twice: d² m is added each time.
    enter();
    choose(kChangeMass, "2\r");
    choose(kSphere, "0.5\r");
    choose(kParallelAxis, "1\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(inertia_box(), "   2.200       ");
    enter();
    choose(kChangeMass, "2\r");
    choose(kSphere, "0.5\r");
    choose(kParallelAxis, "1\r");
    choose(kParallelAxis, "1\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(inertia_box(), "   4.200       ");
}

TEST_F(RotationalInertia, TheFieldsOnTheEntryRow) {
    enter();
    choose(kChangeMass, "2\r");
    choose(kAnnular);
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(21, 5, 74), padded(std::string(27, ' ') + "Enter outside radius (m)  :", 74));
    EXPECT_EQ(attr_at(21, 32), colours().menu_text);
    EXPECT_EQ(attr_at(21, 59), colours().menu_box);

    // Each dimension has the entry row to itself: no echo runs into the next label.
    enter();
    choose(kChangeMass, "2\r");
    choose(kAnnular, "0.5\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(21, 5, 74), padded("Enter inside radius  (m)  :", 74));
    EXPECT_EQ(attr_at(21, 33), colours().menu_box);

    enter();
    choose(kHoop);  // no mass yet: it is asked for first
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(21, 5, 28), "Enter mass of object (kg) : ");
    EXPECT_EQ(text_at(21, 41, 10), std::string(10, ' '));
}

TEST_F(RotationalInertia, NoInertiaToMoveYet) {
    enter();
    choose(kParallelAxis);
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(23, 14, 43), "No Inertia value available - press any key.");
    EXPECT_EQ(attr_at(23, 14), colours().error_message);

    enter();
    choose(kParallelAxis, " ");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(23, 14, 43), std::string(43, ' '));
    EXPECT_EQ(attr_at(17, 7), colours().selected_text) << "the menu again, on the same item";
    EXPECT_EQ(text_at(21, 5, 40), std::string(40, ' '));
}

TEST_F(RotationalInertia, SaveInertiaToARegister) {
    enter();
    choose(kChangeMass, "2\r");
    choose(kSphere, "0.5\r");
    choose(kSave, "3\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_DOUBLE_EQ(registers()[3], 0.2);
    EXPECT_EQ(text_at(23, 14, 29), "Number stored in register #3.");
    EXPECT_EQ(attr_at(23, 14), colours().menu_box);
    EXPECT_EQ(text_at(1, 50, 15), "#3 = 2.000e-001");

    enter();
    choose(kChangeMass, "2\r");
    choose(kSphere, "0.5\r");
    choose(kSave, "12\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(23, 14, 33), "Number not stored - Save aborted.");
}

// A value shorter on the screen than the last one leaves none of its digits.
TEST_F(RotationalInertia, BoxesShowOnlyTheirNewValue) {
    enter();
    choose(kChangeMass, "1000\r");
    choose(kChangeMass, "2\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(mass_box(), "   2.000       ");
}

TEST_F(RotationalInertia, MassesThatAreNotPositive) {
    // A negative mass clears the inertia and the two boxes; it is not asked
    // for again by a body, only through "Change mass of object".
    enter();
    choose(kChangeMass, "2\r");
    choose(kSphere, "0.5\r");
    choose(kChangeMass, "-1\r");
    choose(kSphere);
    ASSERT_TRUE(run_topic_menu().script_ended);
    for (int r = 6; r <= 12; ++r) EXPECT_EQ(text_at(r, 61, 17), std::string(17, ' ')) << r << "\n" << screen();
    EXPECT_EQ(text_at(21, 5, 40), std::string(40, ' ')) << "nothing asked";
    enter();
    choose(kChangeMass, "2\r");
    choose(kSphere, "0.5\r");
    choose(kChangeMass, "-1\r");
    choose(kParallelAxis);
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(23, 14, 43), "No Inertia value available - press any key.");

    // A mass of 0 (or none) is asked for again at the next choice.
    enter();
    choose(kChangeMass, "\r");
    choose(kHoop);
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(21, 5, 27), "Enter mass of object (kg) :");
}

TEST_F(RotationalInertia, WaysOutAndF1) {
    struct Way {
        const char* name;
        int choice;  // 0: Escape at the menu
        const char* keys;
    } ways[] = {
        {"Escape at the menu", 0, ""},
        {"Quit Selection", kQuit, ""},
        {"Escape in the mass field", kChangeMass, "\x1b"},
        {"Escape in a dimension field", kAnnular, "2\r0.5\r\x1b"},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        registers()[1] = 0.0;
        enter();
        if (w.choice == 0) pc.key(key::escape);
        else choose(w.choice, w.keys);
        ASSERT_TRUE(run_topic_menu().script_ended);
        EXPECT_TRUE(topic_item_highlighted(kRotational));
        EXPECT_FALSE(screen_contains("Rotational Inertia Menu"));
        EXPECT_FALSE(screen_contains("MASS"));
    }

    enter();
    pc.extended(key::f1);  // no information screen: the menu stays, on its item
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_TRUE(screen_contains("Rotational Inertia Menu"));
    EXPECT_EQ(attr_at(16, 7), colours().selected_text);
    EXPECT_FALSE(screen_contains("Information on"));
}

}  // namespace

namespace {

// Long values on the entry row stay inside the frame, each with its own row,
// and the save's prompt has the MESSAGES line to itself.
TEST_F(RotationalInertia, EntryRowValuesStayInTheirRoom) {
    enter();
    choose(kChangeMass, "2\r");
    choose(kHoop, "123456789012\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(21, 79, 1), "║") << screen();

    enter();
    choose(kChangeMass, "2\r");
    choose(kHoop, "0.125\r");
    choose(kHoop);
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(21, 79, 1), "║") << "the frame is whole after the long echo\n" << screen();

    enter();
    choose(kChangeMass, "2\r");
    choose(kAnnular, "0.5\r0.3\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(inertia_box(), "   0.340       ");  // (0.3² + 0.5²) · 2 / 2
    EXPECT_EQ(text_at(21, 5, 74), padded("Enter inside radius  (m)  : 0.3 meters", 74));

    enter();
    choose(kChangeMass, "2\r");
    choose(kSphere, "0.5\r");
    choose(kSave);
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(23, 14, 65), padded("Register Number for save :", 65));
    enter();
    choose(kChangeMass, "2\r");
    choose(kSphere, "0.5\r");
    choose(kSave, "0\r");
    ASSERT_TRUE(run_topic_menu().script_ended);
    EXPECT_EQ(text_at(23, 14, 65), padded("Number not stored - Save aborted.", 65));
}

}  // namespace
