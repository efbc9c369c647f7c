// Flight logs made for the tests: a glider of a known polar flown second by
// second through tow, glides, speed changes, turns, engine runs, lift and
// airbrakes, in still air or a steady wind, written as the IGC B records a
// recorder writes (positions to 1/1000 of a minute, altitudes to whole
// metres) every second or every few, as recorders do.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

namespace polar::testing {

class FlightLogMaker {
public:
    struct Setup {
        double a = 0.00017, b = -0.0244, c = 1.47;  // W = a·V² + b·V + c, km/h and m/s
        double start = 10 * 3600;                   // s after midnight UTC
        double elevation = 300;                     // m, of the airfield
        double windSpeed = 0;                       // km/h
        double windFrom = 270;                      // degrees
        bool logTas = false;                        // extension TAS, km/h over three bytes
        bool logEnl = false;                        // extension ENL
        std::string gliderType = "Club Trainer";
        int straightSpacing = 1;       // s between fixes flying straight
        int circlingSpacing = 1;       // s between fixes turning
        double gpsError = 0;           // m: each fix's position off by up to this, fix by fix
        bool pressureAltitude = true;  // false: all zeros, as a logger with no pressure sensor
        bool logWind = false;          // K records of the wind (WDI, WVE) every 20 s
        bool tasReadsZero = false;     // the TAS column reads 000: no sensor connected

        // When A is above 0, the physical polar W = A·v³ + B/v (v and W in m/s) instead.
        double physicalA = 0, physicalB = 0;
    };

    // The same fix spacing flying straight and turning.
    static Setup spacedEvery(int seconds) {
        Setup setup;
        setup.straightSpacing = seconds;
        setup.circlingSpacing = seconds;
        return setup;
    }

    explicit FlightLogMaker(Setup setup) : setup_(std::move(setup)), height_(setup_.elevation) {
        bytes_ = "AXXXTST test\r\nHFDTE070524\r\nHFGTYGLIDERTYPE:" + setup_.gliderType + "\r\n";
        if (setup_.logTas && setup_.logEnl)
            bytes_ += "I023638TAS3941ENL\r\n";
        else if (setup_.logTas)
            bytes_ += "I013638TAS\r\n";
        else if (setup_.logEnl)
            bytes_ += "I013638ENL\r\n";
        if (setup_.logWind) bytes_ += "J020810WDI1113WVE\r\n";
    }

    // Standing still on the airfield.
    void stand(int seconds) {
        for (int i = 0; i < seconds; ++i) step(0, 0, false);
    }
    // Climbing straight behind the tug (or on the engine) at `speed`.
    void climb(double speed, double rate, int seconds, bool engine = false) {
        speed_ = speed;
        for (int i = 0; i < seconds; ++i) step(0, -rate, engine);
    }
    // Straight at the speed, sinking by the polar.
    void glide(double speed, int seconds) {
        speed_ = speed;
        for (int i = 0; i < seconds; ++i) step(0, sink(speed_), false);
    }
    // Level flight on the engine, straight.
    void cruiseOnEngine(double speed, int seconds) {
        speed_ = speed;
        for (int i = 0; i < seconds; ++i) step(0, 0, true);
    }
    // From the present speed to `speed` evenly, trading height for speed.
    void changeSpeed(double speed, int seconds) {
        const double from = speed_;
        for (int i = 1; i <= seconds; ++i) {
            const double before = speed_ / 3.6;
            speed_ = from + (speed - from) * i / seconds;
            const double after = speed_ / 3.6;
            height_ -= (after * after - before * before) / (2 * 9.80665);
            step(0, sink(speed_), false);
        }
    }
    // Turning by `degrees` at the present speed, sinking 1.3 times the polar (banked).
    void turn(double degrees, int seconds) {
        for (int i = 0; i < seconds; ++i) step(degrees / seconds, 1.3 * sink(speed_), false);
    }
    // Straight at the speed through air rising at `lift` m/s.
    void glideInLift(double speed, double lift, int seconds) {
        speed_ = speed;
        for (int i = 0; i < seconds; ++i) step(0, sink(speed) - lift, false);
    }
    // Straight at the speed with the airbrakes out, sinking `sinkRate` m/s.
    void airbrakes(double speed, double sinkRate, int seconds) {
        speed_ = speed;
        for (int i = 0; i < seconds; ++i) step(0, sinkRate, false);
    }
    // A line as it stands, e.g. a broken B record.
    void line(const std::string& text) { bytes_ += text + "\r\n"; }

