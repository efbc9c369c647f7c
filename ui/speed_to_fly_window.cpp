/*
 * Builds a top-level window of input fields whose every change rebuilds, from `curves_`, one
 * section per curve, holding its MacCready table and, when a distance is set, its final glide.
 * Each section flies the curve's polar with the typed ballast and bugs, then builds the table at
 * the air between thermals and the altitude's density ratio. The air, wind and final-glide
 * MacCready setting are kept in m/s in members: their fields' signals convert into them, and
 * `unitsChanged` converts back out with those fields' signals blocked. `saveFlightChart` reads the
 * same fields to draw the curves into a picture file. Until `showCurves` is called, the window
 * only says that there are no curves.
 */
#include "speed_to_fly_window.h"

#include <algorithm>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "chart_widget.h"
#include "cli/flight_chart_picture.h"
#include "cli/picture_file.h"
#include "copy_menus.h"
#include "core/air_density.h"
#include "core/figure_text.h"
#include "core/final_glide.h"
#include "core/final_glide_lines.h"
#include "core/number_text.h"
#include "core/speed_to_fly_cells.h"
#include "core/speed_to_fly_table.h"
#include "diagram/curves.h"
#include "diagram/latin1_text.h"

namespace polar {
namespace {

// The strongest air between thermals the field takes, up or down, in m/s
// whatever the units shown.
constexpr double kStrongestAir = 20;

// Takes "." and "," alike as the decimal point, as the main window's fields do.
class DecimalSpinBox : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;

protected:
    // The base class checks a copy in which both marks have become the locale's point, so the text
    // in the field stays as the user typed it.
    QValidator::State validate(QString& text, int& position) const override {
        QString own = withLocalePoint(text);
        return QDoubleSpinBox::validate(own, position);
    }
    // The same mapping as `validate`, so "1.5" and "1,5" both give 1.5 whatever the locale.
    double valueFromText(const QString& text) const override {
        return QDoubleSpinBox::valueFromText(withLocalePoint(text));
    }

private:
    // In a locale whose point is ",", "1.5" becomes "1,5"; in one whose point is ".", "1,5"
    // becomes "1.5". A comma is therefore never read as a thousands separator.
    QString withLocalePoint(QString text) const {
        const QString point = locale().decimalPoint();
        return text.replace(QLatin1Char('.'), point).replace(QLatin1Char(','), point);
    }
};

// The range is symmetric, from -top to top; a field that takes no negatives raises its minimum
// after this call, as the ballast, bugs and distance fields do.
DecimalSpinBox* spinBox(double top, double step, int decimals, const QString& name,
                        QWidget* parent) {
    auto* box = new DecimalSpinBox(parent);
    box->setRange(-top, top);
    box->setSingleStep(step);
    box->setDecimals(decimals);
    box->setAccessibleName(name);
    // Typing updates the tables at once, not only when the field is left.
    box->setKeyboardTracking(true);
    return box;
}

// The units a pilot may pick, each named as the tables name it.
constexpr SpeedUnit kSpeedChoices[] = {SpeedUnit::KilometresPerHour, SpeedUnit::Knots,
                                       SpeedUnit::MilesPerHour};
constexpr VerticalUnit kClimbChoices[] = {VerticalUnit::MetresPerSecond, VerticalUnit::Knots,
                                          VerticalUnit::FeetPerMinute};

// Strings from the core arrive as Latin-1 bytes and are turned into QString here.
QString text(const std::string& latin1) { return fromLatin1(latin1); }

// `shown` for a label with a buddy, which takes "&" as the mark of a
// shortcut key: each "&" doubled, so that it shows as typed and a polar's
// name can take none of the window's keys.
QString withoutMnemonics(QString shown) {
    // "A&B" becomes "A&&B", which the label shows as "A&B" with no key underlined.
    return shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// `name` between the marks of a first-strong isolate (U+2068, U+2069) where
// it holds right-to-left letters, so that the figures after it keep their
// place instead of joining its run: "red: דאון 2, 318.0 kg" reads so, not
// "red: 318.0 ,2 דאון kg".
QString isolated(const QString& name) {
    // A single Hebrew (DirR) or Arabic (DirAL) letter anywhere in the name is enough to isolate
    // all of it.
    const bool rightToLeft = std::any_of(name.begin(), name.end(), [](QChar c) {
        return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
    });
    return rightToLeft ? QChar(0x2068) + name + QChar(0x2069) : name;
}

}  // namespace

void addSpeedToFlyEntry(ChartWidget* chart, const std::function<void()>& open) {
    addMenuEntry(chart, kSpeedToFly, QKeySequence(Qt::CTRL | Qt::Key_M), open);
}

// The order is: the table's fields, the final-glide group, the save button, then the scrolling
// sections; the signals are connected last so that setting up the fields shows nothing early, and
// one `showTables` then shows the empty state.
SpeedToFlyWindow::SpeedToFlyWindow(char decimalSeparator, QWidget* parent)
    : QWidget(parent, Qt::Window), decimalSeparator_(decimalSeparator) {
    setWindowTitle(QStringLiteral("Speed to Fly"));
    auto* layout = new QVBoxLayout(this);

    auto* fields = new QFormLayout;
    fields->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    ballast_ = spinBox(10000, 10, 1, QStringLiteral("Water ballast, litres"), this);
    ballast_->setMinimum(0);
    // The top of 99.9 keeps 1 - bugs/100 above 0: at 99.9 % it is 0.001, so every sink is
    // multiplied by 1000.
    bugs_ = spinBox(99.9, 5, 1, QStringLiteral("Bugs, percent"), this);
    bugs_->setMinimum(0);
    bugs_->setToolTip(
        QStringLiteral("Every sink divided by (1 - bugs/100): 25 % gives 4/3 of the sink"));
    // The field starts in m/s, which matches the first climb unit, so `airmassMs_` and the shown 0
    // agree before any unit is chosen.
    airmass_ = spinBox(kStrongestAir, 0.1, 2,
                       QStringLiteral("Air between thermals, m/s, rising positive"), this);
    airmass_->setToolTip(
        QStringLiteral("How fast the air between thermals rises (or sinks, below 0)"));
    // Each item carries its enum as an int, which `units()` casts back.
    units_ = new QComboBox(this);
    for (const SpeedUnit unit : kSpeedChoices)
        units_->addItem(QString::fromUtf8(unitName(unit)), static_cast<int>(unit));
    units_->setAccessibleName(QStringLiteral("Units"));
    units_->setToolTip(QStringLiteral("The unit of the speeds"));
    climbUnits_ = new QComboBox(this);
    for (const VerticalUnit unit : kClimbChoices)
        climbUnits_->addItem(QString::fromUtf8(unitName(unit)), static_cast<int>(unit));
    climbUnits_->setAccessibleName(QStringLiteral("Climb units"));
    climbUnits_->setToolTip(QStringLiteral("The unit of MacCready, sink and the air"));
    fields->addRow(QStringLiteral("&Ballast (litres):"), ballast_);
    fields->addRow(QStringLiteral("B&ugs (%):"), bugs_);
    // Kept as a member because `unitsChanged` rewrites its text with the unit.
    airmassLabel_ = new QLabel(QStringLiteral("&Air between thermals (m/s):"), this);
    airmassLabel_->setBuddy(airmass_);
    fields->addRow(airmassLabel_, airmass_);
    // Whole metres, from -1000 to 20000.
    altitude_ = spinBox(20000, 100, 0, QStringLiteral("Altitude, m"), this);
    altitude_->setMinimum(-1000);
    altitude_->setToolTip(
        QStringLiteral("Height above sea level in the standard atmosphere: speeds indicated, "
                       "with the true ones beside them"));
    fields->addRow(QStringLiteral("A&ltitude (m):"), altitude_);
    // The two units side by side in the row the one choice had.
    auto* unitRow = new QHBoxLayout;
    unitRow->addWidget(units_);
    unitRow->addWidget(climbUnits_);
    unitRow->addStretch(1);
    auto* unitLabel = new QLabel(QStringLiteral("U&nits:"), this);
    unitLabel->setBuddy(units_);
    fields->addRow(unitLabel, unitRow);
    // The unit boxes were made before the altitude field, so creation order would tab to them
    // first; these calls restore the order in which the rows are shown.
    setTabOrder(airmass_, altitude_);
    setTabOrder(altitude_, units_);
    setTabOrder(units_, climbUnits_);
    layout->addLayout(fields);

    // The final glide's task, beside the table's fields.
    auto* glide = new QGroupBox(QStringLiteral("Final glide"), this);
    auto* task = new QFormLayout(glide);
    task->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // Typed in km and multiplied by 1000 in `finalGlidePane`.
    distance_ = spinBox(100000, 1, 1, QStringLiteral("Distance to the goal, km"), glide);
    distance_->setMinimum(0);
    distance_->setToolTip(QStringLiteral("The distance to the goal; 0 shows no final glide"));
    height_ = spinBox(100000, 50, 0, QStringLiteral("Height above the goal, m"), glide);
    height_->setMinimum(0);
    // The bound starts in km/h, the first speed unit, and `unitsChanged` replaces it with the
    // bound of the unit chosen.
    wind_ = spinBox(highestWind(SpeedUnit::KilometresPerHour), 5, 1,
                    QStringLiteral("Wind, km/h, headwind positive"), glide);
    wind_->setToolTip(
        QStringLiteral("The wind along the course: headwind positive, tailwind "
                       "negative"));
    safety_ = spinBox(100000, 50, 0, QStringLiteral("Safety height, m"), glide);
    safety_->setMinimum(0);
    glideMacCready_ = spinBox(20, 0.5, 1, QStringLiteral("MacCready, m/s"), glide);
    glideMacCready_->setMinimum(0);
    windLabel_ = new QLabel(QStringLiteral("&Wind (km/h, headwind +):"), glide);
    windLabel_->setBuddy(wind_);
    glideMacCreadyLabel_ = new QLabel(QStringLiteral("&MacCready (m/s):"), glide);
    glideMacCreadyLabel_->setBuddy(glideMacCready_);
    task->addRow(QStringLiteral("&Distance (km):"), distance_);
    task->addRow(QStringLiteral("&Height (m):"), height_);
    task->addRow(windLabel_, wind_);
    task->addRow(QStringLiteral("&Safety (m):"), safety_);
    task->addRow(glideMacCreadyLabel_, glideMacCready_);
    layout->addWidget(glide, 0, Qt::AlignLeft);
    // The final-glide fields follow the unit boxes in tab order, continuing the chain above.
    setTabOrder(climbUnits_, distance_);
    setTabOrder(distance_, height_);
    setTabOrder(height_, wind_);
    setTabOrder(wind_, safety_);
    setTabOrder(safety_, glideMacCready_);
    auto* save = new QPushButton(QStringLiteral("Save &Flight Chart\u2026"), this);
    save->setToolTip(
        QStringLiteral("The sink of these curves over airspeed, with minimum sink and best "
                       "glide marked, as a PNG, SVG or PDF picture"));
    connect(save, &QPushButton::clicked, this, [this] { askAndSaveFlightChart(); });
    layout->addWidget(save, 0, Qt::AlignLeft);

    // A resizable widget lets the sections take the scroll area's width; NoFocus keeps Tab moving
    // between the fields.
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    sections_ = new QWidget(scroll);
    sectionLayout_ = new QVBoxLayout(sections_);
    scroll->setWidget(sections_);
    layout->addWidget(scroll, 1);

    // These fields are read directly by `showTables`. The three fields below are held in m/s
    // instead, so they convert first.
    const auto changed = [this] { showTables(); };
    connect(ballast_, &QDoubleSpinBox::valueChanged, this, changed);
    connect(bugs_, &QDoubleSpinBox::valueChanged, this, changed);
    connect(airmass_, &QDoubleSpinBox::valueChanged, this, [this](double typed) {
        // The member must be set before `showTables`, since the tables and the final glide read
        // `airmassMs_`, not the field.
        airmassMs_ = verticalSpeedFrom(units(), typed);
        showTables();
    });
    connect(altitude_, &QDoubleSpinBox::valueChanged, this, changed);
    connect(distance_, &QDoubleSpinBox::valueChanged, this, changed);
    connect(height_, &QDoubleSpinBox::valueChanged, this, changed);
    connect(safety_, &QDoubleSpinBox::valueChanged, this, changed);
    connect(wind_, &QDoubleSpinBox::valueChanged, this, [this](double typed) {
        windMs_ = speedFrom(units(), typed);
        showTables();
    });
    connect(glideMacCready_, &QDoubleSpinBox::valueChanged, this, [this](double typed) {
        glideMacCreadyMs_ = verticalSpeedFrom(units(), typed);
        showTables();
    });
    // Either box changing reconverts all three m/s fields.
    connect(units_, &QComboBox::currentIndexChanged, this, [this] { unitsChanged(); });
    connect(climbUnits_, &QComboBox::currentIndexChanged, this, [this] { unitsChanged(); });
    // Escape closes the window from any field.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    resize(720, 640);
    showTables();
}

void SpeedToFlyWindow::showCurves(std::vector<ShownCurves::Curve> curves) {
    // Replaces the curves already held, then rebuilds every section.
    curves_ = std::move(curves);
    showTables();
}

std::optional<QString> SpeedToFlyWindow::saveFlightChart(const QString& file) const {
    // The path is given in the local 8-bit encoding that the file functions take, and its ending
    // picks the format.
    const std::string name = file.toLocal8Bit().toStdString();
    const auto format = pictureFormatOf(name);
    if (!format) return QStringLiteral("The file's name must end in .png, .svg or .pdf.");
    ChartSettings settings;
    // Ballast is set only when some is typed, so a chart without ballast draws no ballast curves.
    if (ballast_->value() > 0) settings.ballast = ballast_->value();
    settings.bugs = bugs_->value();
    settings.units = units();
    // The air is passed as shown in the field, in the units chosen just above, not as
    // `airmassMs_`.
    settings.airmass = airmass_->value();
    settings.decimalSeparator = decimalSeparator_;
    std::vector<ChartFlight> flights;
    QStringList names;
    for (const ShownCurves::Curve& curve : curves_) {
        // A curve whose polar is not known has no flight to draw.
        if (!curve.flight) continue;
        // The window's polars know no maximum speed.
        const ChartPolar polar{text(curve.polarName), curve.flight->flown,
                               curve.flight->wingLoading, std::nullopt};
        // A curve that `chartFlights` refuses is skipped without a message, and its name stays out
        // of the picture's description.
        const auto made = chartFlights(polar, settings, curve.count);
        if (const auto* flown = std::get_if<std::vector<ChartFlight>>(&made)) {
            flights.insert(flights.end(), flown->begin(), flown->end());
            names << polar.model;
        }
    }
    if (flights.empty()) return QStringLiteral("No curve on the chart can be drawn.");
    // The picture is drawn at scale 1, described by the names of the polars drawn.
    const QByteArray bytes = flightChartBytes(
        flightChartOf(flights, settings), *format, 1,
        QStringLiteral("sink over airspeed of ") + names.join(QStringLiteral(", ")));
    if (bytes.isEmpty()) return QStringLiteral("The picture could not be made.");
    // `writePictureFile` returns a failure only when the bytes could not be written; otherwise the
    // chart is saved and nothing is returned.
    if (const auto failure = writePictureFile(
            name, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        return QStringLiteral("Could not save the flight chart: ") +
               QString::fromLocal8Bit(failure->reason.c_str());
    return std::nullopt;
}

void SpeedToFlyWindow::askAndSaveFlightChart() {
    const QString file = QFileDialog::getSaveFileName(
        this, QStringLiteral("Save Flight Chart"), QStringLiteral("flight-chart.png"),
        QStringLiteral("Pictures (*.png *.svg *.pdf)"));
    // An empty name means the dialog was cancelled.
    if (file.isEmpty()) return;
    // Any problem, a wrong ending included, is shown to the user; a success shows nothing.
    if (const auto problem = saveFlightChart(file))
        QMessageBox::warning(this, QStringLiteral("Save Flight Chart"), *problem);
}

Units SpeedToFlyWindow::units() const {
    // Every item was given its enum as data in the constructor, so the cast always finds a value
    // of the enum.
    return {static_cast<SpeedUnit>(units_->currentData().toInt()),
            static_cast<VerticalUnit>(climbUnits_->currentData().toInt())};
}

// The blockers stop `setValue` from firing `valueChanged`, which would overwrite the m/s members
// with the rounded figures shown; they stay active until the function returns, and one
// `showTables` at the end stands for all three changes.
void SpeedToFlyWindow::unitsChanged() {
    // The same air in the other unit, from the value typed.
    const Units units = this->units();
    // Computed from `airmassMs_`, so switching to ft/min and back shows the m/s figure as typed,
    // not a value rounded through whole feet.
    const double airmass = verticalSpeedIn(units, airmassMs_);
    const QString unit = QString::fromLatin1(verticalSpeedUnitName(units));
    airmass_->setAccessibleName(
        QStringLiteral("Air between thermals, %1, rising positive").arg(unit));
    airmassLabel_->setText(QStringLiteral("&Air between thermals (%1):").arg(unit));
    const QSignalBlocker quiet(airmass_);
    // Feet a minute are typed whole, ten at a step; m/s and kt to 0.01.
    const bool feet = units.vertical == VerticalUnit::FeetPerMinute;
    // Decimals and step are set before `setValue`, so the value is rounded to the new unit's
    // decimals.
    airmass_->setDecimals(feet ? 0 : 2);
    airmass_->setSingleStep(feet ? 10 : 0.1);
    // The bound in the new unit, so the air is not cut to 20 of another unit.
    const double strongest = verticalSpeedIn(units, kStrongestAir);
    // The range is widened before the value is set: 5 m/s in ft/min is far above 20, and under the
    // old range it would be cut to 20.
    airmass_->setRange(-strongest, strongest);
    airmass_->setValue(airmass);
    // The final glide's wind and MacCready setting likewise.
    const QString speedUnit = QString::fromLatin1(speedUnitName(units));
    wind_->setAccessibleName(QStringLiteral("Wind, %1, headwind positive").arg(speedUnit));
    windLabel_->setText(QStringLiteral("&Wind (%1, headwind +):").arg(speedUnit));
    const QSignalBlocker quietWind(wind_);
    // The wind's bound is converted in the same way, so a strong wind is not cut off when
    // switching to a smaller unit.
    const double strongestWind = highestWind(units.speed);
    wind_->setRange(-strongestWind, strongestWind);
    wind_->setValue(speedIn(units, windMs_));
    glideMacCready_->setAccessibleName(QStringLiteral("MacCready, %1").arg(unit));
    glideMacCreadyLabel_->setText(QStringLiteral("&MacCready (%1):").arg(unit));
    const QSignalBlocker quietMacCready(glideMacCready_);
    glideMacCready_->setDecimals(feet ? 0 : 1);
    glideMacCready_->setSingleStep(feet ? 50 : 0.5);
    // Only the top of the range moves; the minimum stays 0.
    glideMacCready_->setMaximum(verticalSpeedIn(units, 20));
    glideMacCready_->setValue(verticalSpeedIn(units, glideMacCreadyMs_));
    showTables();
}

void SpeedToFlyWindow::showTables() {
    // Sections are made anew: there are at most five small tables.
    while (QLayoutItem* item = sectionLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (curves_.empty()) {
        // With no curves, this label is the only section.
        sectionLayout_->addWidget(new QLabel(QStringLiteral("No curves on the chart."), sections_));
    }
    for (const ShownCurves::Curve& curve : curves_) sectionLayout_->addWidget(curveSection(curve));
    // The stretch keeps the sections packed at the top when they are shorter than the scroll area.
    sectionLayout_->addStretch(1);
}

// Every way out returns the section: either a title that gives the reason nothing can be flown, or
// a title followed by the table or the reason it has none, and then, where a distance is set, the
// final glide.
QWidget* SpeedToFlyWindow::curveSection(const ShownCurves::Curve& curve) const {
    auto* section = new QWidget(sections_);
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 8);
    const QString colour = curveColourName(curve.count);
    auto* heading = new QHBoxLayout;
    layout->addLayout(heading);
    // A curve count with no colour gets no swatch, only its title.
    if (const auto rgb = curveColour(curve.count)) {
        // The curve's colour, as its legend entry on the chart shows it.
        QPixmap swatch(24, 4);
        swatch.fill(QColor(rgb->red, rgb->green, rgb->blue));
        auto* line = new QLabel(section);
        line->setPixmap(swatch);
        heading->addWidget(line);
    }
    auto* title = new QLabel(section);
    // The polar's name as written, even where it looks like markup or holds
    // an "&" (see withoutMnemonics).
    title->setTextFormat(Qt::PlainText);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    heading->addWidget(title, 1);
    QString titleText;
    // `titleText` keeps the plain name for the grid's accessible name, while the label gets the
    // isolated name with each "&" doubled; the lambda returns the section so that an early exit is
    // a single return.
    const auto say = [&](const QString& words) {
        const QString name = fromHeldText(curve.polarName);
        titleText = colour + QStringLiteral(": ") + name + QStringLiteral(", ") + words;
        title->setText(withoutMnemonics(colour + QStringLiteral(": ") + isolated(name) +
                                        QStringLiteral(", ") + words));
        title->setWordWrap(true);
        return section;
    };
    if (!curve.flight) {
        return say(
            QStringLiteral("drawn from a pol.lst this run did not write: its polar is "
                           "not known."));
    }

    const CurveFlight& flight = *curve.flight;
    const double ballast = ballast_->value();
    // With ballast, the mass flown is the curve's mass with the ballast added; without it, no mass
    // is passed, and the bugs are applied in both cases.
    const auto flown = flownAt(
        flight.flown,
        ballast > 0 ? std::optional<double>(withBallast(flight.flown.mass, ballast)) : std::nullopt,
        bugs_->value());
    // When the polar's mass cannot be moved, the title gives the reason and no table is made.
    if (const auto* refused = std::get_if<NoMassMove>(&flown))
        return say(QStringLiteral("no ballast can be added: ") + text(noMassMoveText(*refused)) +
                   QStringLiteral("."));
    const FlownPolar& polar = std::get<FlownPolar>(flown);
    const Units units = this->units();
    // Sea level unless an altitude is typed; then the true speeds too.
    const bool high = altitude_->value() != 0;
    // The density ratio is computed even at sea level, where altitude 0 is taken as standard.
    const double sigma = densityRatio(altitude_->value());
    const auto table = speedToFlyTable(polar, macCreadySettings(units), {airmassMs_, sigma});
    // The loading grows with the mass: drawn at 30 with a mass of 300 and flown at 400, it becomes
    // 30 × 400 / 300 = 40.
    const double loading =
        ballast > 0 ? flight.wingLoading * polar.mass / flight.flown.mass : flight.wingLoading;
    const WeightUnit kg = WeightUnit::Kilograms;
    const auto figure = [](const std::string& number, const std::string& label) {
        return QString::fromStdString(withUnit(number, label));
    };
    // The bugs and the air flown in, as the command line's title names them.
    QString conditions;
    // Only conditions that differ from zero are named; the air is given in the climb unit shown,
    // as it was typed.
    if (bugs_->value() != 0)
        conditions += QStringLiteral(", bugs ") +
                      figure(percentageText(bugs_->value(), decimalSeparator_, Detail::Given),
                             percentageLabel());
    if (airmass_->value() != 0)
        conditions +=
            QStringLiteral(", air mass ") +
            figure(givenNumber(airmass_->value(), decimalSeparator_), verticalSpeedLabel(units));
    if (high)
        conditions +=
            QStringLiteral(", altitude ") +
            figure(heightText(altitude_->value(), decimalSeparator_, Detail::Given), heightLabel());
    // Typed coefficients need not come with a weight or a wing loading.
    say((polar.mass > 0 ? figure(massText(polar.mass, kg, decimalSeparator_), massLabel(kg))
                        : QStringLiteral("mass not known")) +
        QStringLiteral(", ") +
        (loading > 0 ? figure(wingLoadingText(loading, kg, decimalSeparator_), wingLoadingLabel(kg))
                     : QStringLiteral("wing loading not known")) +
        conditions);
    // A polar with no speed to fly shows the reason under its title, with neither a table nor a
    // final glide.
    if (const auto* none = std::get_if<NoSpeedToFly>(&table)) {
        auto* reason = new QLabel(text(noSpeedToFlyText(*none)), section);
        reason->setWordWrap(true);
        layout->addWidget(reason);
        return section;
    }

    const auto& rows = std::get<std::vector<SpeedToFlyRow>>(table);
    const SpeedToFlyHeaders titles = speedToFlyHeaders(units);
    // The true-speed column is added only above sea level; the cells below must be added in the
    // same order under the same condition, or they would fall under the wrong headers.
    QStringList headers{text(titles.macCready), text(titles.speed)};
    if (high) headers << text(titles.trueSpeed);
    headers << text(titles.sink) << text(titles.glideRatio) << text(titles.groundGlideRatio)
            << text(titles.averageSpeed) << QStringLiteral("Note");
    // Seven columns at sea level and eight above it, and each row's cells list has the same count.
    const int kColumns = static_cast<int>(headers.size());
    auto* grid = new QTableWidget(static_cast<int>(rows.size()), kColumns, section);
    grid->setHorizontalHeaderLabels(headers);
    // A missing figure is shown as "-".
    const auto orDash = [](const std::optional<std::string>& cell) {
        return cell ? text(*cell) : QStringLiteral("-");
    };
    for (int row = 0; row < grid->rowCount(); ++row) {
        const SpeedToFlyRow& line = rows[static_cast<std::size_t>(row)];
        const SpeedToFlyCells figures = speedToFlyCells(line, units, decimalSeparator_);
        QStringList cells{text(figures.macCready), text(figures.speed)};
        if (high) cells << text(figures.trueSpeed);
        cells << text(figures.sink) << orDash(figures.glideRatio)
              << orDash(figures.groundGlideRatio) << orDash(figures.averageSpeed)
              << text(rowNote(line));
        // Every column but the last one, the note, is right-aligned.
        for (int column = 0; column < kColumns; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // Cells can be selected and copied but not edited.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (column < kColumns - 1) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->setItem(row, column, item);
        }
    }
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 4);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setTabKeyNavigation(false);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->resizeColumnsToContents();
    grid->horizontalHeader()->setStretchLastSection(true);
    // The grid is made exactly tall enough for its header and every row, so it never scrolls
    // itself; the window's scroll area scrolls the sections instead.
    grid->setFixedHeight(grid->horizontalHeader()->sizeHint().height() +
                         grid->verticalHeader()->length() + 2 * grid->frameWidth());
    // This uses `titleText`, without the isolation marks or the doubled "&".
    grid->setAccessibleName(QStringLiteral("Speed to fly, ") + titleText);
    grid->setAccessibleDescription(
        high ? QStringLiteral("Columns: MacCready setting, speed to fly indicated, true speed, "
                              "sink, glide ratio through the air, glide ratio over the ground, "
                              "average cross-country speed, note")
             : QStringLiteral("Columns: MacCready setting, speed to fly, sink, glide ratio "
                              "through the air, glide ratio over the ground, average "
                              "cross-country speed, note"));
    // The title is the grid's buddy, and because its "&" were doubled, no letter of a polar's name
    // becomes a key that jumps to the grid.
    title->setBuddy(grid);
    layout->addWidget(grid);
    // A distance of 0 shows no final glide.
    if (distance_->value() > 0) layout->addWidget(finalGlidePane(polar, section));
    return section;
}

QWidget* SpeedToFlyWindow::finalGlidePane(const FlownPolar& polar, QWidget* parent) const {
    // As --final-glide flies it: the polar at the altitude's density, the
    // window's polars knowing no maximum speed.
    const Units units = this->units();
    const double sigma = densityRatio(altitude_->value());
    // The distance is converted from km to m; the height and safety are already in metres; the
    // wind, MacCready setting and air come from the m/s members, not from the fields.
    const FinalGlideTask task{
        distance_->value() * 1000, height_->value(), windMs_, glideMacCreadyMs_, airmassMs_,
        safety_->value(),          std::nullopt};
    auto* pane = new QWidget(parent);
    pane->setAccessibleName(QStringLiteral("Final glide"));
    auto* lines = new QFormLayout(pane);
    lines->setContentsMargins(0, 4, 0, 0);
    // The polar is moved to the altitude's density before the glide is flown, as the table's
    // figures are.
    const auto glide = finalGlide(atDensity(flightPolar(polar.polar), sigma), task);
    if (const auto* none = std::get_if<NoSpeedToFly>(&glide)) {
        lines->addRow(
            new QLabel(QStringLiteral("Final glide: ") + text(noSpeedToFlyText(*none)), pane));
        return pane;
    }
    const FinalGlide& flight = std::get<FinalGlide>(glide);
    // The indicated speed of the glide is converted to km/h whatever the units chosen, and
    // `beyondThePoints` compares it against the polar's points.
    const FinalGlideShown shown{
        sigma, altitude_->value() != 0,
        beyondThePoints(
            polar, speedIn(SpeedUnit::KilometresPerHour, indicatedSpeed(flight.speed, sigma)))};
    // Each line's label also becomes the accessible name of its value.
    for (const FinalGlideLine& line :
         finalGlideLines(task, flight, shown, units, decimalSeparator_)) {
        auto* value = new QLabel(QString::fromStdString(line.value), pane);
        value->setTextFormat(Qt::PlainText);
        // The values are plain text that can be selected with the mouse, so they can be copied.
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setAccessibleName(text(line.label));
        lines->addRow(text(line.label) + QStringLiteral(":"), value);
    }
    return pane;
}

}  // namespace polar
