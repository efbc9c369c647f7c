// The Speed to Fly window, opened from the chart's menu: its tables follow
// the curves on the chart, its fields move the numbers, and it leaves the
// main window and its folder as they were.
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <map>
#include <optional>

#include "ui/chart_widget.h"
#include "ui/form1.h"
#include "ui/speed_to_fly_window.h"
#include "window_fixture.h"

using namespace polar;
using namespace polar::testing;

namespace {

// The glide computers' usual test polar: 80/0.606, 120/0.99, 160/1.918 at
// 318 kg on 10.5 m² (30.29 kg/m²). By hand, in SI: a = 0.0022032,
// b = -0.08784, c = 1.47; V = sqrt((c + m - u) / a), W(V), L/D = V / W,
// average V·m / (m + W - u). MacCready 1: 120.5 km/h, 1.00 m/s, 33.5,
// 60.3 km/h; 160 km/h, the highest point, is passed at m = 2.88 m/s.
const std::string kTest = polarFileBytes("Test", "80 120 160 0.606 0.99 1.918", "318", "10.5");
// a = 0: no minimum sink, so no speed to fly.
const std::string kFlat = polarFileBytes("Flat", "80 120 160 0.6 1.0 1.4", "300", "10");

QWidget* speedWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == QStringLiteral("Speed to Fly"))
            return widget;
    }
    return nullptr;
}

QAction* speedToFlyAction(const Form1& form) {
    for (QAction* action : chart(form)->actions()) {
        if (action->text() == QString::fromUtf8(kSpeedToFly)) return action;
    }
    return nullptr;
}

QList<QTableWidget*> tablesOf(const QWidget* window) {
    return window->findChildren<QTableWidget*>();
}

// The bold heading above a table: its colour, polar, mass and wing loading.
QString titleOf(const QWidget* window, const QTableWidget* table) {
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy() == table) return label->text();
    }
    return QString();
}

QStringList rowOf(const QTableWidget* table, int row) {
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column)
        cells.append(table->item(row, column)->text());
    return cells;
}

QStringList headerOf(const QTableWidget* table) {
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column)
        cells.append(table->horizontalHeaderItem(column)->text());
    return cells;
}

bool saysSomewhere(const QWidget* window, const QString& words) {
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().contains(words)) return true;
    }
    return false;
}

QDoubleSpinBox* field(const QWidget* window, const QString& accessibleName) {
    for (QDoubleSpinBox* box : window->findChildren<QDoubleSpinBox*>()) {
        if (box->accessibleName().startsWith(accessibleName)) return box;
    }
    return nullptr;
}

// Every field text of the main window, to see that none changed.
std::map<QString, QString> mainWindowTexts(const Form1& form) {
    std::map<QString, QString> texts;
    // The fields of the main window itself, not of the windows it opened.
    for (const QLineEdit* edit : form.findChildren<QLineEdit*>()) {
        if (edit->window() == &form) texts[edit->objectName()] = edit->text();
    }
    texts["Text13"] = textArea(form, "Text13")->toPlainText();
    texts["Text5"] = textArea(form, "Text5")->toPlainText();
    texts["tool tip"] = chart(form)->toolTip();
    return texts;
}

QPushButton* saveButton(QWidget* window) {
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->text() == QString::fromUtf8("Save &Flight Chart\u2026")) return button;
    return nullptr;
}

std::map<QString, std::string> folderFiles() {
    std::map<QString, std::string> files;
    for (const QString& name : QDir(".").entryList(QDir::Files | QDir::Hidden))
        files[name] = readFile(name);
    return files;
}

// The speed unit's box ("Units") or the climb unit's ("Climb units").
QComboBox* unitBox(const QWidget* window, const QString& accessibleName) {
    for (QComboBox* box : window->findChildren<QComboBox*>())
        if (box->accessibleName() == accessibleName) return box;
    return nullptr;
}

// Picks the speed unit and the climb unit by the names the boxes show.
void chooseUnits(const QWidget* window, const QString& speed, const QString& climb) {
    QComboBox* speeds = unitBox(window, "Units");
    QComboBox* climbs = unitBox(window, "Climb units");
    QVERIFY(speeds && climbs);
    QVERIFY(speeds->findText(speed) >= 0 && climbs->findText(climb) >= 0);
    speeds->setCurrentIndex(speeds->findText(speed));
    climbs->setCurrentIndex(climbs->findText(climb));
}

}  // namespace

class SpeedToFlyWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensFromTheChartMenuAndItsShortcut_data();
    void opensFromTheChartMenuAndItsShortcut();
    void theTestPolarByHand();
    void fieldsMoveTheNumbers_data();
    void fieldsMoveTheNumbers();
    void theAltitudeShowsIndicatedAndTrueSpeeds();
    void theFinalGlideIsThatOfTheCommandLine();
    void followsTheCurvesOnTheChart();
    void typedCoefficientsHaveNoPointsToLieBeyond();
    void pointsGoWithTheCoefficientsTheFitShowed_data();
    void pointsGoWithTheCoefficientsTheFitShowed();
    void aHalfReadsAsTheCommandLineReadsIt_data();
    void aHalfReadsAsTheCommandLineReadsIt();
    void pointsWithANewWeightAndAreaFlyAtTheirWingLoading();
    void typedCoefficientsWithoutAWeight();
    void aListDrawnAgainKeepsItsMass();
    void theAirKeepsItsSpeedInTheOtherUnits_data();
    void theAirKeepsItsSpeedInTheOtherUnits();
    void saysWhyACurveHasNoTable();
    void changesNothingInTheMainWindow();
    void keyboardAndScreenReader();
    void savesTheFlightChart();
    void aNameShowsAsTypedAndTakesNoKey_data();
    void theAirTypedComesBackAfterASwitchOfUnits();
    void aNameShowsAsTypedAndTakesNoKey();