    const std::string& bytes() const { return bytes_; }

private:
    double sink(double speed) const {
        if (setup_.physicalA > 0) {
            const double v = speed / 3.6;
            return setup_.physicalA * v * v * v + setup_.physicalB / v;
        }
        return (setup_.a * speed + setup_.b) * speed + setup_.c;
    }

    // One second: turn, sink, move with the air, then the fix.
    void step(double turnDegrees, double sinkRate, bool engine) {
        constexpr double kPi = 3.14159265358979323846;
        heading_ += turnDegrees;
        height_ -= sinkRate;
        const double air = speed_ / 3.6;
        const bool flying = speed_ > 0;
        const double windTo = (setup_.windFrom + 180) * kPi / 180;
        const double wind = flying ? setup_.windSpeed / 3.6 : 0;
        east_ += air * std::sin(heading_ * kPi / 180) + wind * std::sin(windTo);
        north_ += air * std::cos(heading_ * kPi / 180) + wind * std::cos(windTo);
        time_ += 1;
        if (setup_.logWind && time_ % 20 == 0) {
            char record[32];
            const long at = std::lround(setup_.start + static_cast<double>(time_)) % 86400;
            std::snprintf(record, sizeof record, "K%02ld%02ld%02ld%03ld%03ld\r\n", at / 3600,
                          at / 60 % 60, at % 60, std::lround(setup_.windFrom) % 360,
                          std::lround(setup_.windSpeed));
            bytes_ += record;
        }
        const int spacing = turnDegrees != 0 ? setup_.circlingSpacing : setup_.straightSpacing;
        if (time_ % spacing != 0) return;

        const double radius = 6371000;
        const double north = north_ + setup_.gpsError * jitter();
        const double east = east_ + setup_.gpsError * jitter();
        const double latitude = 52 + north / radius * 180 / kPi;
        const double longitude = 10 + east / (radius * std::cos(latitude * kPi / 180)) * 180 / kPi;
        const long seconds = std::lround(setup_.start + static_cast<double>(time_)) % 86400;
        const long latThousandths = std::lround(latitude * 60000);
        const long lonThousandths = std::lround(longitude * 60000);
        char fix[128];
        std::snprintf(fix, sizeof fix, "B%02ld%02ld%02ld%02ld%05ldN%03ld%05ldEA%05ld%05ld",
                      seconds / 3600, seconds / 60 % 60, seconds % 60, latThousandths / 60000,
                      latThousandths % 60000, lonThousandths / 60000, lonThousandths % 60000,
                      setup_.pressureAltitude ? std::lround(height_) : 0L,
                      std::lround(height_ + 40));
        bytes_ += fix;
        char extensions[32] = "";
        if (setup_.logTas && setup_.logEnl)
            std::snprintf(extensions, sizeof extensions, "%03ld%03d", loggedTas(),
                          engine ? 900 : 20);
        else if (setup_.logTas)
            std::snprintf(extensions, sizeof extensions, "%03ld", loggedTas());
        else if (setup_.logEnl)
            std::snprintf(extensions, sizeof extensions, "%03d", engine ? 900 : 20);
        bytes_ += std::string(extensions) + "\r\n";
    }

    long loggedTas() const { return setup_.tasReadsZero ? 0 : std::lround(speed_); }

    // A number from −1 to 1, another each call, the same from run to run.
    double jitter() {
        random_ = random_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(random_ >> 11) / static_cast<double>(1ULL << 52) - 1;
    }

    Setup setup_;
    std::string bytes_;
    unsigned long long random_ = 42;
    long time_ = 0;       // s from the start
    double east_ = 0;     // m from the airfield
    double north_ = 0;    // m
    double heading_ = 0;  // degrees
    double speed_ = 0;    // km/h, airspeed
    double height_ = 0;   // m
};

// A flight of eight glides from near minimum sink to fast cruise, 90 s each,
// with a speed change and a half turn between them, after a tow to 1800 m;
// with `circles`, that many circles of 20 s at 90 km/h after the tow.
inline void flyGlides(FlightLogMaker& log, int circles = 0) {
    log.stand(30);
    log.climb(120, 3, 500);
    if (circles > 0) {
        log.changeSpeed(90, 10);
        for (int i = 0; i < circles; ++i) log.turn(360, 20);
    }
    const double speeds[] = {75, 85, 95, 110, 125, 140, 155, 170};
    double previous = 120;
    for (const double speed : speeds) {
        log.turn(180, 12);
        log.changeSpeed(speed, static_cast<int>(std::fabs(speed - previous) / 3) + 2);
        log.glide(speed, 90);
        previous = speed;
    }
}

}  // namespace polar::testing
