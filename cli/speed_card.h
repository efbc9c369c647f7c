// --speed-card: a polar's speeds to fly on one A6 page for the kneeboard, as
// a PDF with real text, drawn off screen.
//
// The card names the model, the mass and wing loading, the best glide and
// the minimum sink with their speeds, and for each MacCready setting the
// speed to fly and the average speed it gives: dry and, with --ballast,
// with that water beside it; with --bugs for both. The numbers are those of
// --speed-to-fly with the same options (still air without --airmass; the
// settings of --mc; indicated speeds with --altitude), in the units chosen,
// the speeds in whole km/h or kt; a line says the air flown in.
#pragma once

#include "batch_output.h"
#include "command_line.h"

namespace polar {

// Runs a Mode::SpeedCard command and gives the exit status: 1 when the
// polar gives no card (said on the messages' output) or the file cannot be
// written.
int runSpeedCard(const Command& command, BatchOutput& output, char decimalSeparator);

}  // namespace polar