private:
    QWidget* pickAndOpen(Form1& form, const QString& polar);

    std::unique_ptr<WorkingDirectory> dir_;
};

void SpeedToFlyWindowTest::init() {
    dir_ = std::make_unique<WorkingDirectory>();
    writeFile("Test.pol", kTest);
    writeFile("Flat.pol", kFlat);
}

void SpeedToFlyWindowTest::cleanup() {
    if (QWidget* window = speedWindow()) window->close();
    dir_.reset();
}

QWidget* SpeedToFlyWindowTest::pickAndOpen(Form1& form, const QString& polar) {
    polarList(form)->setCurrentIndex(polarList(form)->findText(polar));
    if (QAction* action = speedToFlyAction(form)) action->trigger();
    return speedWindow();
}

void SpeedToFlyWindowTest::opensFromTheChartMenuAndItsShortcut_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("the chart's menu") << false;
    QTest::newRow("Ctrl+M") << true;
}

void SpeedToFlyWindowTest::opensFromTheChartMenuAndItsShortcut() {
    QFETCH(bool, byKey);
    auto form = openWindow();
    QVERIFY(form);
    QVERIFY(!speedWindow());
    QAction* action = speedToFlyAction(*form);
    QVERIFY(action);
    QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    // The shortcut works wherever the focus is in the main window.
    field(*form, "Text1(1)")->setFocus();
    if (byKey) {
        QTest::keyClick(field(*form, "Text1(1)"), Qt::Key_M, Qt::ControlModifier);
    } else {
        action->trigger();
    }
    QWidget* window = speedWindow();
    QVERIFY(window);
    QVERIFY(window != form.get());
    QVERIFY(!window->isModal());
    // The main window is still there to work in.
    QVERIFY(form->isVisible());
    QVERIFY(button(*form, "Command2")->isEnabled());
    // Asked again, the same window comes up.
    action->trigger();
    QCOMPARE(speedWindow(), window);
}

void SpeedToFlyWindowTest::theTestPolarByHand() {
    auto form = openWindow();
    QVERIFY(form);
    QWidget* window = pickAndOpen(*form, "Test");
    QVERIFY(window);
    const auto tables = tablesOf(window);
    QCOMPARE(tables.size(), 1);
    const QTableWidget* table = tables.front();
    QCOMPARE(titleOf(window, table), QString::fromUtf8("red: Test, 318.0 kg, 30.29 kg/m²"));
    QCOMPARE(headerOf(table), QStringList({"MC m/s", "Speed km/h", "Sink m/s", "L/D air",
                                           "L/D ground", "Average km/h", "Note"}));
    QCOMPARE(table->rowCount(), 11);
    // MacCready 0: the best glide; no climb, so no average.
    QCOMPARE(rowOf(table, 0),
             QStringList({"0.0", "93.0", "0.67", "38.5", "38.5", "-", "no climb: no average"}));
    QCOMPARE(rowOf(table, 2), QStringList({"1.0", "120.5", "1.00", "33.5", "33.5", "60.3", ""}));
    QCOMPARE(rowOf(table, 5), QStringList({"2.5", "152.8", "1.71", "24.8", "24.8", "90.7", ""}));
    QCOMPARE(rowOf(table, 6),
             QStringList({"3.0", "162.2", "1.98", "22.7", "22.7", "97.6", "beyond the points"}));
    QCOMPARE(rowOf(table, 10),
             QStringList({"5.0", "195.1", "3.18", "17.0", "17.0", "119.2", "beyond the points"}));
}

void SpeedToFlyWindowTest::fieldsMoveTheNumbers_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("row");  // the third row
    // 50 litres: 368 kg, k = sqrt(368/318); a / k, c·k.
    QTest::newRow("ballast") << "Water ballast"
                             << "50" << QString::fromUtf8("red: Test, 368.0 kg, 35.05 kg/m²")
                             << QStringList({"1.0", "127.8", "1.04", "34.0", "34.0", "62.5", ""});
    // 25 % bugs: a, b, c by 4/3; V = sqrt((c + 0.75) / a) = 114.3 km/h.
    QTest::newRow("bugs, decimal comma")
        << "Bugs"
        << "25,0" << QString::fromUtf8("red: Test, 318.0 kg, 30.29 kg/m², bugs 25 %")
        << QStringList({"1.0", "114.3", "1.20", "26.4", "26.4", "51.9", ""});
    // Air sinking 1 m/s: the speed of MacCready 2 in still air, the
    // average 39.686 · 1 / (1 + 1.454 + 1) m/s = 41.4 km/h, the glide over
    // the ground 39.686 / (1.454 + 1) = 16.2.
    QTest::newRow("air between thermals")
        << "Air between thermals"
        << "-1" << QString::fromUtf8("red: Test, 318.0 kg, 30.29 kg/m², air mass -1 m/s")
        << QStringList({"1.0", "142.9", "1.45", "27.3", "16.2", "41.4", ""});
    // Air rising 1 m/s: MacCready 1 flies sqrt(c / a) = 93.0 km/h sinking
    // 0.67 m/s, so the glider climbs: its average is its speed.
    QTest::newRow("rising air") << "Air between thermals"
                                << "1"
                                << QString::fromUtf8(
                                       "red: Test, 318.0 kg, 30.29 kg/m², air mass 1 m/s")
                                << QStringList({"1.0", "93.0", "0.67", "38.5", "-", "93.0",
                                                "climbs in the cruise: no thermal needed"});
}

