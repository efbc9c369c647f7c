// "Polar from Flight Log…": flight logs flown along a known polar give the
// report --log-polar prints and the picture it draws, logs that give no
// polar say why, and "Save as Polar…" writes the polar file into the folder,
// never over another file, and hands its name on; the window opens the
// dialog from the chart's menu and by its key and picks the polar saved.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>
#include <filesystem>
#include <vector>

#include "library/glider_list.h"
#include "support/flight_log_maker.h"
#include "support/temp_dir.h"
#include "ui/log_polar_dialog.h"
#include "window_fixture.h"

using namespace polar;

namespace {

// The polar flown (flight_log_maker.h): W = 0.00017·V² − 0.0244·V + 1.47,
// best glide 38.49 at 93.0 km/h, minimum sink 0.5945 m/s at 71.8 km/h.
constexpr double kBestGlide = 38.49;
// Checked to within 0.02 m/s absolute at 471, while best glide is checked to 2 percent of its
// value, about 0.77.
constexpr double kMinimumSink = 0.5945;

// The log the report test expects to give 8 straight glides from 1408 fixes.
std::string stillAirLog() {
    testing::FlightLogMaker maker({});
    testing::flyGlides(maker);
    return maker.bytes();
}

// A tow and then nothing but circles.
std::string circlingLog() {
    // Standing still, a tow-like climb, then ten full turns. No straight stretch is flown, which
    // gives the "no glides" refusal.
    testing::FlightLogMaker maker({});
    maker.stand(30);
    maker.climb(120, 3, 300);
    for (int i = 0; i < 10; ++i) maker.turn(360, 20);
    return maker.bytes();
}

// Reads the number that directly follows label, up to the next space. For "Points            8\n",
// the label "Points            " gives 8. A missing label gives -1, so the tolerance checks fail
// instead of passing on zero.
double numberAfter(const QString& text, const QString& label) {
    const auto at = text.indexOf(label);
    if (at < 0) return -1;
    return text.mid(at + label.size()).section(QLatin1Char(' '), 0, 0).toDouble();
}

QString qPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// Looks up a widget of the given type by object name among all descendants. A renamed widget gives
// null, which the tests then dereference.
template <typename Widget>
Widget* child(const QObject& parent, const char* name) {
    return parent.findChild<Widget*>(QString::fromLatin1(name));
}

// The form "Save as Polar…" opened, the one shown.
QDialog* polarFileForm(const LogPolarDialog& dialog) {
    // Forms closed earlier may still be children with this name, so only a visible one counts.
    // Null means no form is open.
    for (auto* form : dialog.findChildren<QDialog*>(QStringLiteral("polarFileForm")))
        if (form->isVisible()) return form;
    return nullptr;
}

// The form "Save as Polar…" opens, filled in and saved with Enter.
QDialog* savePolar(LogPolarDialog& dialog, const QString& name, const QString& weight,
                   const QString& area) {
    // The click must open the form at once; if no visible form exists right after it, null is
    // returned.
    QTest::mouseClick(child<QPushButton>(dialog, "save"), Qt::LeftButton);
    auto* form = polarFileForm(dialog);
    if (!form) return nullptr;
    child<QLineEdit>(*form, "name")->setText(name);
    child<QLineEdit>(*form, "weight")->setText(weight);
    child<QLineEdit>(*form, "area")->setText(area);
    // Return in the area field submits the form. The form is returned even when it is refused, and
    // callers check whether it is still visible.
    QTest::keyClick(child<QLineEdit>(*form, "area"), Qt::Key_Return);
    return form;
}

// A glider list whose entry of the logs' glider type offers its mass and area.
std::vector<GliderEntry> gliders() {
    // std::get throws unless the list parses. The single entry's Wingarea 10.5 and Reference Mass
    // 325.5 are the area and weight that the form later offers.
    return std::get<std::vector<GliderEntry>>(parseGliderList(
        "ID,Glider,Model,Manufacturer,Competition Class,Kind,Wingarea,Empty Weight,Reference "
        "Mass,MTOW,Min Speed,Polar Coeffs,2025\n"
        "7,Club Trainer,Club Trainer,Test Works,Club,GL,10.5,230,325.5,400,,,100\n"));
}

// Splits the text on CRLF. A last line without CRLF is dropped, so "a\r\nb" gives just {"a"}, and
// the nine-line checks need every line ended.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2)
        lines.push_back(text.substr(from, end - from));
    return lines;
}

