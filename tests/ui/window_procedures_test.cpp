// The window's procedures driven without any widget.
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/number_text.h"
#include "diagram/chart_pixels.h"
#include "procedure_support.h"
#include "support/guarded_child.h"
#include "support/small_disk.h"
#include "support/special_files.h"
#include "support/speed_sink_list.h"
#include "ui/window_procedures.h"
#include "ui/window_start.h"

using namespace polar;
using namespace polar::testing;

namespace {

// Procedures on a temporary folder, with the coefficients of the worked example.
struct Window {
    // The members are built in their declaration order below, so the temporary folder, the message
    // record and the surface all exist before they are handed to the procedures; moving
    // `procedures` above any of them would pass an unbuilt object.
    Window() : surface(kChartSize), procedures(surface, messages, dir.path().toStdString(), '.') {
        procedures.setBuiltInHelp([] { return std::string("help"); });
        // Start-up runs before the fields are loaded because start-up can fill fields itself (a
        // restart restores the picked polar's name), and the values loaded after it must be the
        // ones the commands read.
        procedures.Form_Load();
        // At 60 km/h these give -.00011389 × 3600 + .01430556 × 60 - .985 = -0.41 + 0.858 - 0.985
        // ≈ -0.537, the " .54" that opens pol.lst in the first test.
        setCoefficients("-.00011389", " .01430556", "-.985");
        // Own (Text4) and new (Text12) wing loading are equal, so the load factor, the square root
        // of new over own, starts at 1.
        procedures.fields().load(FieldId::Text4, " 30");
        procedures.fields().load(FieldId::Text12, " 30");
    }
    // Text3(1) to Text3(3) hold A, B and C of the sink polynomial in the order the commands read
    // them.
    void setCoefficients(const char* A, const char* B, const char* C) {
        procedures.fields().load(Text3(1), A);
        procedures.fields().load(Text3(2), B);
        procedures.fields().load(Text3(3), C);
    }
    // The fit through these three points gives back the constructor's coefficients: at 90 km/h,
    // -.00011389 × 8100 + .01430556 × 90 - .985 ≈ -0.620.
    void setWorkedExamplePoints() {
        const char* const speeds[] = {"90", "130", "180"};
        const char* const sinks[] = {"0.62", "1.05", "2.10"};
        // Field indices start at 1, hence the `i - 1` into the arrays.
        for (int i = 1; i <= 3; ++i) {
            procedures.fields().load(Text1(i), speeds[i - 1]);
            procedures.fields().load(Text2(i), sinks[i - 1]);
        }
    }
    std::filesystem::path file(const char* name) const {
        return std::filesystem::path(dir.path().toStdString()) / name;
    }
    // Draws `list` as "pol.lst" through "Set a, b, c" with an empty
    // coefficient, which stops the table but still plots the list file.
    void plotList(const std::string& list) {
        // Binary mode keeps the "\r\n" line ends byte for byte as the caller wrote them.
        std::ofstream(file("pol.lst"), std::ios::binary) << list;
        setCoefficients("", " .01", "-.9");
        procedures.Command1_Click();
    }
    // Checks the legend line of the `count`-th curve on the current chart image.
    bool showsCurve(int count) const { return showsLegendLine(surface.image(), count); }

    QTemporaryDir dir;
    RecordedMessages messages;
    DrawingSurface surface;
    WindowProcedures procedures;
};

}  // namespace

// Qt Test runs each private slot as one test; a slot ending in _data fills the rows that QFETCH
// reads in the slot of the same name.
class WindowProceduresTest : public QObject {
    Q_OBJECT

private slots:

    void setCoefficientsDrawsTheTypedPolar();
    void aWingLoadingEqualToTheOwnGivesTheSameTable();
    void setCoefficientsAfterARescaleDrawsTheUnscaledPolar();
    void aCommaInTheNewWingLoading();
    void noCoefficients_data();
    void noCoefficients();
    void oneEmptyCoefficientDrawsThePreviousList();
    void anUnusableWingLoadingChangesNothing_data();
    void anUnusableWingLoadingChangesNothing();
    void theLegendCarriesTheNewWingLoading();
    void aPolarWithoutASolutionSaysWhyAndChangesNothing_data();
    void aPolarWithoutASolutionSaysWhyAndChangesNothing();
    void aFullDiskLeavesNoStaleResult_data();
    void aFullDiskLeavesNoStaleResult();
    void aLineBreakInTheModelNameStaysOnOneLine_data();
    void aLineBreakInTheModelNameStaysOnOneLine();
    void aFileThatCannotBeWrittenIsReportedOnce_data();
    void aFileThatCannotBeWrittenIsReportedOnce();
    void aRemovedWorkingDirectoryIsReportedOnce();
    void sixthPlotClearsAndSeventhStartsAgain();
    void clearingKeepsTheCount();
    void aBrokenListDrawsNothing_data();
    void aBrokenListDrawsNothing();
    void aHostileFileNeverHoldsTheWindow_data();
    void aHostileFileNeverHoldsTheWindow();
    void aLongHelpFileShowsItsFirstMebibyte();
    void startUpRemovesOldLeftoversOnly();
    void aPickedPolarWithoutResultsShowsNoneOfThePolarBefore();
    void aPickPastSixteenBitsIsRestored();
    void aPickShowsAtMostOneMessage();
};

void WindowProceduresTest::setCoefficientsDrawsTheTypedPolar() {
    Window window;
    window.procedures.Command1_Click();
    // Only the first line is compared: speed 60 and the sink " .54" traced from the constructor's
    // coefficients.
    QCOMPARE(readBytes(window.file("pol.lst")).substr(0, 10), std::string(" 60, .54\r\n"));
    QVERIFY(window.showsCurve(1));
    // Text5 shows the curve count with a leading blank, " 1" after one plot.
    QCOMPARE(window.procedures.fields().text(FieldId::Text5), std::string(" 1"));
    QVERIFY(!window.procedures.clearEnabled());
}

