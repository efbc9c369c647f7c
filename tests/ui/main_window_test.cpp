/*
 * Tests the polar window (Form1) through Qt Test by driving its list, fields, buttons and keys as
 * a user would. Each slot gets a fresh working folder from init, opens the window, and checks
 * field texts, the files written beside the polars (frsmark1.dat, pol.lst, ferlo_line.txt,
 * tabtext.dat), message texts and chart pixels. Helpers in the anonymous namespace rebuild the
 * list order with listFolder and sortForListing, so positions are computed rather than fixed. The
 * two large-folder tests replace the folder with about three hundred tricky names to check
 * ordering against remembered and command-line selections.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "diagram/chart_pixels.h"
#include "library/catalogue.h"
#include "library/listing_order.h"
#include "ui/chart_widget.h"
#include "ui/form1.h"
#include "window_fixture.h"

using namespace polar;
using namespace polar::testing;

namespace {

// The last two arguments are the weight and wing-area texts, as the broken-file rows below show.
// Alpha's weight 4.5 over area 0.15 gives the wing loading 30 that the fields are checked for.
const std::string kAlpha = polarFileBytes("Alpha", "90 130 180 0.62 1.05 2.10", "4.5", "0.15");
const std::string kBeta = polarFileBytes("Beta", "95 140 180 0.66 1.25 2.2", "580", "17.8");
const std::string kGamma = polarFileBytes("Gamma", "100 150 200 0.64 1.26 2.55", "525", "10.5");

// Where a polar is in the list, as the catalogue orders it.
int indexOf(const QString& name) {
    // Uses the same listing and sort as the window's list. It returns -1 when the folder holds no
    // such name, and aRemovedPolarFileIsNotFound relies on that after deleting a file.
    auto entries = listFolder(".").polars;
    sortForListing(entries);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].name == name.toStdString()) return static_cast<int>(i);
    }
    return -1;
}

// Reads a line edit of the form by object name. The names are those of the window's widgets, such
// as "Text1(1)".
QString text(const Form1& form, const char* name) { return field(form, name)->text(); }

// Asks the chart image whether the legend line for curve number `count` is drawn. Plots are
// numbered from 1 in the order they were made.
bool showsCurve(const Form1& form, int count) {
    return showsLegendLine(chart(form)->surface().image(), count);
}

// The help panel shows the curve count after every plot.
QString curveCountShown(const Form1& form) { return textArea(form, "Text5")->toPlainText(); }

// Blank means every pixel of the chart surface is white. A single coloured pixel, such as an axis,
// makes this false.
bool chartIsBlank(const Form1& form) {
    const QImage& image = chart(form)->surface().image();
    return countColour(image, image.rect(), Qt::white) == image.width() * image.height();
}

// Polar files whose names an order can get wrong (capitals and small
// letters, Latin-1 letters of both cases, one name the start of another),
// written in no order; each model text tells its file. Gives the file names
// in the list's order.
std::vector<std::string> writeLargeFolder() {
    // Twelve stems taken over 25 rounds give 300 files. The stems mix cases, Latin-1 letters and
    // prefixes, which a byte-wise or case-blind order would misplace.
    const char* const stems[] = {"alpha",    "Alpha", "ALPHA 2", "beta",    "Beta",    "\xC4rger",
                                 "\xE4rger", "zulu",  "Zulu 1",  "\xC9lan", "\xE9lan", "x"};
    std::vector<CatalogueEntry> entries;
    // Counts files written so far. It numbers the model texts and drives the numeric prefixes.
    int made = 0;
    for (int round = 0; round < 25; ++round)
        for (const char* stem : stems) {
            // Spread over the list, not grouped by stem.
            const std::string name = std::to_string((made * 7919) % 300) + " " + stem;
            const std::string file = name + ".pol";
            // The model text "Model N" is the only content that differs between files, so modelOf
            // can tell which file the window showed.
            writeBytes(file, polarFileBytes("Model " + std::to_string(made++),
                                            "90 130 180 0.62 1.05 2.10", "350", "10.5"));
            entries.push_back({name, file});
        }
    // Sorting the written entries gives the order the window's list is expected to show. The
    // caller indexes this vector with list positions.
    sortForListing(entries);
    std::vector<std::string> files;
    for (const CatalogueEntry& entry : entries) files.push_back(entry.file);
    return files;
}

// The model text of a polar file.
QString modelOf(const std::string& file) {
    const std::string bytes = readBytes(file);
    // Takes the first line, up to the first '\r', as Latin-1. Without a '\r', find gives npos and
    // substr keeps the whole content.
    return QString::fromLatin1(bytes.substr(0, bytes.find('\r')).c_str());
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUpWithoutARememberedSelection();
    void startUpWithARememberedSelection();
    void startUpIgnoresABadRememberedIndex_data();
    void startUpIgnoresABadRememberedIndex();
    void aSelectionFillsEveryFieldAndWritesTheFiles();
    void aCommaInAPointFieldIsNormalised();
    void anEmptyPointFieldDrawsThePreviousListAgain();
    void keyNavigation_data();
    void keyNavigation();
    void helpPanel();
    void builtInHelpWhenTheFileIsMissing();
    void aRemovedPolarFileIsNotFound();
    void aMessageShowsThePolarItSpeaksOf();
    void aBrokenPolarFileIsNamedInAMessage_data();
    void aBrokenPolarFileIsNamedInAMessage();
    void aWordInANumberLineReadsAsZero();
    void clearingKeepsTheCurveCount();
    void stepsThroughTheListWithTheArrowKeys();
    void typingIntoTheListSelectsNothing_data();
    void typingIntoTheListSelectsNothing();
    void theChartKeepsItsImageWhenUncovered();
    void aNewWingLoadingDrawsTheRescaledPolar();
    void windowLayout();
    void bytesOfAPolarFileReachTheExportLine();
    void aLargeFolderIsPutInOrderAfterTheFirstFrame();
    void aPolarNamedOnTheCommandLineWaitsForTheOrder();

private:
    // Owns the folder each test works in. init makes a new one before writing the three polars,
    // and cleanup releases it. The large-folder tests assign a fresh one so that their list count
    // matches only the files writeLargeFolder made.
    std::unique_ptr<WorkingDirectory> dir_;
};

// Every test starts with exactly these three polars, so the list has three entries and the valid
// indices are 0 to 2.
void MainWindowTest::init() {
    dir_ = std::make_unique<WorkingDirectory>();
    writeFile("Alpha.pol", kAlpha);
    writeFile("Beta.pol", kBeta);
    writeFile("Gamma.pol", kGamma);
}

void MainWindowTest::cleanup() { dir_.reset(); }

// No frsmark1.dat exists, so nothing is selected, and no plot has written pol.lst.
void MainWindowTest::startUpWithoutARememberedSelection() {
    auto form = openWindow(Shown::Activated);
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QString("Calculation of Polarcoefficients"));
    QCOMPARE(polarList(*form)->count(), 3);
    QCOMPARE(polarList(*form)->currentIndex(), -1);
    QCOMPARE(polarList(*form)->currentText(), QString());
    for (const char* name :
         {"Text1(1)", "Text2(3)", "Text3(1)", "Text7(1)", "Text4", "Text12", "Text9"})
        QCOMPARE(text(*form, name), QString());
    // Command3 clears the plots and stays disabled until a polar is plotted.
    QVERIFY(!button(*form, "Command3")->isEnabled());
    QVERIFY(textArea(*form, "Text5")->isHidden());
    QVERIFY(chartIsBlank(*form));
    QVERIFY(!QFile::exists("pol.lst"));
    // Neither coefficient command enables clearing.
    QTest::mouseClick(button(*form, "Command1"), Qt::LeftButton);
    QTest::mouseClick(button(*form, "Command4"), Qt::LeftButton);
    QVERIFY(!button(*form, "Command3")->isEnabled());
}

// frsmark1.dat holds the remembered list index as a blank, the number, a blank and CRLF. That is
// the same form the window writes, as aSelectionFillsEveryFieldAndWritesTheFiles checks.
void MainWindowTest::startUpWithARememberedSelection() {
    const int alpha = indexOf("Alpha");
    writeFile("frsmark1.dat", " " + std::to_string(alpha) + " \r\n");
    auto form = openWindow(Shown::Activated);
    QVERIFY(form);
    QCOMPARE(polarList(*form)->currentIndex(), alpha);
    QCOMPARE(text(*form, "Text7(1)"), QString("Alpha"));
    // The third coefficient read from the file is already shown, so the fit ran during start-up.
    QCOMPARE(text(*form, "Text3(3)"), QString("-.985"));
    QCOMPARE(text(*form, "Text4"), QString(" 30"));
    QVERIFY(button(*form, "Command3")->isEnabled());
    QCOMPARE(readFile("ferlo_line.txt"),
             std::string("Alpha,-.00011389, .01430556,-.985,4.5,0.15,40.3@90\r\n"));
    // pol.lst begins at 60 km/h. With the fitted a, b and c the sink is -(a·v² + b·v + c): at 60
    // it is -(-0.410 + 0.858 - 0.985) = 0.54.
    QCOMPARE(readFile("pol.lst").substr(0, 10), std::string(" 60, .54\r\n"));
    QVERIFY(QFile::exists("tabtext.dat"));
    // The plot of the restored polar was drawn before the window showed: the chart is blank.
    QVERIFY(chartIsBlank(*form));

    // The count starts again: the next plot is curve 1.
    QTest::mouseClick(button(*form, "Command2"), Qt::LeftButton);
    // The help panel shows the count with a leading blank.
    QCOMPARE(curveCountShown(*form), QString(" 1"));
    QVERIFY(showsCurve(*form, 1));
    // Every frame the user sees has black lines.
    QVERIFY(colourNear(chart(*form)->surface().image(), 100, 30, Qt::black));
}

void MainWindowTest::startUpIgnoresABadRememberedIndex_data() {
    // Each row is the raw content of frsmark1.dat, and none of them may select anything.
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("not a number") << QByteArray("abc\r\n");
    QTest::newRow("negative") << QByteArray("-1 \r\n");
    // With three polars the last index is 2, so 3 lies one past the end.
    QTest::newRow("beyond the list") << QByteArray(" 3 \r\n");
    QTest::newRow("beyond 16 bits") << QByteArray(" 70000 \r\n");
    // The length is passed so that the NUL byte stays in the content.
    QTest::newRow("binary") << QByteArray("\x00\xff\x01", 3);
}

void MainWindowTest::startUpIgnoresABadRememberedIndex() {
    QFETCH(QByteArray, content);
    writeFile("frsmark1.dat", content.toStdString());
    auto form = openWindow(Shown::Activated);
    QVERIFY(form);
    QCOMPARE(polarList(*form)->currentIndex(), -1);
    QCOMPARE(text(*form, "Text7(1)"), QString());
    // A rejected index must not rewrite the file.
    QCOMPARE(readFile("frsmark1.dat"), content.toStdString());  // left as it was
}

void MainWindowTest::aSelectionFillsEveryFieldAndWritesTheFiles() {
    auto form = openWindow(Shown::Activated);
    QVERIFY(form);
    const int alpha = indexOf("Alpha");
    polarList(*form)->setCurrentIndex(alpha);

    // Text4 and Text12 both show 4.5 / 0.15 = 30. Text3 holds the fitted coefficients, and Text9
    // holds the export line that also goes to ferlo_line.txt.
    const std::pair<const char*, const char*> expected[] = {
        {"Text7(1)", "Alpha"},
        {"Text7(2)", "4.5"},
        {"Text7(3)", "0.15"},
        {"Text1(1)", "90"},
        {"Text1(2)", "130"},
        {"Text1(3)", "180"},
        {"Text2(1)", "0.62"},
        {"Text2(2)", "1.05"},
        {"Text2(3)", "2.10"},
        {"Text4", " 30"},
        {"Text12", " 30"},
        {"Text3(1)", "-.00011389"},
        {"Text3(2)", " .01430556"},
        {"Text3(3)", "-.985"},
        {"Text9", "Alpha,-.00011389, .01430556,-.985,4.5,0.15,40.3@90"},
    };
    for (const auto& [name, value] : expected) QCOMPARE(text(*form, name), QString(value));
    const std::string table = readFile("tabtext.dat");
    // Text13 shows tabtext.dat with one CRLF added at the end and every CRLF shown as a plain
    // newline.
    QCOMPARE(textArea(*form, "Text13")->toPlainText().toStdString(),
             QString::fromStdString(table + "\r\n").replace("\r\n", "\n").toStdString());
    QCOMPARE(readFile("frsmark1.dat"), " " + std::to_string(alpha) + " \r\n");
    // The last line of pol.lst is 300 km/h: -(-0.00011389·90000 + 0.01430556·300 - 0.985) =
    // -(-10.250 + 4.292 - 0.985) = 6.94.
    QCOMPARE(readFile("pol.lst").substr(readFile("pol.lst").size() - 12),
             std::string(" 300, 6.94\r\n"));
    QVERIFY(showsCurve(*form, 1));
    QVERIFY(button(*form, "Command3")->isEnabled());

    // The list is moved away first so that setting index 0 is a real change that fires the
    // selection, even when Alpha is at index 0.
    polarList(*form)->setCurrentIndex(alpha == 0 ? 1 : 0);
    polarList(*form)->setCurrentIndex(0);
    QCOMPARE(readFile("frsmark1.dat"), std::string(" 0 \r\n"));
}

void MainWindowTest::aCommaInAPointFieldIsNormalised() {
    auto form = openWindow(Shown::Activated);
    QVERIFY(form);
    polarList(*form)->setCurrentIndex(indexOf("Alpha"));
    QLineEdit* v2 = field(*form, "Text1(2)");
    v2->clear();
    // The comma is typed as a decimal separator. After Command2 the field must show a point.
    QTest::keyClicks(v2, "132,5");
    QTest::mouseClick(button(*form, "Command2"), Qt::LeftButton);
    QCOMPARE(v2->text(), QString("132.5"));
    QCOMPARE(text(*form, "Text1(1)"), QString("90"));
    // Fitted through V2 = 132.5 km/h: a = -24.2 / -181687.5 = 0.00013320.
    QCOMPARE(text(*form, "Text3(1)"), QString("-.0001332"));
    // Command2 plots again, so this is the second curve after the one from the selection.
    QVERIFY(showsCurve(*form, 2));
}

void MainWindowTest::anEmptyPointFieldDrawsThePreviousListAgain() {
    auto form = openWindow(Shown::Activated);
    QVERIFY(form);
    polarList(*form)->setCurrentIndex(indexOf("Alpha"));
    const std::string list = readFile("pol.lst");
    // Text2(3) is left empty, so Command2 does not fit again. It redraws the last list with the
    // next colour, and pol.lst and the coefficients stay as they were.
    field(*form, "Text1(1)")->setText("100");
    field(*form, "Text2(3)")->clear();
    QTest::mouseClick(button(*form, "Command2"), Qt::LeftButton);
    QCOMPARE(readFile("pol.lst"), list);
    QCOMPARE(text(*form, "Text3(3)"), QString("-.985"));
    QCOMPARE(curveCountShown(*form), QString(" 2"));
    // The same curve again, now in green over the red one.
    const QImage& image = chart(*form)->surface().image();
    // At 95 km/h, 0.655 m/s: 55 and 23.1 mm, column 207.87, row 87.31.
    QVERIFY(colourNear(image, QPoint(207, 87), kGreen));
}

void MainWindowTest::keyNavigation_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    // The key column packs a key code and its modifier flags into one int, as the Shift+Enter row
    // does.
    QTest::addColumn<QString>("to");  // a field, or "Command4", "Set Wing Loading"

    QTest::newRow("V1 Enter") << "Text1(1)" << int(Qt::Key_Return) << "Text1(2)";
    QTest::newRow("V1 Down") << "Text1(1)" << int(Qt::Key_Down) << "Text1(2)";
    QTest::newRow("V1 Up stays") << "Text1(1)" << int(Qt::Key_Up) << "Text1(1)";
    QTest::newRow("V2 Enter") << "Text1(2)" << int(Qt::Key_Enter) << "Text1(3)";
    QTest::newRow("V2 Down") << "Text1(2)" << int(Qt::Key_Down) << "Text1(3)";
    QTest::newRow("V2 Up") << "Text1(2)" << int(Qt::Key_Up) << "Text1(1)";
    QTest::newRow("V3 Enter") << "Text1(3)" << int(Qt::Key_Return) << "Text2(1)";
    QTest::newRow("V3 Down stays") << "Text1(3)" << int(Qt::Key_Down) << "Text1(3)";
    QTest::newRow("V3 Up") << "Text1(3)" << int(Qt::Key_Up) << "Text1(2)";
    QTest::newRow("W1 Enter") << "Text2(1)" << int(Qt::Key_Return) << "Text2(2)";
    QTest::newRow("W1 Down") << "Text2(1)" << int(Qt::Key_Down) << "Text2(2)";
    QTest::newRow("W1 Up stays") << "Text2(1)" << int(Qt::Key_Up) << "Text2(1)";
    QTest::newRow("W2 Enter") << "Text2(2)" << int(Qt::Key_Return) << "Text2(3)";
    QTest::newRow("W2 Down") << "Text2(2)" << int(Qt::Key_Down) << "Text2(3)";
    QTest::newRow("W2 Up") << "Text2(2)" << int(Qt::Key_Up) << "Text2(1)";
    QTest::newRow("W3 Enter") << "Text2(3)" << int(Qt::Key_Return) << "Command4";
    QTest::newRow("W3 Shift+Enter")
        << "Text2(3)" << (int(Qt::Key_Return) | int(Qt::ShiftModifier)) << "Command4";
    QTest::newRow("W3 Down stays") << "Text2(3)" << int(Qt::Key_Down) << "Text2(3)";
    QTest::newRow("W3 Up") << "Text2(3)" << int(Qt::Key_Up) << "Text2(2)";
}

void MainWindowTest::keyNavigation() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    auto form = openWindow(Shown::Activated);
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QLineEdit* start = form->findChild<QLineEdit*>(from);
    start->setFocus();
    start->setText("12");
    // Splits the packed int with Qt's modifier mask into the modifier flags and the bare key code.
    const auto keyBits = static_cast<unsigned>(key);
    const auto modifierMask = static_cast<unsigned>(Qt::KeyboardModifierMask);
    const auto modifiers = Qt::KeyboardModifiers::fromInt(keyBits & modifierMask);
    QTest::keyClick(start, static_cast<Qt::Key>(keyBits & ~modifierMask), modifiers);
    QWidget* expected = form->findChild<QWidget*>(to);
    QCOMPARE(QApplication::focusWidget(), expected);
    QCOMPARE(start->text(), QString("12"));  // keys move the focus and change nothing
    // Moving the focus, even onto Command4, must not plot anything, so pol.lst must still be
    // absent.
    QVERIFY(!QFile::exists("pol.lst"));
}

void MainWindowTest::helpPanel() {
    writeFile("polarhelp.txt", "Line one\r\nLine two");
    auto form = openWindow(Shown::Activated);
    QVERIFY(form);
    // Two clicks in a row still leave the panel shown with the file's text.
    QTest::mouseClick(button(*form, "Command5"), Qt::LeftButton);
    QTest::mouseClick(button(*form, "Command5"), Qt::LeftButton);
    QVERIFY(textArea(*form, "Text5")->isVisible());
    QCOMPARE(textArea(*form, "Text5")->toPlainText(), QString("Line one\nLine two\n"));

    // The indices run 1, 2, 0, 1, 2, 0, so each one differs from the last and each selection
    // plots. The shown count goes 1 to 5 and then 0 on the sixth plot, replacing the help text.
    for (int plot = 1; plot <= 6; ++plot) {
        polarList(*form)->setCurrentIndex(plot % 3);
        QCOMPARE(textArea(*form, "Text5")->toPlainText(), QString(" %1").arg(plot % 6));
    }
    QVERIFY(textArea(*form, "Text5")->isVisible());
    // A click inside the panel's viewport hides it again.
    QTest::mouseClick(textArea(*form, "Text5")->viewport(), Qt::LeftButton);
    QVERIFY(textArea(*form, "Text5")->isHidden());
}

void MainWindowTest::builtInHelpWhenTheFileIsMissing() {
    auto form = openWindow(Shown::Activated);
    QVERIFY(form);
    QTest::mouseClick(button(*form, "Command5"), Qt::LeftButton);
    // With no polarhelp.txt in the working folder, the window shows the text shipped in the
    // examples folder, read here as Latin-1 with CRLF made into newlines.
    QFile shipped(QStringLiteral(GLIMRA_EXAMPLES "/polarhelp.txt"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QString expected = QString::fromLatin1(shipped.readAll()).replace("\r\n", "\n");
    // Guards against passing because both texts are empty.
    QVERIFY(expected.size() > 200);
    QCOMPARE(textArea(*form, "Text5")->toPlainText(), expected);
}

void MainWindowTest::aRemovedPolarFileIsNotFound() {
    auto form = openWindow(Shown::Activated);
    QVERIFY(form);
    polarList(*form)->setCurrentIndex(indexOf("Alpha"));
    const QImage before = chart(*form)->surface().image();
    QFile::remove("Beta.pol");
    // After the deletion the folder listing no longer has Beta. The window's list, filled at
    // start-up, still does.
    const int beta = indexOf("Beta") < 0 ? -1 : indexOf("Beta");
    QCOMPARE(beta, -1);  // gone from the folder, still in the list
    const int betaInList = polarList(*form)->findText("Beta");
    MessageCatcher messages;
    polarList(*form)->setCurrentIndex(betaInList);
    QCOMPARE(messages.texts(), QStringList{"File not found !"});
    QCOMPARE(text(*form, "Text7(1)"), QString("Alpha"));
    // The failed selection leaves the earlier polar's fields and chart untouched, but the index is
    // still remembered.
    QCOMPARE(chart(*form)->surface().image(), before);
    QCOMPARE(readFile("frsmark1.dat"), " " + std::to_string(betaInList) + " \r\n");
    QCOMPARE(curveCountShown(*form), QString(" 1"));
}

// The message of a stopped selection comes up over the fields of the polar it
// speaks of, not over those of the polar picked before.
void MainWindowTest::aMessageShowsThePolarItSpeaksOf() {
    // Equal has two equal speeds. The test expects its selection to stop with a message.
    writeFile("Equal.pol", polarFileBytes("Equal", "90 90 180 0.6 1 2", "300", "10"));
    auto form = openWindow(Shown::Activated);
    QVERIFY(form);
    polarList(*form)->setCurrentIndex(indexOf("Alpha"));
    QString nameUnderMessage;
    // The message box is modal and runs its own event loop, so setCurrentIndex blocks until it
    // closes. The timer fires inside that loop every 10 ms and records the shown model name before
    // accepting the box.
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            nameUnderMessage = text(*form, "Text7(1)");
            box->accept();
        }
    });
    timer.start();
    polarList(*form)->setCurrentIndex(indexOf("Equal"));
    QCOMPARE(nameUnderMessage, QString("Equal"));
}

void MainWindowTest::aBrokenPolarFileIsNamedInAMessage_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::newRow("five lines") << QByteArray("Short\r\n90\r\n130\r\n180\r\n0.6\r\n")
                                << "Polar file 'Broken.pol' is incomplete: 9 lines expected";
    QTest::newRow("empty") << QByteArray()
                           << "Polar file 'Broken.pol' is incomplete: 9 lines expected";
    QTest::newRow("zero area") << QByteArray::fromStdString(polarFileBytes(
                                      "Flat", "90 130 180 0.62 1.05 2.10", "300", "0"))
                               << "Polar file 'Broken.pol': the wing loading cannot be computed "
                                  "from its weight and wing area";
    QTest::newRow("other text") << QByteArray("# Notes\r\n\r\nNot a polar at all.\r\n")
                                << "Polar file 'Broken.pol' is incomplete: 9 lines expected";
    QTest::newRow("words for weight and area")
        << QByteArray::fromStdString(
               polarFileBytes("Heavy", "90 130 180 0.62 1.05 2.10", "heavy", "big"))
        << "Polar file 'Broken.pol': the wing loading cannot be computed from its weight and wing "
           "area";
    // 1E308 divided by 1E-3 is 1E311, which is beyond the largest double, so no wing loading can
    // be computed.
    QTest::newRow("a loading beyond any number")
        << QByteArray::fromStdString(
               polarFileBytes("Heavy", "90 130 180 0.62 1.05 2.10", "1E308", "1E-3"))
        << "Polar file 'Broken.pol': the wing loading cannot be computed from its weight and wing "
           "area";
}

void MainWindowTest::aBrokenPolarFileIsNamedInAMessage() {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    writeFile("Broken.pol", content.toStdString());
    auto form = openWindow(Shown::Activated);
    QVERIFY(form);
    MessageCatcher messages;
    polarList(*form)->setCurrentIndex(polarList(*form)->findText("Broken"));
    QCOMPARE(messages.texts(), QStringList{message});
    // After any of these failures no field is filled, nothing is plotted, and the chart stays
    // blank. The index of the broken entry is still written to frsmark1.dat.
    QCOMPARE(text(*form, "Text7(1)"), QString());
    QVERIFY(!QFile::exists("pol.lst"));
    QVERIFY(chartIsBlank(*form));
    QCOMPARE(readFile("frsmark1.dat"), " " + std::to_string(indexOf("Broken")) + " \r\n");
}

// The window takes a polar file's lines as it takes typing: a word where a
// number belongs reads as 0, and the polar is fitted all the same.
void MainWindowTest::aWordInANumberLineReadsAsZero() {
    writeFile("Worded.pol", polarFileBytes("Worded", "ninety 130 180 0.62 1.05 2.10", "300", "10"));
    auto form = openWindow(Shown::Activated);
    QVERIFY(form);
    MessageCatcher messages;
    polarList(*form)->setCurrentIndex(polarList(*form)->findText("Worded"));
    QCOMPARE(messages.texts(), QStringList());
    // The field keeps the word as written. Only the fit reads it as 0.
    QCOMPARE(text(*form, "Text1(1)"), QString("ninety"));
    // Through (0, 0.62), (130, 1.05), (180, 2.10): a = -115 / -1170000 = 0.0000982906.
    QCOMPARE(text(*form, "Text3(1)"), QString("-9.829E-05"));
    // The export line ends in "@0", the value the word was read as.
    QVERIFY(text(*form, "Text9").endsWith(QString("@0")));
    QVERIFY(showsCurve(*form, 1));
}

void MainWindowTest::clearingKeepsTheCurveCount() {
    auto form = openWindow(Shown::Activated);
    QVERIFY(form);
    // Two plots make curves 1 and 2, and Command3 clears them. The next plot is numbered 3, so
    // only legend 3 may be visible.
    polarList(*form)->setCurrentIndex(0);
    polarList(*form)->setCurrentIndex(1);
    QTest::mouseClick(button(*form, "Command3"), Qt::LeftButton);
    polarList(*form)->setCurrentIndex(2);
    QVERIFY(showsCurve(*form, 3));
    QVERIFY(!showsCurve(*form, 1));
    QVERIFY(!showsCurve(*form, 2));
}

void MainWindowTest::stepsThroughTheListWithTheArrowKeys() {
    auto form = openWindow(Shown::Activated);
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    polarList(*form)->setFocus();
    // From no selection (-1), three Down presses step to indices 0, 1 and 2. Each step plots, so
    // the count reaches 3 with all three legends drawn.
    QTest::keyClick(polarList(*form), Qt::Key_Down);
    QTest::keyClick(polarList(*form), Qt::Key_Down);
    QTest::keyClick(polarList(*form), Qt::Key_Down);
    QCOMPARE(polarList(*form)->currentIndex(), 2);
    QCOMPARE(curveCountShown(*form), QString(" 3"));
    for (int count = 1; count <= 3; ++count) QVERIFY(showsCurve(*form, count));
}

void MainWindowTest::typingIntoTheListSelectsNothing_data() {
    // The ending is 0 when the focus moves to a field instead of a key ending the typing.
    QTest::addColumn<int>("ending");  // how the typing ends: a key, or 0 for leaving the list
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("the focus leaves") << 0;
}

void MainWindowTest::typingIntoTheListSelectsNothing() {
    QFETCH(int, ending);
    auto form = openWindow(Shown::Activated);
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // A listed name, then one that is not.
    for (const char* typed : {"Beta", "Something"}) {
        polarList(*form)->setFocus();
        polarList(*form)->clearEditText();
        QTest::keyClicks(polarList(*form), typed);
        if (ending != 0) {
            QTest::keyClick(polarList(*form), Qt::Key(ending));
        } else {
            field(*form, "Text1(1)")->setFocus();
        }
        // Typed text stays in the list's edit line without choosing an entry, even when it names a
        // listed polar.
        QCOMPARE(polarList(*form)->currentText(), QString(typed));  // the typing stays
    }
    QCOMPARE(polarList(*form)->count(), 3);
    QCOMPARE(polarList(*form)->currentIndex(), -1);
    QCOMPARE(text(*form, "Text7(1)"), QString());
    // No selection happened, so no index was remembered.
    QVERIFY(!QFile::exists("frsmark1.dat"));
}

void MainWindowTest::theChartKeepsItsImageWhenUncovered() {
    auto form = openWindow(Shown::Activated);
    QVERIFY(form);
    polarList(*form)->setCurrentIndex(indexOf("Alpha"));
    QWidget* picture1 = chart(*form);
    // A child widget with a filled background covers the whole chart. Showing and hiding it makes
    // the chart repaint the uncovered area.
    QWidget cover(picture1);
    cover.setGeometry(picture1->rect());
    cover.setAutoFillBackground(true);
    cover.show();
    // The waits let the show and hide events be processed and painted before the chart is grabbed.
    QTest::qWait(20);
    cover.hide();
    QTest::qWait(20);
    const QImage shown = picture1->grab().toImage();
    // The red legend line, 2 pixels into the chart's border.
    const QPoint legend(2 + 633, 2 + 188);
    bool red = false;
    // Looks one row above and below the expected row so that a line drawn one pixel off still
    // counts.
    for (int dy = -1; dy <= 1; ++dy)
        red = red || shown.pixelColor(legend + QPoint(0, dy)) == QColor(255, 0, 0);
    QVERIFY(red);
}

void MainWindowTest::aNewWingLoadingDrawsTheRescaledPolar() {
    auto form = openWindow(Shown::Activated);
    QVERIFY(form);
    polarList(*form)->setCurrentIndex(indexOf("Alpha"));
    field(*form, "Text12")->setText("120");
    QTest::mouseClick(button(*form, "Command4"), Qt::LeftButton);
    // Text4 keeps the file's loading of 30. The new loading typed into Text12 only rescales the
    // plotted polar.
    QCOMPARE(text(*form, "Text4"), QString(" 30"));
    // Four times the wing loading: k = 2. At 60 km/h (a/2)·60² + b·60 + 2c
    // = 0.2050 - 0.8583 + 1.97 = 1.32 m/s.
    QCOMPARE(readFile("pol.lst").substr(0, 11), std::string(" 60, 1.32\r\n"));
    QVERIFY(showsCurve(*form, 1));
    QVERIFY(showsCurve(*form, 2));
    // The rescaled sink at 150 km/h, (a/2)·150² + b·150 + 2c with a =
    // 0.00011389, b = -0.01430556, c = 0.985, is 1.1054 m/s: 110 and 32.11
    // mm, column 415.75, row 121.35.
    QVERIFY(colourNear(chart(*form)->surface().image(), QPoint(415, 121), kGreen, 2));
    // The selection drew curve 1 and Command4 drew curve 2.
    QCOMPARE(textArea(*form, "Text5")->toPlainText(), QString(" 2"));
}

void MainWindowTest::windowLayout() {
    auto form = openWindow(Shown::Activated);
    QVERIFY(form);
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(form->size(), QSize(877, 612));
    QCOMPARE(form->minimumSize(), form->maximumSize());
    // The added 2 is the same border offset used for chart pixel positions elsewhere in this file.
    QCOMPARE(field(*form, "Text1(1)")->geometry(), QRect(2 + 190, 2 + 40, 36, 16));
    QCOMPARE(chart(*form)->geometry(), QRect(2 + 15, 2 + 130, 843, 306));
    QCOMPARE(button(*form, "Command3")->text(), QString("Clear  Polar (s)"));
    QCOMPARE(button(*form, "Command4")->toolTip(), QString("Calkulate new Wing loading"));
    QCOMPARE(button(*form, "cmdEnde")->toolTip(), QString("Quit without saving"));
    QVERIFY(!field(*form, "Text9")->isEnabled());
    QVERIFY(!form->windowIcon().isNull());
    // The clear button lies in front of the chart.
    const QWidget* parent = button(*form, "Command3")->parentWidget();
    // Among siblings, a later child is painted above an earlier one by default. So Command3 must
    // come after the chart to stay clickable in front of it.
    QVERIFY(parent->children().indexOf(button(*form, "Command3")) >
            parent->children().indexOf(chart(*form)));
    QCOMPARE(textArea(*form, "Text13")->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(textArea(*form, "Text5")->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

void MainWindowTest::bytesOfAPolarFileReachTheExportLine() {
    // Latin-1 bytes, a comma and a NUL in the model name, a long weight line.
    const std::string model("M\xE4nnle, \xFF\x00x", 12);
    // 3000 trailing blanks test that the weight line is passed to the export line as it stands.
    const std::string weight = "350" + std::string(3000, ' ');
    writeFile("Bytes.pol", polarFileBytes(model, "90 130 180 0.62 1.05 2.10", weight, "10.5"));
    auto form = openWindow(Shown::Activated);
    QVERIFY(form);
    polarList(*form)->setCurrentIndex(polarList(*form)->findText("Bytes"));
    QCOMPARE(field(*form, "Text7(1)")->text(), QString::fromLatin1(model.data(), 12));
    const std::string line = readFile("ferlo_line.txt");
    QCOMPARE(line.substr(0, 13), model + ",");
    QVERIFY(line.find("," + weight + ",") != std::string::npos);  // as it stands, blanks included
    // The export file ends in CRLF.
    QCOMPARE(line.substr(line.size() - 2), std::string("\r\n"));
    // Pressing "Set Vx / Wx" takes the texts back from the widgets unchanged.
    QTest::mouseClick(button(*form, "Command2"), Qt::LeftButton);
    QCOMPARE(readFile("ferlo_line.txt").substr(0, 13), model + ",");
}

void MainWindowTest::aLargeFolderIsPutInOrderAfterTheFirstFrame() {
    dir_ = std::make_unique<WorkingDirectory>();
    const std::vector<std::string> files = writeLargeFolder();
    // The index is written to frsmark1.dat before the window opens. The window must select the
    // entry at this position in the sorted order.
    const int remembered = 123;
    writeFile("frsmark1.dat", " 123 \r\n");
    // The window opens without waiting to be activated, so the first checks run before the order
    // is known to be complete.
    auto form = openWindow();
    QVERIFY(form);
    // The remembered entry, found before the list is in order.
    QCOMPARE(polarList(*form)->currentIndex(), remembered);
    QCOMPARE(text(*form, "Text7(1)"), modelOf(files[remembered]));
    // Stepping on picks the next entry of the list in its order, whether or
    // not the order was made yet.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    polarList(*form)->setFocus();
    QTest::keyClick(polarList(*form), Qt::Key_Down);
    QCOMPARE(polarList(*form)->currentIndex(), remembered + 1);
    QCOMPARE(text(*form, "Text7(1)"), modelOf(files[remembered + 1]));
    // The index after the Down key is written back to frsmark1.dat.
    QCOMPARE(readFile("frsmark1.dat"), std::string(" 124 \r\n"));
    // Every row as the opened list and a screen reader see it.
    QCOMPARE(polarList(*form)->count(), static_cast<int>(files.size()));
    for (std::size_t i = 0; i < files.size(); ++i)
        QCOMPARE(polarList(*form)->itemText(static_cast<int>(i)),
                 QString::fromLatin1(files[i].substr(0, files[i].size() - 4).c_str()));
}

void MainWindowTest::aPolarNamedOnTheCommandLineWaitsForTheOrder() {
    dir_ = std::make_unique<WorkingDirectory>();
    const std::vector<std::string> files = writeLargeFolder();
    writeFile("frsmark1.dat", " 7 \r\n");
    // As the program does: picked before the window is first painted.
    auto form = makeWindow();
    // pickPolarFile is called before the window is first painted. It must still find the file's
    // place in the sorted list, and the index it writes replaces the remembered 7.
    QVERIFY(form->pickPolarFile(files[250]));
    QCOMPARE(polarList(*form)->currentIndex(), 250);
    QCOMPARE(text(*form, "Text7(1)"), modelOf(files[250]));
    QCOMPARE(readFile("frsmark1.dat"), std::string(" 250 \r\n"));
    // Row 7 holds the seventh name of the sorted order, so the list was sorted before or during
    // the pick.
    QCOMPARE(polarList(*form)->itemText(7),
             QString::fromLatin1(files[7].substr(0, files[7].size() - 4).c_str()));
}

// Creates the QApplication and runs every private slot, with init before and cleanup after each
// one.
QTEST_MAIN(MainWindowTest)

#include "main_window_test.moc"