// Each channel may differ by up to 12, which allows for smoothing at the edges of lines.
bool near(QRgb pixel, int red, int green, int blue) {
    return std::abs(qRed(pixel) - red) <= 12 && std::abs(qGreen(pixel) - green) <= 12 &&
           std::abs(qBlue(pixel) - blue) <= 12;
}

}  // namespace

class LogPolarDialogTest : public QObject {
    Q_OBJECT
private slots:
    void aStillAirLogGivesTheReportAndPictureOfTheCommandLine() {
        testing::TempDir dir;
        testing::writeBytes(dir / "still.igc", stillAirLog());
        // No glider list and no callback; the save button still has to be enabled once a polar is
        // found.
        LogPolarDialog dialog(dir.path(), {}, '.', {});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The save button stays disabled until some log gives a polar.
        QVERIFY(!child<QPushButton>(dialog, "save")->isEnabled());
        dialog.addLogs({qPath(dir / "still.igc")});

        const QString report = child<QPlainTextEdit>(dialog, "report")->toPlainText();
        QVERIFY2(report.startsWith("Flight logs\n"
                                   "  still.igc  Club Trainer, 8 glides, airspeed: ground speed "
                                   "(auto: none logged, no circles)\n"
                                   "    recorder XXX, 1408 fixes over 0:23:27, median spacing "
                                   "1 s, heights: pressure\n"
                                   "    stretches left out, by the first rule failed: gap 0, "
                                   "engine 0, climbing 1, too slow 0, turning 7, speed changing "
                                   "0, too short 0\n"
                                   "    glides set aside by the fit: 0\n\n"
                                   "Straight glides\n"),
                 qPrintable(report));
        QVERIFY(report.contains("\nClub Trainer\n  Points            8\n"));
        QVERIFY(qAbs(numberAfter(report, "Best glide band   ") - kBestGlide) < 0.02 * kBestGlide);
        QVERIFY(qAbs(numberAfter(report, "Minimum sink band ") - kMinimumSink) < 0.02);
        QVERIFY(child<QPushButton>(dialog, "save")->isEnabled());

        // Word for word what the command line prints of the same log.
        QProcess program;
        program.setWorkingDirectory(qPath(dir.path()));
        // The program runs in the log's folder, so it names the log exactly as the dialog does. It
        // may take up to 30 s.
        program.start(QStringLiteral(GLIMRA_PROGRAM), {"--log-polar", "still.igc"});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(report, QString::fromUtf8(program.readAllStandardOutput()));

        // The picture at its own size: the speeds 40 to 200 km/h over x 80 to
        // 770, the sinks 0 to 4 m/s over y 50 to 460.
        auto* picture = child<QWidget>(dialog, "picture");
        QVERIFY(picture->isVisible());
        // A fixed size makes the axes land where the comment above says. 120 km/h gives x = 80 +
        // 80/160·690 = 425, and 0.99 m/s gives y = 50 + 0.99/4·410 ≈ 151.
        picture->setFixedSize(800, 520);
        const QImage image = picture->grab().toImage();
        QCOMPARE(image.size(), QSize(800, 520));
        // The corner lies outside the plot and must be white background.
        QVERIFY(near(image.pixel(5, 5), 255, 255, 255));
        // The fitted curve at 120 km/h, 0.99 m/s, in its blue.
        QVERIFY2(near(image.pixel(425, 151), 30, 90, 200),
                 qPrintable(QColor(image.pixel(425, 151)).name()));
        // The dot of the glide at 95 km/h, 0.685 m/s; none at 95 km/h, 1.75 m/s.
        QVERIFY2(qRed(image.pixel(317, 120)) < 120,
                 qPrintable(QColor(image.pixel(317, 120)).name()));
        // 1.75 m/s maps to y ≈ 50 + 179 = 229. Plain white there means no glide dot is drawn at
        // that sink.
        QVERIFY(near(image.pixel(317, 229), 255, 255, 255));
    }

