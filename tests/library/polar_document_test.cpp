// Polar files of every format: what real glide-computer files hold, told
// apart by their content, and written in each format without losing a value.
#include "library/polar_document.h"

#include <gtest/gtest.h>

#include "library/xcp_file.h"
#include "support/accepted.h"

namespace polar {
namespace {

using testing::accepted;

// The stem defaults to "File", which is the name the cases below expect whenever the bytes name no
// model.
PolarDocument documentOf(const std::string& bytes, const std::string& stem = "File") {
    return accepted(polarDocumentOf(bytes, stem), [](const std::string& reason) { return reason; });
}

// The values of a document in one line, for comparing.
std::string valuesOf(const PolarDocument& d) {
    // The fields are name, mass, ballast, the three speed and sink pairs, area, maximum speed, dry
    // mass and handicap, joined by '|'. An absent field shows as nothing between bars, so a value
    // ending "|10.53|||" has an area but no maximum speed, dry mass or handicap.
    const PlrPolar& p = d.polar;
    return d.name + "|" + p.massText + "|" + p.ballastText + "|" + p.speedText[0] + "," +
           p.sinkText[0] + "," + p.speedText[1] + "," + p.sinkText[1] + "," + p.speedText[2] + "," +
           p.sinkText[2] + "|" + p.areaText + "|" + p.maxSpeedText + "|" + d.dryMass + "|" +
           d.handicap;
}

// In a .plr file the numbers are mass, ballast, three speed and sink pairs, area and an optional
// maximum speed. Only the first line of numbers is read, so the later line of flap settings is
// ignored. A '*' line gives the name only before the numbers: a header's "polar for:" prefix is
// dropped, and a '*' line holding a tab gives none, so the stem stands. Texts stay as written
// except that decimal commas become dots, so -0,64 becomes -0.64.
TEST(PolarDocument, ReadsWhatRealPlrFilesHold) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string values;
    };
    const Case cases[] = {
        {"tabs, a trailing comment, no final line end, the name in a tabbed comment not taken",
         "*H-206 Hornet\tWinPilot POLAR file: MassDryGross[kg], MaxWaterBallast[liters]\r\n"
         "327,\t160, 90, -0.6, 100, -0.658, 183, -1.965, 10.53   // BestLD42@?",
         "File|327|160|90,-0.6,100,-0.658,183,-1.965|10.53|||"},
        {"an LK8000 header and a second line of flap settings",
         "* LK8000 polar for: Nimbus 4\n* flaps below\n"
         "597, 200, 80, -0.5, 120, -0.7, 180, -1.8, 17.8, 75\n"
         "597, 5, 0, 2, 78, 1, 95, 0, 135, -1, 165, -2\n",
         "Nimbus 4|597|200|80,-0.5,120,-0.7,180,-1.8|17.8|75||"},
        {"the program's own comment", "* Racer 15m\r\n525,0,100,-0.64,150,-1.26,200,-2.55,10.5\r\n",
         "Racer 15m|525|0|100,-0.64,150,-1.26,200,-2.55|10.5|||"},
        {"a comment after the numbers names nothing",
         "525,0,100,-0.64,150,-1.26,200,-2.55,10.5\r\n* Racer 15m\r\n",
         "File|525|0|100,-0.64,150,-1.26,200,-2.55|10.5|||"},
        {"a maximum speed that is no number is passed over",
         "* A\n525,0,100,-0.64,150,-1.26,200,-2.55,10.5,fast\n",
         "A|525|0|100,-0.64,150,-1.26,200,-2.55|10.5|||"},
        {"numbers parted by semicolons, without a comment line",
         "525; 0; 100; -0.64; 150; -1.26; 200; -2.55; 10.5\r\n",
         "File|525|0|100,-0.64,150,-1.26,200,-2.55|10.5|||"},
        {"semicolons with decimal commas and a maximum speed",
         "* B\r\n525;0;100;-0,64;150;-1,26;200;-2,55;10,5;75,5\r\n",
         "B|525|0|100,-0.64,150,-1.26,200,-2.55|10.5|75.5||"},
    };
    for (const Case& c : cases) EXPECT_EQ(valuesOf(documentOf(c.bytes)), c.values) << c.what;
}

