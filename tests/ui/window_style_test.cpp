// The window under the desktop's style choices: whatever style the desktop
// or QT_STYLE_OVERRIDE picks, and under a dark palette, every field shows its
// whole text at the window's fixed widths, the list's arrow shows, and the
// desktop's colours stay.
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTextLayout>

#include "ui/window_style.h"
#include "window_fixture.h"

using namespace polar;
using namespace polar::testing;

namespace {

// Where the field's line puts the cursor after `text`, as it lays the text out.
int textEnd(const QLineEdit& field) {
    QTextLayout layout(field.text(), field.font());
    QTextOption option = layout.textOption();
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return qRound(line.cursorToX(static_cast<int>(field.text().size())));
}

// Whether the field shows its whole text: with the cursor at the end the
// text has not scrolled, so the cursor is as far from where it stands at the
// start as the text is wide.
bool showsWholeText(QLineEdit& field) {
    field.setCursorPosition(0);
    field.repaint();  // the field scrolls while it paints
    const int start = field.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    field.setCursorPosition(static_cast<int>(field.text().size()));
    field.repaint();
    const int end = field.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    field.setCursorPosition(0);
    field.repaint();
    return end - start == textEnd(field);
}

// The widest texts the fields show: every example, and a heavy glider with
// long numbers in every field.
const std::string kWide =
    polarFileBytes("Open Class 26.5m", "105.5 155.5 210.5 0.625 1.275 2.875", "859.5", "16.25");

}  // namespace

class WindowStyleTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyFieldShowsItsWholeText_data();
    void everyFieldShowsItsWholeText();

private:
    std::unique_ptr<WorkingDirectory> dir_;
};

void WindowStyleTest::init() {
    dir_ = std::make_unique<WorkingDirectory>();
    for (const auto& entry : std::filesystem::directory_iterator(GLIMRA_EXAMPLES)) {
        if (entry.path().extension() == ".pol")
            writeFile(QFile::decodeName(entry.path().filename().c_str()), readBytes(entry.path()));
    }
    writeFile("Wide.pol", kWide);
}

void WindowStyleTest::cleanup() {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(QPalette());
    dir_.reset();
}

void WindowStyleTest::everyFieldShowsItsWholeText_data() {
    QTest::addColumn<QString>("style");  // chosen by the desktop; empty: the toolkit's own
    QTest::addColumn<bool>("dark");      // the desktop's palette is dark
    QTest::newRow("default") << QString() << false;
    QTest::newRow("dark palette") << QString() << true;
    QTest::newRow("Windows") << "Windows" << false;
    QTest::newRow("Windows, dark palette") << "Windows" << true;
    // A dark desktop style with wide margins, as GNOME's dark theme brings.
    QTest::newRow("Adwaita-Dark") << "Adwaita-Dark" << false;
}

void WindowStyleTest::everyFieldShowsItsWholeText() {
    QFETCH(QString, style);
    QFETCH(bool, dark);
    if (!style.isEmpty()) {
        QStyle* chosen = QStyleFactory::create(style);
        if (!chosen) {
            QTest::qSkip(qPrintable("the style " + style + " is not installed"), __FILE__,
                         __LINE__);
            return;
        }
        QApplication::setStyle(chosen);
    }
    if (dark) QApplication::setPalette(darkPalette());
    const QPalette desktop = QApplication::palette();

    useFixedLayoutStyle();
    // The desktop's colours stay.
    for (const auto role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                            QPalette::Button, QPalette::ButtonText})
        QCOMPARE(QApplication::palette().color(role), desktop.color(role));

    auto form = openWindow(Shown::Exposed);
    QVERIFY(form);
    QComboBox* list = polarList(*form);
    QVERIFY(list->count() >= 6);
    for (int i = 0; i < list->count(); ++i) {
        list->setCurrentIndex(i);
        const QString polar = list->itemText(i);
        // The coefficients too, after "Set Wing Loading" to a three-digit loading.
        for (bool moved : {false, true}) {
            if (moved) {
                field(*form, "Text12")->setText("112.5");
                button(*form, "Command4")->click();
            }
            for (QLineEdit* line : form->findChildren<QLineEdit*>()) {
                if (line->parent() == list || line->text().isEmpty()) continue;
                QVERIFY2(showsWholeText(*line), qPrintable(polar + ": " + line->objectName() +
                                                           " cuts '" + line->text() + "'"));
            }
        }
    }

    // The list's arrow lies inside it and stands out of its background (a
    // dark style's own arrow may not stand out at all; the toolkit's grey
    // arrow on white gives nearly 3:1).
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QRect arrow =
        list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list);
    QVERIFY(list->rect().contains(arrow));
    QVERIFY(arrow.width() >= 8);
    const QImage shown = list->grab(arrow).toImage();
    QVERIFY2(strongestContrast(shown) >= 2.0,
             qPrintable(QString("contrast %1:1").arg(strongestContrast(shown))));
}

QTEST_MAIN(WindowStyleTest)
#include "window_style_test.moc"
