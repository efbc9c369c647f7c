#include "speed_to_fly_window.h"

#include <algorithm>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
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
#include "core/figure_text.h"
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
    QValidator::State validate(QString& text, int& position) const override {
        QString own = withLocalePoint(text);
        return QDoubleSpinBox::validate(own, position);
    }
    double valueFromText(const QString& text) const override {
        return QDoubleSpinBox::valueFromText(withLocalePoint(text));
    }

private:
    QString withLocalePoint(QString text) const {
        const QString point = locale().decimalPoint();
        return text.replace(QLatin1Char('.'), point).replace(QLatin1Char(','), point);
    }
};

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

QString text(const std::string& latin1) { return fromLatin1(latin1); }

// `shown` for a label with a buddy, which takes "&" as the mark of a
// shortcut key: each "&" doubled, so that it shows as typed and a polar's
// name can take none of the window's keys.
QString withoutMnemonics(QString shown) {
    return shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// `name` between the marks of a first-strong isolate (U+2068, U+2069) where
// it holds right-to-left letters, so that the figures after it keep their
// place instead of joining its run: "red: דאון 2, 318.0 kg" reads so, not
// "red: 318.0 ,2 דאון kg".
QString isolated(const QString& name) {
    const bool rightToLeft = std::any_of(name.begin(), name.end(), [](QChar c) {
        return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
    });
    return rightToLeft ? QChar(0x2068) + name + QChar(0x2069) : name;
}

}  // namespace

void addSpeedToFlyEntry(ChartWidget* chart, const std::function<void()>& open) {
    addMenuEntry(chart, kSpeedToFly, QKeySequence(Qt::CTRL | Qt::Key_M), open);
}

SpeedToFlyWindow::SpeedToFlyWindow(char decimalSeparator, QWidget* parent)
    : QWidget(parent, Qt::Window), decimalSeparator_(decimalSeparator) {
    setWindowTitle(QStringLiteral("Speed to Fly"));
    auto* layout = new QVBoxLayout(this);

    auto* fields = new QFormLayout;
    fields->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    ballast_ = spinBox(10000, 10, 1, QStringLiteral("Water ballast, litres"), this);
    ballast_->setMinimum(0);
    bugs_ = spinBox(99.9, 5, 1, QStringLiteral("Bugs, percent"), this);
    bugs_->setMinimum(0);
    bugs_->setToolTip(
        QStringLiteral("Every sink divided by (1 - bugs/100): 25 % gives 4/3 of the sink"));
    airmass_ = spinBox(kStrongestAir, 0.1, 2,
                       QStringLiteral("Air between thermals, m/s, rising positive"), this);
    airmass_->setToolTip(
        QStringLiteral("How fast the air between thermals rises (or sinks, below 0)"));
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
    airmassLabel_ = new QLabel(QStringLiteral("&Air between thermals (m/s):"), this);
    airmassLabel_->setBuddy(airmass_);
    fields->addRow(airmassLabel_, airmass_);
    // The two units side by side in the row the one choice had.
    auto* unitRow = new QHBoxLayout;
    unitRow->addWidget(units_);
    unitRow->addWidget(climbUnits_);
    unitRow->addStretch(1);
    auto* unitLabel = new QLabel(QStringLiteral("U&nits:"), this);
    unitLabel->setBuddy(units_);
    fields->addRow(unitLabel, unitRow);
    setTabOrder(units_, climbUnits_);
    layout->addLayout(fields);
    auto* save = new QPushButton(QStringLiteral("Save &Flight Chart\u2026"), this);
    save->setToolTip(
        QStringLiteral("The sink of these curves over airspeed, with minimum sink and best "
                       "glide marked, as a PNG, SVG or PDF picture"));
    connect(save, &QPushButton::clicked, this, [this] { askAndSaveFlightChart(); });
    layout->addWidget(save, 0, Qt::AlignLeft);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    sections_ = new QWidget(scroll);
    sectionLayout_ = new QVBoxLayout(sections_);
    scroll->setWidget(sections_);
    layout->addWidget(scroll, 1);

    const auto changed = [this] { showTables(); };
    connect(ballast_, &QDoubleSpinBox::valueChanged, this, changed);
    connect(bugs_, &QDoubleSpinBox::valueChanged, this, changed);
    connect(airmass_, &QDoubleSpinBox::valueChanged, this, [this](double typed) {
        airmassMs_ = verticalSpeedFrom(units(), typed);
        showTables();
    });
    connect(units_, &QComboBox::currentIndexChanged, this, [this] { unitsChanged(); });
    connect(climbUnits_, &QComboBox::currentIndexChanged, this, [this] { unitsChanged(); });
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    resize(720, 640);
    showTables();
}

void SpeedToFlyWindow::showCurves(std::vector<ShownCurves::Curve> curves) {
    curves_ = std::move(curves);
    showTables();
}

std::optional<QString> SpeedToFlyWindow::saveFlightChart(const QString& file) const {
    const std::string name = file.toLocal8Bit().toStdString();
    const auto format = pictureFormatOf(name);
    if (!format) return QStringLiteral("The file's name must end in .png, .svg or .pdf.");
    ChartSettings settings;
    if (ballast_->value() > 0) settings.ballast = ballast_->value();
    settings.bugs = bugs_->value();
    settings.units = units();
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
        const auto made = chartFlights(polar, settings, curve.count);
        if (const auto* flown = std::get_if<std::vector<ChartFlight>>(&made)) {
            flights.insert(flights.end(), flown->begin(), flown->end());
            names << polar.model;
        }
    }
    if (flights.empty()) return QStringLiteral("No curve on the chart can be drawn.");
    const QByteArray bytes = flightChartBytes(
        flightChartOf(flights, settings), *format, 1,
        QStringLiteral("sink over airspeed of ") + names.join(QStringLiteral(", ")));
    if (bytes.isEmpty()) return QStringLiteral("The picture could not be made.");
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
    if (file.isEmpty()) return;
    if (const auto problem = saveFlightChart(file))
        QMessageBox::warning(this, QStringLiteral("Save Flight Chart"), *problem);
}

