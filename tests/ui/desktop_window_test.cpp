// The window as a desktop user meets it: keys, screen-reader names, colours
// under a dark theme, copying results, the sorted list, UTF-8 polar files,
// the frames and the examples.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTextDocument>

#include "core/polar_fit.h"
#include "diagram/chart_pixels.h"
#include "diagram/drawing_surface.h"
#include "library/polar_file.h"
#include "ui/caption_frame.h"
#include "ui/chart_widget.h"
#include "ui/copy_menus.h"
#include "ui/fixed_colours.h"
#include "ui/form1.h"
#include "ui/glider_list_dialog.h"
#include "ui/log_polar_dialog.h"
#include "ui/speed_to_fly_window.h"
#include "window_fixture.h"

using namespace polar;
using namespace polar::testing;

namespace {

// Alpha has the worked example's points with 4.5 kg over 0.15 m², a wing loading of 30 kg/m², as
// the chart description shows. Beta's loading is 580 / 17.8 = 32.6 kg/m².
const std::string kAlpha = polarFileBytes("Alpha", "90 130 180 0.62 1.05 2.10", "4.5", "0.15");
const std::string kBeta = polarFileBytes("Beta", "95 140 180 0.66 1.25 2.2", "580", "17.8");

// The dark theme with its alternate rows and its greyed disabled texts.
QPalette fullDarkPalette() {
    // The alternate row colour is set to the window colour, and disabled texts in all three text
    // roles are set to a mid grey. The contrast test therefore also sees disabled fields in that
    // grey.
    QPalette palette = darkPalette();
    palette.setColor(QPalette::AlternateBase, palette.color(QPalette::Window));
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    return palette;
}

}  // namespace

// Each test opens its own window, which shares the working folder from init with the files the
// test writes or reads.
class DesktopWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabLeavesTheMultiLineFields_data();
    void tabLeavesTheMultiLineFields();
    void enterAndSpacePressAFocusedButton_data();
    void enterAndSpacePressAFocusedButton();
    void helpAndQuitKeys();
    void everyFieldHasAnAccessibleName_data();
    void everyFieldHasAnAccessibleName();
    void theChartDescribesItsCurves();
    void theChartsToolTipGivesEachCurvesFigures();
    void colouredFieldsReadUnderAnyPalette_data();
    void colouredFieldsReadUnderAnyPalette();
    void theFramesCaptionSitsOnAVisibleLine();
    void theListIsSortedByName();
    void aUtf8ModelNameReachesTheExportLineAsLatin1();
    void theExportLineCanBeCopiedFromItsFrame();
    void theChartCanBeCopiedAndSaved();
    void everyExampleShowsAFullCurve();

private:
    std::unique_ptr<WorkingDirectory> dir_;
};

// Every test starts from a fresh working folder holding only Alpha.pol and Beta.pol; cleanup drops
// it after each test.
void DesktopWindowTest::init() {
    dir_ = std::make_unique<WorkingDirectory>();
    writeFile("Alpha.pol", kAlpha);
    writeFile("Beta.pol", kBeta);
}

void DesktopWindowTest::cleanup() { dir_.reset(); }

void DesktopWindowTest::tabLeavesTheMultiLineFields_data() {
    QTest::addColumn<bool>("help");  // the help panel, else the speed table
    QTest::addColumn<bool>("backwards");
    QTest::newRow("table, Tab") << false << false;
    QTest::newRow("table, Shift+Tab") << false << true;
    QTest::newRow("help, Tab") << true << false;
    QTest::newRow("help, Shift+Tab") << true << true;
}

