// --speed-ring: a speed ring (MacCready ring) for a polar, to print at 1:1
// and cut out, as a PDF or SVG file drawn off screen; or with --csv its
// marks as CSV on standard output.
//
// The ring is for the variometer and dial of the options: an ordinary one
// (the minimum-sink speed on the index) or with --netto a netto one (the
// best-glide speed on the index), a dial of --dial mm reading ±--range
// over --sweep degrees. It is made for the polar flown at --mass, with
// --bugs; with --ballast the dry ring and the ballasted one share the page
// (and --csv prints the ballasted one's marks).
#pragma once

#include "batch_output.h"
#include "command_line.h"

namespace polar {

// Runs a Mode::SpeedRing command and gives the exit status: 1 when the
// polar gives no ring (said on the messages' output) or the file cannot be
// written.
int runSpeedRing(const Command& command, BatchOutput& output, char decimalSeparator);

}  // namespace polar