// With equal wing loadings the rescale is a factor of 1, so the table must come out byte for byte
// as "Set a, b, c" wrote it.
void WindowProceduresTest::aWingLoadingEqualToTheOwnGivesTheSameTable() {
    Window window;
    window.procedures.Command1_Click();
    const std::string table = readBytes(window.file("tabtext.dat"));
    window.procedures.Command4_Click();
    QCOMPARE(window.procedures.state().loadFactor, 1.0);
    QCOMPARE(readBytes(window.file("tabtext.dat")), table);
}

void WindowProceduresTest::setCoefficientsAfterARescaleDrawsTheUnscaledPolar() {
    Window window;
    window.procedures.Command1_Click();
    const std::string list = readBytes(window.file("pol.lst"));
    // 120 over the own 30 is 4, whose square root gives the load factor 2 checked below.
    window.procedures.fields().load(FieldId::Text12, "120");
    window.procedures.Command4_Click();
    QCOMPARE(window.procedures.state().loadFactor, 2.0);
    QVERIFY(readBytes(window.file("pol.lst")) != list);
    // "Set a, b, c" goes back to the typed coefficients with factor 1, so the list matches the
    // first one again; the three commands have drawn three curves.
    window.procedures.Command1_Click();
    QCOMPARE(window.procedures.state().loadFactor, 1.0);
    QCOMPARE(readBytes(window.file("pol.lst")), list);
    QCOMPARE(window.procedures.state().curveCount, std::int16_t{3});
}

void WindowProceduresTest::aCommaInTheNewWingLoading() {
    Window window;
    window.procedures.fields().load(FieldId::Text12, "35,5");
    window.procedures.fields().load(FieldId::Text4, "30,5");  // read as 30: not normalised
    window.procedures.Command4_Click();
    QCOMPARE(window.procedures.fields().text(FieldId::Text12), std::string("35.5"));
    QCOMPARE(window.procedures.fields().text(FieldId::Text4), std::string("30,5"));
    // The comma is taken as a decimal point in Text12 only, so the factor is √(35.5 / 30) ≈ 1.088.
    QCOMPARE(window.procedures.state().loadFactor, std::sqrt(35.5 / 30));
}

void WindowProceduresTest::noCoefficients_data() {
    QTest::addColumn<QString>("coefficient");
    // Each row puts the same text into all three coefficient fields.
    QTest::newRow("zeros") << "0";
    QTest::newRow("empty") << "";
    QTest::newRow("letters") << "abc";
}

void WindowProceduresTest::noCoefficients() {
    QFETCH(QString, coefficient);
    Window window;
    // A list must exist first, so that "Set Wing Loading" has something to draw again below.
    window.procedures.Command1_Click();  // a first list and curve
    const std::string list = readBytes(window.file("pol.lst"));
    const auto c = coefficient.toStdString();
    window.setCoefficients(c.c_str(), c.c_str(), c.c_str());
    // A marker text in the panel shows whether "Set a, b, c" touches the curve count display.
    window.procedures.fields().load(FieldId::Text5, "help text");

    // "Set a, b, c" does nothing at all.
    window.procedures.Command1_Click();
    QCOMPARE(window.procedures.state().curveCount, std::int16_t{1});
    QCOMPARE(window.procedures.fields().text(FieldId::Text5), std::string("help text"));

    // "Set Wing Loading" writes nothing but draws the previous list once more.
    std::filesystem::remove(window.file("tabtext.dat"));
    window.procedures.Command4_Click();
    QVERIFY(!std::filesystem::exists(window.file("tabtext.dat")));
    QCOMPARE(readBytes(window.file("pol.lst")), list);
    // The previous list is drawn again, so the count and its panel move on to 2.
    QCOMPARE(window.procedures.state().curveCount, std::int16_t{2});
    QCOMPARE(window.procedures.fields().text(FieldId::Text5), std::string(" 2"));
    QVERIFY(window.showsCurve(2));
}

void WindowProceduresTest::oneEmptyCoefficientDrawsThePreviousList() {
    Window window;
    window.procedures.Command1_Click();
    const std::string list = readBytes(window.file("pol.lst"));
    window.setCoefficients("-.0002", "", "-.985");
    // Both this command and "Set Wing Loading" draw the unchanged earlier list, giving three
    // curves in all without rewriting pol.lst.
    window.procedures.Command1_Click();
    window.procedures.Command4_Click();
    QCOMPARE(readBytes(window.file("pol.lst")), list);
    QCOMPARE(window.procedures.state().curveCount, std::int16_t{3});
}

void WindowProceduresTest::anUnusableWingLoadingChangesNothing_data() {
    QTest::addColumn<QString>("oldLoading");
    QTest::addColumn<QString>("newLoading");
    QTest::addColumn<bool>("told");  // an empty field stops without a word
    // An empty field on either side stops silently, while a zero or negative loading, also one
    // typed with a comma as in "-4,5", is reported.
    QTest::newRow("old empty") << ""
                               << "30" << false;
    QTest::newRow("new empty") << "30"
                               << "" << false;
    QTest::newRow("old zero") << "0"
                              << "30" << true;
    QTest::newRow("new zero") << "30"
                              << "0" << true;
    QTest::newRow("new negative") << "30"
                                  << "-4,5" << true;
    QTest::newRow("old negative") << "-30"
                                  << "30" << true;
}

