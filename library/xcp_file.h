// Plane profiles of glide computers (".xcp"): lines of Key="value" in any
// order. Read and written here: Type, PolarName, PolarInformation
// ("V1,W1,V2,W2,V3,W3": km/h, sinks negative), PolarReferenceMass and
// PolarDryMass (kg), MaxBallast (litres), MaxSpeed (m/s), WingArea (m²) and
// Handicap; other keys are passed over.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "polar_document.h"

namespace polar {

// The polar of a plane profile, or why it is none: no PolarInformation of six
// numbers, no mass (PolarReferenceMass, else PolarDryMass), no WingArea, or
// numbers that a ".plr" file would be refused for. The name is PolarName,
// else Type, else `fileStem`. A UTF-8 byte-order mark is skipped; lines end
// in CR LF or LF.
std::variant<PolarDocument, std::string> parseXcpFile(std::string_view bytes,
                                                      std::string_view fileStem);

// The profile's lines, each ending in CR LF: Type and PolarName (the name,
// control characters blanks, quotes dropped), PolarInformation,
// PolarReferenceMass, then PolarDryMass, MaxBallast, MaxSpeed, WingArea and
// Handicap where known.
std::string xcpFileBytes(const PolarDocument& document);

}  // namespace polar
