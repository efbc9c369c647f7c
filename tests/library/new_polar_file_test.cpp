/*
 * Checks newPolarFileBytes, which turns a PolarRecord of texts into the bytes of a nine-line polar
 * file or a PolarFileRefusal. Accepted records come back line for line as written, each ending in
 * CR LF with decimal commas kept. Refused ones must give the exact reason: a sink of 0, a wing
 * loading that is no finite double, a weight or sink not above 0, or a line that is no number.
 */
#include "library/new_polar_file.h"

#include <gtest/gtest.h>

namespace polar {
namespace {

// The model, the three speeds and W2 and W3 are fixed, so each case varies only W1, the weight and
// the wing area.
PolarRecord polar(const std::string& w1, const std::string& weight, const std::string& area) {
    return {"Demo", "90", "130", "180", w1, "1.05", "2.1", weight, area};
}

TEST(NewPolarFile, IsMadeOnlyOfWhatTheProgramTakesBack) {
    // 1e308 over 1e-300 overflows a double, and so does 525 over the subnormal 1e-320. 1e-310 over
    // 1e-310 is 1, yet the subnormal weight is itself refused, while 1e20 over 1e-5 is taken.
    const struct {
        const char* what;
        PolarRecord record;
        std::string refusal;  // empty: written as its nine lines
    } cases[] = {
        {"an ordinary polar", polar("0.62", "350", "10.5"), ""},
        {"a comma as the decimal point", polar("0,62", "350,5", "10,5"), ""},
        {"a heavy glider on tiny wings", polar("0.62", "1e+20", "1e-5"), ""},
        {"sinks of 0 to four decimals",
         {"Demo", "70", "125", "180", "0.0000", "0.0000", "0.0000", "330", "10.5"},
         "the sink rate at 60 km/h is 0: no glide ratio"},
        {"a sink of 0 at V1, a table speed", polar("0", "350", "10.5"),
         "the sink rate at 90 km/h is 0: no glide ratio"},
        {"a wing loading beyond a double", polar("0.62", "1e+308", "1e-300"),
         "the wing loading cannot be computed from its weight and wing area"},
        {"an area below the normal doubles", polar("0.62", "525", "1e-320"),
         "the wing loading cannot be computed from its weight and wing area"},
        {"a computable wing loading of subnormal numbers", polar("0.62", "1e-310", "1e-310"),
         "the weight is not a number above 0"},
        {"a negative sink", polar("-0.62", "350", "10.5"), "W1 is not a number above 0"},
        {"a line of text", polar("fast", "350", "10.5"),
         "it is not a polar file (line 5 is no number)"},
    };
    for (const auto& c : cases) {
        const auto made = newPolarFileBytes(c.record);
        if (c.refusal.empty()) {
            ASSERT_TRUE(std::holds_alternative<std::string>(made))
                << c.what << ": " << std::get<PolarFileRefusal>(made).reason;
            const PolarRecord& r = c.record;
            EXPECT_EQ(std::get<std::string>(made), "Demo\r\n90\r\n130\r\n180\r\n" + r.w1Text +
                                                       "\r\n1.05\r\n2.1\r\n" + r.weightText +
                                                       "\r\n" + r.areaText + "\r\n")
                << c.what;
        } else {
            ASSERT_TRUE(std::holds_alternative<PolarFileRefusal>(made)) << c.what;
            EXPECT_EQ(std::get<PolarFileRefusal>(made).reason, c.refusal) << c.what;
        }
    }
}

}  // namespace
}  // namespace polar