void WindowProceduresTest::anUnusableWingLoadingChangesNothing() {
    QFETCH(QString, oldLoading);
    QFETCH(QString, newLoading);
    QFETCH(bool, told);
    Window window;
    window.procedures.Command1_Click();
    // Clearing the change record here makes the later check see only what "Set Wing Loading"
    // changed.
    window.procedures.fields().takeChanged();
    const std::string table = readBytes(window.file("tabtext.dat"));
    window.procedures.fields().load(FieldId::Text4, oldLoading.toStdString());
    window.procedures.fields().load(FieldId::Text12, newLoading.toStdString());
    // The chart is copied before the command so any drawing at all would show as a difference.
    const QImage chart = window.surface.image();
    window.procedures.Command4_Click();
    QCOMPARE(window.procedures.state().loadFactor, 1.0);
    QCOMPARE(window.procedures.state().curveCount, std::int16_t{1});
    QVERIFY(window.procedures.fields().takeChanged().empty());
    QCOMPARE(readBytes(window.file("tabtext.dat")), table);
    QCOMPARE(window.surface.image(), chart);
    const std::vector<std::string> expected{"The wing loading must be above 0"};
    // Exactly one message in the told rows, none in the others.
    QCOMPARE(window.messages.texts, told ? expected : std::vector<std::string>{});
}

void WindowProceduresTest::theLegendCarriesTheNewWingLoading() {
    // Drawn once with " 30" and once with "120": the legend texts differ, the curve place too.
    Window window;
    window.procedures.fields().load(FieldId::Text12, "120");
    // Rescaling to 120 redraws with the new loading, whose value goes into the legend text.
    window.procedures.Command4_Click();
    // A blank chart with the same font and position renders the expected legend on its own for a
    // pixel comparison.
    DrawingSurface expected(kChartSize);
    expected.setTextPosition(172, 48);
    expected.setFontName("Arial");
    expected.setFontSize(9);
    expected.setForeground({0, 0, 0});
    expected.printText("120 kg/m\xB2   ");
    // 172 and 48 mm at 96/25.4 pixels per mm give 650.1 and 181.4; only this 60 × 14 rectangle is
    // compared, since the curve itself differs.
    const QRect legend(650, 181, 60, 14);  // from 172, 48 mm
    QCOMPARE(window.surface.image().copy(legend), expected.image().copy(legend));
}

namespace {

// Runs "Set a, b, c" (1), "Set Vx / Wx" (2) or "Set Wing Loading" (4).
void runCommand(WindowProcedures& procedures, int command) {
    // Any other number runs nothing.
    if (command == 1) procedures.Command1_Click();
    if (command == 2) procedures.Command2_Click();
    if (command == 4) procedures.Command4_Click();
}

// Loads blank-separated texts into fields; "-" leaves a field as it is.
void loadTexts(WindowFields& fields, const std::vector<FieldId>& ids, const QString& texts) {
    // Parts come from single blanks; an empty `texts` still yields one empty part, which empties
    // the first field, and parts past the end of `ids` are ignored.
    const QStringList parts = texts.split(' ');
    for (std::size_t i = 0; i < ids.size() && i < static_cast<std::size_t>(parts.size()); ++i) {
        const QString part = parts[static_cast<qsizetype>(i)];
        // "-" keeps the field, "''" loads an empty text, anything else is loaded as written,
        // commas included.
        if (part != "-") fields.load(ids[i], part == "''" ? std::string() : part.toStdString());
    }
}

// The order matches the test columns: V1 V2 V3, then W1 W2 W3.
const std::vector<FieldId> kPointFields{Text1(1), Text1(2), Text1(3), Text2(1), Text2(2), Text2(3)};
const std::vector<FieldId> kCoefficientFields{Text3(1), Text3(2), Text3(3)};
const std::vector<FieldId> kWingLoadingFields{FieldId::Text4, FieldId::Text12};

// The three result files in a fixed order, so two snapshots compare as whole vectors.
std::vector<std::string> resultFiles(const Window& window) {
    std::vector<std::string> bytes;
    for (const char* name : {"tabtext.dat", "pol.lst", "ferlo_line.txt"})
        bytes.push_back(readBytes(window.file(name)));
    return bytes;
}

}  // namespace

void WindowProceduresTest::aPolarWithoutASolutionSaysWhyAndChangesNothing_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("points");        // V1 V2 V3 W1 W2 W3
    QTest::addColumn<QString>("coefficients");  // A B C
    QTest::addColumn<QString>("wingLoadings");  // Text4 Text12
    QTest::addColumn<QString>("message");
    // "90,0" equals 90 whichever way the comma is read, so two speeds coincide.
    QTest::newRow("equal speeds") << 2 << "90 90,0 180 0,6 1 2"
                                  << ""
                                  << ""
                                  << "The three speeds must differ";
    QTest::newRow("W1 typed as 0, V1 between table speeds")
        << 2 << "95 130 180 0 1,05 2.10"
        << ""
        << ""
        << "The sink rate at V1 (95 km/h) is 0: no glide ratio";
    QTest::newRow("W1 typed as 0, V1 at a table speed")
        << 2 << "90 130 180 0,0 1.05 2.10"
        << ""
        << ""
        << "The sink rate at 90 km/h is 0: no glide ratio";
    // At 60 km/h the sink is -.0001 × 60 + .0101 = 0.0041, which rounds to 0.00 and so has no
    // glide ratio.
    QTest::newRow("a sink shown as 0.00") << 1 << ""
                                          << "0 -.0001 .0101"
                                          << ""
                                          << "The sink rate at 60 km/h is 0: no glide ratio";
    // The coefficient alone already lies beyond the double range, so the sink cannot be computed.
    QTest::newRow("a coefficient too large to compute")
        << 1 << ""
        << "-1E999 0 0"
        << ""
        << "The sink rate at 60 km/h is too large to compute";
    // New over own is 1E300 / 1E-300 = 1E600, beyond the largest double (about 1.8E308), so the
    // load factor cannot be formed.
    QTest::newRow("a load factor too large to compute")
        << 4 << ""
        << ""
        << "1E-300 1E300"
        << "The new wing loading is too far from the polar's own to compute";
}