TEST(PolarDocument, ReadsPlaneProfiles) {
    // Keys in any order, others passed over, LF line ends and a byte-order mark.
    const std::string profile =
        "\xEF\xBB\xBFRegistration=\"D-1234\"\nCompetitionID=\"XY\"\nWingArea=\"10.5\"\n"
        "PolarInformation=\"100.000,-0.640,150.000,-1.260,200.000,-2.550\"\n"
        "Type=\"Racer\"\nPolarName=\"Racer 15m\"\nPolarReferenceMass=\"525\"\n"
        "PolarDryMass=\"400\"\nDumpTime=\"180\"\nMaxBallast=\"100\"\nMaxSpeed=\"75\"\n"
        "Handicap=\"108\"\nWeGlideAircraftType=\"1\"\n";
    // The format is told from the content, although a byte-order mark precedes the first key and
    // that key is not a polar key.
    EXPECT_EQ(polarFormatOfBytes(profile), PolarFormat::Xcp);
    // PolarName wins over Type for the name. PolarReferenceMass gives the mass, MaxBallast the
    // ballast, and PolarDryMass and Handicap fill the two fields no .plr line has.
    EXPECT_EQ(valuesOf(documentOf(profile)),
              "Racer 15m|525|100|100.000,-0.640,150.000,-1.260,200.000,-2.550|10.5|75|400|108");

    // Without a reference mass the dry mass is the polar's; the name from Type.
    EXPECT_EQ(valuesOf(documentOf("Type=\"T\"\r\nPolarDryMass=\"390\"\r\nWingArea=\"10\"\r\n"
                                  "PolarInformation=\"80,-0.6,120,-0.9,160,-1.9\"\r\n")),
              "T|390||80,-0.6,120,-0.9,160,-1.9|10||390|");
}

// `parseXcpFile` is called directly, so its refusal arrives as a plain `std::string`. Each case
// breaks one part of an otherwise complete profile: an empty PolarInformation counts as missing,
// five numbers are too few, a sink must be negative, the speeds must differ, MaxSpeed must be
// above 0, and a decimal comma is refused in a profile value.
TEST(PolarDocument, RefusesProfilesWithoutAPolar) {
    const std::string points = "PolarInformation=\"80,-0.6,120,-0.9,160,-1.9\"\n";
    const std::string mass = "PolarReferenceMass=\"400\"\n";
    const std::string area = "WingArea=\"10\"\n";
    struct Case {
        std::string bytes;
        std::string reason;
    };
    const Case cases[] = {
        {"PolarInformation=\"\"\n" + mass + area, "no PolarInformation"},
        {"PolarInformation=\"80,-0.6,120,-0.9,160\"\n" + mass + area,
         "PolarInformation '80,-0.6,120,-0.9,160' is not six numbers"},
        {points + area, "no PolarReferenceMass or PolarDryMass"},
        {points + mass, "no WingArea"},
        {"PolarInformation=\"80,0.6,120,-0.9,160,-1.9\"\n" + mass + area,
         "sink rate 0.6 is not negative"},
        {"PolarInformation=\"80,-0.6,80,-0.9,160,-1.9\"\n" + mass + area,
         "the three speeds must differ"},
        {points + mass + area + "MaxSpeed=\"-3\"\n", "MaxSpeed -3 is not a number above 0"},
        {points + mass + area + "MaxBallast=\"1,5\"\n", "'1,5' is not a number"},
    };
    for (const Case& c : cases) {
        const auto read = parseXcpFile(c.bytes, "File");
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.reason;
        EXPECT_EQ(std::get<std::string>(read), c.reason);
    }
}

