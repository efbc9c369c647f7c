// The glider list: its CSV read as the open list writes it, the figures and
// the polar file of an entry, the check, and the list the program ships.
#include "library/glider_list.h"
#include "library/glider_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/polar_fit.h"
#include "library/coefficient_forms.h"
#include "library/glider_polar.h"
#include "library/plr_file.h"
#include "support/accepted.h"

namespace polar {
namespace {

using testing::accepted;

const std::string kHeader =
    "ID,Glider,Model,Manufacturer,Competition Class,Kind,Wingarea,Empty Weight,Reference "
    "Mass,MTOW,Min Speed,Polar Coeffs,Double Seater,Exclude Live,Vintage,Self-Launcher,2024,2025";
const std::string kJs3 =
    "2,JS3 15m,JS3 15m,Jonker Sailplanes,15,GL,8.75,300,450,525,80.00,"
    "-0.0012700:0.0666000:-1.4700000,,,,,116,116";

GliderEntry js3() {
    const auto entries = accepted(parseGliderList(kHeader + "\r\n" + kJs3 + "\r\n"));
    return entries.empty() ? GliderEntry{} : entries.front();
}

TEST(GliderList, ReadsTheFieldsOfEachEntry) {
    const auto entries = accepted(
        parseGliderList("\xEF\xBB\xBF" + kHeader + "\r\n" + kJs3 + "\r\n" +
                        // Quoted fields with commas, doubled quotes and a line break; LF line
                        // ends; a short line; an empty latest handicap.
                        "7,\"Kite, \"\"Mk 2\"\"\",Kite 2,\"Sky,\nLtd\",Club,GL,10,,100,300,,"
                        "0.001:-0.05:-1,,,,,108,\n"
                        "\n"
                        "13,Mü 31,Mü 31,Akaflieg München,15,GL,9.0,240.0,,500.0\n"));
    ASSERT_EQ(entries.size(), 3u);

    const GliderEntry& first = entries[0];
    EXPECT_EQ(first.name, "JS3 15m");
    EXPECT_EQ(first.model, "JS3 15m");
    EXPECT_EQ(first.maker, "Jonker Sailplanes");
    EXPECT_EQ(first.competitionClass, "15");
    EXPECT_EQ(first.wingArea, 8.75);
    EXPECT_EQ(first.emptyMass, 300);
    EXPECT_EQ(first.referenceMass, 450);
    EXPECT_EQ(first.mtow, 525);
    EXPECT_EQ(first.minSpeed, 80);
    ASSERT_TRUE(first.polar);
    EXPECT_EQ(first.polar->a, -0.00127);
    EXPECT_EQ(first.polar->b, 0.0666);
    EXPECT_EQ(first.polar->c, -1.47);
    EXPECT_EQ(first.handicap, 116);

    const GliderEntry& kite = entries[1];
    EXPECT_EQ(kite.name, "Kite, \"Mk 2\"");
    EXPECT_EQ(kite.model, "Kite 2");
    // The quoted line break is read, and made a blank as every control character.
    EXPECT_EQ(kite.maker, "Sky, Ltd");
    EXPECT_FALSE(kite.emptyMass);
    EXPECT_FALSE(kite.minSpeed);
    EXPECT_EQ(kite.handicap, 108);  // 2025 is empty: the latest year that gives one

    const GliderEntry& short_ = entries[2];
    EXPECT_EQ(short_.model, "Mü 31");
    EXPECT_FALSE(short_.referenceMass);
    EXPECT_FALSE(short_.polar);
    EXPECT_EQ(short_.polarText, "");
    EXPECT_FALSE(short_.handicap);
}

TEST(GliderList, RefusesBytesThatAreNoList) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string reason;
    };
    const Case cases[] = {
        {"no Model column", "ID,Glider,Maker\r\n1,A,B\r\n",
         "no column \"Model\" in its first line"},
        {"an empty file", "", "no column \"Model\" in its first line"},
        {"a quote that never ends", kHeader + "\r\n1,\"JS3,JS3\r\n", "a quoted field does not end"},
    };
    for (const Case& c : cases) {
        const auto read = parseGliderList(c.bytes);
        ASSERT_TRUE(std::holds_alternative<GliderListProblem>(read)) << c.what;
        EXPECT_EQ(std::get<GliderListProblem>(read).reason, c.reason) << c.what;
    }
}