void WindowProceduresTest::aPolarWithoutASolutionSaysWhyAndChangesNothing() {
    QFETCH(int, command);
    QFETCH(QString, points);
    QFETCH(QString, coefficients);
    QFETCH(QString, wingLoadings);
    QFETCH(QString, message);
    Window window;
    window.setWorkedExamplePoints();
    // The earlier polar sets the baseline every failing command must leave untouched.
    window.procedures.Command2_Click();  // a polar, its files and its curve
    QCOMPARE(window.procedures.state().curveCount, std::int16_t{1});
    const std::vector<std::string> files = resultFiles(window);
    const QImage chart = window.surface.image();

    WindowFields& fields = window.procedures.fields();
    loadTexts(fields, kPointFields, points);
    loadTexts(fields, kCoefficientFields, coefficients);
    loadTexts(fields, kWingLoadingFields, wingLoadings);
    // The change record is cleared after loading, so only the command's own changes count below.
    fields.takeChanged();
    std::vector<std::string> typed;
    // A snapshot of every field's text, compared one by one after the command.
    for (int id = 0; id < kFieldCount; ++id) typed.push_back(fields.text(static_cast<FieldId>(id)));

    runCommand(window.procedures, command);
    // Exactly one message, the reason given by the row.
    QCOMPARE(window.messages.texts, std::vector<std::string>{message.toStdString()});
    QVERIFY(fields.takeChanged().empty());
    for (int id = 0; id < kFieldCount; ++id)
        QCOMPARE(fields.text(static_cast<FieldId>(id)), typed[static_cast<std::size_t>(id)]);
    // None of the three result files is rewritten or removed.
    QCOMPARE(resultFiles(window), files);
    // No curve from the earlier list: the count, the panel and the chart stay.
    QCOMPARE(window.procedures.state().curveCount, std::int16_t{1});
    QCOMPARE(fields.text(FieldId::Text5), std::string(" 1"));
    QCOMPARE(window.surface.image(), chart);
}

void WindowProceduresTest::aFullDiskLeavesNoStaleResult_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QStringList>("removed");  // files removed before the disk is filled
    QTest::addColumn<QString>("failing");
    QTest::addColumn<bool>("tableShown");     // Text13 shows the new table; else it is empty
    QTest::addColumn<QString>("exportLine");  // Text9: "empty" or "kept"
    QTest::addColumn<bool>("drawn");          // a curve from the new list
    // Each result file takes one block of the disk; a file removed beforehand
    // leaves one block for the next write, which then cannot free it again.
    QTest::newRow("Set Vx / Wx, tabtext.dat")
        << 2 << QStringList{} << "tabtext.dat" << false << "empty" << false;
    QTest::newRow("Set Vx / Wx, pol.lst")
        << 2 << QStringList{"tabtext.dat"} << "pol.lst" << true << "empty" << false;
    QTest::newRow("Set Vx / Wx, ferlo_line.txt") << 2 << QStringList{"tabtext.dat", "pol.lst"}
                                                 << "ferlo_line.txt" << true << "empty" << true;
    QTest::newRow("Set a, b, c, tabtext.dat")
        << 1 << QStringList{} << "tabtext.dat" << false << "kept" << false;
    QTest::newRow("Set a, b, c, pol.lst")
        << 1 << QStringList{"tabtext.dat"} << "pol.lst" << true << "kept" << false;
    QTest::newRow("Set Wing Loading, pol.lst")
        << 4 << QStringList{"tabtext.dat"} << "pol.lst" << true << "kept" << false;
}

void WindowProceduresTest::aFullDiskLeavesNoStaleResult() {
    QFETCH(int, command);
    QFETCH(QStringList, removed);
    QFETCH(QString, failing);
    QFETCH(bool, tableShown);
    QFETCH(QString, exportLine);
    QFETCH(bool, drawn);
    Window window;
    // A small disk is mounted over the working folder so it can be filled; where that is not
    // possible the row is skipped.
    const SmallDisk disk(window.dir.path().toStdString());
    if (!disk.mounted()) {
        const std::string why = disk.skipReason();
        // What QSKIP does, without its variadic macro that clang's pedantic
        // warnings refuse when given a message alone.
        QTest::qSkip(why.c_str(), __FILE__, __LINE__);
        return;
    }
    window.setWorkedExamplePoints();
    window.procedures.Command2_Click();
    QCOMPARE(window.procedures.state().curveCount, std::int16_t{1});
    WindowFields& fields = window.procedures.fields();
    const std::string oldCoefficient = fields.text(Text3(3));
    const std::string oldLine = fields.text(FieldId::Text9);
    const QImage chart = window.surface.image();

    // Another polar for each command.
    loadTexts(fields, kPointFields, "- - - - - 2.30");
    // New coefficients for "Set a, b, c" and a new loading of 120 for "Set Wing Loading", so every
    // command has something new to write.
    if (command == 1) window.setCoefficients("-.0002", " .02", "-1.2");
    if (command == 4) fields.load(FieldId::Text12, "120");
    for (const QString& name : removed)
        QVERIFY(std::filesystem::remove(window.file(name.toStdString().c_str())));
    // Fills the disk but for one block per removed file, as the rows' comment above describes.
    QVERIFY(disk.fillLeaving(static_cast<unsigned>(removed.size())));

    runCommand(window.procedures, command);
    QCOMPARE(window.messages.texts.size(), std::size_t{1});
    const QString message = QString::fromStdString(window.messages.texts[0]);
    QVERIFY2(message.startsWith("The file '" + failing + "' could not be written: "),
             qPrintable(message));
    if (command == 2) QVERIFY(fields.text(Text3(3)) != oldCoefficient);  // set before the failure
    const std::string table = readBytes(window.file("tabtext.dat"));
    // Text13 holds either the new table as written to disk or nothing, never the earlier table.
    QCOMPARE(fields.text(FieldId::Text13), tableShown ? fieldTextOf(table) : std::string());
    QCOMPARE(fields.text(FieldId::Text9), exportLine == "kept" ? oldLine : std::string());
    // One curve from before, plus one only when the new list was drawn; the panel text must follow
    // the count.
    const std::int16_t curves = drawn ? 2 : 1;
    QCOMPARE(window.procedures.state().curveCount, curves);
    QCOMPARE(fields.text(FieldId::Text5), numberText(curves));
    // The chart is compared only when nothing new was drawn.
    if (!drawn) QCOMPARE(window.surface.image(), chart);
}

