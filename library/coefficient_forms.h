// The other forms in which polars' coefficients are written: the glider
// list's (SI units, vertical speed up) and the one LX and SeeYou instruments
// take on their polar pages (sink down, speed in units of 100 km/h).
#pragma once

#include <string>

#include "core/polar_fit.h"

namespace polar {

// The list's polar: w(V) = a·V² + b·V + c with the airspeed V in m/s and the
// vertical speed w in m/s, negative down (so a < 0 and c < 0 for a real one).
// Written in the list as "a:b:c".
struct ListCoefficients {
    double a = 0;  // s/m
    double b = 0;  // 1
    double c = 0;  // m/s
};

// The program's polar of the list's: V in km/h, sink positive down.
PolarCoefficients programPolar(const ListCoefficients& list);

// The list's form of a program polar, the inverse of programPolar.
ListCoefficients listCoefficients(const PolarCoefficients& polar);

// "a:b:c" with seven decimals each, as the list writes its coefficients.
std::string listCoefficientsText(const ListCoefficients& list);

// The coefficients LX and SeeYou polar pages take: sink (m/s, positive down)
// = a·v² + b·v + c with v the airspeed in units of 100 km/h.
struct LxCoefficients {
    double a = 0;  // m/s per (100 km/h)²
    double b = 0;  // m/s per 100 km/h
    double c = 0;  // m/s
};

// The program's polar (V in km/h) in LX units: a·100², b·100, c.
LxCoefficients lxCoefficients(const PolarCoefficients& polar);

}  // namespace polar