void SpeedToFlyWindowTest::fieldsMoveTheNumbers() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QFETCH(QStringList, row);
    auto form = openWindow();
    QVERIFY(form);
    QWidget* window = pickAndOpen(*form, "Test");
    QVERIFY(window);
    QDoubleSpinBox* box = ::field(window, field);
    QVERIFY(box);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, typed);
    const auto tables = tablesOf(window);
    QCOMPARE(tables.size(), 1);
    QCOMPARE(titleOf(window, tables.front()), title);
    QCOMPARE(rowOf(tables.front(), 2), row);
}

void SpeedToFlyWindowTest::theAltitudeShowsIndicatedAndTrueSpeeds() {
    // At 3000 m the standard atmosphere's σ = (1 - 2.25577e-5 · 3000)^4.25588
    // = 0.74210, √σ = 0.86145. The polar at σ, in true speeds, is
    // a√σ·V² + b·V + c/√σ, so MacCready 1 flies the indicated
    // sqrt((c + √σ) / a) = 32.530 m/s = 117.1 km/h, true 32.530 / √σ =
    // 135.9 km/h, sinking 1.10 m/s: as --speed-to-fly --altitude 3000 says.
    auto form = openWindow();
    QVERIFY(form);
    QWidget* window = pickAndOpen(*form, "Test");
    QVERIFY(window);
    QDoubleSpinBox* altitude = ::field(window, "Altitude");
    QVERIFY(altitude);
    altitude->setFocus();
    altitude->selectAll();
    QTest::keyClicks(altitude, "3000");
    const QTableWidget* table = tablesOf(window).front();
    QCOMPARE(headerOf(table), QStringList({"MC m/s", "Speed km/h", "True km/h", "Sink m/s",
                                           "L/D air", "L/D ground", "Average km/h", "Note"}));
    QCOMPARE(rowOf(table, 2),
             QStringList({"1.0", "117.1", "135.9", "1.10", "34.5", "34.5", "64.9", ""}));
    QCOMPARE(titleOf(window, table),
             QString::fromUtf8("red: Test, 318.0 kg, 30.29 kg/m², altitude 3000 m"));
    // Back at sea level the true speeds go, as they are the same.
    altitude->setValue(0);
    QCOMPARE(headerOf(tablesOf(window).front()).size(), 7);
}

// The value of each line of the final-glide pane, by its label.
std::map<QString, QString> finalGlideLines(const QWidget* window) {
    std::map<QString, QString> lines;
    for (const QWidget* pane : window->findChildren<QWidget*>()) {
        if (pane->accessibleName() != QStringLiteral("Final glide")) continue;
        for (const QLabel* label : pane->findChildren<QLabel*>())
            if (!label->accessibleName().isEmpty()) lines[label->accessibleName()] = label->text();
    }
    return lines;
}

void SpeedToFlyWindowTest::theFinalGlideIsThatOfTheCommandLine() {
    // --final-glide 30 --height 1000 --wind 20 --safety 200 --mc 1 Test.pol.
    // By hand: w = 20 km/h = 5.5556 m/s, V = w + sqrt(w² + (b·w + c + m) / a)
    // = 5.5556 + sqrt(30.864 + 1.982 / 0.0022032) = 36.059 m/s = 129.81 km/h.
    auto form = openWindow();
    QVERIFY(form);
    QWidget* window = pickAndOpen(*form, "Test");
    QVERIFY(window);
    // No distance, no final glide.
    QVERIFY(finalGlideLines(window).empty());
    const std::pair<const char*, const char*> task[] = {{"Distance", "30"},
                                                        {"Height", "1000"},
                                                        {"Wind", "20"},
                                                        {"Safety", "200"},
                                                        {"MacCready", "1"}};
    for (const auto& [name, typed] : task) {
        QDoubleSpinBox* box = ::field(window, name);
        QVERIFY2(box, name);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, typed);
    }
    std::map<QString, QString> expected{
        {"Distance", "30.0 km"},          {"Height", "1000.0 m, safety 200.0 m"},
        {"Wind", "20.0 km/h headwind"},   {"MacCready", "1.0 m/s"},
        {"Speed", "129.81 km/h"},         {"Sink", "1.17 m/s"},
        {"Ground speed", "109.81 km/h"},  {"Glide ratio", "26.13 over the ground"},
        {"Height needed", "1348.0 m"},    {"Arrival height", "-348.0 m"},
        {"Glide ratio required", "37.5"}, {"Time to go", "16.4 min"},
    };
    QCOMPARE(finalGlideLines(window), expected);
    // At 3000 m, as --altitude 3000 gives it: the indicated and true speeds.
    ::field(window, "Altitude")->setValue(3000);
    expected["Speed"] = "124.65 km/h, true 144.69 km/h";
    expected["Sink"] = "1.24 m/s";
    expected["Ground speed"] = "124.69 km/h";
    expected["Glide ratio"] = "27.89 over the ground";
    expected["Height needed"] = "1275.7 m";
    expected["Arrival height"] = "-275.7 m";
    expected["Time to go"] = "14.4 min";
    QCOMPARE(finalGlideLines(window), expected);
    // In knots the wind and MacCready typed stay the same: 20 km/h = 10.8 kt,
    // and 124.65 km/h = 67.30 kt, 144.69 km/h = 78.13 kt (as --units knots
    // --wind 10.79913607 --mc 1.94384449 gives them).
    chooseUnits(window, "kt", "kt");
    QCOMPARE(finalGlideLines(window)["Wind"], QString("10.8 kt headwind"));
    QCOMPARE(finalGlideLines(window)["Speed"], QString("67.30 kt, true 78.13 kt"));
}

