#include "flight_chart_mode.h"

#include "batch_modes.h"

namespace polar {

int runFlightChart(const Command& command, BatchOutput& output, char) {
    output.fileProblem(command.picture, "not written: the flight chart is not drawn yet");
    return kSomeFileFailed;
}

}  // namespace polar
