// The [FLIGHT_TUNING] section of a simulator's .cfg read, and its copy with
// the two drag scalars changed: every other byte as it was.
#include "library/flight_tuning_file.h"

#include <gtest/gtest.h>

#include <string>

namespace polar {
namespace {

// One input file, the three values parseFlightTuning should read from it, and the exact bytes
// tunedFileBytes should give for it.
struct CopyCase {
    const char* what;
    std::string input;
    // The cruise lift value is read but never rewritten: in every copy its line stays as given.
    double parasite, induced, cruiseLift;  // as read; 1 for a missing key
    // Added lines take the file's line ends, and CR LF when the input has none.
    std::string copy;                      // with "0.9000" and "1.1000"
};

// Each copy is made from the parsed tuning, so a case checks what the parser found and how the
// copy uses it.
TEST(FlightTuningFile, CopiesChangeOnlyTheTwoValues) {
    const CopyCase cases[] = {
        {"LF, blanks and a comment after the value",
         "[GENERAL]\natc_type = \"X\"\n\n[FLIGHT_TUNING]\nparasite_drag_scalar = 1.0\n"
         "induced_drag_scalar=1.2 ; set in May\ncruise_lift_scalar = 1.0\n",
         1.0, 1.2, 1.0,
         "[GENERAL]\natc_type = \"X\"\n\n[FLIGHT_TUNING]\nparasite_drag_scalar = 0.9000\n"
         "induced_drag_scalar=1.1000 ; set in May\ncruise_lift_scalar = 1.0\n"},
        {"CR LF, lower-case section, upper-case key, tabs, // comment; later sections untouched",
         "[flight_tuning]\r\n\tPARASITE_DRAG_SCALAR\t=  0.8 // tuned\r\n"
         "induced_drag_scalar = 1\r\n[OTHER]\r\nparasite_drag_scalar = 5\r\n",
         0.8, 1, 1,
         "[flight_tuning]\r\n\tPARASITE_DRAG_SCALAR\t=  0.9000 // tuned\r\n"
         "induced_drag_scalar = 1.1000\r\n[OTHER]\r\nparasite_drag_scalar = 5\r\n"},
        {"keys commented out and in an earlier section do not count",
         "[AERODYNAMICS]\r\ninduced_drag_scalar = 3\r\n[ Flight_Tuning ]\r\n"
         "; parasite_drag_scalar = 2\r\n// induced_drag_scalar = 2\r\n"
         "parasite_drag_scalar = 1.5\r\ninduced_drag_scalar = 0.75\r\n",
         1.5, 0.75, 1,
         "[AERODYNAMICS]\r\ninduced_drag_scalar = 3\r\n[ Flight_Tuning ]\r\n"
         "; parasite_drag_scalar = 2\r\n// induced_drag_scalar = 2\r\n"
         "parasite_drag_scalar = 0.9000\r\ninduced_drag_scalar = 1.1000\r\n"},
        {"a missing key is added after the section's last key, before its blank line",
         "[FLIGHT_TUNING]\ncruise_lift_scalar = 1.1\nparasite_drag_scalar = 1.0\n\n[WEIGHT]\n", 1.0,
         1, 1.1,
         "[FLIGHT_TUNING]\ncruise_lift_scalar = 1.1\nparasite_drag_scalar = 0.9000\n"
         "induced_drag_scalar = 1.1000\n\n[WEIGHT]\n"},
        {"a missing section is added at the end, after the line end the last line lacks",
         "[WEIGHT]\r\nempty = 1", 1, 1, 1,
         "[WEIGHT]\r\nempty = 1\r\n[FLIGHT_TUNING]\r\nparasite_drag_scalar = 0.9000\r\n"
         "induced_drag_scalar = 1.1000\r\n"},
        {"a section on the last line without a line end, both keys missing", "[FLIGHT_TUNING]", 1,
         1, 1,
         "[FLIGHT_TUNING]\r\nparasite_drag_scalar = 0.9000\r\ninduced_drag_scalar = 1.1000\r\n"},
        {"a byte-order mark and a value on the last line without a line end",
         "\xEF\xBB\xBF[FLIGHT_TUNING]\ninduced_drag_scalar = 2\nparasite_drag_scalar=3", 3, 2, 1,
         "\xEF\xBB\xBF[FLIGHT_TUNING]\ninduced_drag_scalar = 1.1000\nparasite_drag_scalar=0.9000"},
    };
    for (const CopyCase& c : cases) {
        // All cases share the same assertions, so the description labels any failure in this pass.
        SCOPED_TRACE(c.what);
        std::string why;
        const auto tuning = parseFlightTuning(c.input, why);
        // ASSERT stops this case on a refusal, because dereferencing tuning below would be
        // invalid. The variable why carries the parser's reason into the message.
        ASSERT_TRUE(tuning) << why;
        EXPECT_DOUBLE_EQ(tuning->parasite.value, c.parasite);
        EXPECT_DOUBLE_EQ(tuning->induced.value, c.induced);
        EXPECT_DOUBLE_EQ(tuning->cruiseLift.value, c.cruiseLift);
        // The expected bytes keep trailing comments, tabs, spacing around '=', the byte-order
        // mark, section name case, and a missing final line end.
        EXPECT_EQ(tunedFileBytes(c.input, *tuning, "0.9000", "1.1000"), c.copy);
    }
}

// Trailing text after the digits refuses the whole file, and the reason quotes the value as
// written.
TEST(FlightTuningFile, AValueThatIsNoNumberIsRefused) {
    std::string why;
    EXPECT_FALSE(parseFlightTuning("[FLIGHT_TUNING]\nparasite_drag_scalar = 1.0x\n", why));
    EXPECT_EQ(why, "parasite_drag_scalar is '1.0x', no number");
}

}  // namespace
}  // namespace polar