// For the speed table Text13 and for the help panel Text5, Tab and Shift+Tab must move the focus
// on rather than type a tab.
void DesktopWindowTest::tabLeavesTheMultiLineFields() {
    QFETCH(bool, help);
    QFETCH(bool, backwards);
    auto form = openWindow();
    QVERIFY(form);
    QPlainTextEdit* field = help ? textArea(*form, "Text5") : textArea(*form, "Text13");
    // The help panel stays hidden until Command5 shows it.
    if (help) QTest::mouseClick(button(*form, "Command5"), Qt::LeftButton);
    QVERIFY(field->isVisible());
    const QString before = field->toPlainText();
    field->setFocus();
    QVERIFY(field->hasFocus());

    // The next control in the tab order that can take the focus now.
    QWidget* expected = field;
    // Walks the focus chain past widgets that take no Tab focus or are hidden or disabled, which
    // is where Tab should land.
    do {
        expected = backwards ? expected->previousInFocusChain() : expected->nextInFocusChain();
    } while (!(expected->focusPolicy() & Qt::TabFocus) || !expected->isVisible() ||
             !expected->isEnabled());
    if (!help) {
        // The table's neighbours are fixed: Text12 comes before it and Command2 after it.
        QCOMPARE(expected, backwards ? static_cast<QWidget*>(polar::testing::field(*form, "Text12"))
                                     : static_cast<QWidget*>(button(*form, "Command2")));
    }

    QTest::keyClick(field, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(QApplication::focusWidget(), expected);
    QCOMPARE(field->toPlainText(), before);  // no tab typed into it
}

// Six buttons, each pressed by Return, Enter and Space, give 18 rows.
void DesktopWindowTest::enterAndSpacePressAFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    for (const char* button : {"Set Vx / Wx", "Set Wing Loading", "Set a, b, c", "Clear  Polar (s)",
                               "Help", "Exit Program"}) {
        for (const auto& [keyName, key] :
             {std::pair{"Return", Qt::Key_Return}, std::pair{"Enter", Qt::Key_Enter},
              std::pair{"Space", Qt::Key_Space}}) {
            QTest::addRow("%s, %s", button, keyName) << QString(button) << int(key);
        }
    }
}

void DesktopWindowTest::enterAndSpacePressAFocusedButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    writeFile("frsmark1.dat", " 0 \r\n");  // a restored polar enables clearing
    auto form = openWindow();
    QVERIFY(form);
    QPushButton* target = nullptr;
    // The button is found by its caption; if several match, the last one wins.
    for (QPushButton* candidate : form->findChildren<QPushButton*>()) {
        if (candidate->text() == button) target = candidate;
    }
    QVERIFY(target);
    QVERIFY(target->isEnabled());
    // One key press must emit exactly one clicked signal.
    QSignalSpy pressed(target, &QPushButton::clicked);
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(pressed.count(), 1);
    // What the press did, for the buttons whose effect shows at once.
    if (button == "Help") QVERIFY(textArea(*form, "Text5")->isVisible());
    if (button == "Exit Program") QVERIFY(!form->isVisible());
    if (button == "Set Vx / Wx") QCOMPARE(textArea(*form, "Text5")->toPlainText(), QString(" 1"));
}

// The keys go to an ordinary line field. There F1 shows the help, Escape hides it again, and
// Ctrl+Q closes the window.
void DesktopWindowTest::helpAndQuitKeys() {
    auto form = openWindow();
    QVERIFY(form);
    field(*form, "Text1(1)")->setFocus();
    QTest::keyClick(field(*form, "Text1(1)"), Qt::Key_F1);
    QVERIFY(textArea(*form, "Text5")->isVisible());
    QVERIFY(textArea(*form, "Text5")->toPlainText().contains("QUICK HELP"));
    QTest::keyClick(field(*form, "Text1(1)"), Qt::Key_Escape);
    QVERIFY(textArea(*form, "Text5")->isHidden());
    QTest::keyClick(field(*form, "Text1(1)"), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!form->isVisible());
}