    // A log listed again as a symbolic link, a hard link or a copy counts
    // once, as on the command line.
    void aLogListedAgainUnderAnotherNameCountsOnce() {
        testing::TempDir dir;
        testing::writeBytes(dir / "still.igc", stillAirLog());
        // The link's target is relative, so it resolves inside the same folder.
        std::filesystem::create_symlink("still.igc", dir / "soft.igc");
        std::filesystem::create_hard_link(dir / "still.igc", dir / "hard.igc");
        std::filesystem::copy_file(dir / "still.igc", dir / "copy.igc");
        LogPolarDialog dialog(dir.path(), {}, '.', {});
        dialog.addLogs({qPath(dir / "still.igc"), qPath(dir / "soft.igc"), qPath(dir / "hard.igc"),
                        qPath(dir / "copy.igc")});
        const QString report = child<QPlainTextEdit>(dialog, "report")->toPlainText();
        // Still 8 points, so none of the three extra names added another copy of the same glides.
        QVERIFY2(report.contains("\nClub Trainer\n  Points            8\n"), qPrintable(report));
        QVERIFY2(!report.contains("soft.igc") && !report.contains("copy.igc"), qPrintable(report));
        // Each duplicate is named once against the log it repeats, in the order given. The
        // extrapolation note follows them.
        QCOMPARE(child<QLabel>(dialog, "status")->text(),
                 QStringLiteral("soft.igc: the same log as still.igc, counted once.\n"
                                "hard.igc: the same log as still.igc, counted once.\n"
                                "copy.igc: the same log as still.igc, counted once.\n"
                                "Note: the minimum sink lies at 71.7 km/h, outside the measured "
                                "speeds (75.0 to 170.0 km/h): it is extrapolated."));
    }

    // Column airspeed is the index chosen in the airspeed box. The rows pair index 1 with the
    // missing-airspeed refusal and index 3 with the missing-circle refusal.
    void logsThatGiveNoPolarSayWhy_data() {
        QTest::addColumn<QString>("log");
        QTest::addColumn<int>("airspeed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no glides") << "circles.igc" << 0
                                   << "The flight logs give no polar: no straight glide was found: "
                                      "a polar needs at least 5.";
        QTest::newRow("no fix") << "empty.igc" << 0
                                << "No polar: no log could be used.\n\nempty.igc: holds no fix (no "
                                   "B line).";
        QTest::newRow("no usable fix")
            << "broken.igc" << 0
            << "No polar: no log could be used.\n\nbroken.igc: holds no usable fix (2 malformed B "
               "lines).";
        QTest::newRow("no logged airspeed")
            << "still.igc" << 1
            << "No polar: no log could be used.\n\nstill.igc: has no logged airspeed (TAS or "
               "IAS).";
        QTest::newRow("no circles for the wind")
            << "still.igc" << 3
            << "No polar: no log could be used.\n\nstill.igc: has no whole circle to tell the "
               "wind by.";
    }

    void logsThatGiveNoPolarSayWhy() {
        QFETCH(QString, log);
        QFETCH(int, airspeed);
        QFETCH(QString, reason);
        testing::TempDir dir;
        testing::writeBytes(dir / "circles.igc", circlingLog());
        // Holds header lines but no B line at all.
        testing::writeBytes(dir / "empty.igc", "AXXX\r\nHFDTE070524\r\n");
        // Two B lines, both too short to read, which gives "2 malformed B lines".
        testing::writeBytes(dir / "broken.igc", "AXXX\r\nB1000xx\r\nB12345\r\n");
        testing::writeBytes(dir / "still.igc", stillAirLog());
        LogPolarDialog dialog(dir.path(), {}, '.', {});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Chosen before the log is added, so the log is read under this setting.
        child<QComboBox>(dialog, "airspeed")->setCurrentIndex(airspeed);
        dialog.addLogs({qPath(dir / log.toStdString())});

        auto* refusal = child<QLabel>(dialog, "refusal");
        QVERIFY(refusal->isVisible());
        QCOMPARE(refusal->text(), reason);
        QVERIFY(!child<QWidget>(dialog, "picture")->isVisible());
        QVERIFY(!child<QPushButton>(dialog, "save")->isEnabled());

        // A log that gives glides brings the picture back; clearing takes it away.
        child<QComboBox>(dialog, "airspeed")->setCurrentIndex(0);
        dialog.addLogs({qPath(dir / "still.igc")});
        QVERIFY(child<QWidget>(dialog, "picture")->isVisible());
        QVERIFY(child<QPushButton>(dialog, "save")->isEnabled());
        // Clear empties the list and the report and brings the refusal back in place of the
        // picture.
        QTest::mouseClick(child<QPushButton>(dialog, "clear"), Qt::LeftButton);
        QVERIFY(refusal->isVisible());
        QCOMPARE(child<QListWidget>(dialog, "logs")->count(), 0);
        QVERIFY(child<QPlainTextEdit>(dialog, "report")->toPlainText().isEmpty());
    }