TEST(GliderList, FindsEntriesByTextAndModel) {
    const auto entries = accepted(parseGliderList(
        kHeader + "\r\n" + kJs3 + "\r\n" +
        "3,JS3 15m,JS3 RES 15m,Jonker Sailplanes,15,MG,8.75,350,450,525,80,,,,,,,\r\n" +
        "9,Discus,Discus 2b,Schempp-Hirth,Standard,GL,10.16,,,525,,,,,,,,\r\n"));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_TRUE(entryMatches(entries[0], "js315M"));
    EXPECT_TRUE(entryMatches(entries[1], "j s3 r"));
    EXPECT_TRUE(entryMatches(entries[2], "SCHEMPP"));  // the maker
    EXPECT_TRUE(entryMatches(entries[2], ""));
    EXPECT_FALSE(entryMatches(entries[2], "js3"));

    EXPECT_EQ(findModel(entries, "js3 15M"), &entries[0]);
    EXPECT_EQ(findModel(entries, "JS3 RES 15m"), &entries[1]);
    EXPECT_EQ(findModel(entries, "JS315m"), nullptr);  // blanks count here
    // A type that starts a model finds it.
    EXPECT_EQ(findModel(entries, "Discus"), &entries[2]);
    EXPECT_EQ(findModel(entries, "Duo Discus"), nullptr);
}