void WindowProceduresTest::aLineBreakInTheModelNameStaysOnOneLine_data() {
    QTest::addColumn<QString>("lineBreak");
    QTest::newRow("CR") << "\r";
    QTest::newRow("LF") << "\n";
    QTest::newRow("CR LF") << "\r\n";
}

void WindowProceduresTest::aLineBreakInTheModelNameStaysOnOneLine() {
    QFETCH(QString, lineBreak);
    Window window;
    window.setWorkedExamplePoints();
    WindowFields& fields = window.procedures.fields();
    // Name, then Text7(2) and Text7(3), which reappear as "350" and "10.5" in the export line.
    fields.load(Text7(1), "Demo" + lineBreak.toStdString() + "Two");
    fields.load(Text7(2), "350");
    fields.load(Text7(3), "10.5");
    window.procedures.Command2_Click();
    // Each break character becomes one blank, so "\r\n" leaves two blanks between "Demo" and
    // "Two".
    const std::string line = "Demo" + std::string(static_cast<std::size_t>(lineBreak.size()), ' ') +
                             "Two,-.00011389, .01430556,-.985,350,10.5,40.3@90";
    // The file ends the line with "\r\n"; the field shows it without.
    QCOMPARE(readBytes(window.file("ferlo_line.txt")), line + "\r\n");
    QCOMPARE(fields.text(FieldId::Text9), line);
}

void WindowProceduresTest::aFileThatCannotBeWrittenIsReportedOnce_data() {
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<int>("command");  // 1: Set a, b, c; 2: Set Vx / Wx; 4: Set Wing Loading
    // Two files times three commands, six rows; ferlo_line.txt is blocked only under command 2.
    for (const char* file : {"tabtext.dat", "pol.lst"}) {
        for (int command : {1, 2, 4})
            QTest::newRow(qPrintable(QString("%1 by command %2").arg(file).arg(command)))
                << file << command;
    }
    QTest::newRow("ferlo_line.txt by command 2") << "ferlo_line.txt" << 2;
}

void WindowProceduresTest::aFileThatCannotBeWrittenIsReportedOnce() {
    QFETCH(QString, blocked);
    QFETCH(int, command);
    Window window;
    const auto blockedFile = window.file(blocked.toStdString().c_str());
    // A directory where the file should be makes the write fail while the folder stays writable.
    std::filesystem::create_directory(blockedFile);  // a directory where the file should be
    // A worked-example list is put in place for the commands that draw an earlier list; when
    // pol.lst itself is blocked it goes to "unused", so the blocking directory stays.
    std::ofstream(
        window.file("pol.lst") == blockedFile ? window.file("unused") : window.file("pol.lst"),
        std::ios::binary)
        << readBytes(std::filesystem::path(GLIMRA_EXAMPLES).parent_path() /
                     "tests/data/worked_example/pol.lst");
    window.setWorkedExamplePoints();
    if (command == 1) window.procedures.Command1_Click();
    if (command == 2) window.procedures.Command2_Click();
    if (command == 4) window.procedures.Command4_Click();
    QCOMPARE(window.messages.texts.size(), std::size_t{1});
    const QString message = QString::fromStdString(window.messages.texts[0]);
    QVERIFY2(message.startsWith("The file '" + blocked + "' could not be written: "),
             qPrintable(message));
    // The failed write must not have removed the directory standing in for the file.
    QVERIFY(std::filesystem::is_directory(blockedFile));
    for (const char* name : {"tabtext.dat", "pol.lst", "ferlo_line.txt"}) {
        // Whatever other result files exist must hold no "inf" or "nan" text.
        if (blocked != name && std::filesystem::exists(window.file(name))) {
            const std::string bytes = readBytes(window.file(name));
            QVERIFY(bytes.find("inf") == std::string::npos &&
                    bytes.find("nan") == std::string::npos);
        }
    }
}

void WindowProceduresTest::aRemovedWorkingDirectoryIsReportedOnce() {
    Window window;
    window.setWorkedExamplePoints();
    window.procedures.Command2_Click();
    QCOMPARE(window.procedures.state().curveCount, std::int16_t{1});
    // Deleting the whole working folder makes each later write fail.
    QVERIFY(window.dir.remove());
    window.procedures.Command2_Click();
    window.procedures.Command1_Click();
    // Two commands give two messages, one each, both naming the first file written, tabtext.dat.
    QCOMPARE(window.messages.texts.size(), std::size_t{2});
    for (const std::string& text : window.messages.texts)
        QVERIFY2(QString::fromStdString(text).startsWith(
                     "The file 'tabtext.dat' could not be written: "),
                 text.c_str());
    // Nothing to draw any more: the chart keeps its one curve.
    QCOMPARE(window.procedures.state().curveCount, std::int16_t{1});
}