    void saveAsPolarWritesANewFileAndHandsItsNameOn() {
        testing::TempDir dir;
        testing::writeBytes(dir / "still.igc", stillAirLog());
        // A file already using the glider's name, which the save at 635 must leave alone.
        testing::writeBytes(dir / "Club Trainer.pol", "mine\r\n");
        std::vector<std::filesystem::path> picked;
        LogPolarDialog dialog(
            dir.path(), gliders(), '.',
            [&picked](const std::filesystem::path& name) { picked.push_back(name); });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.addLogs({qPath(dir / "still.igc")});

        // Refused in words, the form kept open, nothing written.
        QDialog* form = savePolar(dialog, "Club T", "", "12.5");
        QVERIFY(form && form->isVisible());
        QCOMPARE(child<QLabel>(*form, "reason")->text(),
                 QStringLiteral("The weight '' must be a number above 0, in kg or lb."));
        QVERIFY(picked.empty());
        QVERIFY(!std::filesystem::exists(dir / "Club T.pol"));
        form->close();
        // Lets the closed form finish closing before the next click, so the following lookup finds
        // the new form.
        QTest::qWait(0);

        // A name that makes no file name is said to be one.
        form = savePolar(dialog, "..", "350", "12.5");
        QVERIFY(form && form->isVisible());
        QCOMPARE(child<QLabel>(*form, "reason")->text(),
                 QStringLiteral("The name '..' makes no file name."));
        QVERIFY(picked.empty());
        form->close();
        QTest::qWait(0);

        // The glider type is the name offered, with the list's mass and area for it.
        QTest::mouseClick(child<QPushButton>(dialog, "save"), Qt::LeftButton);
        form = polarFileForm(dialog);
        QVERIFY(form);
        QCOMPARE(child<QLineEdit>(*form, "name")->text(), QStringLiteral("Club Trainer"));
        QCOMPARE(child<QLineEdit>(*form, "weight")->text(), QStringLiteral("325.5"));
        QCOMPARE(child<QLineEdit>(*form, "area")->text(), QStringLiteral("10.5"));
        form->close();
        QTest::qWait(0);

        QVERIFY(savePolar(dialog, "Club T", "350", "12,5"));
        // The callback gets only the file name, relative to the folder, not a full path.
        QCOMPARE(picked, std::vector<std::filesystem::path>{"Club T.pol"});
        const auto lines = linesOf(testing::readBytes(dir / "Club T.pol"));
        // Nine lines: the name, three speeds, three sinks, the weight and the area.
        QCOMPARE(lines.size(), std::size_t{9});
        // V1 at best glide, V3 the fastest glide, V2 halfway (131.5 rounded up);
        // the polar flown there 0.6711, 1.2113 and 2.2350 m/s.
        QCOMPARE(lines[0], std::string("Club T"));
        QCOMPARE(lines[1], std::string("93"));
        QCOMPARE(lines[2], std::string("132"));
        QCOMPARE(lines[3], std::string("170"));
        QVERIFY(qAbs(std::stod(lines[4]) - 0.6711) < 0.003);
        QVERIFY(qAbs(std::stod(lines[5]) - 1.2113) < 0.003);
        QVERIFY(qAbs(std::stod(lines[6]) - 2.2350) < 0.003);
        QCOMPARE(lines[7], std::string("350"));
        QCOMPARE(lines[8], std::string("12.5"));
        QCOMPARE(child<QLabel>(dialog, "status")->text(), QStringLiteral("Wrote Club T.pol."));

        // A different file of the name stays as it is.
        QVERIFY(savePolar(dialog, "Club Trainer", "350", "12.5"));
        QCOMPARE(picked.back(), std::filesystem::path("Club Trainer (2).pol"));
        QCOMPARE(testing::readBytes(dir / "Club Trainer.pol"), std::string("mine\r\n"));
        QCOMPARE(linesOf(testing::readBytes(dir / "Club Trainer (2).pol")).size(), std::size_t{9});
    }