TEST(GliderList, FindsATypeAsRecordersAndPilotsWriteIt) {
    const auto entries = accepted(readGliderList(GLIMRA_DATA "/gliderlist.csv"));
    const struct {
        const char* written;
        const char* model;  // null: none
    } cases[] = {
        {"JS-3-18m", "JS3 18m"},
        {"JS3", "JS3 15m"},             // the first of the list's order
        {"Std Libel", "Std. Libelle"},  // not the 17 m variant listed before it
        {"ASG-29E (18m)", "ASG 29 E 18m"},
        {"ASG 29E", "ASG 29 E 15m"},
        {"asg29e_15m", "ASG 29 E 15m"},
        {"LS_4", "LS 4"},
        {"Discus", "Discus a"},  // its family's first, not the Discus 2T it starts
        {"Discus 2", "Discus 2T"},
        {"DUO DISCUS", "Duo Discus"},
        {"ls-4 wl", "LS 4 WL"},
        {"Ventus 2cxa 18m", "Ventus 2cxa 18m"},
        {"ASG 29E (20m)", nullptr},
        {"Zeppelin", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const GliderEntry* found = findModel(entries, c.written);
        if (c.model == nullptr) {
            EXPECT_EQ(found, nullptr) << c.written;
        } else {
            ASSERT_NE(found, nullptr) << c.written;
            EXPECT_EQ(found->model, c.model) << c.written;
        }
    }
}

TEST(GliderList, FiguresOfAnEntry) {
    // Worked by hand for w = -0.00127·V² + 0.0666·V - 1.47 (V in m/s): best
    // glide at V = √(1.47 / 0.00127) = 34.0218 m/s = 122.478 km/h, glide
    // ratio 50.466; minimum sink 0.59686 m/s at 0.0666 / 0.00254 = 26.220 m/s
    // = 94.394 km/h.
    const PolarFigures figures = gliderFigures(js3());
    ASSERT_TRUE(figures.bestGlide && figures.minSink);
    EXPECT_NEAR(figures.bestGlide->speed, 122.4783, 1e-4);
    EXPECT_NEAR(figures.bestGlide->value, 50.4661, 1e-4);
    EXPECT_NEAR(figures.minSink->speed, 94.3937, 1e-4);
    EXPECT_NEAR(figures.minSink->value, 0.596858, 1e-6);
}

TEST(GliderList, WritesThePolarFileOfAnEntry) {
    // V1 = 122 (best glide 122.478), V3 = 257 (MacCready 5 m/s:
    // √(6.47 / 0.00127) m/s = 256.952 km/h), V2 = 189.5; the sinks there are
    // 0.671540, 1.483233 and 3.187894 m/s.
    const PolarRecord record =
        accepted(gliderPolarRecord(js3()), [](const std::string& reason) { return reason; });
    EXPECT_EQ(polarFileBytes(record),
              "JS3 15m\r\n122\r\n189.5\r\n257\r\n0.6715\r\n1.4832\r\n3.1879\r\n450\r\n8.75\r\n");

    // The parabola through the written points keeps to the list's between V1 and V3.
    const auto through = fitPolar(122, 189.5, 257, 0.6715, 1.4832, 3.1879);
    ASSERT_TRUE(through);
    const PolarCoefficients list = programPolar(*js3().polar);
    for (double speed = 122; speed <= 257; speed += 0.5)
        EXPECT_LT(std::fabs(Vsink(*through, speed, 1) - Vsink(list, speed, 1)), 0.0005) << speed;
}

TEST(GliderList, WritesNoPolarFileWithoutWhatItNeeds) {
    struct Case {
        std::string fields;  // Wingarea to Polar Coeffs
        std::string reason;
    };
    const Case cases[] = {
        {"8.75,300,450,525,80,", "has no polar in the glider list"},
        {"8.75,300,,525,80,-0.00127:0.0666:-1.47", "has no reference mass in the glider list"},
        {",300,450,525,80,-0.00127:0.0666:-1.47", "has no wing area in the glider list"},
        {"8.75,300,450,525,80,0.00127:0.0666:-1.47",
         "its polar has no minimum sink or no best glide"},
    };
    for (const Case& c : cases) {
        const auto entries =
            accepted(parseGliderList(kHeader + "\n1,A,A,M,15,GL," + c.fields + ",,,,,116,116\n"));
        ASSERT_EQ(entries.size(), 1u);
        const auto record = gliderPolarRecord(entries.front());
        ASSERT_TRUE(std::holds_alternative<std::string>(record)) << c.fields;
        EXPECT_EQ(std::get<std::string>(record), c.reason);
    }
}

TEST(GliderList, NamesWhatLooksWrong) {
    struct Case {
        std::string fields;  // Wingarea to Polar Coeffs
        std::vector<std::string> reasons;
    };
    const Case cases[] = {
        {"8.75,300,450,525,80,-0.00127:0.0666:-1.47", {}},
        {"8.75,300,450,525,80,", {}},
        // Sinks less with speed without end: no minimum.
        {"8.75,300,450,525,80,0.001:-0.05:-1", {"its polar has no minimum sink"}},
        // Best glide at √(0.45 / 0.0005) = 30 m/s with a sink of 0.3 m/s:
        // 100; minimum sink 0.25 m/s at 20 m/s.
        {"8.75,300,450,525,80,-0.0005:0.02:-0.45",
         {"best glide 100.0 above 80", "minimum sink 0.250 m/s outside 0.3 to 1.5 m/s"}},
        // Best glide at √(2 / 0.01) = 14.142 m/s with a sink of 2.5858 m/s:
        // 5.47; minimum sink 1.75 m/s at 5 m/s.
        {"8.75,300,450,525,80,-0.01:0.1:-2",
         {"best glide 5.5 below 10", "minimum sink 1.750 m/s outside 0.3 to 1.5 m/s",
          "minimum sink at 18.0 km/h, more than 20 % below its minimum speed of 80 km/h"}},
        {"10,,100,300,,-0.00127:0.0666:-1.47", {"wing loading 10.0 kg/m² outside 15 to 70 kg/m²"}},
        {"5,,400,,,", {"wing loading 80.0 kg/m² outside 15 to 70 kg/m²"}},
        {"8.75,300,450,525,80,-0.00127;0.0666",
         {"its polar '-0.00127;0.0666' is not three numbers a:b:c"}},
        // The polar's mass above the most the glider may weigh; at it, nothing.
        {"8.75,300,450,440,80,-0.00127:0.0666:-1.47",
         {"reference mass 450 kg above its MTOW of 440 kg"}},
        {"8.75,300,450,450,80,-0.00127:0.0666:-1.47", {}},
        {"8.75,460,450,450,80,-0.00127:0.0666:-1.47",
         {"MTOW 450 kg below its empty mass of 460 kg"}},
        // Minimum sink at 0.0666 / (2 · 0.00127) = 26.220 m/s = 94.39 km/h:
        // more than 20 % below 120 km/h (96), not below 117 (93.6).
        {"8.75,300,450,525,120,-0.00127:0.0666:-1.47",
         {"minimum sink at 94.4 km/h, more than 20 % below its minimum speed of 120 km/h"}},
        {"8.75,300,450,525,117,-0.00127:0.0666:-1.47", {}},
    };
    for (const Case& c : cases) {
        const auto entries =
            accepted(parseGliderList(kHeader + "\n1,A,A,M,15,GL," + c.fields + ",,,,,116,116\n"));
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(suspicions(entries.front(), GliderListNorms(entries)), c.reasons) << c.fields;
    }
}

// The models of `entries` that the check finds suspect, in the list's order.
std::vector<std::string> suspectModels(const std::vector<GliderEntry>& entries) {
    const GliderListNorms norms(entries);
    std::vector<std::string> models;
    for (const GliderEntry& entry : entries)
        if (!suspicions(entry, norms).empty()) models.push_back(entry.model);
    return models;
}

TEST(GliderList, ABestGlideOutOfLineWithItsHandicap) {
    // Ten entries with the JS3's polar (best glide 34.022 / 0.67413 = 50.47
    // at √(1.47 / 0.00127) = 34.022 m/s) at handicaps 100 to 109; one whose
    // sinks are 1.5 times as large (best glide 33.65) and one 1.25 times
    // (40.4), both at 104. The fit gives about 48 at 104: 33.6 is 30 % below
    // it, 40.4 about 16 %.
    std::string list = kHeader + "\n";
    for (int handicap = 100; handicap < 110; ++handicap)
        list += "1,G,G" + std::to_string(handicap) + ",M,Club,GL,8.75,300,450,525,80," +
                "-0.00127:0.0666:-1.47,,,,," + std::to_string(handicap) + ",\n";
    list += "1,G,Heavy,M,Club,GL,8.75,300,450,525,80,-0.001905:0.0999:-2.205,,,,,104,\n";
    list += "1,G,Near,M,Club,GL,8.75,300,450,525,80,-0.0015875:0.08325:-1.8375,,,,,104,\n";
    const auto entries = accepted(parseGliderList(list));
    EXPECT_EQ(suspectModels(entries), std::vector<std::string>{"Heavy"});
    const auto reasons = suspicions(entries[10], GliderListNorms(entries));
    ASSERT_EQ(reasons.size(), 1u);
    const std::string said =
        "best glide 33.6 out of line with its handicap 104: the list's "
        "gliders of that handicap glide about ";
    EXPECT_EQ(reasons[0].substr(0, said.size()), said);
    // With fewer than ten entries to fit, no entry is judged by its handicap.
    const std::vector<GliderEntry> few(entries.begin() + 3, entries.end());
    EXPECT_EQ(suspectModels(few), std::vector<std::string>{});
}

TEST(GliderList, AnEntryWithTheDataOfAnotherSpansClass) {
    const std::string data = ",GL,8.75,300,450,525,80,-0.00127:0.0666:-1.47,,,,,116,\n";
    const std::string other = ",GL,11,300,450,525,80,-0.00127:0.0666:-1.47,,,,,116,\n";
    struct Case {
        const char* what;
        std::string rows;
        std::vector<std::string> suspect;
    };
    const Case cases[] = {
        {"an 18 m entry with the data of three 15 m ones",
         "1,A,A1,M,15" + data + "1,A,A2,M,15" + data + "1,A,A3,M,Standard" + data + "1,B,B18,M,18" +
             data,
         {"B18"}},
        {"the same data in a class without a span, or of the same span",
         "1,A,A1,M,15" + data + "1,A,A2,M,15" + data + "1,C,Club,M,Club" + data +
             "1,S,Std,M,Standard" + data,
         {}},
        {"the same polar with another wing area",
         "1,A,A1,M,15" + data + "1,A,A2,M,15" + data + "1,B,B18,M,18" + other,
         {}},
        {"as many of each span", "1,A,A1,M,15" + data + "1,B,B18,M,18" + data, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(suspectModels(accepted(parseGliderList(kHeader + "\n" + c.rows))), c.suspect)
            << c.what;
    const auto entries = accepted(parseGliderList(kHeader + "\n" + cases[0].rows));
    EXPECT_EQ(suspicions(entries[3], GliderListNorms(entries)),
              std::vector<std::string>{
                  "the polar, wing area and reference mass of class 15's A1, not of class 18"});
}

TEST(CoefficientForms, LxAndListForms) {
    // The glide computers' test polar: 80/0.606, 120/0.99, 160/1.918 km/h, m/s.
    const auto polar = fitPolar(80, 120, 160, 0.606, 0.99, 1.918);
    ASSERT_TRUE(polar);
    const LxCoefficients lx = lxCoefficients(*polar);
    EXPECT_NEAR(lx.a, 1.70, 1e-9);
    EXPECT_NEAR(lx.b, -2.44, 1e-9);
    EXPECT_NEAR(lx.c, 1.47, 1e-9);
    // In SI: a = 1.70 / 27.78² = 0.0022032, b = -2.44 / 27.78 = -0.08784.
    EXPECT_EQ(listCoefficientsText(listCoefficients(*polar)), "-0.0022032:0.0878400:-1.4700000");
    EXPECT_EQ(listCoefficientsText({-0.00127, 0.0666, -1.47}), "-0.0012700:0.0666000:-1.4700000");
}

TEST(GliderList, TheShippedList) {
    const auto entries = accepted(readGliderList(GLIMRA_DATA "/gliderlist.csv"));
    EXPECT_EQ(entries.size(), 695u);
    std::size_t withPolar = 0;
    for (const GliderEntry& entry : entries)
        if (entry.polar) ++withPolar;
    EXPECT_EQ(withPolar, 486u);
    // Entries that contradict the list: the SGS 2-33 (best glide 25.5 for a
    // handicap of 54), the Phöbus A and B (23.2 for 94 and 96, and a
    // reference mass above MTOW), the Ventus 2 cxa (class 18 with the 15 m
    // Ventus 2's data). The check stays a pointer: a few in a hundred.
    const std::vector<std::string> suspect = suspectModels(entries);
    for (const char* model : {"Schweizer SGS 2-33", "Phöbus A", "Phöbus B", "Ventus 2 cxa"})
        EXPECT_NE(std::find(suspect.begin(), suspect.end(), model), suspect.end()) << model;
    for (const char* model : {"JS3 15m", "LS 8", "ASK 21", "Ventus 2c 18m"})
        EXPECT_EQ(std::find(suspect.begin(), suspect.end(), model), suspect.end()) << model;
    EXPECT_LT(suspect.size(), entries.size() / 20) << suspect.size();
    const GliderEntry* js3 = findModel(entries, "JS3 15m");
    ASSERT_NE(js3, nullptr);
    EXPECT_EQ(js3->referenceMass, 450);
    EXPECT_EQ(listCoefficientsText(*js3->polar), "-0.0012700:0.0666000:-1.4700000");
}

TEST(GliderList, RefusesFilesItCannotRead) {
    const auto missing = readGliderList("/nonexistent/gliderlist.csv");
    ASSERT_TRUE(std::holds_alternative<GliderListProblem>(missing));
    EXPECT_EQ(std::get<GliderListProblem>(missing).reason, "No such file or directory");
    const auto folder = readGliderList("/");
    ASSERT_TRUE(std::holds_alternative<GliderListProblem>(folder));
    EXPECT_EQ(std::get<GliderListProblem>(folder).reason, "is not a regular file");
}

}  // namespace
}  // namespace polar
