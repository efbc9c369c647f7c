// The flight of the --log-polar benchmarks: an hour at one fix a second of a
// tow, then three rounds of circling and straight glides at eight speeds.
// `number` sets the start and moves the speeds a little, so logs of
// different numbers are worked anew; even numbers log engine noise.
#pragma once

#include <string>

#include "support/flight_log_maker.h"

namespace polar::bench {

inline std::string hourFlightLog(int number) {
    polar::testing::FlightLogMaker::Setup setup;
    setup.start = 9 * 3600 + number;
    setup.logEnl = number % 2 == 0;
    polar::testing::FlightLogMaker log(setup);
    log.stand(60);
    log.climb(120, 3, 540);
    const double shift = number % 5;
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
    return log.bytes();
}

}  // namespace polar::bench