Units SpeedToFlyWindow::units() const {
    return {static_cast<SpeedUnit>(units_->currentData().toInt()),
            static_cast<VerticalUnit>(climbUnits_->currentData().toInt())};
}

void SpeedToFlyWindow::unitsChanged() {
    // The same air in the other unit, from the value typed.
    const Units units = this->units();
    const double airmass = verticalSpeedIn(units, airmassMs_);
    const QString unit = QString::fromLatin1(verticalSpeedUnitName(units));
    airmass_->setAccessibleName(
        QStringLiteral("Air between thermals, %1, rising positive").arg(unit));
    airmassLabel_->setText(QStringLiteral("&Air between thermals (%1):").arg(unit));
    const QSignalBlocker quiet(airmass_);
    // Feet a minute are typed whole, ten at a step; m/s and kt to 0.01.
    const bool feet = units.vertical == VerticalUnit::FeetPerMinute;
    airmass_->setDecimals(feet ? 0 : 2);
    airmass_->setSingleStep(feet ? 10 : 0.1);
    // The bound in the new unit, so the air is not cut to 20 of another unit.
    const double strongest = verticalSpeedIn(units, kStrongestAir);
    airmass_->setRange(-strongest, strongest);
    airmass_->setValue(airmass);
    showTables();
}

void SpeedToFlyWindow::showTables() {
    // Sections are made anew: there are at most five small tables.
    while (QLayoutItem* item = sectionLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (curves_.empty()) {
        sectionLayout_->addWidget(new QLabel(QStringLiteral("No curves on the chart."), sections_));
    }
    for (const ShownCurves::Curve& curve : curves_) sectionLayout_->addWidget(curveSection(curve));
    sectionLayout_->addStretch(1);
}

QWidget* SpeedToFlyWindow::curveSection(const ShownCurves::Curve& curve) const {
    auto* section = new QWidget(sections_);
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 8);
    const QString colour = curveColourName(curve.count);
    auto* heading = new QHBoxLayout;
    layout->addLayout(heading);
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
    const auto flown = flownAt(
        flight.flown,
        ballast > 0 ? std::optional<double>(withBallast(flight.flown.mass, ballast)) : std::nullopt,
        bugs_->value());
    if (const auto* refused = std::get_if<NoMassMove>(&flown))
        return say(QStringLiteral("no ballast can be added: ") + text(noMassMoveText(*refused)) +
                   QStringLiteral("."));
    const FlownPolar& polar = std::get<FlownPolar>(flown);
    const Units units = this->units();
    const auto table = speedToFlyTable(polar, macCreadySettings(units), {airmassMs_, 1});
    const double loading =
        ballast > 0 ? flight.wingLoading * polar.mass / flight.flown.mass : flight.wingLoading;
    const WeightUnit kg = WeightUnit::Kilograms;
    const auto figure = [](const std::string& number, const std::string& label) {
        return QString::fromStdString(withUnit(number, label));
    };
    // Typed coefficients need not come with a weight or a wing loading.
    say((polar.mass > 0 ? figure(massText(polar.mass, kg, decimalSeparator_), massLabel(kg))
                        : QStringLiteral("mass not known")) +
        QStringLiteral(", ") +
        (loading > 0 ? figure(wingLoadingText(loading, kg, decimalSeparator_), wingLoadingLabel(kg))
                     : QStringLiteral("wing loading not known")));
    if (const auto* none = std::get_if<NoSpeedToFly>(&table)) {
        auto* reason = new QLabel(text(noSpeedToFlyText(*none)), section);
        reason->setWordWrap(true);
        layout->addWidget(reason);
        return section;
    }

    const auto& rows = std::get<std::vector<SpeedToFlyRow>>(table);
    constexpr int kColumns = 7;
    auto* grid = new QTableWidget(static_cast<int>(rows.size()), kColumns, section);
    const SpeedToFlyHeaders titles = speedToFlyHeaders(units);
    grid->setHorizontalHeaderLabels({text(titles.macCready), text(titles.speed), text(titles.sink),
                                     text(titles.glideRatio), text(titles.groundGlideRatio),
                                     text(titles.averageSpeed), QStringLiteral("Note")});
    const auto orDash = [](const std::optional<std::string>& cell) {
        return cell ? text(*cell) : QStringLiteral("-");
    };
    for (int row = 0; row < grid->rowCount(); ++row) {
        const SpeedToFlyRow& line = rows[static_cast<std::size_t>(row)];
        const SpeedToFlyCells figures = speedToFlyCells(line, units, decimalSeparator_);
        const QString cells[] = {text(figures.macCready),
                                 text(figures.speed),
                                 text(figures.sink),
                                 orDash(figures.glideRatio),
                                 orDash(figures.groundGlideRatio),
                                 orDash(figures.averageSpeed),
                                 text(rowNote(line))};
        for (int column = 0; column < kColumns; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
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
    grid->setFixedHeight(grid->horizontalHeader()->sizeHint().height() +
                         grid->verticalHeader()->length() + 2 * grid->frameWidth());
    grid->setAccessibleName(QStringLiteral("Speed to fly, ") + titleText);
    grid->setAccessibleDescription(
        QStringLiteral("Columns: MacCready setting, speed to fly, sink, glide ratio through the "
                       "air, glide ratio over the ground, average cross-country speed, note"));
    title->setBuddy(grid);
    layout->addWidget(grid);
    return section;
}

}  // namespace polar
