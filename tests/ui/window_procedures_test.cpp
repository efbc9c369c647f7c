// The window's procedures driven without any widget.
#include <QtTest>

#include <filesystem>
#include <fstream>

#include "core/number_text.h"
#include "diagram/chart_pixels.h"
#include "diagram/curves.h"
#include "procedure_support.h"
#include "ui/window_procedures.h"

using namespace polar;
using namespace polar::testing;

namespace {

// Procedures on a temporary folder, with the coefficients of the worked example.
struct Window {
    Window()
        : surface(kChartSize), procedures(surface, messages, dir.path().toStdString(), '.', [] {
              return std::string("help");
          }) {
        procedures.Form_Load();
        setCoefficients("-.00011389", " .01430556", "-.985");
        procedures.fields().load(FieldId::Text4, " 30");
        procedures.fields().load(FieldId::Text12, " 30");
    }
    void setCoefficients(const char* A, const char* B, const char* C) {
        procedures.fields().load(Text3(1), A);
        procedures.fields().load(Text3(2), B);
        procedures.fields().load(Text3(3), C);
    }
    std::filesystem::path file(const char* name) const {
        return std::filesystem::path(dir.path().toStdString()) / name;
    }
    bool showsCurve(int count) const {
        return colourNear(surface.image(), 167.5, legendY(count), toColor(*curveColour(count)));
    }

    QTemporaryDir dir;
    RecordedMessages messages;
    DrawingSurface surface;
    WindowProcedures procedures;
};

}  // namespace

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
    void aFileThatCannotBeWrittenIsReportedOnce_data();
    void aFileThatCannotBeWrittenIsReportedOnce();
    void aRemovedWorkingDirectoryIsReportedOnce();
};

void WindowProceduresTest::setCoefficientsDrawsTheTypedPolar() {
    Window window;
    window.procedures.Command1_Click();
    QCOMPARE(readWhole(window.file("pol.lst")).substr(0, 10), std::string(" 60, .54\r\n"));
    QVERIFY(window.showsCurve(1));
    QCOMPARE(window.procedures.fields().text(FieldId::Text5), std::string(" 1"));
    QVERIFY(!window.procedures.clearEnabled());
}

void WindowProceduresTest::aWingLoadingEqualToTheOwnGivesTheSameTable() {
    Window window;
    window.procedures.Command1_Click();
    const std::string table = readWhole(window.file("tabtext.dat"));
    window.procedures.Command4_Click();
    QCOMPARE(window.procedures.state().loadFactor, 1.0);
    QCOMPARE(readWhole(window.file("tabtext.dat")), table);
}

void WindowProceduresTest::setCoefficientsAfterARescaleDrawsTheUnscaledPolar() {
    Window window;
    window.procedures.Command1_Click();
    const std::string list = readWhole(window.file("pol.lst"));
    window.procedures.fields().load(FieldId::Text12, "120");
    window.procedures.Command4_Click();
    QCOMPARE(window.procedures.state().loadFactor, 2.0);
    QCOMPARE(window.procedures.state().wingLoad, 30.0);
    QVERIFY(readWhole(window.file("pol.lst")) != list);
    window.procedures.Command1_Click();
    QCOMPARE(window.procedures.state().loadFactor, 1.0);
    QCOMPARE(readWhole(window.file("pol.lst")), list);
    QCOMPARE(window.procedures.state().curveCount, std::int16_t{3});
}

void WindowProceduresTest::aCommaInTheNewWingLoading() {
    Window window;
    window.procedures.fields().load(FieldId::Text12, "35,5");
    window.procedures.fields().load(FieldId::Text4, "30,5");  // read as 30: not normalised
    window.procedures.Command4_Click();
    QCOMPARE(window.procedures.fields().text(FieldId::Text12), std::string("35.5"));
    QCOMPARE(window.procedures.fields().text(FieldId::Text4), std::string("30,5"));
    QCOMPARE(window.procedures.state().loadFactor, std::sqrt(35.5 / 30));
}

void WindowProceduresTest::noCoefficients_data() {
    QTest::addColumn<QString>("coefficient");
    QTest::newRow("zeros") << "0";
    QTest::newRow("empty") << "";
    QTest::newRow("letters") << "abc";
}

void WindowProceduresTest::noCoefficients() {
    QFETCH(QString, coefficient);
    Window window;
    window.procedures.Command1_Click();  // a first list and curve
    const std::string list = readWhole(window.file("pol.lst"));
    const auto c = coefficient.toStdString();
    window.setCoefficients(c.c_str(), c.c_str(), c.c_str());
    window.procedures.fields().load(FieldId::Text5, "help text");

    // "Set a, b, c" does nothing at all.
    window.procedures.Command1_Click();
    QCOMPARE(window.procedures.state().curveCount, std::int16_t{1});
    QCOMPARE(window.procedures.fields().text(FieldId::Text5), std::string("help text"));

    // "Set Wing Loading" writes nothing but draws the previous list once more.
    std::filesystem::remove(window.file("tabtext.dat"));
    window.procedures.Command4_Click();
    QVERIFY(!std::filesystem::exists(window.file("tabtext.dat")));
    QCOMPARE(readWhole(window.file("pol.lst")), list);
    QCOMPARE(window.procedures.state().curveCount, std::int16_t{2});
    QCOMPARE(window.procedures.fields().text(FieldId::Text5), std::string(" 2"));
    QVERIFY(window.showsCurve(2));
}