void WindowProceduresTest::sixthPlotClearsAndSeventhStartsAgain() {
    Window window;
    // The argument shifts every sink: offset 0 gives 0.85 m/s at 95 km/h and offset 0.8 gives
    // 1.65, as the comments below trace.
    for (int i = 0; i < 5; ++i) window.plotList(speedSinkList(0.3 * i));
    QCOMPARE(window.procedures.state().curveCount, std::int16_t{5});
    // The sixth plot clears the chart and resets the count to 0 instead of drawing.
    window.plotList(speedSinkList(0));
    QCOMPARE(window.procedures.state().curveCount, std::int16_t{0});
    QCOMPARE(window.procedures.fields().text(FieldId::Text5), std::string(" 0"));
    const QImage& image = window.surface.image();
    for (int count = 1; count <= 5; ++count) {
        const int row = kLegendRows[count - 1];
        // Each legend row's 160 × 16 strip is all white, 2560 pixels, and no pixel anywhere keeps
        // that curve's colour.
        QCOMPARE(countColour(image, QRect(620, row - 8, 160, 16), Qt::white), 160 * 16);
        QCOMPARE(countColour(image, image.rect(), kCurveColours[count - 1]), 0);
    }
    // A cleared chart still has its frame.
    QCOMPARE(image.pixelColor(300, 113), QColor(Qt::black));  // the frame is there

    // The seventh plot starts again at curve 1, in red.
    window.plotList(speedSinkList(0));
    QCOMPARE(window.procedures.state().curveCount, std::int16_t{1});
    QVERIFY(window.showsCurve(1));
    // 0.85 m/s at 95 km/h: 55 and 27 mm, column 207.87, row 102.05.
    QVERIFY(colourNear(window.surface.image(), QPoint(207, 102), kRed));
}

void WindowProceduresTest::clearingKeepsTheCount() {
    Window window;
    window.plotList(speedSinkList(0));
    window.plotList(speedSinkList(0.4));
    // "Clear" (Command3) wipes the chart but not the count, so the next curve is the third, in
    // blue.
    window.procedures.Command3_Click();
    window.plotList(speedSinkList(0.8));
    QCOMPARE(window.procedures.state().curveCount, std::int16_t{3});
    const QImage& image = window.surface.image();
    // 1.65 m/s at 95 km/h: 55 and 43 mm, column 207.87, row 162.52.
    QVERIFY(colourNear(image, QPoint(207, 162), kBlue));
    QVERIFY(window.showsCurve(3));
    // The first two curves and their legend lines are gone after clearing.
    for (int count : {1, 2}) {
        const int row = kLegendRows[count - 1];
        QCOMPARE(countColour(image, QRect(620, row - 8, 160, 16), Qt::white), 160 * 16);
        QCOMPARE(countColour(image, image.rect(), kCurveColours[count - 1]), 0);
    }
}

void WindowProceduresTest::aBrokenListDrawsNothing_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<bool>("present");
    // No file at all; the other rows write a file with the given bytes.
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray("") << true;
    // The third argument sets the line count, 15 lines here.
    QTest::newRow("fifteen lines") << QByteArray::fromStdString(speedSinkList(0, 0.1, 15)) << true;
    QTest::newRow("a line without a sink")
        << QByteArray::fromStdString(speedSinkList(0, 0.1, 5) + " 110\r\n" +
                                     speedSinkList(0, 0.1, 20))
        << true;
    QTest::newRow("letters") << QByteArray::fromStdString(std::string(" a, b\r\n") +
                                                          speedSinkList(0))
                             << true;
}

void WindowProceduresTest::aBrokenListDrawsNothing() {
    QFETCH(QByteArray, list);
    QFETCH(bool, present);
    Window window;
    // Two good curves set the chart and count that a broken list must leave alone.
    window.plotList(speedSinkList(0));
    window.plotList(speedSinkList(0.4));
    const QImage before = window.surface.image();
    if (present) {
        window.plotList(list.toStdString());
    } else {
        // Same as `plotList`, but with pol.lst removed instead of written.
        std::filesystem::remove(window.file("pol.lst"));
        window.setCoefficients("", " .01", "-.9");
        window.procedures.Command1_Click();
    }
    // Nothing drawn: count, panel and image all stay at the two earlier curves.
    QCOMPARE(window.procedures.state().curveCount, std::int16_t{2});
    QCOMPARE(window.procedures.fields().text(FieldId::Text5), std::string(" 2"));
    QCOMPARE(window.surface.image(), before);
}

namespace {

// What the hostile-file test does once the file is in place.
enum class Step { PickAfterStartUp, StartUp, SetPointsWithAnEmptyField, Help };

// Name, three speeds, three sinks and two more values, one per CRLF line, the layout the other
// polar files use.
const std::string kGoodPolar = "Demo\r\n90\r\n130\r\n180\r\n0.62\r\n1.05\r\n2.10\r\n300\r\n10\r\n";

}  // namespace

