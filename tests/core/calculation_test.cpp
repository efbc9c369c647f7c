// The calculation as values: the results of both roads, and the reasons
// when there are none.
#include "core/calculation.h"

#include <gtest/gtest.h>

#include "core/number_text.h"
#include "core/picked_polar.h"
#include "support/temp_dir.h"

namespace polar {
namespace {

using testing::fixture;

// Fills the texts in the order model, the three speeds V1 to V3, the three sinks W1 to W3, weight
// and area, so the brace list must follow the field order of PolarTexts.
PolarTexts polarOf(const std::array<const char*, 6>& points, const char* model = "Sample",
                   const char* weight = "350", const char* area = "10.5") {
    return {model, points[0], points[1], points[2], points[3], points[4], points[5], weight, area};
}

// Sinks 0.62, 1.05 and 2.10 m/s at 90, 130 and 180 km/h; the glide ratio at V1 is 25 m/s / 0.62 =
// 40.3, the "40.3@90" ending the export lines below.
const std::array<const char*, 6> kWorkedExample{"90", "130", "180", "0.62", "1.05", "2.10"};

// A copy of the result, so that a temporary outcome may be passed.
template <typename Result, typename Outcome>
Result resultOf(const Outcome& outcome) {
    if (const auto* stop = std::get_if<NoResult>(&outcome))
        ADD_FAILURE() << "stopped with reason " << static_cast<int>(stop->reason);
    return std::get<Result>(outcome);
}

class PointsBySeparator : public ::testing::TestWithParam<char> {};

TEST_P(PointsBySeparator, WorkedExample) {
    // The 1 is the load factor (2 scales the polar further down) and the parameter is the decimal
    // separator of the written tables.
    const FitOutcome outcome = calculateFromPoints(polarOf(kWorkedExample), 1, GetParam());
    ASSERT_TRUE(std::holds_alternative<FitResult>(outcome));
    const FitResult& result = std::get<FitResult>(outcome);
    // The shown coefficients give the sink with a negative sign: at 90 km/h, -0.9225 + 1.2875 -
    // 0.985 = -0.62. They drop the leading zero, put a blank where a positive sign would be, and
    // do not change with the separator, unlike tableBytes.
    EXPECT_EQ(result.shown.texts,
              (std::array<std::string, 3>{"-.00011389", " .01430556", "-.985"}));
    EXPECT_DOUBLE_EQ(result.shown.values[1], 0.01430556);
    EXPECT_NEAR(result.polar.a, 0.00011389, 1e-8);
    EXPECT_EQ(result.speeds, (std::array<double, 3>{90, 130, 180}));
    EXPECT_EQ(result.sinks, (std::array<double, 3>{0.62, 1.05, 2.10}));
    EXPECT_EQ(result.table.rows.size(), 25u);
    EXPECT_EQ(result.table.tableBytes,
              fixture(GetParam() == '.' ? "worked_example/tabtext.dot.dat"
                                        : "worked_example/tabtext.comma.dat"));
    EXPECT_EQ(result.table.listBytes, fixture("worked_example/pol.lst"));
    EXPECT_EQ(result.exportBytes, fixture("worked_example/ferlo_line.txt"));
    EXPECT_EQ(result.exportLine + "\r\n", result.exportBytes);
}

INSTANTIATE_TEST_SUITE_P(Separators, PointsBySeparator, ::testing::Values('.', ','));

TEST(CalculateFromPoints, ReadsCommasAsDecimalPoints) {
    // Here a comma in a point is a decimal point even with '.' as the separator: "130,0" reads as
    // 130 and "0,62" as 0.62, giving the same table and export line as the plain example.
    const auto typed = resultOf<FitResult>(
        calculateFromPoints(polarOf({"90", "130,0", "180", "0,62", "1.05", "2.10"}), 1, '.'));
    const auto plain = resultOf<FitResult>(calculateFromPoints(polarOf(kWorkedExample), 1, '.'));
    EXPECT_EQ(typed.speeds[1], 130);
    EXPECT_EQ(typed.sinks[0], 0.62);
    EXPECT_EQ(typed.table.tableBytes, plain.table.tableBytes);
    EXPECT_EQ(typed.exportLine, plain.exportLine);
}

TEST(CalculateFromPoints, ExportLineTakesTheModelTextsAsTheyAre) {
    const auto result = resultOf<FitResult>(
        calculateFromPoints(polarOf({"50", "60", "70", "1", "1.2", "1.8"}), 1, '.'));
    // The record is model, a, b, c, weight, area, then the glide ratio at V1: 50 km/h = 13.89 m/s
    // over a sink of 1 gives 13.9.
    EXPECT_EQ(result.exportLine, "Sample,-.002, .2,-6,350,10.5,13.9@50");
    const auto odd = resultOf<FitResult>(
        calculateFromPoints(polarOf(kWorkedExample, "M\xE4nnl, 2", "350,5", ""), 1, ','));
    // The model's comma and its non-ASCII byte, the weight "350,5" and the empty area are all
    // copied unchanged, so the record can hold more commas than fields and an empty field.
    EXPECT_EQ(odd.exportLine, "M\xE4nnl, 2,-.00011389, .01430556,-.985,350,5,,40.3@90");
}

TEST(CalculateFromPoints, NamesWhyThereIsNoResult) {
    struct Case {
        std::array<const char*, 6> points;
        StopReason reason;
        std::optional<InputField> field;
        double speed;
        bool atV1;
    };
    // Where a speed and a sink are both empty, the speed is named (V1 before W1, V3 before W3).
    // Unreadable speeds give EqualSpeeds, not an empty-field stop. A sink of 1E308 makes the
    // fitted coefficients overflow.
    const Case cases[] = {
        {{"", "130", "180", "", "1", "2"}, StopReason::EmptyField, InputField::V1, 0, false},
        {{"90", "130", "180", "0.6", "", "2"}, StopReason::EmptyField, InputField::W2, 0, false},
        {{"90", "130", "", "0.6", "1", ""}, StopReason::EmptyField, InputField::V3, 0, false},
        {{"90", "90", "180", "0.6", "1", "2"}, StopReason::EqualSpeeds, {}, 0, false},
        {{"abc", "x", "y", "0.6", "1", "2"}, StopReason::EqualSpeeds, {}, 0, false},
        {{"90", "130", "180", "1E308", "1", "1"}, StopReason::CoefficientsNotFinite, {}, 0, false},
        // W = (V - 64) / 128: zero at V1, which lies between the table speeds.
        {{"64", "128", "192", "0", "0.5", "1"}, StopReason::SinkZero, {}, 64, true},
        // W1 typed as 0: the fit leaves rounding noise, not a sink, at V1 and
        // at a table speed.
        {{"95", "130", "180", "0", "1.05", "2.10"}, StopReason::SinkZero, {}, 95, true},
        {{"90", "130", "180", "0", "1.05", "2.10"}, StopReason::SinkZero, {}, 90, false},
        // The same line moved to 70 km/h: zero at a table speed.
        {{"74", "138", "202", "0.03125", "0.53125", "1.03125"},
         StopReason::SinkZero,
         {},
         70,
         false},
    };
    for (const Case& c : cases) {
        const FitOutcome outcome = calculateFromPoints(polarOf(c.points), 1, '.');
        const auto* stop = std::get_if<NoResult>(&outcome);
        ASSERT_TRUE(stop) << c.points[0];
        EXPECT_EQ(stop->reason, c.reason) << c.points[0];
        EXPECT_EQ(stop->field, c.field) << c.points[0];
        EXPECT_EQ(stop->speed, c.speed) << c.points[0];
        EXPECT_EQ(stop->atV1, c.atV1) << c.points[0];
        // Of these reasons only EmptyField counts as quiet.
        EXPECT_EQ(isQuietStop(*stop), c.reason == StopReason::EmptyField) << c.points[0];
        // The checks without the texts stop at the same place.
        const CheckedFitOutcome checked = checkFromPoints(polarOf(c.points), 1);
        const auto* checkedStop = std::get_if<NoResult>(&checked);
        ASSERT_TRUE(checkedStop) << c.points[0];
        EXPECT_EQ(checkedStop->reason, c.reason) << c.points[0];
        EXPECT_EQ(checkedStop->field, c.field) << c.points[0];
        EXPECT_EQ(checkedStop->speed, c.speed) << c.points[0];
        EXPECT_EQ(checkedStop->atV1, c.atV1) << c.points[0];
    }
}

TEST(CheckFromPoints, GivesTheFitAndExportLineOfTheWholeCalculation) {
    // The worked example and a polar with an export ratio below 1.
    for (const auto& points :
         {kWorkedExample, std::array<const char*, 6>{"60", "90", "120", "20", "30", "45"}}) {
        SCOPED_TRACE(points[3]);
        PolarTexts polar = polarOf(points);
        polar.modelText = "Model, with comma";
        polar.weightText = "350";
        polar.areaText = "10,5";
        // Both paths get the area "10,5" and a model holding a comma, so the export line rebuilt
        // from the checked fit must match the one pickPolar writes with ',' as its separator.
        const auto whole = std::get<FitResult>(pickPolar(polar, ','));
        const auto checked = std::get<CheckedFit>(checkPickedPolar(polar));
        EXPECT_EQ(checked.polar.a, whole.polar.a);
        EXPECT_EQ(checked.polar.b, whole.polar.b);
        EXPECT_EQ(checked.polar.c, whole.polar.c);
        EXPECT_EQ(checked.speeds, whole.speeds);
        // exportLineOf builds the record from the texts, the checked speeds and the shown
        // coefficients, so no tables are needed.
        EXPECT_EQ(exportLineOf(polar, checked, shownCoefficients(checked.polar), ','),
                  whole.exportLine);
    }
    // By hand for the worked example (the model, weight and area as given).
    const PolarTexts example = polarOf(kWorkedExample);
    const auto fit = std::get<CheckedFit>(checkFromPoints(example, 1));
    EXPECT_EQ(exportLineOf(example, fit, shownCoefficients(fit.polar), '.'),
              "Sample,-.00011389, .01430556,-.985,350,10.5,40.3@90");
}

TEST(CalculateFromPoints, ASmallRealSinkAtV1KeepsItsGlideRatio) {
    // 100 km/h = 27.78 m/s over a sink of 0.001 gives 27777.8: a small sink that was really typed
    // is kept, unlike the zero sinks that stop above.
    const auto result = resultOf<FitResult>(
        calculateFromPoints(polarOf({"100", "150", "200", "0.001", "1", "2"}), 1, '.'));
    const std::string ending = ",27777.8@100";
    ASSERT_GE(result.exportLine.size(), ending.size());
    EXPECT_EQ(result.exportLine.substr(result.exportLine.size() - ending.size()), ending);
}

TEST(CalculateFromPoints, ALineBreakNeverReachesTheExportRecord) {
    // Each line-break character becomes one blank, so "\r\n" leaves two, and only the closing
    // "\r\n" of exportBytes ends the record.
    for (const char* lineBreak : {"\r", "\n", "\r\n"}) {
        const std::string model = std::string("De") + lineBreak + "mo";
        const std::string weight = std::string("350") + lineBreak;
        const auto result = resultOf<FitResult>(
            calculateFromPoints(polarOf(kWorkedExample, model.c_str(), weight.c_str()), 1, '.'));
        const std::string blanks(std::string(lineBreak).size(), ' ');
        EXPECT_EQ(result.exportLine,
                  "De" + blanks + "mo,-.00011389, .01430556,-.985,350" + blanks + ",10.5,40.3@90")
            << lineBreak;
        EXPECT_EQ(result.exportBytes, result.exportLine + "\r\n") << lineBreak;
    }
}

class CoefficientsBySeparator : public ::testing::TestWithParam<char> {};

TEST_P(CoefficientsBySeparator, WorkedExample) {
    const EntryOutcome outcome =
        calculateFromCoefficients("-.00011389", " .01430556", "-.985", 1, GetParam());
    const auto result = resultOf<EntryResult>(outcome);
    // The coefficients are kept as typed, while polar.c is 0.985 with its sign turned, the polar
    // giving the sink as a positive number.
    EXPECT_EQ(result.coefficients, (std::array<double, 3>{-0.00011389, 0.01430556, -0.985}));
    EXPECT_EQ(result.polar.c, 0.985);
    EXPECT_EQ(result.table.rows.size(), 20u);
    EXPECT_EQ(result.table.tableBytes,
              fixture(GetParam() == '.' ? "worked_example/entry_tabtext.dot.dat"
                                        : "worked_example/entry_tabtext.comma.dat"));
    EXPECT_EQ(result.table.listBytes, fixture("worked_example/entry_pol.lst"));
}

INSTANTIATE_TEST_SUITE_P(Separators, CoefficientsBySeparator, ::testing::Values('.', ','));

TEST(CalculateFromCoefficients, ACommaEndsTheNumber) {
    // In a coefficient a comma ends the number: "-0,0001" reads as -0, which equals 0, unlike the
    // points above.
    const auto typed =
        resultOf<EntryResult>(calculateFromCoefficients("-0,0001", " .01430556", "-.985", 1, '.'));
    EXPECT_EQ(typed.coefficients[0], 0);
    const auto normalised =
        resultOf<EntryResult>(calculateFromCoefficients("-0.0001", " .01430556", "-.985", 1, '.'));
    EXPECT_EQ(normalised.coefficients[0], -0.0001);
}

TEST(CalculateFromCoefficients, TheLoadFactorMovesThePolar) {
    // k = 2: the sink at each speed is (a/2)·V² + b·V + 2·c.
    const auto result = resultOf<EntryResult>(
        calculateFromCoefficients("-.00011389", " .01430556", "-.985", 2, '.'));
    // Each sink in the list is rounded to two decimals, so the expected value goes through the
    // same "0.00" formatting before the two are compared.
    const auto pairs = readSpeedSinkList(result.table.listBytes, 20);
    ASSERT_TRUE(pairs);
    for (const SpeedSink& pair : *pairs) {
        const double V = pair.speed;
        const double expected = (0.00011389 / 2) * V * V - 0.01430556 * V + 2 * 0.985;
        EXPECT_EQ(pair.sink, numberValue(formatNumber(expected, "0.00", '.'))) << V;
    }
}

TEST(CalculateFromCoefficients, NamesWhyThereIsNoResult) {
    struct Case {
        const char *A, *B, *C;
        StopReason reason;
        std::optional<InputField> field;
        double speed;
    };
    // Empty and unreadable texts alike count as zero when all three are given that way; one empty
    // text among readable ones is named as empty. With B = -.001 and C = .1 the sink is 0.001·V -
    // 0.1, which is zero at 100 km/h. With C = .0101 the sink at 60 km/h is -0.0041, which rounds
    // to zero. A = -1E308 overflows when squared with 60, and the stop names that speed.
    const Case cases[] = {
        {"0", "0", "0", StopReason::AllCoefficientsZero, {}, 0},
        {"", "", "", StopReason::AllCoefficientsZero, {}, 0},
        {"x", "y", "z", StopReason::AllCoefficientsZero, {}, 0},
        {"", " .01", "-.9", StopReason::EmptyField, InputField::A, 0},
        {"-.0001", " .01", "", StopReason::EmptyField, InputField::C, 0},
        // W = 0.001·V - 0.1 is zero at 100 km/h; 0.0001·V - 0.0101 shows as 0.00 at 60.
        {"0", "-.001", " .1", StopReason::SinkZero, {}, 100},
        {"0", "-.0001", " .0101", StopReason::SinkZero, {}, 60},
        {"-1E308", "0", "0", StopReason::SinkNotFinite, {}, 60},
    };
    for (const Case& c : cases) {
        const EntryOutcome outcome = calculateFromCoefficients(c.A, c.B, c.C, 1, '.');
        const auto* stop = std::get_if<NoResult>(&outcome);
        ASSERT_TRUE(stop) << c.A << "|" << c.B << "|" << c.C;
        EXPECT_EQ(stop->reason, c.reason) << c.A << "|" << c.B << "|" << c.C;
        EXPECT_EQ(stop->field, c.field) << c.A << "|" << c.B << "|" << c.C;
        EXPECT_EQ(stop->speed, c.speed) << c.A << "|" << c.B << "|" << c.C;
    }
}

TEST(WingLoading, RoundsToTwoDecimalsOrGivesNothing) {
    // 350 / 10.5 = 33.333 is rounded to 33.33. In the second call the comma ends the area, so 525
    // is divided by 10. A zero or empty area, 0 / 0, and 1E308 / 1E-308, which overflows, give no
    // loading.
    EXPECT_EQ(wingLoading("350", "10.5"), 33.33);
    EXPECT_EQ(wingLoading("525", "10,5"), 52.5);  // a comma ends the area: 525 / 10
    for (const auto& [weight, area] :
         {std::pair{"300", "0"}, {"300", ""}, {"0", "0"}, {"1E308", "1E-308"}})
        EXPECT_FALSE(wingLoading(weight, area)) << weight << " / " << area;
}

TEST(WingLoadFactor, NeedsTwoPositiveLoadings) {
    // The factor is the square root of the new loading over the old: 120 / 30 = 4 gives 2. A ratio
    // of 1e308 / 1e-320 overflows and gives none.
    EXPECT_DOUBLE_EQ(*wingLoadFactor(30, 120), 2);
    EXPECT_DOUBLE_EQ(*wingLoadFactor(30, 30), 1);
    for (const auto& [oldLoading, newLoading] :
         {std::pair{0.0, 30.0}, {30.0, 0.0}, {-30.0, 30.0}, {30.0, -30.0}, {1e-320, 1e308}})
        EXPECT_FALSE(wingLoadFactor(oldLoading, newLoading)) << oldLoading << " " << newLoading;
}

TEST(PickedPolar, StopsWhereTheWindowStops) {
    // An area of 0 leaves the polar's own loading unknown, so rescaling stops before the new
    // loading is read.
    const auto picked = pickPolar(polarOf(kWorkedExample, "Zero", "300", "0"), '.');
    ASSERT_TRUE(std::holds_alternative<NoResult>(picked));
    EXPECT_EQ(std::get<NoResult>(picked).reason, StopReason::WingLoadingUnknown);

    const std::pair<const char*, StopReason> cases[] = {
        {"0", StopReason::WingLoadingUnusable},
        {"-4,5", StopReason::WingLoadingUnusable},
        {"", StopReason::EmptyField},  // the window's quiet stop
    };
    for (const auto& [newLoading, reason] : cases) {
        const auto rescaled = rescalePickedPolar(polarOf(kWorkedExample), newLoading, '.');
        ASSERT_TRUE(std::holds_alternative<NoResult>(rescaled)) << newLoading;
        EXPECT_EQ(std::get<NoResult>(rescaled).reason, reason) << newLoading;
        EXPECT_EQ(std::get<NoResult>(rescaled).field, InputField::NewWingLoading) << newLoading;
    }
}

TEST(TypedWingLoading, IsANumberAboveZero) {
    // Unlike wingLoading, a typed loading reads a comma as a decimal point and may start with a
    // blank. 1E999 reads as the largest double, while zero, negative, empty or unreadable texts
    // give nothing.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"42.5", 42.5}, {"42,5", 42.5}, {" 30", 30}, {"1E999", 1.7976931348623157e308},
        {"0", {}},      {"-3", {}},     {"", {}},    {"abc", {}},
    };
    for (const auto& [text, loading] : cases) EXPECT_EQ(typedWingLoading(text), loading) << text;
}

TEST(LoadFactorFor, GivesTheFactorOrSaysWhyThereIsNone) {
    struct Case {
        const char *own, *typed;
        std::optional<double> k;
        StopReason reason;
        std::optional<InputField> field;
    };
    // The own loading is read as wingLoading reads it and the typed one with its comma as a
    // decimal point: 67.5 / 30 = 2.25, whose root is 1.5. 1E300 / 1E-300 overflows, and that stop
    // names no field.
    const Case cases[] = {
        // Four times the wing loading doubles the factor; a decimal comma is read.
        {" 30", "120", 2, {}, {}},
        {" 30", "67,5", 1.5, {}, {}},
        // The own loading is read as typed: '30,5' reads as 30.
        {"30,5", "120", 2, {}, {}},
        {"", "30", {}, StopReason::EmptyField, InputField::WingLoading},
        {"30", "", {}, StopReason::EmptyField, InputField::NewWingLoading},
        {"0", "30", {}, StopReason::WingLoadingUnusable, InputField::WingLoading},
        {"-30", "30", {}, StopReason::WingLoadingUnusable, InputField::WingLoading},
        {"30", "0", {}, StopReason::WingLoadingUnusable, InputField::NewWingLoading},
        {"30", "-4,5", {}, StopReason::WingLoadingUnusable, InputField::NewWingLoading},
        {"1E-300", "1E300", {}, StopReason::LoadFactorNotFinite, std::nullopt},
    };
    for (const Case& c : cases) {
        const LoadFactorOutcome outcome = loadFactorFor(c.own, c.typed);
        if (c.k) {
            ASSERT_TRUE(std::holds_alternative<double>(outcome)) << c.own << " " << c.typed;
            EXPECT_DOUBLE_EQ(std::get<double>(outcome), *c.k) << c.own << " " << c.typed;
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<NoResult>(outcome)) << c.own << " " << c.typed;
        const NoResult& why = std::get<NoResult>(outcome);
        EXPECT_EQ(why.reason, c.reason) << c.own << " " << c.typed;
        EXPECT_EQ(why.field, c.field) << c.own << " " << c.typed;
        EXPECT_EQ(isQuietStop(why), c.reason == StopReason::EmptyField) << c.own << " " << c.typed;
    }
}

TEST(PickedPolar, RescaleUsesTheShownCoefficients) {
    // 350 / 10.5 shows as 33.33; four times that doubles the load factor.
    const auto rescaled = rescalePickedPolar(polarOf(kWorkedExample), "133,32", '.');
    const auto direct = calculateFromCoefficients("-.00011389", " .01430556", "-.985", 2, '.');
    EXPECT_EQ(resultOf<EntryResult>(rescaled).table.listBytes,
              resultOf<EntryResult>(direct).table.listBytes);
}

}  // namespace
}  // namespace polar