// Format detection on bytes. A .pol file starts with a name line; a .plr file starts with a '*'
// line or a line of numbers parted by commas or semicolons, even one opening with a minus or a
// bare '.'; a .xcp file has a Key="value" line, even indented or after a blank line. A line of
// only three numbers, and Model=2 "x", are taken as .pol.
TEST(PolarDocument, TellsTheFormatByContentAndName) {
    EXPECT_EQ(polarFormatOfBytes("Racer\r\n100\r\n150\r\n200\r\n0.64\r\n1.26\r\n2.55\r\n525\r\n"
                                 "10.5\r\n"),
              PolarFormat::Pol);
    EXPECT_EQ(polarFormatOfBytes("Demo, 15m\r\n90,5\r\n"), PolarFormat::Pol);
    EXPECT_EQ(polarFormatOfBytes("\n\n* x\n"), PolarFormat::Plr);
    EXPECT_EQ(polarFormatOfBytes("325,0,90,-0.6,130,-1.0,180,-2.1,10.5"), PolarFormat::Plr);
    EXPECT_EQ(polarFormatOfBytes("-380, 0, 90, -0.6, 130, -1.0, 180, -2.1, 10.5"),
              PolarFormat::Plr);
    EXPECT_EQ(polarFormatOfBytes("325;0;90;-0,6;130;-1;180;-2,1;10,5\r\n"), PolarFormat::Plr);
    EXPECT_EQ(polarFormatOfBytes(".5;0;90;-0.6;130;-1;180;-2.1;10.5;60\n"), PolarFormat::Plr);
    // A name with semicolons is no line of numbers.
    EXPECT_EQ(polarFormatOfBytes("Duo; 20m; a; b; c; d; e; f; g\r\n"), PolarFormat::Pol);
    EXPECT_EQ(polarFormatOfBytes("4;5;6\r\n"), PolarFormat::Pol);
    EXPECT_EQ(polarFormatOfBytes("  PolarInformation=\"1\""), PolarFormat::Xcp);
    EXPECT_EQ(polarFormatOfBytes("\nRegistration=\"D-1\"\n"), PolarFormat::Xcp);
    EXPECT_EQ(polarFormatOfBytes("Model=2 \"x\"\n"), PolarFormat::Pol);

    // A model named like a comment, or with many commas, is still the program's.
    // Even one that is a whole line of a .plr file's numbers, which read
    // alone would give another polar (600 kg on 583 m²).
    for (const std::string name : {"* Racer", "a,b,c,d,e,f,g,h", "Name=\"x\"",
                                   "600, 0, 115, -0.6, 150, -1.0, 100, -0.6, 583"}) {
        // The eight lines after the name are the .pol layout: three speeds, three sinks written
        // positive, mass and area. `valuesOf` shows the sinks negated, so 0.64 reads back as
        // -0.64, and the name line is kept whole whatever it looks like.
        const std::string bytes =
            name + "\r\n100\r\n150\r\n200\r\n0.64\r\n1.26\r\n2.55\r\n525\r\n10.5\r\n";
        EXPECT_EQ(valuesOf(documentOf(bytes)),
                  name + "|525||100,-0.64,150,-1.26,200,-2.55|10.5|||");
    }

    // The extension is matched in any letter case and only in the file name, so a dot in the
    // directory is ignored. A trailing .txt gives no format, and so does a name that is nothing
    // but .xcp.
    EXPECT_EQ(polarFormatOfName("a.POL"), PolarFormat::Pol);
    EXPECT_EQ(polarFormatOfName("dir.x/b.Plr"), PolarFormat::Plr);
    EXPECT_EQ(polarFormatOfName("c.xcp"), PolarFormat::Xcp);
    EXPECT_EQ(polarFormatOfName("c.xcp.txt"), std::nullopt);
    EXPECT_EQ(polarFormatOfName(".xcp"), std::nullopt);
}

// For .plr, the comma in the name becomes a semicolon and the numbers are joined by bare commas
// with CR LF. For .xcp, Type and PolarName come first and keys without a value are left out. For
// .pol, the sinks are written positive, mass and area come last, and ballast and maximum speed are
// dropped.
TEST(PolarDocument, WritesEachFormat) {
    const PolarDocument lk = documentOf(
        "* LK8000 polar for: Nimbus 4, 26m\n597, 200, 80, -0.5, 120, -0.7, 180, -1.8, 17.8, 75\n");
    EXPECT_EQ(polarDocumentBytes(lk, PolarFormat::Plr),
              "* Nimbus 4; 26m\r\n597,200,80,-0.5,120,-0.7,180,-1.8,17.8,75\r\n");
    EXPECT_EQ(polarDocumentBytes(lk, PolarFormat::Xcp),
              "Type=\"Nimbus 4, 26m\"\r\nPolarName=\"Nimbus 4, 26m\"\r\n"
              "PolarInformation=\"80,-0.5,120,-0.7,180,-1.8\"\r\nPolarReferenceMass=\"597\"\r\n"
              "MaxBallast=\"200\"\r\nMaxSpeed=\"75\"\r\nWingArea=\"17.8\"\r\n");
    EXPECT_EQ(polarDocumentBytes(lk, PolarFormat::Pol),
              "Nimbus 4, 26m\r\n80\r\n120\r\n180\r\n0.5\r\n0.7\r\n1.8\r\n597\r\n17.8\r\n");

    // From the program's file: decimal commas read, each number its shortest
    // text; no ballast known, so 0 in the .plr line and no key in the profile.
    const PolarDocument pol =
        documentOf("Demo \"A\"\r\n90,5\r\n130\r\n180\r\n0,620\r\n1.05\r\n2.1\r\n350\r\n10,5\r\n");
    // The .plr comment keeps the quotes in the name, while Type and PolarName drop them, because
    // their values are themselves quoted. The inputs 90,5 and 0,620 come out as 90.5 and -0.62.
    EXPECT_EQ(polarDocumentBytes(pol, PolarFormat::Plr),
              "* Demo \"A\"\r\n350,0,90.5,-0.62,130,-1.05,180,-2.1,10.5\r\n");
    EXPECT_EQ(polarDocumentBytes(pol, PolarFormat::Xcp),
              "Type=\"Demo A\"\r\nPolarName=\"Demo A\"\r\n"
              "PolarInformation=\"90.5,-0.62,130,-1.05,180,-2.1\"\r\n"
              "PolarReferenceMass=\"350\"\r\nWingArea=\"10.5\"\r\n");
}