void WindowProceduresTest::aHostileFileNeverHoldsTheWindow_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("message");
    // Only a picked polar is reported; a hostile start-up, list or help file passes without a
    // message.
    const QString notRegular = "Polar file 'X.pol' is not a regular file";
    const auto row = [](const char* name, const char* file, Special kind, Step step,
                        const QString& message) {
        QTest::newRow(name) << file << static_cast<int>(kind) << static_cast<int>(step) << message;
    };
    row("FIFO as a polar picked after start-up", "X.pol", Special::Fifo, Step::PickAfterStartUp,
        notRegular);
    row("socket as a polar", "X.pol", Special::Socket, Step::PickAfterStartUp, notRegular);
    row("link to /dev/zero as a polar", "X.pol", Special::LinkToDevZero, Step::PickAfterStartUp,
        notRegular);
    row("FIFO as frsmark1.dat", "frsmark1.dat", Special::Fifo, Step::StartUp, "");
    row("link to /dev/zero as frsmark1.dat", "frsmark1.dat", Special::LinkToDevZero, Step::StartUp,
        "");
    row("FIFO as pol.lst", "pol.lst", Special::Fifo, Step::SetPointsWithAnEmptyField, "");
    row("link to /dev/zero as pol.lst", "pol.lst", Special::LinkToDevZero,
        Step::SetPointsWithAnEmptyField, "");
    row("FIFO as polarhelp.txt", "polarhelp.txt", Special::Fifo, Step::Help, "");
    row("link to /dev/zero as polarhelp.txt", "polarhelp.txt", Special::LinkToDevZero, Step::Help,
        "");
}

void WindowProceduresTest::aHostileFileNeverHoldsTheWindow() {
    QFETCH(QString, file);
    QFETCH(int, kind);
    QFETCH(int, step);
    QFETCH(QString, message);
    QTemporaryDir temp;
    const std::filesystem::path dir = temp.path().toStdString();
    // A good X.pol in the folder, so start-up lists an entry that the pick rows then replace.
    std::ofstream(dir / "X.pol", std::ios::binary) << kGoodPolar;
    const std::filesystem::path hostile = dir / file.toStdString();
    // For a pick after start-up the special file is made inside the child, after Form_Load has
    // listed the good X.pol.
    if (static_cast<Step>(step) != Step::PickAfterStartUp)
        QVERIFY(makeSpecial(static_cast<Special>(kind), hostile));

    // In a child with a deadline: a command that waits fails instead of hanging.
    const ChildEnd end = runInChild([&] {
        RecordedMessages messages;
        DrawingSurface surface(kChartSize);
        WindowProcedures procedures(surface, messages, dir, '.');
        procedures.setBuiltInHelp([] { return std::string("help"); });
        procedures.Form_Load();
        switch (static_cast<Step>(step)) {
            case Step::PickAfterStartUp:
                // Replaces the listed X.pol with the special file before it is picked.
                std::filesystem::remove(hostile);
                // Codes 10 to 15 name the check that failed; 0 means every check passed.
                if (!makeSpecial(static_cast<Special>(kind), hostile)) return 10;
                procedures.SuchErgebnis_Click(0);
                // A refused pick fills no speed field.
                if (!procedures.fields().text(Text1(1)).empty()) return 11;
                break;
            case Step::StartUp:
                // A hostile frsmark1.dat restores no pick at start-up.
                if (procedures.selectedEntry()) return 12;
                break;
            case Step::SetPointsWithAnEmptyField:
                // The fresh fields hold no points, so this reaches the pol.lst branch and must
                // draw nothing from the special file.
                procedures.Command2_Click();
                if (procedures.state().curveCount != 0) return 13;
                break;
            case Step::Help:
                procedures.Command5_Click();
                // The help file cannot be read, so the built-in "help" text is shown.
                if (procedures.fields().text(FieldId::Text5) != "help\r\n") return 14;
                break;
        }
        const std::vector<std::string> expected =
            message.isEmpty() ? std::vector<std::string>{}
                              : std::vector<std::string>{message.toStdString()};
        return messages.texts == expected ? 0 : 15;
    });
    // The child must exit by itself with code 0; `describe` explains a timeout or a failed check.
    QVERIFY2(end.exited && end.code == 0, end.describe().c_str());
}

void WindowProceduresTest::aLongHelpFileShowsItsFirstMebibyte() {
    Window window;
    std::string help;
    // The text grows to three times the limit, so the cut is sure to fall inside it.
    for (int line = 0; help.size() < 3 * kHelpFileLimit; ++line)
        help += "Help line " + std::to_string(line) + "\r\n";
    std::ofstream(window.file(kHelpFile), std::ios::binary) << help;
    window.procedures.Command5_Click();
    QVERIFY(window.procedures.helpVisible());
    // The panel holds only the first kHelpFileLimit bytes, in the field form `fieldTextOf` gives.
    QCOMPARE(window.procedures.fields().text(FieldId::Text5),
             fieldTextOf(std::string_view(help).substr(0, kHelpFileLimit)));
}

void WindowProceduresTest::startUpRemovesOldLeftoversOnly() {
    QTemporaryDir temp;
    const std::filesystem::path dir = temp.path().toStdString();
    // Leftovers named after the known result files, made two minutes old, must go.
    const char* const old[] = {".tabtext.dat.tmp0", ".pol.lst.tmp12", ".frsmark1.dat.tmp3",
                               ".ferlo_line.txt.glimra-0123456789abcdef.tmp"};
    // Kept: a fresh leftover of pol.lst, "notes.tmp" which is two hours old but not a leftover
    // name, and a fresh one of an unknown file.
    const char* const kept[] = {".pol.lst.tmp1", "notes.tmp", ".other.dat.tmp0"};
    for (const char* name : old) {
        std::ofstream(dir / name) << "x";
        std::filesystem::last_write_time(
            dir / name, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2));
    }
    for (const char* name : kept) std::ofstream(dir / name) << "x";
    std::filesystem::last_write_time(
        dir / "notes.tmp", std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
    // Those of other files, of an interrupted command, say: after an hour.
    const auto made = [&dir](const char* name, std::chrono::minutes age) {
        std::ofstream(dir / name) << "x";
        std::filesystem::last_write_time(dir / name,
                                         std::filesystem::file_time_type::clock::now() - age);
    };
    // Leftovers of other files go only past an hour: 61 minutes is removed, 59 is kept.
    made(".Glider.pol.glimra-0123456789abcdef.tmp", std::chrono::minutes(61));
    made(".Glider.plr.glimra-0123456789abcdef.tmp", std::chrono::minutes(59));

    WindowStart start(dir, '.');
    // The start-up cleaning runs without a window.
    runStartUp(start);
    for (const char* name : old) QVERIFY2(!std::filesystem::exists(dir / name), name);
    for (const char* name : kept) QVERIFY2(std::filesystem::exists(dir / name), name);
    QVERIFY(!std::filesystem::exists(dir / ".Glider.pol.glimra-0123456789abcdef.tmp"));
    QVERIFY(std::filesystem::exists(dir / ".Glider.plr.glimra-0123456789abcdef.tmp"));
}