void SpeedToFlyWindowTest::followsTheCurvesOnTheChart() {
    auto form = openWindow();
    QVERIFY(form);
    speedToFlyAction(*form)->trigger();
    QWidget* window = speedWindow();
    QVERIFY(window);
    QVERIFY(saysSomewhere(window, "No curves on the chart."));
    QCOMPARE(tablesOf(window).size(), 0);

    polarList(*form)->setCurrentIndex(polarList(*form)->findText("Test"));
    QCOMPARE(tablesOf(window).size(), 1);
    QVERIFY(!saysSomewhere(window, "No curves on the chart."));
    // At 40 kg/m² the window's road moves the polar by k² = 40 / 30.29:
    // 318 kg become 419.9 kg, and the points reach 183.9 km/h, so
    // MacCready 3.0 (178.3 km/h) lies inside them now.
    field(*form, "Text12")->setText("40");
    QTest::mouseClick(button(*form, "Command4"), Qt::LeftButton);
    auto tables = tablesOf(window);
    QCOMPARE(tables.size(), 2);
    QCOMPARE(titleOf(window, tables[1]), QString::fromUtf8("green: Test, 419.9 kg, 40.00 kg/m²"));
    QCOMPARE(rowOf(tables[1], 2),
             QStringList({"1.0", "134.8", "1.09", "34.4", "34.4", "64.6", ""}));
    QCOMPARE(rowOf(tables[1], 6)[6], QString());
    // MacCready 5 flies sqrt((1.6893 + 5) / 0.0019172) = 59.07 m/s = 212.6
    // km/h: still beyond the moved points.
    QCOMPARE(rowOf(tables[1], 10)[6], QString("beyond the points"));
    // The units fields turn every table to knots.
    chooseUnits(window, "kt", "kt");
    tables = tablesOf(window);
    QCOMPARE(headerOf(tables[0]), QStringList({"MC kt", "Speed kt", "Sink kt", "L/D air",
                                               "L/D ground", "Average kt", "Note"}));
    // MacCready 2 kt = 1.0289 m/s: 33.678 m/s = 65.5 kt, sink 1.0106 m/s
    // = 1.96 kt, average 33.0 kt.
    QCOMPARE(rowOf(tables[0], 2), QStringList({"2.0", "65.5", "1.96", "33.3", "33.3", "33.0", ""}));
    QCOMPARE(rowOf(tables[0], 10)[0], QString("10.0"));
    // Chosen apart: speeds in mph with the climb in knots. The same row:
    // 33.678 m/s = 33.678 · 3600 / 1609.344 = 75.3 mph, average 16.99 m/s
    // = 38.0 mph; MacCready and sink stay in knots.
    chooseUnits(window, "mph", "kt");
    tables = tablesOf(window);
    QCOMPARE(headerOf(tables[0]), QStringList({"MC kt", "Speed mph", "Sink kt", "L/D air",
                                               "L/D ground", "Average mph", "Note"}));
    QCOMPARE(rowOf(tables[0], 2), QStringList({"2.0", "75.3", "1.96", "33.3", "33.3", "38.0", ""}));
    // km/h with fpm, in whole feet a minute: the rows step by 100 fpm
    // (0.508 m/s); at 200 fpm
    // (1.016 m/s) V = √((1.47 + 1.016) / 0.0022032) = 33.591 m/s = 120.9 km/h,
    // W = 1.00536 m/s = 197.91 fpm, average 60.8 km/h.
    chooseUnits(window, "km/h", "fpm");
    tables = tablesOf(window);
    QCOMPARE(headerOf(tables[0]), QStringList({"MC fpm", "Speed km/h", "Sink fpm", "L/D air",
                                               "L/D ground", "Average km/h", "Note"}));
    QCOMPARE(rowOf(tables[0], 2), QStringList({"200", "120.9", "198", "33.4", "33.4", "60.8", ""}));
    chooseUnits(window, "kt", "kt");

    QTest::mouseClick(button(*form, "Command3"), Qt::LeftButton);
    QCOMPARE(tablesOf(window).size(), 0);
    QVERIFY(saysSomewhere(window, "No curves on the chart."));
    // Drawn again after clearing, a curve comes back as the next colour.
    field(*form, "Text12")->setText("30.29");
    QTest::mouseClick(button(*form, "Command4"), Qt::LeftButton);
    tables = tablesOf(window);
    QCOMPARE(tables.size(), 1);
    QVERIFY(titleOf(window, tables[0]).startsWith("blue: Test, 318.0 kg, 30.29 kg/m"));
}

void SpeedToFlyWindowTest::typedCoefficientsHaveNoPointsToLieBeyond() {
    auto form = openWindow();
    QVERIFY(form);
    QWidget* window = pickAndOpen(*form, "Test");
    QVERIFY(window);
    // The coefficients as the fit showed them keep the fitted points.
    QTest::mouseClick(button(*form, "Command1"), Qt::LeftButton);
    QCOMPARE(tablesOf(window).size(), 2);
    QCOMPARE(rowOf(tablesOf(window)[1], 6)[6], QString("beyond the points"));
    // Coefficients of another polar have no points.
    field(*form, "Text3(3)")->setText("-1.5");
    QTest::mouseClick(button(*form, "Command1"), Qt::LeftButton);
    const auto tables = tablesOf(window);
    QCOMPARE(tables.size(), 3);
    for (int row = 0; row < 11; ++row) QVERIFY(!rowOf(tables[2], row)[6].contains("beyond"));
}

