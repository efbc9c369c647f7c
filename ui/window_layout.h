// The main window's controls in one table: what each one is, where it
// stands, what it shows and what a screen reader calls it. The window is
// built from this table, region by region, and nothing else holds a place,
// caption or colour of a control.
//
// Places and sizes are in twips (1/1440 inch, 15 to the pixel at 96 dots per
// inch), from the inner top left corner of the container. Controls keep the
// numbered names of the window's first design ("Text1(2)", "Command4"), which
// are also their object names. Captions are Latin-1 and keep the window's
// own spellings and runs of blanks, which line the texts up as the window
// has always shown them.
#pragma once

#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>

#include <optional>
#include <string_view>

#include "window_fields.h"

namespace polar {

enum class ControlKind {
    Panel,           // a bordered panel holding other controls
    Frame,           // a frame with its caption in its top line
    Label,           // a caption, behind every other control of its container
    Line,            // a straight line one pixel wide
    Field,           // a single-line text field without a border
    MultiLineField,  // a multi-line text field with a border
    List,            // the drop-down list of polars with its text part
    Button,
    Chart,
};

// A font by the name the window's design gives it; its size in points.
struct FontSpec {
    const char* family = nullptr;  // nullptr: the container's font
    double points = 0;
    bool bold = false;
};

struct ControlSpec {
    const char* name;
    ControlKind kind;
    std::optional<FieldId> field;  // the field whose text it shows
    const char* container;         // the name of what holds it; nullptr: the window itself
    int left, top, width, height;  // twips
    const char* caption;           // nullptr: none
    FontSpec font;
    std::optional<QRgb> text;        // nothing: the system's colour
    std::optional<QRgb> background;  // nothing: the system's colour
    int tab;                         // place in the tab order; -1: none
    const char* toolTip;             // nullptr: none
    const char* spokenName;          // nullptr: made from the label that names it
    const char* nameOf;  // a label: the control it names; a field: the label of its unit
};

// The window: its caption, and its client area in twips (877 × 612 pixels).
inline constexpr const char* kWindowCaption = "Calculation of Polarcoefficients";
inline constexpr int kWindowWidth = 13155;
inline constexpr int kWindowHeight = 9180;

inline constexpr QRgb kLightGreen = qRgb(192, 255, 192);
inline constexpr QRgb kLightCyan = qRgb(192, 255, 255);
inline constexpr QRgb kLightYellow = qRgb(255, 255, 192);
inline constexpr QRgb kTableGrey = qRgb(224, 224, 224);
inline constexpr QRgb kBannerBlue = qRgb(0, 0, 64);
inline constexpr QRgb kBannerGrey = qRgb(192, 192, 192);
inline constexpr QRgb kBlack = qRgb(0, 0, 0);

inline constexpr FontSpec kContainerFont{};
inline constexpr FontSpec kArial825{"Arial", 8.25, false};
inline constexpr FontSpec kArial825Bold{"Arial", 8.25, true};
inline constexpr FontSpec kArial9{"Arial", 9, false};
inline constexpr FontSpec kArial9Bold{"Arial", 9, true};
inline constexpr FontSpec kArial975{"Arial", 9.75, false};
inline constexpr FontSpec kArial12Bold{"Arial", 12, true};
inline constexpr FontSpec kSansSerif825{"MS Sans Serif", 8.25, false};
inline constexpr FontSpec kCourier975{"Courier", 9.75, false};
inline constexpr FontSpec kCourierNew825{"Courier New", 8.25, false};
inline constexpr FontSpec kCourierNew975Bold{"Courier New", 9.75, true};

inline constexpr const char* kExportLineName = "ASCII text line for FERLO_polarlist.dat";

// Every control of the window, container before content.
// clang-format off
inline constexpr ControlSpec kControls[] = {
    // name, kind, field, container, left, top, width, height, caption, font,
    // text colour, background, tab, tool tip, spoken name, names / unit
    {"Picture3", ControlKind::Panel, {}, nullptr, 0, 0, 13140, 9165, nullptr, kSansSerif825, {}, {}, -1, nullptr, nullptr, nullptr},

    // The captions of the top rows and the line under the model's row.
    {"Label17", ControlKind::Label, {}, "Picture3", 300, 75, 840, 240, "FS Model", kArial825, {}, {}, -1, nullptr, nullptr, "Text7(1)"},
    {"Label16", ControlKind::Label, {}, "Picture3", 7125, 75, 315, 240, "m\xB2", kArial825, {}, {}, -1, nullptr, nullptr, nullptr},
    {"Label15", ControlKind::Label, {}, "Picture3", 9525, 75, 315, 240, "kg", kArial825, {}, {}, -1, nullptr, nullptr, nullptr},
    {"Label19", ControlKind::Label, {}, "Picture3", 8100, 75, 615, 255, "Weight", kArial825, {}, {}, -1, nullptr, nullptr, "Text7(2)"},
    {"Label20", ControlKind::Label, {}, "Picture3", 5475, 75, 870, 255, "Wing Area", kArial825, {}, {}, -1, nullptr, nullptr, "Text7(3)"},
    {"Label1", ControlKind::Label, {}, "Picture3", 300, 600, 2535, 255, "Airspeed at best L/D              (V1)", kArial825, {}, {}, -1, nullptr, nullptr, "Text1(1)"},
    {"Label2", ControlKind::Label, {}, "Picture3", 300, 900, 2535, 255, "Airspeed at halfway point     (V2)", kArial825, {}, {}, -1, nullptr, nullptr, "Text1(2)"},
    {"Label3", ControlKind::Label, {}, "Picture3", 300, 1200, 2655, 255, "Airspeed at maximum point    (V3)", kArial825, {}, {}, -1, nullptr, nullptr, "Text1(3)"},
    {"Label6", ControlKind::Label, {}, "Picture3", 3900, 600, 3000, 255, "Vertical speed at best L/D           (W1)", kArial825, {}, {}, -1, nullptr, nullptr, "Text2(1)"},
    {"Label7", ControlKind::Label, {}, "Picture3", 3900, 900, 2955, 255, "Vertical speed at halfway point  (W2)", kArial825, {}, {}, -1, nullptr, nullptr, "Text2(2)"},
    {"Label8", ControlKind::Label, {}, "Picture3", 3900, 1200, 3000, 255, "Vertical speed at max point         (W3)", kArial825, {}, {}, -1, nullptr, nullptr, "Text2(3)"},
    {"Label4", ControlKind::Label, {}, "Picture3", 10845, 600, 735, 255, "Coeff. a", kArial825, {}, {}, -1, nullptr, nullptr, "Text3(1)"},
    {"Label5", ControlKind::Label, {}, "Picture3", 10875, 900, 615, 255, "Coeff. b", kArial825, {}, {}, -1, nullptr, nullptr, "Text3(2)"},
    {"Label9", ControlKind::Label, {}, "Picture3", 10875, 1200, 615, 255, "Coeff. c", kArial825, {}, {}, -1, nullptr, nullptr, "Text3(3)"},
    {"Label10", ControlKind::Label, {}, "Picture3", 2925, 375, 495, 255, "km/h", kArial825, {}, {}, -1, nullptr, nullptr, nullptr},
    {"Label11", ControlKind::Label, {}, "Picture3", 6825, 375, 375, 255, "m/s", kArial825, {}, {}, -1, nullptr, nullptr, nullptr},
    {"Label27", ControlKind::Label, {}, "Picture3", 7725, 600, 1545, 255, "Wingloading", kArial825, {}, {}, -1, nullptr, nullptr, "Text4"},
    {"Label14", ControlKind::Label, {}, "Picture3", 9450, 375, 495, 255, "kg/m\xB2", kArial825, {}, {}, -1, nullptr, nullptr, nullptr},
    {"Label12", ControlKind::Label, {}, "Picture3", 7725, 900, 1440, 240, "New Wingloading", kArial825, {}, {}, -1, nullptr, nullptr, "Text12"},
    {"Line1", ControlKind::Line, {}, "Picture3", 225, 375, 12750, 15, nullptr, kContainerFont, {}, {}, -1, nullptr, nullptr, nullptr},

    // The points, the coefficients and the two wing loadings.
    {"Text1(1)", ControlKind::Field, FieldId::Text1_1, "Picture3", 2850, 600, 540, 240, nullptr, kSansSerif825, {}, kLightGreen, 19, nullptr, nullptr, "Label10"},
    {"Text2(1)", ControlKind::Field, FieldId::Text2_1, "Picture3", 6735, 600, 540, 240, nullptr, kSansSerif825, {}, kLightGreen, 18, nullptr, nullptr, "Label11"},
    {"Text3(1)", ControlKind::Field, FieldId::Text3_1, "Picture3", 11550, 600, 1400, 240, nullptr, kCourier975, {}, kLightCyan, 15, nullptr, nullptr, nullptr},
    {"Text1(2)", ControlKind::Field, FieldId::Text1_2, "Picture3", 2850, 900, 540, 240, nullptr, kSansSerif825, {}, kLightGreen, 21, nullptr, nullptr, "Label10"},
    {"Text2(2)", ControlKind::Field, FieldId::Text2_2, "Picture3", 6735, 900, 540, 240, nullptr, kSansSerif825, {}, kLightGreen, 17, nullptr, nullptr, "Label11"},
    {"Text3(2)", ControlKind::Field, FieldId::Text3_2, "Picture3", 11550, 900, 1400, 240, nullptr, kCourier975, {}, kLightCyan, 14, nullptr, nullptr, nullptr},
    {"Text1(3)", ControlKind::Field, FieldId::Text1_3, "Picture3", 2850, 1200, 540, 240, nullptr, kSansSerif825, {}, kLightGreen, 20, nullptr, nullptr, "Label10"},
    {"Text2(3)", ControlKind::Field, FieldId::Text2_3, "Picture3", 6735, 1200, 540, 240, nullptr, kSansSerif825, {}, kLightGreen, 16, nullptr, nullptr, "Label11"},
    {"Text3(3)", ControlKind::Field, FieldId::Text3_3, "Picture3", 11550, 1200, 1400, 240, nullptr, kCourier975, {}, kLightCyan, 13, nullptr, nullptr, nullptr},
    {"Text4", ControlKind::Field, FieldId::Text4, "Picture3", 9450, 600, 540, 240, nullptr, kSansSerif825, {}, kLightCyan, 1, nullptr, nullptr, "Label14"},
    {"Text12", ControlKind::Field, FieldId::Text12, "Picture3", 9450, 900, 540, 240, nullptr, kSansSerif825, {}, kLightGreen, 5, nullptr, nullptr, "Label14"},

    // The command row.
    {"SuchErgebnis", ControlKind::List, {}, "Picture3", 300, 1500, 2340, 345, nullptr, kArial9Bold, {}, {}, 39, nullptr, "Polar list", nullptr},
    {"Command2", ControlKind::Button, {}, "Picture3", 3975, 1500, 1365, 320, "Set Vx / Wx", kArial825Bold, {}, {}, 12, nullptr, nullptr, nullptr},
    // The tool tip's spelling is the window's own; users know it so.
    {"Command4", ControlKind::Button, {}, "Picture3", 8475, 1500, 1725, 320, "Set Wing Loading", kArial825Bold, {}, {}, 2, "Calkulate new Wing loading", nullptr, nullptr},
    {"Command1", ControlKind::Button, {}, "Picture3", 11550, 1500, 1365, 320, "Set a, b, c", kArial825Bold, {}, {}, 4, nullptr, nullptr, nullptr},

    // The chart with the help panel inside it, and the clear button in front of it.
    {"Picture1", ControlKind::Chart, {}, "Picture3", 225, 1950, 12645, 4590, nullptr, kSansSerif825, {}, {}, -1, nullptr, "Polar chart, sink rate over airspeed", nullptr},
    {"Text5", ControlKind::MultiLineField, FieldId::Text5, "Picture1", 450, 1350, 5340, 3090, nullptr, kArial9Bold, {}, kLightYellow, 50, nullptr, "Help", nullptr},
    // Two blanks in the caption, as the window has always shown it.
    {"Command3", ControlKind::Button, {}, "Picture3", 10650, 2250, 1785, 360, "Clear  Polar (s)", kArial825Bold, {}, {}, 3, nullptr, nullptr, nullptr},

    // The export line.
    {"Frame1", ControlKind::Frame, {}, "Picture3", 225, 6600, 10740, 765, "ASCII text line for FERLO_polarlist.dat  ( Trackshow Program)  ", kArial9, {}, {}, -1, nullptr, kExportLineName, nullptr},
    {"Text9", ControlKind::Field, FieldId::Text9, "Frame1", 450, 375, 9135, 285, nullptr, kCourierNew975Bold, {}, kLightCyan, 41, nullptr, kExportLineName, nullptr},

    // The speed table with its row captions.
    {"Frame4", ControlKind::Frame, {}, "Picture3", 225, 7350, 10770, 1335, "V Sink and Glide Ratio Table  ", kArial9, kBlack, {}, -1, nullptr, nullptr, nullptr},
    {"Text13", ControlKind::MultiLineField, FieldId::Text13, "Frame4", 300, 225, 9135, 990, nullptr, kCourierNew825, {}, kTableGrey, 8, nullptr, "V Sink and Glide Ratio Table", nullptr},
    {"Label24", ControlKind::Label, {}, "Frame4", 9600, 360, 975, 255, "V Horizontal", kArial825, {}, {}, -1, nullptr, nullptr, "Text13"},
    {"Label30", ControlKind::Label, {}, "Frame4", 9600, 600, 975, 255, "Sink Rate", kArial825, {}, {}, -1, nullptr, nullptr, "Text13"},
    {"Label31", ControlKind::Label, {}, "Frame4", 9600, 840, 975, 255, "Glide Ratio", kArial825, {}, {}, -1, nullptr, nullptr, "Text13"},

    // Help and exit, right of the two frames.
    {"Command5", ControlKind::Button, {}, "Picture3", 11175, 6750, 1590, 390, "Help", kArial975, {}, {}, 49, nullptr, nullptr, nullptr},
    {"cmdEnde", ControlKind::Button, {}, "Picture3", 11175, 7575, 1590, 675, "Exit Program", kArial9Bold, {}, {}, 22, "Quit without saving", nullptr, nullptr},

    // The banner along the bottom.
    {"Picture4", ControlKind::Panel, {}, "Picture3", 0, 8700, 13065, 390, nullptr, kContainerFont, kLightYellow, kBannerBlue, -1, nullptr, nullptr, nullptr},
    {"Label13", ControlKind::Label, {}, "Picture4", 3360, 0, 7095, 315, "Glimra V1.02", kArial12Bold, kBannerGrey, {}, -1, nullptr, nullptr, nullptr},

    // The model's row belongs to the window itself and lies in front of the panel.
    {"Text7(3)", ControlKind::Field, FieldId::Text7_3, nullptr, 6375, 75, 615, 240, nullptr, kArial9, {}, {}, 44, nullptr, nullptr, "Label16"},
    {"Text7(2)", ControlKind::Field, FieldId::Text7_2, nullptr, 8850, 75, 540, 240, nullptr, kArial9, {}, {}, 43, nullptr, nullptr, "Label15"},
    {"Text7(1)", ControlKind::Field, FieldId::Text7_1, nullptr, 1125, 75, 4140, 240, nullptr, kArial9, {}, {}, 42, nullptr, nullptr, nullptr},
};
// clang-format on

// The 3-D border of the bordered panels and the chart, in pixels; their
// controls are placed from inside it.
inline constexpr int kPanelBorder = 2;

// Twips as whole pixels at 96 dots per inch.
int twipsToPixels(int twips);

// The control of that name; it must be in the table.
const ControlSpec& controlSpec(std::string_view name);

// Its place in pixels in its container at 96 dots per inch; inside a
// bordered panel, from the panel's inner corner.
QRect pixelPlace(const ControlSpec& control);

// The chart's drawing area: Picture1 inside its border, in pixels (839 × 302).
QSize chartAreaSize();

// What a screen reader calls the control: its own spoken name, or for a
// field the words of the label that names it and the unit over its column
// ("Airspeed at best L/D (V1), km/h"); empty when it has neither.
QString spokenName(const ControlSpec& control);

}  // namespace polar