// There are seventeen fields. Only the export line Text9 and the help panel Text5 have no caption
// tied to them as a buddy.
void DesktopWindowTest::everyFieldHasAnAccessibleName_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("labelled");  // a caption beside it is tied to it
    QTest::newRow("model") << "Text7(1)"
                           << "FS Model" << true;
    QTest::newRow("weight") << "Text7(2)"
                            << "Weight, kg" << true;
    QTest::newRow("area") << "Text7(3)" << QString::fromUtf8("Wing Area, m²") << true;
    QTest::newRow("V1") << "Text1(1)"
                        << "Airspeed at best L/D (V1), km/h" << true;
    QTest::newRow("V2") << "Text1(2)"
                        << "Airspeed at halfway point (V2), km/h" << true;
    QTest::newRow("V3") << "Text1(3)"
                        << "Airspeed at maximum point (V3), km/h" << true;
    QTest::newRow("W1") << "Text2(1)"
                        << "Vertical speed at best L/D (W1), m/s" << true;
    QTest::newRow("W2") << "Text2(2)"
                        << "Vertical speed at halfway point (W2), m/s" << true;
    QTest::newRow("W3") << "Text2(3)"
                        << "Vertical speed at max point (W3), m/s" << true;
    QTest::newRow("a") << "Text3(1)"
                       << "Coeff. a" << true;
    QTest::newRow("b") << "Text3(2)"
                       << "Coeff. b" << true;
    QTest::newRow("c") << "Text3(3)"
                       << "Coeff. c" << true;
    QTest::newRow("wing loading") << "Text4" << QString::fromUtf8("Wingloading, kg/m²") << true;
    QTest::newRow("new wing loading")
        << "Text12" << QString::fromUtf8("New Wingloading, kg/m²") << true;
    QTest::newRow("export line") << "Text9"
                                 << "ASCII text line for FERLO_polarlist.dat" << false;
    QTest::newRow("table") << "Text13"
                           << "V Sink and Glide Ratio Table" << true;
    QTest::newRow("help") << "Text5"
                          << "Help" << false;
}

void DesktopWindowTest::everyFieldHasAnAccessibleName() {
    QFETCH(QString, field);
    QFETCH(QString, name);
    QFETCH(bool, labelled);
    auto form = openWindow();
    QVERIFY(form);
    QWidget* widget = form->findChild<QWidget*>(field);
    QVERIFY(widget);
    QCOMPARE(widget->accessibleName(), name);
    // A field counts as labelled when any label names it as its buddy.
    bool tied = false;
    for (const QLabel* label : form->findChildren<QLabel*>())
        tied = tied || label->buddy() == widget;
    QCOMPARE(tied, labelled);
    // These names belong to the window as a whole, so they are checked again with each row.
    QCOMPARE(polarList(*form)->accessibleName(), QString("Polar list"));
    QCOMPARE(chart(*form)->accessibleName(), QString("Polar chart, sink rate over airspeed"));
    QCOMPARE(textArea(*form, "Text13")->accessibleDescription(),
             QString("Rows: V Horizontal in km/h, Sink Rate in m/s, Glide Ratio"));
    // The export line's frame carries its field's name.
    QCOMPARE(form->findChild<QWidget*>("Frame1")->accessibleName(),
             QString("ASCII text line for FERLO_polarlist.dat"));
}

void DesktopWindowTest::theChartDescribesItsCurves() {
    auto form = openWindow();
    QVERIFY(form);
    QCOMPARE(chart(*form)->accessibleDescription(), QString("No curves shown."));
    // Picking Alpha draws it red at its own 30 kg/m². Command4 with 120 typed into Text12 adds a
    // green copy, and Command3 removes all curves.
    polarList(*form)->setCurrentIndex(polarList(*form)->findText("Alpha"));
    field(*form, "Text12")->setText("120");
    QTest::mouseClick(button(*form, "Command4"), Qt::LeftButton);
    QCOMPARE(chart(*form)->accessibleDescription(),
             QString::fromUtf8("Curves shown: red, Alpha, 30 kg/m²; green, Alpha, 120 kg/m²."));
    QTest::mouseClick(button(*form, "Command3"), Qt::LeftButton);
    QCOMPARE(chart(*form)->accessibleDescription(), QString("No curves shown."));
    polarList(*form)->setCurrentIndex(polarList(*form)->findText("Beta"));
    // After the clear, the next curve is blue, so the colour sequence does not start over at red.
    QVERIFY(chart(*form)->accessibleDescription().startsWith("Curves shown: blue, Beta, "));
}