void SpeedToFlyWindowTest::pointsGoWithTheCoefficientsTheFitShowed_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<bool>("pointsKept");
    // The fit of the test polar shows -.00017, .0244 and -1.47.
    QTest::newRow("as shown") << "-.00017"
                              << ".0244"
                              << "-1.47" << true;
    QTest::newRow("the same numbers written otherwise") << "-0.000170"
                                                        << "0.02440000"
                                                        << "-1.4700" << true;
    // Within half of the eighth decimal the fields show, yet another polar:
    // it was typed, not fitted, so it has no points.
    QTest::newRow("another polar close by") << "-.000170004"
                                            << ".0244"
                                            << "-1.47" << false;
    QTest::newRow("another polar") << "-.00017"
                                   << ".0244"
                                   << "-1.5" << false;
}

void SpeedToFlyWindowTest::pointsGoWithTheCoefficientsTheFitShowed() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(bool, pointsKept);
    auto form = openWindow();
    QVERIFY(form);
    QWidget* window = pickAndOpen(*form, "Test");
    QVERIFY(window);
    field(*form, "Text3(1)")->setText(a);
    field(*form, "Text3(2)")->setText(b);
    field(*form, "Text3(3)")->setText(c);
    // Moved to 40 kg/m², the points reach 183.9 km/h; MacCready 5 (212.6
    // km/h by hand) lies beyond them when the polar is still the fit's.
    field(*form, "Text12")->setText("40");
    QTest::mouseClick(button(*form, "Command4"), Qt::LeftButton);
    const auto tables = tablesOf(window);
    QCOMPARE(tables.size(), 2);
    QCOMPARE(rowOf(tables[1], 10)[6], pointsKept ? QString("beyond the points") : QString());
}

void SpeedToFlyWindowTest::aHalfReadsAsTheCommandLineReadsIt_data() {
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("title");
    // 526.3125 kg on 10.5 m² is 50.125 kg/m², exact in binary; 495 kg on
    // 17.6 m² is 28.125, held as 28.124999999999996. Both are a half at the
    // second decimal, which "--summary" and "--speed-to-fly" round up.
    QTest::newRow("exact half") << "526.3125"
                                << "10.5" << QString::fromUtf8("red: Half, 526.3 kg, 50.13 kg/m²");
    QTest::newRow("half just below in binary")
        << "495"
        << "17.6" << QString::fromUtf8("red: Half, 495.0 kg, 28.13 kg/m²");
}

void SpeedToFlyWindowTest::aHalfReadsAsTheCommandLineReadsIt() {
    QFETCH(QString, weight);
    QFETCH(QString, area);
    QFETCH(QString, title);
    writeFile("Half.pol", polarFileBytes("Half", "80 120 160 0.606 0.99 1.918",
                                         weight.toStdString(), area.toStdString()));
    auto form = openWindow();
    QVERIFY(form);
    QWidget* window = pickAndOpen(*form, "Half");
    QVERIFY(window);
    const auto tables = tablesOf(window);
    QCOMPARE(tables.size(), 1);
    QCOMPARE(titleOf(window, tables[0]), title);
}

void SpeedToFlyWindowTest::pointsWithANewWeightAndAreaFlyAtTheirWingLoading() {
    auto form = openWindow();
    QVERIFY(form);
    QWidget* window = pickAndOpen(*form, "Test");
    QVERIFY(window);
    // Weight and area typed over the picked ones and fitted again: 400 kg on
    // 12.5 m² is 32.00 kg/m², not the 30.29 of the polar picked before.
    field(*form, "Text7(2)")->setText("400");
    field(*form, "Text7(3)")->setText("12.5");
    QTest::mouseClick(button(*form, "Command2"), Qt::LeftButton);
    QCOMPARE(tablesOf(window).size(), 2);
    QCOMPARE(titleOf(window, tablesOf(window)[1]),
             QString::fromUtf8("green: Test, 400.0 kg, 32.00 kg/m²"));
    // The fit's coefficients applied as they stand are the same polar.
    QTest::mouseClick(button(*form, "Command1"), Qt::LeftButton);
    QCOMPARE(titleOf(window, tablesOf(window)[2]),
             QString::fromUtf8("blue: Test, 400.0 kg, 32.00 kg/m²"));
    // A new wing loading moves from the own wing loading field, as the
    // window's road does: 40 / 30.29 of 400 kg is 528.2 kg.
    field(*form, "Text12")->setText("40");
    QTest::mouseClick(button(*form, "Command4"), Qt::LeftButton);
    QCOMPARE(titleOf(window, tablesOf(window)[3]),
             QString::fromUtf8("orange: Test, 528.2 kg, 40.00 kg/m²"));
    // Without an area the points give no wing loading, whatever the field
    // of the polar picked before says. (After clearing, the next curve takes
    // the next colour.)
    QTest::mouseClick(button(*form, "Command3"), Qt::LeftButton);
    field(*form, "Text7(3)")->setText("");
    QTest::mouseClick(button(*form, "Command2"), Qt::LeftButton);
    QCOMPARE(tablesOf(window).size(), 1);
    QCOMPARE(titleOf(window, tablesOf(window)[0]),
             QString::fromUtf8("purple: Test, 400.0 kg, wing loading not known"));
}

