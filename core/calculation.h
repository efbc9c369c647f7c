// The polar calculation as values in, values out: from three typed points,
// or from typed coefficients with a load factor. A calculation gives either
// everything the program shows and writes for that polar, or the reason
// there is none. It writes no file and knows nothing of the window.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "polar_fit.h"
#include "polar_texts.h"
#include "speed_table.h"

namespace polar {

inline constexpr const char* kTableFile = "tabtext.dat";
inline constexpr const char* kSpeedSinkListFile = "pol.lst";
inline constexpr const char* kExportLineFile = "ferlo_line.txt";

// The inputs a calculation can stop at.
enum class InputField {
    V1,
    V2,
    V3,
    W1,
    W2,
    W3,
    A,
    B,
    C,
    Weight,
    Area,
    WingLoading,  // the polar's own, as its field shows it
    NewWingLoading
};

enum class StopReason {
    EmptyField,             // `field` is empty: a quiet early stop
    AllCoefficientsZero,    // A, B and C all read as 0: a quiet early stop
    EqualSpeeds,            // two of V1, V2, V3 are equal
    CoefficientsNotFinite,  // the fit through the points overflows
    SinkZero,               // the sink at `speed` is zero, or within kSinkNoise of it
                            // (in the coefficient table: shows as 0.00)
    SinkNotFinite,          // the sink at `speed` overflows
    GlideRatioNotFinite,    // the glide ratio at `speed` overflows
    WingLoadingUnknown,     // weight / area of a polar's file is not a finite number
    WingLoadingUnusable,    // the own or new wing loading is not above 0
    LoadFactorNotFinite,    // sqrt(new / old wing loading) overflows or vanishes
};

// Why a calculation gives no result.
struct NoResult {
    StopReason reason = StopReason::EmptyField;
    std::optional<InputField> field;  // with EmptyField, and the wing-loading reasons
    double speed = 0;                 // km/h, with the sink and glide-ratio reasons
    bool atV1 = false;                // the speed is V1 (for the export line), not a table speed
};

// True for the stops the window takes without a word and without any change.
bool isQuietStop(const NoResult& stop);

// Why a speed table has no rows, as a calculation gives it.
NoResult noResultOf(const TableStop& stop);

// A, B, C = -a, -b, -c as the coefficient fields show them: rounded to eight
// decimals, as plain number texts with "." (' .01430556', '-.985').
struct ShownCoefficients {
    std::array<double, 3> values{};
    std::array<std::string, 3> texts;
};

// The coefficients of `polar` as the coefficient fields show them.
ShownCoefficients shownCoefficients(const PolarCoefficients& polar);

// The speed table and the two files made from it.
struct TableFiles {
    std::vector<SpeedRow> rows;
    std::string tableBytes;  // "tabtext.dat" (no line end after the last row)
    std::string listBytes;   // "pol.lst"
};

// Everything a calculation from three points gives.
struct FitResult {
    std::array<double, 3> speeds{};  // V1, V2, V3 as read, km/h
    std::array<double, 3> sinks{};   // W1, W2, W3 as read, m/s
    PolarCoefficients polar;         // a, b, c at full precision
    ShownCoefficients shown;
    TableFiles table;         // 25 speeds, 60 to 300 km/h
    std::string exportLine;   // model,A,B,C,weight,area,ratio@V1
    std::string exportBytes;  // "ferlo_line.txt": the line and CR LF
};

// Everything a calculation from typed coefficients gives.
struct EntryResult {
    std::array<double, 3> coefficients{};  // A, B, C as read
    PolarCoefficients polar;               // a = -A, b = -B, c = -C
    TableFiles table;                      // 20 speeds, 60 to 250 km/h
};

using FitOutcome = std::variant<FitResult, NoResult>;
using EntryOutcome = std::variant<EntryResult, NoResult>;

// The numbers of a calculation from three points that passed every check,
// with no text made yet: for a caller that prints only a part of the result.
struct CheckedFit {
    std::array<double, 3> speeds{};  // V1, V2, V3 as read, km/h
    std::array<double, 3> sinks{};   // W1, W2, W3 as read, m/s
    PolarCoefficients polar;         // a, b, c at full precision
    double ratioAtV1 = 0;            // the glide ratio at V1, for the export line
};

using CheckedFitOutcome = std::variant<CheckedFit, NoResult>;

// Every check of calculateFromPoints, in its order, and the fit, without the
// table and the texts: calculateFromPoints stops exactly where this does.
CheckedFitOutcome checkFromPoints(const PolarTexts& polar, double k);

// The export line of a checked fit (model,A,B,C,weight,area,ratio@V1, no line
// end): the model, weight and area texts of `polar` copied unchanged, commas
// included; A, B, C as the coefficient fields show them; the ratio with "."
// whatever `decimalSeparator`.
std::string exportLineOf(const PolarTexts& polar, const CheckedFit& fit,
                         const ShownCoefficients& shown, char decimalSeparator);

// Fits the polar through the point texts of `polar` (commas are turned into
// points first, so both '130,5' and '130.5' read as 130.5), tabulates it at
// load factor k and builds the export line with the model, weight and area
// texts of `polar`, copied unchanged (commas included).
// Table texts use `decimalSeparator`; the list and the export line use ".".
// Stops with EmptyField (V1, W1, V2, W2, V3, W3 tested in that order),
// EqualSpeeds, CoefficientsNotFinite, or a zero or overflowing sink or ratio
// at a table speed (tested first) or at V1.
FitOutcome calculateFromPoints(const PolarTexts& polar, double k, char decimalSeparator);

// Tabulates the coefficient texts A, B, C at load factor k. The texts are
// read as typed: a comma ends the number ('-0,0001' reads as 0), as the
// window reads its fields before normalising them; pass commaToDot texts to
// read decimal commas. Stops with AllCoefficientsZero (empty or non-number
// texts read as 0), EmptyField (A, B, C in that order), or a sink that shows
// as zero or a value that overflows at a table speed.
EntryOutcome calculateFromCoefficients(std::string_view A, std::string_view B, std::string_view C,
                                       double k, char decimalSeparator);

// The wing loading weight / area in kg/m², rounded to two decimals, both
// texts read as typed; nothing when it is not a finite number.
std::optional<double> wingLoading(std::string_view weightText, std::string_view areaText);

// The wing loading in kg/m² of `mass` kg over the wing area `areaText` gives
// (read as typed), not rounded: the loading a polar is flown at.
double wingLoadingAt(double mass, std::string_view areaText);

// A new wing loading as the user types it, in kg/m² (a decimal comma reads
// as a point); nothing when it is not above 0, as an empty text or one
// without a number is not.
std::optional<double> typedWingLoading(std::string_view text);

// The load factor sqrt(new / old) for a new wing loading; nothing when either
// loading is not above 0 or the factor is not a positive finite number.
std::optional<double> wingLoadFactor(double oldLoading, double newLoading);

using LoadFactorOutcome = std::variant<double, NoResult>;

// "Set Wing Loading": the load factor that moves a polar from its own wing
// loading, as its field shows it (`ownText`, read as typed), to the one typed
// as `newText` (typedWingLoading). Stops quietly with EmptyField when either
// text is empty; with WingLoadingUnusable when either loading is not above 0
// (field NewWingLoading when it is the new one); with LoadFactorNotFinite
// when the factor overflows or vanishes.
LoadFactorOutcome loadFactorFor(std::string_view ownText, std::string_view newText);

}  // namespace polar