void DesktopWindowTest::theChartsToolTipGivesEachCurvesFigures() {
    auto form = openWindow();
    QVERIFY(form);
    QCOMPARE(chart(*form)->toolTip(), QString());
    // Alpha's polar by hand: best glide 40.39 at 93.0 km/h, minimum sink
    // 0.536 m/s at 62.8 km/h; at four times its wing loading (30 to 120
    // kg/m²) speeds and sinks double and the glide ratio stays. MacCready
    // 2 m/s: V = sqrt((c + 2) / a) = sqrt(2.985 · 360000 / 41) = 161.9 km/h;
    // at k = 2, sqrt((2c + 2) / (a / 2)) = sqrt(7.94 · 360000 / 41) = 264.0 km/h.
    polarList(*form)->setCurrentIndex(polarList(*form)->findText("Alpha"));
    field(*form, "Text12")->setText("120");
    QTest::mouseClick(button(*form, "Command4"), Qt::LeftButton);
    QCOMPARE(chart(*form)->toolTip(),
             QString("red, Alpha: best glide 40.4 at 93 km/h, min sink 0.54 m/s at 63 km/h, "
                     "MacCready 2 m/s: 162 km/h\n"
                     "green, Alpha: best glide 40.4 at 186 km/h, min sink 1.07 m/s at 126 km/h, "
                     "MacCready 2 m/s: 264 km/h"));
    QTest::mouseClick(button(*form, "Command3"), Qt::LeftButton);
    QCOMPARE(chart(*form)->toolTip(), QString());

    // A name that looks like markup is shown as written: the tool tip reads
    // as the plain line whatever the toolkit makes of it.
    writeFile("<b>Bold &amp;.pol", kAlpha);
    QFile::remove("frsmark1.dat");
    form.reset();
    form = openWindow();
    QVERIFY(form);
    polarList(*form)->setCurrentIndex(polarList(*form)->findText("<b>Bold &amp;"));
    const QString tip = chart(*form)->toolTip();
    QTextDocument shown;
    // The tip is rendered as rich or plain text, as Qt would judge it, and the visible text must
    // match either way.
    if (Qt::mightBeRichText(tip)) {
        shown.setHtml(tip);
    } else {
        shown.setPlainText(tip);
    }
    QCOMPARE(shown.toPlainText(),
             QString("red, <b>Bold &amp;: best glide 40.4 at 93 km/h, min sink 0.54 m/s at 63 "
                     "km/h, MacCready 2 m/s: 162 km/h"));
}

// Eight fields, each under the dark palette and under the default one, give 16 rows.
void DesktopWindowTest::colouredFieldsReadUnderAnyPalette_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("dark");
    const std::pair<const char*, const char*> fields[] = {
        {"V1", "Text1(1)"},   {"W3", "Text2(3)"},        {"a", "Text3(1)"},
        {"loading", "Text4"}, {"new loading", "Text12"}, {"export line", "Text9"},
        {"table", "Text13"},  {"help", "Text5"},
    };
    for (const auto& [name, id] : fields) {
        QTest::addRow("%s, dark", name) << QString(id) << true;
        QTest::addRow("%s, default", name) << QString(id) << false;
    }
}

void DesktopWindowTest::colouredFieldsReadUnderAnyPalette() {
    QFETCH(QString, field);
    QFETCH(bool, dark);
    // The application's palette is put back right after the window opens, so later rows and tests
    // start from the default.
    const QPalette previous = QApplication::palette();
    if (dark) QApplication::setPalette(fullDarkPalette());
    auto form = openWindow();
    QApplication::setPalette(previous);
    QVERIFY(form);
    QWidget* widget = nullptr;
    if (auto* text = form->findChild<QPlainTextEdit*>(field)) {
        // The help panel must be shown before it can be grabbed.
        if (field == "Text5") QTest::mouseClick(button(*form, "Command5"), Qt::LeftButton);
        text->setPlainText("V 60 70 80\nW 0.55 0.62 0.71");
        // A plain text edit draws its text in its viewport, so the viewport is what gets grabbed.
        widget = text->viewport();
    } else {
        auto* line = form->findChild<QLineEdit*>(field);
        line->setText("0.885 88");
        widget = line;
    }
    button(*form, "Command5")->setFocus();  // no text cursor in the picture
    const QImage shown = widget->grab().toImage();
    const double contrast = strongestContrast(shown);
    // 4.5:1 is the WCAG minimum contrast for normal-size text.
    QVERIFY2(contrast >= 4.5, qPrintable(QString("contrast %1:1").arg(contrast)));
}

