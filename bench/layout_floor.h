// The layout floor: what the toolkit needs to draw the main window as it
// looks once the benchmark's polar is restored, with none of the program's
// work. The window's controls are built by the window's own code; the texts
// that the restore would show are made in memory by the program's own
// functions and put in as they are; no procedure runs, no file is read or
// written.
#pragma once

#include <memory>

#include "ui/form1.h"

namespace polar {

// The name of the one polar of the benchmark's folder, remembered as entry 0.
inline constexpr const char* kBenchmarkPolarName = "Polar 00000";

// The bytes of the benchmark's polar file.
inline constexpr const char* kBenchmarkPolarBytes =
    "Polar 00000\r\n100\r\n150\r\n200\r\n0.64\r\n1.26\r\n2.55\r\n525\r\n10.5\r\n";

// The main window holding the benchmark polar's texts, tables with "." as
// the decimal separator, not yet shown.
std::unique_ptr<Form1> makeLayoutFloor();

}  // namespace polar
