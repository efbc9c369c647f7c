/*
 * Turns the control table's twip places into pixels and builds screen-reader names. Every lookup
 * scans kControls by name. pixelPlace also looks up the container, to shift the control inside a
 * bordered panel or the chart.
 */
#include "window_layout.h"

#include <QtGlobal>

#include "diagram/chart_frame.h"

namespace polar {
namespace {

// This is a constexpr counterpart of controlSpec, so that the static_assert below can check the
// table while compiling. A misspelt name yields nullptr, whose dereference is not a constant
// expression and stops the build.
constexpr const ControlSpec* tableEntry(std::string_view name) {
    for (const ControlSpec& control : kControls)
        if (name == control.name) return &control;
    return nullptr;
}

// The chart's pictures are drawn at the size of the chart area in the window.
static_assert(tableEntry("Picture1")->width == (kChartAreaWidth + 2 * kPanelBorder) * 15 &&
              tableEntry("Picture1")->height == (kChartAreaHeight + 2 * kPanelBorder) * 15);

}  // namespace

// Uses 15 twips to the pixel, rounded to the nearest. For example, 540 twips is 36 pixels, and 7
// twips rounds to 0.
int twipsToPixels(int twips) { return qRound(twips / 15.0); }

const ControlSpec& controlSpec(std::string_view name) {
    for (const ControlSpec& control : kControls) {
        if (name == control.name) return control;
    }
    // qFatal ends the program, so a name missing from the table never returns from here.
    qFatal("no control named %.*s", static_cast<int>(name.size()), name.data());
}

QRect pixelPlace(const ControlSpec& control) {
    const QRect place(twipsToPixels(control.left), twipsToPixels(control.top),
                      twipsToPixels(control.width), twipsToPixels(control.height));
    if (!control.container) return place;
    const ControlKind container = controlSpec(control.container).kind;
    const bool bordered = container == ControlKind::Panel || container == ControlKind::Chart;
    // For example, Text5 at 450, 1350 twips in Picture1 is 30, 90 pixels, shifted by the 2-pixel
    // border to 32, 92. Controls inside a frame are not shifted.
    return bordered ? place.translated(kPanelBorder, kPanelBorder) : place;
}

QSize chartAreaSize() { return QSize(kChartAreaWidth, kChartAreaHeight); }

QString spokenName(const ControlSpec& control) {
    if (control.spokenName) return QString::fromLatin1(control.spokenName);
    if (control.kind != ControlKind::Field) return QString();
    for (const ControlSpec& label : kControls) {
        if (label.kind != ControlKind::Label || !label.nameOf ||
            std::string_view(label.nameOf) != control.name)
            continue;
        // The caption's words without the blanks that align it on screen.
        QString name = QString::fromLatin1(label.caption).simplified();
        // Fields with a unit label get it appended, such as ", km/h". The coefficient fields have
        // none.
        if (control.nameOf)
            name += QStringLiteral(", ") + QString::fromLatin1(controlSpec(control.nameOf).caption);
        return name;
    }
    return QString();
}

}  // namespace polar