void SpeedToFlyWindowTest::typedCoefficientsWithoutAWeight() {
    auto form = openWindow();
    QVERIFY(form);
    // The test polar's coefficients, typed into an empty window.
    field(*form, "Text3(1)")->setText("-.00017");
    field(*form, "Text3(2)")->setText(".0244");
    field(*form, "Text3(3)")->setText("-1.47");
    QTest::mouseClick(button(*form, "Command1"), Qt::LeftButton);
    speedToFlyAction(*form)->trigger();
    QWidget* window = speedWindow();
    QVERIFY(window);
    auto tables = tablesOf(window);
    QCOMPARE(tables.size(), 1);
    QCOMPARE(titleOf(window, tables[0]), QString("red: , mass not known, wing loading not known"));
    QCOMPARE(rowOf(tables[0], 2),
             QStringList({"1.0", "120.5", "1.00", "33.5", "33.5", "60.3", ""}));
    // Without a mass no water can be added; the reason takes the table's place.
    ::field(window, "Water ballast")->setValue(50);
    QCOMPARE(tablesOf(window).size(), 0);
    QVERIFY(saysSomewhere(window,
                          "no ballast can be added: its weight and the new mass must "
                          "both be above 0"));
}

void SpeedToFlyWindowTest::aListDrawnAgainKeepsItsMass() {
    auto form = openWindow();
    QVERIFY(form);
    QWidget* window = pickAndOpen(*form, "Test");
    QVERIFY(window);
    // An empty coefficient field stops "Set a, b, c" before it writes a
    // list, and the chart draws the test polar's list once more: that curve
    // is still the polar at 318 kg, whatever the weight field says now.
    field(*form, "Text7(2)")->setText("500");
    field(*form, "Text3(3)")->setText("");
    QTest::mouseClick(button(*form, "Command1"), Qt::LeftButton);
    const auto tables = tablesOf(window);
    QCOMPARE(tables.size(), 2);
    QCOMPARE(titleOf(window, tables[1]), QString::fromUtf8("green: Test, 318.0 kg, 30.29 kg/m²"));
    QCOMPARE(rowOf(tables[1], 2), rowOf(tables[0], 2));
}

void SpeedToFlyWindowTest::theAirKeepsItsSpeedInTheOtherUnits_data() {
    QTest::addColumn<double>("metres");
    QTest::addColumn<double>("knots");
    QTest::addColumn<double>("feet");  // a minute, whole: 1 fpm = 0.00508 m/s
    // 0.5 m/s = 0.5 · 3600 / 1852 kt = 0.97 kt.
    // 0.5 m/s = 98.43 fpm, 15 m/s = 2952.76 fpm, 20 m/s = 3937.01 fpm.
    QTest::newRow("sinking half a metre") << -0.5 << -0.97 << -98.0;
    // 15 m/s = 29.158 kt, more knots than the field's 20 m/s are metres:
    // the field must not stop at 20 kt (10.29 m/s) on the way.
    QTest::newRow("rising fifteen metres") << 15.0 << 29.16 << 2953.0;
    // The strongest air the field takes, 20 m/s = 38.877 kt; 38.88 kt is
    // 20.002 m/s, which the field holds at 20.
    QTest::newRow("the strongest air") << 20.0 << 38.88 << 3937.0;
}

void SpeedToFlyWindowTest::theAirKeepsItsSpeedInTheOtherUnits() {
    QFETCH(double, metres);
    QFETCH(double, knots);
    QFETCH(double, feet);
    auto form = openWindow();
    QVERIFY(form);
    QWidget* window = pickAndOpen(*form, "Test");
    QVERIFY(window);
    QDoubleSpinBox* air = ::field(window, "Air between thermals");
    air->setValue(metres);
    chooseUnits(window, "kt", "kt");
    QCOMPARE(air->value(), knots);
    QCOMPARE(air->accessibleName(), QString("Air between thermals, kt, rising positive"));
    QVERIFY(saysSomewhere(window, "Air between thermals (kt):"));
    // The air follows the climb unit alone; in fpm it is whole.
    chooseUnits(window, "km/h", "kt");
    QCOMPARE(air->value(), knots);
    chooseUnits(window, "kt", "fpm");
    QCOMPARE(air->value(), feet);
    QCOMPARE(air->singleStep(), 10.0);
    chooseUnits(window, "km/h", "m/s");
    QCOMPARE(air->value(), metres);
    QCOMPARE(air->accessibleName(), QString("Air between thermals, m/s, rising positive"));
}

void SpeedToFlyWindowTest::saysWhyACurveHasNoTable() {
    // A list left by an earlier run: drawn again, its polar is not known.
    writeFile("pol.lst",
              " 60, .6\r\n 70, .62\r\n 80, .66\r\n 90, .72\r\n 100, .8\r\n"
              " 110, .9\r\n 120, 1.02\r\n 130, 1.16\r\n 140, 1.32\r\n 150, 1.5\r\n"
              " 160, 1.7\r\n 170, 1.92\r\n 180, 2.16\r\n 190, 2.42\r\n 200, 2.7\r\n"
              " 210, 3\r\n");
    auto form = openWindow();
    QVERIFY(form);
    field(*form, "Text3(1)")->setText("-.0001");
    QTest::mouseClick(button(*form, "Command1"), Qt::LeftButton);
    speedToFlyAction(*form)->trigger();
    QWidget* window = speedWindow();
    QVERIFY(window);
    QVERIFY(saysSomewhere(window, "its polar is not known"));

    polarList(*form)->setCurrentIndex(polarList(*form)->findText("Flat"));
    QVERIFY(saysSomewhere(window, "green: Flat, 300.0 kg, 30.00 kg/m"));
    QVERIFY(saysSomewhere(
        window, "no speed to fly: the polar has no minimum sink, its curve does not bend upwards"));
    QCOMPARE(tablesOf(window).size(), 0);
}