void WindowProceduresTest::aPickedPolarWithoutResultsShowsNoneOfThePolarBefore() {
    Window window;
    std::ofstream(window.file("A good.pol"), std::ios::binary)
        << "Good\r\n90\r\n130\r\n180\r\n0.62\r\n1.05\r\n2.10\r\n350\r\n10.5\r\n";
    std::ofstream(window.file("B level.pol"), std::ios::binary)
        << "Level\r\n100\r\n100\r\n150\r\n0.6\r\n0.7\r\n1.5\r\n300\r\n10\r\n";
    // Einlesen lists the folder's polar files, "A good" as entry 0 and "B level" as entry 1 in
    // these picks.
    window.procedures.Einlesen();
    window.procedures.SuchErgebnis_Click(0);
    QCOMPARE(window.procedures.state().curveCount, std::int16_t{1});
    const std::string list = readBytes(window.file("pol.lst"));

    window.procedures.SuchErgebnis_Click(1);
    QCOMPARE(window.messages.texts, std::vector<std::string>{"The three speeds must differ"});
    const WindowFields& fields = window.procedures.fields();
    // The picked file's name is shown, while its coefficients, table and export line stay empty
    // instead of showing the earlier polar's.
    QCOMPARE(fields.text(Text7(1)), std::string("Level"));
    QCOMPARE(fields.text(FieldId::Text4), std::string(" 30"));
    for (const FieldId id : {Text3(1), Text3(2), Text3(3), FieldId::Text13, FieldId::Text9})
        QCOMPARE(fields.text(id), std::string());
    // Nothing written and nothing drawn for it.
    QCOMPARE(readBytes(window.file("pol.lst")), list);
    QCOMPARE(window.procedures.state().curveCount, std::int16_t{1});
}

void WindowProceduresTest::aPickPastSixteenBitsIsRestored() {
    // 65,540 polar files, listed as p00000 to p65539; only the two picked
    // ones hold a polar, the others are empty.
    QTemporaryDir temp;
    const std::filesystem::path dir = temp.path().toStdString();
    constexpr int kFiles = 65540;
    for (int i = 0; i < kFiles; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "p%05d.pol", i);
        // O_EXCL creates each empty file once and fails on a name that already exists.
        const int fd = ::open((dir / name).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
    }
    // With 16 bits, 40000 was written as -25536 and restored nothing, and
    // 65537 as 1, which restored entry 1 and rewrote its result files.
    for (const int picked : {40000, 65537}) {
        char name[16];
        std::snprintf(name, sizeof name, "p%05d.pol", picked);
        std::ofstream(dir / name, std::ios::binary)
            << "Entry " << picked
            << "\r\n90\r\n130\r\n180\r\n0.62\r\n1.05\r\n2.10\r\n350\r\n10.5\r\n";
        {
            RecordedMessages messages;
            DrawingSurface surface(kChartSize);
            WindowProcedures procedures(surface, messages, dir, '.');
            procedures.Form_Load();
            QCOMPARE(procedures.entries()->size(), std::size_t{kFiles});
            procedures.SuchErgebnis_Click(picked);
            // frsmark1.dat holds the full index between blanks, e.g. " 40000 \r\n".
            QCOMPARE(readBytes(dir / "frsmark1.dat"), " " + std::to_string(picked) + " \r\n");
        }
        RecordedMessages messages;
        DrawingSurface surface(kChartSize);
        WindowProcedures restarted(surface, messages, dir, '.');
        restarted.Form_Load();
        // The restart restores the same entry and shows its name without any message.
        QCOMPARE(restarted.selectedEntry(), std::optional<int>(picked));
        QCOMPARE(restarted.fields().text(Text7(1)), "Entry " + std::to_string(picked));
        QVERIFY(messages.texts.empty());
    }
}

void WindowProceduresTest::aPickShowsAtMostOneMessage() {
    // The remembered index cannot be written and the polar file is gone:
    // both are told, in the order they arose, in one message.
    Window window;
    std::ofstream(window.file("Gone.pol"), std::ios::binary) << kGoodPolar;
    window.procedures.Einlesen();
    std::filesystem::remove(window.file("Gone.pol"));
    // A directory in place of frsmark1.dat makes saving the picked index fail.
    std::filesystem::create_directory(window.file("frsmark1.dat"));
    window.procedures.SuchErgebnis_Click(0);
    QCOMPARE(window.messages.texts.size(), std::size_t{1});
    const QString message = QString::fromStdString(window.messages.texts[0]);
    QVERIFY2(message.startsWith("The file 'frsmark1.dat' could not be written: "),
             qPrintable(message));
    // The two reasons share one message, split by a single newline, the saving failure first.
    QVERIFY2(message.endsWith("\nFile not found !"), qPrintable(message));
    QCOMPARE(message.count('\n'), 1);
}

// QTEST_MAIN supplies `main`, and the .moc include is needed because the Q_OBJECT class is
// declared in this source file.
QTEST_MAIN(WindowProceduresTest)
#include "window_procedures_test.moc"
