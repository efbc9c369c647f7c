// --chart: the window's chart of one to five polar files as a PNG, SVG or
// PDF file, drawn off screen.
//
// Each polar is drawn as the window draws it when the files are picked in
// the order given after a fresh start: from the speed and sink list of the
// same calculation, by the same chart code, as curve 1, 2, ... of those that
// give a curve. With --wing-loading each is moved as "Set Wing Loading"
// moves it; with --mass, --ballast or --bugs as --speed-to-fly flies it;
// its legend then says the wing loading drawn.
#pragma once

#include "batch_output.h"
#include "command_line.h"

namespace polar {

// Runs a Mode::Chart command and gives the exit status: 1 when a polar gives
// no curve (it is named on the messages' output, the others are drawn) or
// the file cannot be written, 2 for an unusable --wing-loading.
int runChart(const Command& command, BatchOutput& output, char decimalSeparator);

}  // namespace polar
