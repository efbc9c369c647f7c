/*
 * Holds the table of every command-line option and turns it into the list that --help prints.
 * commandLineOptions gives the entries, and optionTag builds each one's name with its value.
 * helpEntry lays a tag and its description out in two columns, with fitted breaking any
 * description line that is too wide. optionHelpEntries walks the table in order and skips entries
 * whose description is empty, so such options still belong to the table but get no --help line of
 * their own.
 */
#include "option_table.h"

namespace polar {
namespace {

// --help's descriptions start in this column (counted from 0) and its lines
// end by the 80th.
constexpr std::size_t kDescriptionColumn = 23;
// Together with the description column, this leaves 80 − 23 = 57 columns of room for each
// description line.
constexpr std::size_t kHelpWidth = 80;

// Characters, not bytes: "kg/m²" is five wide.
std::size_t widthOf(std::string_view text) {
    // Counts every byte that is not a UTF-8 continuation byte (bit pattern 10xxxxxx), so each
    // multi-byte code point counts once. In "kg/m²", the two bytes of "²" add 1, giving 5. Every
    // code point counts as one column, whatever it looks like.
    std::size_t width = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++width;
    return width;
}

// `line` broken at blanks into pieces that fit from the description column.
std::vector<std::string_view> fitted(std::string_view line) {
    // Each round of the loop cuts at the last blank whose prefix still fits the room, keeps that
    // prefix as a piece and drops the blank with it, until the rest fits. For example, a 70-wide
    // line with blanks at 50 and 60 is cut at 50, and the remaining 19 characters fit.
    std::vector<std::string_view> pieces;
    const std::size_t room = kHelpWidth - kDescriptionColumn;
    while (widthOf(line) > room) {
        // Walks the blanks from left to right and stops at the first one whose prefix is wider
        // than the room, so cut is left at the blank before it, or npos when even the first word
        // is too wide.
        std::size_t cut = std::string_view::npos;
        for (std::size_t at = line.find(' ');
             at != std::string_view::npos && widthOf(line.substr(0, at)) <= room;
             at = line.find(' ', at + 1))
            cut = at;
        // A word longer than the room stays whole, on a line of its own.
        if (cut == std::string_view::npos) cut = line.find(' ');
        // A remainder with no blank at all cannot be broken, so it is kept whole even when it is
        // wider than the room. This exit also stops the loop from running on forever.
        if (cut == std::string_view::npos) break;
        pieces.push_back(line.substr(0, cut));
        line.remove_prefix(cut + 1);
    }
    // The last piece is always kept, so an empty line gives one empty piece, which helpEntry turns
    // into an empty, indented line of the entry.
    pieces.push_back(line);
    return pieces;
}

}  // namespace

// The function-local static is built once, on the first call, and every caller shares the same
// vector. The views point into string literals, so they stay valid for the whole run. Entries with
// an empty description, such as wing-loading or csv, are told of in another option's description.
const std::vector<OptionEntry>& commandLineOptions() {
    static const std::vector<OptionEntry> options = {
        {"help", "h", "", "print this help"},
        {"version", "v", "", "print the program's name and version"},
        {"export-line", "", "",
         "print each polar's one-line record for a glide\n"
         "computer's polar list, as the window writes it to\n"
         "ferlo_line.txt"},
        {"table", "", "",
         "print the speed table as the window writes it to\n"
         "tabtext.dat; with --wing-loading X (kg/m², \".\" or \",\")\n"
         "the table of the polar moved to that wing loading, as\n"
         "\"Set Wing Loading\" moves it (also for --chart)"},
        {"wing-loading", "", "X", ""},
        {"summary", "", "",
         "print wing loading, coefficients, best glide and minimum\n"
         "sink of each polar; with --csv as CSV"},
        {"csv", "", "", ""},
        {"speed-to-fly", "", "",
         "print the MacCready speed to fly of each polar, with its\n"
         "sink, glide ratio through the air and over the ground,\n"
         "and average cross-country speed, for MacCready 0 to\n"
         "5 m/s by 0.5 (0 to 10 kt by 1 in knots) or those of\n"
         "--mc; where the air rises as fast as the glider sinks,\n"
         "the average is the speed itself; with --csv as CSV"},
        {"final-glide", "", "KM",
         "print each polar's final glide over KM km: the speed\n"
         "for the wind, sink, ground speed, glide ratio over the\n"
         "ground, height needed, arrival height, glide ratio\n"
         "required and minutes to go; with --csv as CSV"},
        {"height", "", "M", "with --final-glide: the height above the goal, in m"},
        {"wind", "", "W",
         "with --final-glide: the headwind (a tailwind below 0),\n"
         "in the speed unit (km/h by default, --speed-units),\n"
         "-200 to 200 km/h (108 kt, 124 mph)"},
        {"safety", "", "M", "with --final-glide: the height to arrive with, in m"},
        {"mc", "", "M[:M...]",
         "the MacCready settings instead of the eleven steps, in\n"
         "the climb unit, each 0 to 10 m/s (20 kt, 2000 fpm);\n"
         "repeatable, a colon between several; one for\n"
         "--final-glide (default 0) or for the tangent of\n"
         "--flight-chart"},
        {"altitude", "", "M",
         "fly at M metres of the standard atmosphere: speeds shown\n"
         "as indicated, with the true airspeed beside them"},
        {"mass", "", "KG",
         "the polar flown at this all-up mass instead of the\n"
         "file's weight (also for --table, tabulated as the plain\n"
         "table is); with --ballast the dry mass the water is\n"
         "added to"},
        {"ballast", "", "LITRES",
         "the polar flown with this much water (1 kg a litre)\n"
         "on top of the file's weight or --mass (for\n"
         "--speed-card: shown beside the polar without it)"},
        {"bugs", "", "PERCENT",
         "the polar flown with bugs: every sink divided by\n"
         "(1 - PERCENT/100), so 25 gives 4/3 of the sink; \"10%\"\n"
         "is 10"},
        {"airmass", "", "V",
         "the air between thermals rises at V (sinks when V is\n"
         "negative), in the climb unit (m/s by default)"},
        {"units", "", "metric|knots",
         "speeds in km/h and vertical speeds in m/s (metric, the\n"
         "default), or both in knots (also kt or kts): the pairs\n"
         "of --speed-units and --climb-units"},
        {"speed-units", "", "km/h|kt|mph",
         "speeds, averages and the wind in km/h (also kph, kmh),\n"
         "kt (knots, kts) or mph, case ignored; with --fit the\n"
         "unit of the points' speeds, with --log-polar of the\n"
         "glides and points printed"},
        {"climb-units", "", "m/s|kt|fpm",
         "MacCready settings, the air mass and sinks in m/s (ms),\n"
         "kt (knots, kts) or fpm (ft/min), case ignored"},
        {"sink-units", "", "m/s|kt|fpm|ft/s",
         "with --fit: the unit of the points' sinks (also ms,\n"
         "ft/min); sinks all negative are taken as their sizes;\n"
         "with --log-polar: of the glides and points printed"},
        {"import", "", "",
         "make NAME.pol beside each glide computer polar NAME.plr\n"
         "(an existing NAME.pol is never overwritten)"},
        {"fit", "", "",
         "fit the sink polar by least squares to the measured speed\n"
         "(km/h) and sink (m/s) pairs of each POINTS file (or in\n"
         "--speed-units and --sink-units) and print the\n"
         "coefficients, how well they fit, and the best glide and\n"
         "minimum sink; with --csv as CSV"},
        {"model", "", "quadratic|physical",
         "with --fit: physical prints beside each quadratic fit the\n"
         "physical polar A·V³ + B/V (V and W in m/s) fitted by least\n"
         "squares, with its standard errors, best glide, minimum\n"
         "sink, R² and RMS"},
        {"log-polar", "", "",
         "find the straight, steady glides in the IGC flight logs\n"
         "(one or more flights of one glider) and fit the sink\n"
         "polar to them, each glide weighted by its seconds: prints\n"
         "the glides, the fit as --fit does, and the bands of one\n"
         "standard error; with --csv as CSV"},
        {"airspeed", "", "auto|tas|ground|wind|logged-wind",
         "with --log-polar: the airspeed of the glides: the logged\n"
         "TAS (or IAS made true), the ground speed (right in still\n"
         "air, as in a flight simulator), the ground speed less the\n"
         "wind worked out from the drift of the log's circles, or\n"
         "less the wind the recorder logged (K records), or auto\n"
         "(the default): tas where an airspeed is logged, else\n"
         "logged-wind, else wind where the log has circles, else\n"
         "ground"},
        {"output", "", "FILE.pol",
         "with --fit or --log-polar: also write a new polar file of\n"
         "the fit, named NAME, of KG kg and M2 m² (\".\" or \",\";\n"
         "\"696lb\", \"120 ft²\" or \"120sqft\" in those units);\n"
         "never over an existing file (also for --glider)"},
        {"name", "", "NAME", ""},
        {"weight", "", "KG", ""},
        {"area", "", "M2", ""},
        {"export-plr", "", "",
         "make NAME.plr for glide computers beside each NAME.pol\n"
         "(an existing NAME.plr is never overwritten)"},
        {"chart", "", "OUTPUT",
         "draw the chart of one to five polars as the window draws\n"
         "them when picked in that order, into OUTPUT: .png (as the\n"
         "window saves it), .svg or .pdf (lines and real text);\n"
         "with --wing-loading, --mass, --ballast or --bugs moved,\n"
         "the legend giving the wing loading drawn and a line\n"
         "what was applied; with --log-polar (or --fit and one\n"
         "points file) the picture of the fit: the glides (points)\n"
         "as dots sized by their seconds, the curve, its band of\n"
         "one standard error and the best-glide tangent"},
        {"scale", "", "N", "with --chart: a PNG of 1, 2 or 3 times the pixels"},
        {"speed-card", "", "OUTPUT.pdf",
         "a one-page A6 card for the kneeboard: best glide, minimum\n"
         "sink and the speed to fly with its average speed for\n"
         "each MacCready setting, dry and with --ballast beside it"},
        {"gliders", "", "",
         "list the aircraft of the glider list whose name, model or\n"
         "maker holds the argument TEXT, if any (case and blanks\n"
         "ignored), with their best glide and minimum sink; with\n"
         "--csv as CSV; with --check only the suspect ones, with\n"
         "the reasons (with --csv too, a row per reason)"},
        {"check", "", "", ""},
        {"glider", "", "NAME",
         "with --output FILE.pol: write the polar file of the\n"
         "model NAME of the glider list at its reference mass;\n"
         "never over an existing file"},
        {"glider-list", "", "FILE.csv", "read this glider list instead of the one shipped"},
        {"export-abc", "", "",
         "print the a, b, c of each polar as LX and SeeYou polar\n"
         "pages take them (sink in m/s, speed in 100 km/h); with\n"
         "--csv also the glider list's a:b:c form"},
        {"convert", "", "",
         "with the arguments IN OUT: write the polar IN (.pol, .plr\n"
         "or .xcp, by its content) as OUT in the format of its\n"
         "ending (.pol, .plr, .xcp); never over an existing file"},
        {"speed-ring", "", "OUTPUT.pdf|svg",
         "a speed ring to print at 1:1 and cut out, for a variometer\n"
         "dial of --dial MM (57 by default) reading ±--range R (5 m/s,\n"
         "10 kt in knots) over --sweep DEG (270 by default), the\n"
         "band --band MM wide (7 by default, 3 to 20); with\n"
         "--netto for a netto variometer, with --ballast a second ring\n"
         "for the ballasted glider; with --csv the marks are printed\n"
         "(speed, offset, angle) and no file is written"},
        {"netto", "", "", ""},
        {"dial", "", "MM", ""},
        {"range", "", "R", ""},
        {"sweep", "", "DEG", ""},
        {"band", "", "MM", ""},
        {"flight-chart", "", "OUTPUT",
         "a chart of the sink of one to five polars over the whole\n"
         "speed range, minimum sink and best glide marked, into\n"
         "OUTPUT (.png, .svg or .pdf); with --mc M (m/s, or kt in\n"
         "knots) the MacCready tangent and its speed to fly, with\n"
         "--ballast the ballasted curves dashed beside the dry ones"},
        {"compare", "", "",
         "hold MINE (one polar file, one points file fitted as --fit\n"
         "fits it, IGC logs fitted as --log-polar fits them, or\n"
         "--glider NAME of the glider list)\n"
         "against a reference, both at one mass (the reference's,\n"
         "or --mass; points and logs at --weight KG, else at the\n"
         "reference's): the sinks and glide ratios every 10 km/h,\n"
         "best glide and minimum sink of each, the physical polar\n"
         "A·V³ + B/V of each, and the equivalent bugs over the\n"
         "cruise speeds; with --csv the table as CSV"},
        {"against", "", "FILE",
         "with --compare: the reference, a polar file (.pol, .plr,\n"
         ".xcp) or a points file"},
        {"against-glider", "", "NAME",
         "with --compare: the reference, the model NAME of the\n"
         "glider list"},
        {"tune", "", "MODEL.cfg",
         "with --compare, MINE the simulator's model as flown: the\n"
         "parasite and induced drag scalars of [FLIGHT_TUNING] in\n"
         "MODEL.cfg that would make it fly the reference; with\n"
         "--output NEW.cfg also a copy of MODEL.cfg with those two\n"
         "values changed, never over an existing file"},
    };
    return options;
}

// For example, {"help", "h", "", …} gives "-h, --help" and {"mass", "", "KG", …} gives "--mass
// KG". The short form and its ", " appear only when shortWord is set, and the value follows one
// blank only when value is set.
std::string optionTag(const OptionEntry& option) {
    std::string tag;
    if (!option.shortWord.empty()) tag = "-" + std::string(option.shortWord) + ", ";
    tag += "--" + std::string(option.word);
    if (!option.value.empty()) tag += " " + std::string(option.value);
    return tag;
}

// The tag starts at column 2, so it has 23 − 2 − 1 = 20 columns before the description, which
// keeps at least one blank between them.
std::string helpEntry(std::string_view tag, std::string_view description) {
    std::string entry = "  " + std::string(tag);
    const std::string indent(kDescriptionColumn, ' ');
    // A tag wider than 20 pushes the description onto the next line, indented to column 23. For
    // example, "--airspeed auto|tas|ground|wind|logged-wind" is far wider than 20.
    if (2 + widthOf(tag) + 1 > kDescriptionColumn) {
        entry += "\n" + indent;
    } else {
        // Pads so the description starts at exactly column 23: "--mass KG" is 9 wide, so it gets
        // 23 − 2 − 9 = 12 blanks.
        entry += std::string(kDescriptionColumn - 2 - widthOf(tag), ' ');
    }
    // The very first printed piece follows the tag's padding or the indent already written. Every
    // later piece gets its own indent, whether it comes from a "\n" of the description or from
    // fitted's breaks.
    bool first = true;
    while (true) {
        // Each round takes the text up to the next "\n" (all of the rest when there is none), fits
        // it, and then drops it together with its newline. A trailing "\n" in a description would
        // thus end the entry with one indented empty line.
        const std::size_t end = description.find('\n');
        for (const std::string_view piece : fitted(description.substr(0, end))) {
            if (!first) entry += indent;
            entry += std::string(piece) + "\n";
            first = false;
        }
        if (end == std::string_view::npos) break;
        description.remove_prefix(end + 1);
    }
    return entry;
}

// Concatenates the entries in table order. Each entry already ends in "\n", so the whole list does
// too whenever any entry is added, and it is empty when no option has a description.
std::string optionHelpEntries() {
    std::string entries;
    for (const OptionEntry& option : commandLineOptions())
        if (!option.help.empty()) entries += helpEntry(optionTag(option), option.help);
    return entries;
}

}  // namespace polar