void SpeedToFlyWindowTest::changesNothingInTheMainWindow() {
    auto form = openWindow();
    QVERIFY(form);
    polarList(*form)->setCurrentIndex(polarList(*form)->findText("Test"));
    const auto texts = mainWindowTexts(*form);
    const auto files = folderFiles();
    const QImage chartImage = chart(*form)->surface().image();

    speedToFlyAction(*form)->trigger();
    QWidget* window = speedWindow();
    QVERIFY(window);
    for (QDoubleSpinBox* box : window->findChildren<QDoubleSpinBox*>()) box->setValue(12.5);
    chooseUnits(window, "mph", "fpm");
    window->close();

    QCOMPARE(mainWindowTexts(*form), texts);
    QCOMPARE(folderFiles(), files);
    QCOMPARE(chart(*form)->surface().image(), chartImage);
}

void SpeedToFlyWindowTest::keyboardAndScreenReader() {
    auto form = openWindow();
    QVERIFY(form);
    QWidget* window = pickAndOpen(*form, "Test");
    QVERIFY(window);
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));

    // Every field is named and has its caption tied to it.
    QDoubleSpinBox* ballast = ::field(window, "Water ballast");
    QDoubleSpinBox* bugs = ::field(window, "Bugs");
    QDoubleSpinBox* air = ::field(window, "Air between thermals");
    QComboBox* units = unitBox(window, "Units");
    QComboBox* climbs = unitBox(window, "Climb units");
    QVERIFY(ballast && bugs && air && units && climbs);
    QCOMPARE(ballast->accessibleName(), QString("Water ballast, litres"));
    QCOMPARE(bugs->accessibleName(), QString("Bugs, percent"));
    QCOMPARE(air->accessibleName(), QString("Air between thermals, m/s, rising positive"));
    QCOMPARE(units->accessibleName(), QString("Units"));
    const QTableWidget* table = tablesOf(window).front();
    QCOMPARE(table->accessibleName(),
             QString::fromUtf8("Speed to fly, red: Test, 318.0 kg, 30.29 kg/m²"));
    QVERIFY(!table->accessibleDescription().isEmpty());
    for (QWidget* tied : {static_cast<QWidget*>(ballast), static_cast<QWidget*>(bugs),
                          static_cast<QWidget*>(air), static_cast<QWidget*>(units)}) {
        bool labelled = false;
        for (const QLabel* label : window->findChildren<QLabel*>())
            labelled = labelled || label->buddy() == tied;
        QVERIFY(labelled);
    }

    // Tab goes through the fields and the save button to the table and on out of it.
    const QPushButton* save = saveButton(window);
    QVERIFY(save);
    ballast->setFocus();
    QTRY_VERIFY(ballast->hasFocus());
    QDoubleSpinBox* altitude = ::field(window, "Altitude");
    QDoubleSpinBox* distance = ::field(window, "Distance");
    QDoubleSpinBox* height = ::field(window, "Height");
    QDoubleSpinBox* wind = ::field(window, "Wind");
    QDoubleSpinBox* safety = ::field(window, "Safety");
    QDoubleSpinBox* macCready = ::field(window, "MacCready");
    QVERIFY(altitude && distance && height && wind && safety && macCready);
    for (QWidget* tied : {altitude, distance, height, wind, safety, macCready}) {
        bool labelled = false;
        for (const QLabel* label : window->findChildren<QLabel*>())
            labelled = labelled || label->buddy() == tied;
        QVERIFY(labelled);
    }
    const QWidget* order[] = {bugs,   air,  altitude, units,     climbs, distance,
                              height, wind, safety,   macCready, save,   table};
    for (const QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // The arrow keys step a field, and the tables follow.
    ballast->setFocus();
    QTest::keyClick(ballast, Qt::Key_Up);
    QCOMPARE(ballast->value(), 10.0);
    QVERIFY(titleOf(window, tablesOf(window).front()).contains("328.0 kg"));
    // Esc closes the window, and the main window stays.
    QTest::keyClick(ballast, Qt::Key_Escape);
    QVERIFY(!speedWindow());
    QVERIFY(form->isVisible());
}

