/*
 * Words each stop reason and file failure as a message. stopMessage switches on the reason. For
 * the sink and glide-ratio stops it names the speed where the stop came through atSpeed, and for
 * an empty field it names the field through fieldName. The file messages join the file's name and
 * the failure's reason; newFileFailureMessage also names the folder unless the file already
 * exists.
 */
#include "stop_message.h"

#include "number_text.h"

namespace polar {
namespace {

// The point and coefficient fields keep their short names, while the others start with "The".
// Every name begins a sentence, since the caller follows it with " is empty".
std::string fieldName(InputField field) {
    switch (field) {
        case InputField::V1: return "V1";
        case InputField::V2: return "V2";
        case InputField::V3: return "V3";
        case InputField::W1: return "W1";
        case InputField::W2: return "W2";
        case InputField::W3: return "W3";
        case InputField::A: return "A";
        case InputField::B: return "B";
        case InputField::C: return "C";
        case InputField::Weight: return "The weight";
        case InputField::Area: return "The wing area";
        case InputField::WingLoading: return "The wing loading";
        case InputField::NewWingLoading: return "The new wing loading";
    }
    // Reached only for a value outside the listed enumerators.
    return "A field";
}

std::string atSpeed(const NoResult& stop) {
    // numberText's blanks are trimmed before the unit is added. With atV1 set, the speed follows
    // V1 in brackets instead of standing alone after "at".
    const std::string speed = trimBlanks(numberText(stop.speed)) + " km/h";
    return stop.atV1 ? "at V1 (" + speed + ")" : "at " + speed;
}

}  // namespace

std::string stopMessage(const NoResult& stop) {
    switch (stop.reason) {
        case StopReason::EmptyField:
            // A stop without a field still reads as a sentence: "A field is empty".
            return (stop.field ? fieldName(*stop.field) : std::string("A field")) + " is empty";
        case StopReason::AllCoefficientsZero: return "A, B and C are all 0";
        case StopReason::EqualSpeeds: return "The three speeds must differ";
        case StopReason::CoefficientsNotFinite:
            return "The three points give no polar: its coefficients are too large";
        case StopReason::SinkZero:
            return "The sink rate " + atSpeed(stop) + " is 0: no glide ratio";
        case StopReason::SinkNotFinite:
            return "The sink rate " + atSpeed(stop) + " is too large to compute";
        case StopReason::GlideRatioNotFinite:
            return "The glide ratio " + atSpeed(stop) + " is too large to compute";
        case StopReason::WingLoadingUnknown:
            return "the wing loading cannot be computed from its weight and wing area";
        case StopReason::WingLoadingUnusable: return "The wing loading must be above 0";
        case StopReason::LoadFactorNotFinite:
            return "The new wing loading is too far from the polar's own to compute";
    }
    // Reached only for a reason outside the switch's cases.
    return "No polar";
}

std::string writeFailureMessage(const FileFailure& failure) {
    return "The file '" + failure.fileName + "' could not be written: " + failure.reason;
}

std::string newFileFailureMessage(const FileFailure& failure, const std::filesystem::path& folder) {
    // An existing file gives just its name and the reason, with no folder, as a phrase such as
    // "Taken.pol exists already".
    if (failure.reason == kExistsReason) return failure.fileName + " " + failure.reason;
    // Both an empty path and "." read as the current folder; any other path is shown as given,
    // through string().
    const std::string where = folder.empty() || folder == "."
                                  ? "the current folder"
                                  : "the folder '" + folder.string() + "'";
    return "The file '" + failure.fileName + "' could not be written in " + where + ": " +
           failure.reason;
}

}  // namespace polar
