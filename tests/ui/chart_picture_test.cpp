// The command line's chart against the window's: the PNG that --chart writes
// is pixel for pixel the one "Save Chart as PNG…" writes after the same polar
// files are picked in the same order on a fresh start. The window runs here
// off screen in a temporary folder; the program runs as a user would start
// it from a shell without a display.
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

#include <filesystem>

#include "ui/copy_menus.h"
#include "window_fixture.h"

using namespace polar;
using namespace polar::testing;

class ChartPictureTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theWindowsChartPixelForPixel_data();
    void theWindowsChartPixelForPixel();
    void aRescaledSetAsSetWingLoadingDrawsIt();

private:
    std::unique_ptr<WorkingDirectory> dir_;
};

namespace {

const char* const kExamples[] = {"E-Glider 2m.pol", "Open Class 26m.pol", "Racer 15m.pol",
                                 "Twin Trainer.pol", "Vintage Wood.pol"};

// Runs the program with `arguments` in the working directory, without a
// display or a chosen platform; its standard error must stay empty.
int runProgram(const QStringList& arguments) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(GLIMRA_PROGRAM), arguments);
    if (!program.waitForFinished(20000)) return -1;
    const QByteArray errors = program.readAllStandardError();
    if (!errors.isEmpty()) qWarning("standard error: %s", errors.constData());
    return program.exitStatus() == QProcess::NormalExit && errors.isEmpty() ? program.exitCode()
                                                                            : -1;
}

QImage picture(const QString& file) { return QImage(file).convertToFormat(QImage::Format_RGB32); }

}  // namespace

void ChartPictureTest::init() {
    dir_ = std::make_unique<WorkingDirectory>();
    for (const char* example : kExamples)
        std::filesystem::copy_file(std::filesystem::path(GLIMRA_EXAMPLES) / example, example);
}

void ChartPictureTest::cleanup() { dir_.reset(); }

void ChartPictureTest::theWindowsChartPixelForPixel_data() {
    QTest::addColumn<QStringList>("files");
    // A single curve lies on the first frame, whose lines are dark grey.
    QTest::newRow("one") << QStringList{"Racer 15m.pol"};
    QTest::newRow("two") << QStringList{"Twin Trainer.pol", "Racer 15m.pol"};
    QTest::newRow("three") << QStringList{"Vintage Wood.pol", "E-Glider 2m.pol", "Racer 15m.pol"};
    QTest::newRow("four") << QStringList{"Open Class 26m.pol", "Racer 15m.pol", "Twin Trainer.pol",
                                         "Vintage Wood.pol"};
    // Not in the list's order: the order given is the order of the colours.
    QTest::newRow("five") << QStringList{"Vintage Wood.pol", "Racer 15m.pol", "E-Glider 2m.pol",
                                         "Open Class 26m.pol", "Twin Trainer.pol"};
    QTest::newRow("the same polar twice") << QStringList{"Racer 15m.pol", "Racer 15m.pol"};
}

void ChartPictureTest::theWindowsChartPixelForPixel() {
    QFETCH(QStringList, files);
    auto form = openWindow(Shown::Exposed);
    QVERIFY(form);
    for (const QString& file : files) QVERIFY(form->pickPolarFile(file.toStdString()));
    QCOMPARE(saveChartPicture(*chart(*form), "window.png"), std::optional<std::string>());

    QCOMPARE(runProgram(QStringList{"--chart", "command line.png"} + files), 0);
    const QImage drawn = picture("command line.png");
    QCOMPARE(drawn.size(), QSize(839, 302));
    QCOMPARE(drawn, picture("window.png"));
}

// The window draws a picked polar before it can be moved, so a chart of
// moved curves alone comes from a polar restored at start (drawn before the
// window shows, and so not kept) and "Set Wing Loading" pressed once for
// each curve: the command line draws the same when given the file that often.
void ChartPictureTest::aRescaledSetAsSetWingLoadingDrawsIt() {
    const int racer = 2;  // the list's order: E-Glider, Open Class, Racer, ...
    writeFile("frsmark1.dat", " " + std::to_string(racer) + " \r\n");
    auto form = openWindow(Shown::Exposed);
    QVERIFY(form);
    QCOMPARE(field(*form, "Text7(1)")->text(), QString("Racer 15m"));
    for (int curve = 1; curve <= 3; ++curve) {
        field(*form, "Text12")->setText("42,5");
        QTest::mouseClick(button(*form, "Command4"), Qt::LeftButton);
    }
    QCOMPARE(textArea(*form, "Text5")->toPlainText(), QString(" 3"));
    QCOMPARE(saveChartPicture(*chart(*form), "window.png"), std::optional<std::string>());

    QCOMPARE(runProgram({"--chart", "moved.png", "--wing-loading", "42,5", "Racer 15m.pol",
                         "Racer 15m.pol", "Racer 15m.pol"}),
             0);
    QCOMPARE(picture("moved.png"), picture("window.png"));
    // Not the polar at its own loading.
    QCOMPARE(runProgram({"--chart", "own.png", "Racer 15m.pol", "Racer 15m.pol", "Racer 15m.pol"}),
             0);
    QVERIFY(picture("own.png") != picture("window.png"));
}

QTEST_MAIN(ChartPictureTest)
#include "chart_picture_test.moc"