void SpeedToFlyWindowTest::savesTheFlightChart() {
    auto form = openWindow();
    QVERIFY(form);
    auto* window = dynamic_cast<SpeedToFlyWindow*>(pickAndOpen(*form, "Test"));
    QVERIFY(window);
    QVERIFY(saveButton(window));
    // The picture --flight-chart draws of Test.pol: the minimum sink
    // (0.594471 m/s at 71.7647 km/h) at pixel 120.62, 55.14 on axes from
    // 60 to 200 km/h (MacCready 5 m/s: 195.1 km/h) and 0 to 3.5 m/s.
    QCOMPARE(window->saveFlightChart("chart.png"), std::optional<QString>());
    const QImage image("chart.png");
    QCOMPARE(image.size(), QSize(839, 302));
    for (const QPoint& pixel : {QPoint(121, 55), QPoint(120, 54), QPoint(122, 56)})
        QVERIFY(std::max({qRed(image.pixel(pixel)), qGreen(image.pixel(pixel)),
                          qBlue(image.pixel(pixel))}) < 60);
    // With the fields' ballast the ballasted curve comes beside the one drawn:
    // 418 kg, 30.2857 · 418 / 318 = 39.81 kg/m².
    ::field(window, "Water ballast")->setValue(100);
    QCOMPARE(window->saveFlightChart("chart.svg"), std::optional<QString>());
    const std::string svg = readFile("chart.svg");
    for (const char* legend :
         {"Test, 318 kg, 30.3 kg/m²", "Test, 418 kg (100 l water), 39.8 kg/m²"})
        QVERIFY2(svg.find(legend) != std::string::npos, legend);
    // Bugs of 99.9 % sink a thousand times as fast: the chart stops at 10 m/s
    // and says that the curves leave it, as small as ever (once a picture of
    // hundreds of megabytes, its sink axis numbered every 0.5 m/s to the
    // sink at 250 km/h).
    ::field(window, "Bugs")->setValue(99.9);
    QCOMPARE(window->saveFlightChart("bugs.svg"), std::optional<QString>());
    const std::string bugged = readFile("bugs.svg");
    QVERIFY(bugged.size() < 150'000);
    QVERIFY(std::count(bugged.begin(), bugged.end(), '<') < 600);
    QVERIFY(bugged.find("A curve leaves the chart: what lies beyond is cut off") !=
            std::string::npos);
    QVERIFY(bugged.find(">10<") != std::string::npos);
    QVERIFY(bugged.find(">10.5<") == std::string::npos);
    // A name that tells no picture format writes nothing.
    QCOMPARE(window->saveFlightChart("chart.txt"),
             std::optional<QString>("The file's name must end in .png, .svg or .pdf."));
    QVERIFY(!QFile::exists("chart.txt"));
}

void SpeedToFlyWindowTest::aNameShowsAsTypedAndTakesNoKey_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("an ampersand") << QString("A&B");
    QTest::newRow("the ballast's key") << QString("&Ballast && &Units &&&");
    // Hebrew, right to left: a name beyond Latin-1, shown whole.
    QTest::newRow("Hebrew") << QString::fromUtf8("\xD7\x93\xD7\x90\xD7\x95\xD7\x9F & 1");
}

void SpeedToFlyWindowTest::aNameShowsAsTypedAndTakesNoKey() {
    QFETCH(QString, name);
    writeFile(name + ".pol", kTest);
    auto form = openWindow();
    QVERIFY(form);
    QWidget* window = pickAndOpen(*form, name);
    QVERIFY(window);
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(tablesOf(window).size(), 1);
    const QTableWidget* table = tablesOf(window).front();
    const QString heading =
        QStringLiteral("red: ") + name + QString::fromUtf8(", 318.0 kg, 30.29 kg/m²");
    // What the label shows and what a screen reader says: the name as typed.
    const QLabel* title = nullptr;
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() == table) title = label;
    QVERIFY(title);
    // A right-to-left name stands in an isolate, so the figures after it
    // keep their place; the marks themselves show nothing.
    const bool rightToLeft = name.isRightToLeft();
    const QString labelled = QString(name).replace("&", "&&");
    QCOMPARE(title->text().contains(QChar(0x2068) + labelled + QChar(0x2069)), rightToLeft);
    QString said =
        QAccessible::queryAccessibleInterface(const_cast<QLabel*>(title))->text(QAccessible::Name);
    QCOMPARE(said.remove(QChar(0x2068)).remove(QChar(0x2069)), heading);
    QCOMPARE(table->accessibleName(), QStringLiteral("Speed to fly, ") + heading);
    // Alt+B and Alt+N still reach the ballast and the units, also when
    // pressed again (a second holder of the key would take the focus then).
    QDoubleSpinBox* ballast = ::field(window, "Water ballast");
    QComboBox* units = unitBox(window, "Units");
    ::field(window, "Bugs")->setFocus();
    for (int press = 0; press < 3; ++press) {
        QTest::keyClick(window, Qt::Key_B, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), ballast);
    }
    for (int press = 0; press < 3; ++press) {
        QTest::keyClick(window, Qt::Key_N, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), units);
    }
}

void SpeedToFlyWindowTest::theAirTypedComesBackAfterASwitchOfUnits() {
    auto form = openWindow();
    QVERIFY(form);
    QWidget* window = pickAndOpen(*form, "Test");
    QVERIFY(window);
    QDoubleSpinBox* air = ::field(window, "Air between thermals");
    chooseUnits(window, "kt", "kt");
    air->setFocus();
    air->selectAll();
    QTest::keyClicks(air, "-1.23");
    QCOMPARE(air->value(), -1.23);
    const QStringList typed = rowOf(tablesOf(window).front(), 2);
    // -1.23 kt = -1.23 · 1852 / 3600 = -0.63277 m/s, shown as -0.63; back
    // from -0.63 m/s it would be -1.2246 kt, shown as -1.22.
    chooseUnits(window, "km/h", "m/s");
    QCOMPARE(air->value(), -0.63);
    chooseUnits(window, "kt", "kt");
    QCOMPARE(air->value(), -1.23);
    QCOMPARE(rowOf(tablesOf(window).front(), 2), typed);
}

QTEST_MAIN(SpeedToFlyWindowTest)
#include "speed_to_fly_window_test.moc"
