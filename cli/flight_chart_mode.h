// --flight-chart: the sink of one to five polars over their whole speed
// range, with the figures a pilot decides by marked, as a PNG, SVG or PDF
// file drawn off screen.
#pragma once

#include "batch_output.h"
#include "command_line.h"

namespace polar {

// Runs a Mode::FlightChart command and gives the exit status: 1 when a
// polar gives no curve (it is named on the messages' output, the others
// are drawn) or the file cannot be written.
int runFlightChart(const Command& command, BatchOutput& output, char decimalSeparator);

}  // namespace polar