void DesktopWindowTest::theFramesCaptionSitsOnAVisibleLine() {
    auto form = openWindow();
    QVERIFY(form);
    const auto frames = form->findChildren<CaptionFrame*>();
    QCOMPARE(frames.size(), 2);
    for (CaptionFrame* frame : frames) {
        // The frame's top line must sit at half the font height, the middle of the caption, with
        // every direct child below it.
        const int line = frame->topLineY();
        // The caption's middle lies on the line, and every child lies below it.
        QCOMPARE(line, frame->fontMetrics().height() / 2);
        for (const QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(child->y() > line, qPrintable(frame->title()));
        const QImage shown = frame->grab().toImage();
        const QColor background = frame->palette().color(QPalette::Window);
        // A pixel 20 from the right edge, clear of the caption, must differ from the window colour
        // by at least 2:1.
        const QColor onLine = shown.pixelColor(shown.width() - 20, line);
        QVERIFY2(contrastRatio(onLine, background) >= 2.0, qPrintable(onLine.name()));
    }
    // The children keep their places.
    QCOMPARE(textArea(*form, "Text13")->pos(), QPoint(20, 15));
    QCOMPARE(field(*form, "Text9")->pos(), QPoint(30, 25));
}

// The list is sorted without regard to case: Alpha, alpha2, Beta, Bravo, charlie, ECHO, zulu.
void DesktopWindowTest::theListIsSortedByName() {
    for (const char* name : {"zulu.pol", "charlie.pol", "Bravo.pol", "alpha2.pol", "ECHO.pol"})
        writeFile(name, kAlpha);
    auto form = openWindow();
    QVERIFY(form);
    QStringList shown;
    for (int i = 0; i < polarList(*form)->count(); ++i) shown.append(polarList(*form)->itemText(i));
    QCOMPARE(shown, QStringList({"Alpha", "alpha2", "Beta", "Bravo", "charlie", "ECHO", "zulu"}));
    // The remembered index counts in the sorted list.
    polarList(*form)->setCurrentIndex(4);
    QCOMPARE(readFile("frsmark1.dat"), std::string(" 4 \r\n"));
    form.reset();
    form = openWindow();
    QVERIFY(form);
    // charlie.pol holds Alpha's bytes. The reopened window restores it by index and shows the
    // model name from the file, Alpha, while the list shows the file's name.
    QCOMPARE(field(*form, "Text7(1)")->text(), QString("Alpha"));
    QCOMPARE(polarList(*form)->currentText(), QString("charlie"));
}

// The file starts with a UTF-8 byte order mark and holds the model name in UTF-8. The field shows
// the name decoded, and the export file holds it with one Latin-1 byte per letter.
void DesktopWindowTest::aUtf8ModelNameReachesTheExportLineAsLatin1() {
    writeFile("Kueken.pol",
              "\xEF\xBB\xBF" +
                  polarFileBytes("K\xC3\xBCken", "90 130 180 0.62 1.05 2.10", "4.5", "0.15"));
    auto form = openWindow();
    QVERIFY(form);
    polarList(*form)->setCurrentIndex(polarList(*form)->findText("Kueken"));
    QCOMPARE(field(*form, "Text7(1)")->text(), QString::fromUtf8("Küken"));
    QCOMPARE(readFile("ferlo_line.txt").substr(0, 7), std::string("K\xFCken,-"));
}

void DesktopWindowTest::theExportLineCanBeCopiedFromItsFrame() {
    auto form = openWindow();
    QVERIFY(form);
    polarList(*form)->setCurrentIndex(polarList(*form)->findText("Alpha"));
    QLineEdit* line = field(*form, "Text9");
    // The export line is disabled, so its frame carries the context menu and the copy action.
    QVERIFY(!line->isEnabled());

    // A right click on the disabled line opens its frame's menu.
    QString offered;
    // The menu runs its own event loop inside sendEvent. The timer fires within that loop, reads
    // the offered actions and closes the menu, so the call returns.
    QTimer::singleShot(50, this, [&offered] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* action : menu->actions()) offered += action->text();
            menu->close();
        }
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                            line->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(line, &click);
    // Only one action is offered: copying the line.
    QCOMPARE(offered, QString(kCopyLine));

    QGuiApplication::clipboard()->clear();
    // Triggering the frame's actions copies Text9 to the cleared clipboard. Weight and area arrive
    // as the file's texts 4.5 and 0.15.
    for (QAction* action : line->parentWidget()->actions()) action->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString("Alpha,-.00011389, .01430556,-.985,4.5,0.15,40.3@90"));
}

