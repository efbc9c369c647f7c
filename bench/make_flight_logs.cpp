// Writes COUNT flight logs of an hour at one fix a second into the current
// folder, flight-0000.igc onwards, for the --log-polar yardstick: each a tow,
// then rounds of circling and straight glides at eight speeds, each log's
// speeds a little apart from the others' so every log is worked anew.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "support/flight_log_maker.h"

int main(int argc, char* argv[]) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 200;
    for (int i = 0; i < count; ++i) {
        polar::testing::FlightLogMaker::Setup setup;
        setup.start = 9 * 3600 + i;
        setup.logEnl = i % 2 == 0;
        polar::testing::FlightLogMaker log(setup);
        log.stand(60);
        log.climb(120, 3, 540);
        const double shift = i % 5;
        for (int round = 0; round < 3; ++round) {
            log.changeSpeed(90, 10);
            for (int circle = 0; circle < 8; ++circle) log.turn(360, 20);
            log.climb(100, 2.5, 240);
            for (const double speed : {75.0, 85.0, 95.0, 110.0, 125.0, 140.0, 155.0, 170.0}) {
                log.turn(180, 12);
                log.changeSpeed(speed + shift, 10);
                log.glide(speed + shift, 55);
            }
        }
        char name[32];
        std::snprintf(name, sizeof name, "flight-%04d.igc", i);
        std::ofstream(name, std::ios::binary) << log.bytes();
    }
    return 0;
}
