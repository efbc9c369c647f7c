// Writes COUNT flight logs of an hour at one fix a second into the current
// folder, flight-0000.igc onwards, for the --log-polar yardstick: each a tow,
// then rounds of circling and straight glides at eight speeds, each log's
// speeds a little apart from the others' so every log is worked anew.
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "hour_flight.h"

int main(int argc, char* argv[]) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 200;
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "flight-%04d.igc", i);
        std::ofstream(name, std::ios::binary) << polar::bench::hourFlightLog(i);
    }
    return 0;
}