    void theKeyboardAloneGoesThroughIt() {
        testing::TempDir dir;
        testing::writeBytes(dir / "still.igc", stillAirLog());
        LogPolarDialog dialog(dir.path(), {}, '.', {});
        dialog.show();
        // Waits until the window is active, not merely shown, since key presses and Tab need the
        // focus.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Added first, so that Save is enabled and takes part in the Tab order measured below.
        dialog.addLogs({qPath(dir / "still.igc")});
        QStringList order;
        QWidget* focus = child<QPushButton>(dialog, "add");
        focus->setFocus();
        // Seven Tabs starting from "add", recording each widget that holds the focus on the way.
        for (int i = 0; i < 7; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order,
                 (QStringList{"add", "logs", "clear", "airspeed", "report", "save", "close"}));
        // Alt+S is Save as Polar's alone (it clicks the button a moment later,
        // as the click is shown); Esc closes its form, then the dialog.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        // Alt+S clicks the button a moment later, so the test keeps checking until the form shows.
        QTRY_VERIFY(polarFileForm(dialog));
        QDialog* form = polarFileForm(dialog);
        // Esc in the form closes only the form; the second Esc closes the dialog.
        QTest::keyClick(form->focusWidget(), Qt::Key_Escape);
        QVERIFY(!form->isVisible());
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
    }

    void theWindowOpensItByItsMenuAndKeyAndPicksThePolarSaved() {
        testing::WorkingDirectory dir;
        // Gives the window one polar before the save. After the save the list holds two.
        testing::writeFile("Racer 15m.pol",
                           "Racer 15m\r\n100\r\n150\r\n200\r\n0.64\r\n1.26\r\n"
                           "2.55\r\n525\r\n10.5\r\n");
        testing::writeFile("still.igc", stillAirLog());
        auto form = testing::openWindow();
        QVERIFY(form);
        QAction* entry = nullptr;
        // The chart's entry is found by its text, and it must carry Ctrl+I.
        for (QAction* action : testing::chart(*form)->actions())
            if (action->text() == QString::fromUtf8(kLogPolar)) entry = action;
        QVERIFY(entry);
        QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));

        // Returns the last visible Log Polar dialog among the top-level windows, or null if none
        // is shown.
        auto opened = [] {
            LogPolarDialog* found = nullptr;
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* dialog = dynamic_cast<LogPolarDialog*>(widget))
                    if (dialog->isVisible()) found = dialog;
            return found;
        };
        entry->trigger();
        QVERIFY(opened());
        opened()->close();
        // Closing may take effect only after events are processed, so the test waits until no
        // dialog is visible before using the key.
        QTRY_VERIFY(!opened());
        QTest::keyClick(testing::field(*form, "Text4"), Qt::Key_I, Qt::ControlModifier);
        LogPolarDialog* dialog = opened();
        QVERIFY(dialog);

        // The relative "still.igc" written above is made absolute against the current directory.
        dialog->addLogs({QDir::current().absoluteFilePath("still.igc")});
        QVERIFY(savePolar(*dialog, "Club T", "350", "12.5"));
        // Saving hands the new name to the window, which adds it to the polar list and selects it.
        // The file's name and its third speed, 170, then fill the fields.
        QComboBox* list = testing::polarList(*form);
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->currentText(), QStringLiteral("Club T"));
        QCOMPARE(testing::field(*form, "Text7(1)")->text(), QStringLiteral("Club T"));
        QCOMPARE(testing::field(*form, "Text1(3)")->text(), QStringLiteral("170"));
        dialog->close();
    }
};

QTEST_MAIN(LogPolarDialogTest)
#include "log_polar_dialog_test.moc"