void WindowProceduresTest::oneEmptyCoefficientDrawsThePreviousList() {
    Window window;
    window.procedures.Command1_Click();
    const std::string list = readWhole(window.file("pol.lst"));
    window.setCoefficients("-.0002", "", "-.985");
    window.procedures.Command1_Click();
    window.procedures.Command4_Click();
    QCOMPARE(readWhole(window.file("pol.lst")), list);
    QCOMPARE(window.procedures.state().curveCount, std::int16_t{3});
}

void WindowProceduresTest::anUnusableWingLoadingChangesNothing_data() {
    QTest::addColumn<QString>("oldLoading");
    QTest::addColumn<QString>("newLoading");
    QTest::newRow("old empty") << ""
                               << "30";
    QTest::newRow("old zero") << "0"
                              << "30";
    QTest::newRow("new zero") << "30"
                              << "0";
    QTest::newRow("new negative") << "30"
                                  << "-4,5";
    QTest::newRow("old negative") << "-30"
                                  << "30";
}

void WindowProceduresTest::anUnusableWingLoadingChangesNothing() {
    QFETCH(QString, oldLoading);
    QFETCH(QString, newLoading);
    Window window;
    window.procedures.Command1_Click();
    window.procedures.fields().takeChanged();
    const std::string table = readWhole(window.file("tabtext.dat"));
    window.procedures.fields().load(FieldId::Text4, oldLoading.toStdString());
    window.procedures.fields().load(FieldId::Text12, newLoading.toStdString());
    const QImage chart = window.surface.image();
    window.procedures.Command4_Click();
    QCOMPARE(window.procedures.state().loadFactor, 1.0);
    QCOMPARE(window.procedures.state().curveCount, std::int16_t{1});
    QVERIFY(window.procedures.fields().takeChanged().empty());
    QCOMPARE(readWhole(window.file("tabtext.dat")), table);
    QCOMPARE(window.surface.image(), chart);
}

void WindowProceduresTest::theLegendCarriesTheNewWingLoading() {
    // Drawn once with " 30" and once with "120": the legend texts differ, the curve place too.
    Window window;
    window.procedures.fields().load(FieldId::Text12, "120");
    window.procedures.Command4_Click();
    DrawingSurface expected(kChartSize);
    expected.setTextPosition(172, legendY(1) - 2);
    expected.setFontName("Arial");
    expected.setFontSize(9);
    expected.setForeground({0, 0, 0});
    expected.printText("120 kg/m\xB2   ");
    const QRect legend(int(172 * kPixelsPerMm), int((legendY(1) - 2) * kPixelsPerMm), 60, 14);
    QCOMPARE(window.surface.image().copy(legend), expected.image().copy(legend));
}

void WindowProceduresTest::aFileThatCannotBeWrittenIsReportedOnce_data() {
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<int>("command");  // 1: Set a, b, c; 2: Set Vx / Wx; 4: Set Wing Loading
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
    std::filesystem::create_directory(blockedFile);  // a directory where the file should be
    std::ofstream(
        window.file("pol.lst") == blockedFile ? window.file("unused") : window.file("pol.lst"),
        std::ios::binary)
        << readWhole(std::filesystem::path(GLIMRA_EXAMPLES).parent_path() /
                     "tests/data/worked_example/pol.lst");
    for (int i = 1; i <= 3; ++i) {
        window.procedures.fields().load(
            Text1(i),
            std::vector<const char*>{"90", "130", "180"}[static_cast<std::size_t>(i - 1)]);
        window.procedures.fields().load(
            Text2(i),
            std::vector<const char*>{"0.62", "1.05", "2.10"}[static_cast<std::size_t>(i - 1)]);
    }
    if (command == 1) window.procedures.Command1_Click();
    if (command == 2) window.procedures.Command2_Click();
    if (command == 4) window.procedures.Command4_Click();
    QCOMPARE(window.messages.texts.size(), std::size_t{1});
    const QString message = QString::fromStdString(window.messages.texts[0]);
    QVERIFY2(message.startsWith("The file '" + blocked + "' could not be written: "),
             qPrintable(message));
    QVERIFY(std::filesystem::is_directory(blockedFile));
    for (const char* name : {"tabtext.dat", "pol.lst", "ferlo_line.txt"}) {
        if (blocked != name && std::filesystem::exists(window.file(name))) {
            const std::string bytes = readWhole(window.file(name));
            QVERIFY(bytes.find("inf") == std::string::npos &&
                    bytes.find("nan") == std::string::npos);
        }
    }
}

void WindowProceduresTest::aRemovedWorkingDirectoryIsReportedOnce() {
    Window window;
    for (int i = 1; i <= 3; ++i) {
        window.procedures.fields().load(
            Text1(i),
            std::vector<const char*>{"90", "130", "180"}[static_cast<std::size_t>(i - 1)]);
        window.procedures.fields().load(
            Text2(i),
            std::vector<const char*>{"0.62", "1.05", "2.10"}[static_cast<std::size_t>(i - 1)]);
    }
    window.procedures.Command2_Click();
    QCOMPARE(window.procedures.state().curveCount, std::int16_t{1});
    QVERIFY(window.dir.remove());
    window.procedures.Command2_Click();
    window.procedures.Command1_Click();
    QCOMPARE(window.messages.texts.size(), std::size_t{2});
    for (const std::string& text : window.messages.texts)
        QVERIFY2(QString::fromStdString(text).startsWith(
                     "The file 'tabtext.dat' could not be written: "),
                 text.c_str());
    // Nothing to draw any more: the chart keeps its one curve.
    QCOMPARE(window.procedures.state().curveCount, std::int16_t{1});
}

QTEST_MAIN(WindowProceduresTest)
#include "window_procedures_test.moc"