void DesktopWindowTest::theChartCanBeCopiedAndSaved() {
    auto form = openWindow();
    QVERIFY(form);
    polarList(*form)->setCurrentIndex(polarList(*form)->findText("Alpha"));
    ChartWidget* picture1 = chart(*form);
    const QImage shown = picture1->surface().image().convertToFormat(QImage::Format_RGB32);
    // The surface image keeps the widget's device pixel ratio.
    QCOMPARE(picture1->surface().image().devicePixelRatio(), picture1->devicePixelRatio());

    QStringList offered;
    // The chart offers five actions in this order, and triggering the copy puts the surface image
    // on the clipboard.
    for (QAction* action : picture1->actions()) {
        offered.append(action->text());
        if (action->text() == kCopyChart) action->trigger();
    }
    QCOMPARE(offered,
             QStringList({kCopyChart, QString::fromUtf8(kSaveChart), QString::fromUtf8(kSpeedToFly),
                          QString::fromUtf8(kGliderList), QString::fromUtf8(kLogPolar)}));
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), shown);

    // saveChartPicture returns no value on success and the system's error text on failure, as the
    // missing folder below shows.
    QVERIFY(!saveChartPicture(*picture1, "chart.png"));
    // The saved PNG must load and equal the shown picture pixel for pixel.
    QImage saved("chart.png");
    QCOMPARE(saved.format() == QImage::Format_Invalid, false);
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), shown);
    QCOMPARE(saveChartPicture(*picture1, "no such folder/chart.png"),
             std::optional<std::string>("No such file or directory"));
}

void DesktopWindowTest::everyExampleShowsAFullCurve() {
    // The chart shows 60 to 200 km/h and sinks from 0 to the bottom of its
    // area: 302 pixels are 79.9 mm, less the 10 mm above 0 m/s, at 20 mm per m/s.
    const double topSink = 3.49;
    int examples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(GLIMRA_EXAMPLES)) {
        if (entry.path().extension() != ".pol") continue;
        ++examples;
        const auto read = readPolarFile(entry.path(), NumberLines::AsText);
        QVERIFY(std::holds_alternative<PolarRecord>(read));
        const PolarRecord& record = std::get<PolarRecord>(read);
        // The fit is made straight from the file's texts, without the window.
        const auto fit =
            fitPolar(std::stod(record.v1Text), std::stod(record.v2Text), std::stod(record.v3Text),
                     std::stod(record.w1Text), std::stod(record.w2Text), std::stod(record.w3Text));
        QVERIFY(fit);
        // At each speed from 60 to 200 km/h in steps of 10, the sink at load factor 1 must lie
        // above 0 and below (79.9 - 10) / 20 = 3.495 m/s, taken down to 3.49, so every example
        // draws a whole curve.
        for (int speed = 60; speed <= 200; speed += 10) {
            const double sink = Vsink(*fit, speed, 1);
            QVERIFY2(sink > 0 && sink < topSink,
                     qPrintable(QString("%1 at %2 km/h: %3 m/s")
                                    .arg(QString::fromStdString(record.modelText))
                                    .arg(speed)
                                    .arg(sink)));
        }
    }
    // At least five example polars must be found, so an empty or missing folder cannot pass.
    QVERIFY(examples >= 5);
}

QTEST_MAIN(DesktopWindowTest)
#include "desktop_window_test.moc"