TEST(PolarDocument, RoundTripsKeepEveryValue) {
    const std::string pol =
        "Racer 15m\r\n100\r\n150\r\n200\r\n0.64\r\n1.26\r\n2.55\r\n525\r\n10.5\r\n";
    const std::string plr = "* Nimbus 4\r\n597,200,80,-0.5,120,-0.7,180,-1.8,17.8,75\r\n";
    const std::string head =
        "Type=\"Nimbus 4\"\r\nPolarName=\"Nimbus 4\"\r\n"
        "PolarInformation=\"80,-0.5,120,-0.7,180,-1.8\"\r\nPolarReferenceMass=\"597\"\r\n";
    const std::string xcp = head +
                            "PolarDryMass=\"420\"\r\nMaxBallast=\"200\"\r\nMaxSpeed=\"75\"\r\n"
                            "WingArea=\"17.8\"\r\nHandicap=\"124\"\r\n";
    struct Case {
        const char* what;
        std::string bytes;
        PolarFormat own, other;
        std::string back;  // the bytes written back in the first format
    };
    const Case cases[] = {
        {".pol to .plr and back", pol, PolarFormat::Pol, PolarFormat::Plr, pol},
        {".pol to .xcp and back", pol, PolarFormat::Pol, PolarFormat::Xcp, pol},
        {".plr to .xcp and back", plr, PolarFormat::Plr, PolarFormat::Xcp, plr},
        // A .plr file holds no dry mass or handicap, a .pol file no ballast
        // or maximum speed either.
        {".xcp to .plr and back", xcp, PolarFormat::Xcp, PolarFormat::Plr,
         head + "MaxBallast=\"200\"\r\nMaxSpeed=\"75\"\r\nWingArea=\"17.8\"\r\n"},
        {".xcp to .pol and back", xcp, PolarFormat::Xcp, PolarFormat::Pol,
         head + "WingArea=\"17.8\"\r\n"},
    };
    for (const Case& c : cases) {
        // The bytes written in the other format are parsed again, not just compared, so each
        // writer's output must also be readable by `documentOf`.
        const PolarDocument there = documentOf(polarDocumentBytes(documentOf(c.bytes), c.other));
        EXPECT_EQ(polarDocumentBytes(there, c.own), c.back) << c.what;
    }
}

TEST(PolarDocument, LimitsAndTheirWarnings) {
    // The maximum mass is derived as dry mass plus maximum ballast, 350 + 100 = 450, so one litre
    // of water counts as one kilogram.
    const PolarLimits profile = polarLimitsOf(documentOf(
        "PolarInformation=\"90,-0.575,126,-0.675,162,-0.975\"\nPolarReferenceMass=\"400\"\n"
        "PolarDryMass=\"350\"\nMaxBallast=\"100\"\nMaxSpeed=\"40\"\nWingArea=\"10\"\n"));
    EXPECT_EQ(profile.maxBallast, 100);
    EXPECT_EQ(profile.maxSpeed, 40);
    EXPECT_EQ(profile.maxMass, 450);
    // A .plr file's ballast of 0 says nothing; it knows no dry mass.
    const PolarLimits plr =
        polarLimitsOf(documentOf("* A\n400,0,90,-0.575,126,-0.675,162,-0.975,10,55.5\n"));
    EXPECT_EQ(plr.maxBallast, std::nullopt);
    // The tenth number of the .plr line is its maximum speed, 55.5. With no dry mass, no maximum
    // mass can be derived.
    EXPECT_EQ(plr.maxSpeed, 55.5);
    EXPECT_EQ(plr.maxMass, std::nullopt);

    struct Case {
        std::optional<double> ballast;
        double mass;
        std::vector<std::string> warnings;
    };
    // Both checks are inclusive: 100 l and 450 kg pass, while 100.5 l and 450.5 kg each warn. An
    // unknown ballast skips only the ballast check, so 460 kg still warns.
    const Case cases[] = {
        {100, 450, {}},
        {std::nullopt, 449.5, {}},
        {100.5,
         450.5,
         {"warning: 100.5 l of water ballast is above the maximum of 100 l",
          "warning: 450.5 kg is above the maximum mass of 450 kg (dry mass and maximum "
          "ballast)"}},
        {std::nullopt,
         460,
         {"warning: 460 kg is above the maximum mass of 450 kg (dry mass and "
          "maximum ballast)"}},
    };
    for (const Case& c : cases) EXPECT_EQ(limitWarnings(profile, c.ballast, c.mass), c.warnings);
    // With neither a maximum ballast nor a maximum mass known, even 300 l and 700 kg give no
    // warning.
    EXPECT_EQ(limitWarnings(plr, 300, 700), std::vector<std::string>{});
}

}  // namespace
}  // namespace polar
