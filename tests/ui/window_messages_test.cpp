// What the window shows of outside texts and huge figures, and how it saves
// the chart: messages with control characters escaped, fields with the whole
// number, and the saved picture written like every other file.
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <filesystem>

#include "ui/chart_widget.h"
#include "ui/copy_menus.h"
#include "ui/form1.h"
#include "window_fixture.h"

using namespace polar;
using namespace polar::testing;

namespace {

// The point values shared by every polar these tests write.
const std::string kPoints = "90 130 180 0.62 1.05 2.10";

QString text(const Form1& form, const char* name) { return field(form, name)->text(); }

// findText gives -1 for a name not in the list, and setCurrentIndex(-1) leaves nothing selected.
void pick(Form1& form, const QString& name) {
    polarList(form)->setCurrentIndex(polarList(form)->findText(name));
}

}  // namespace

// Each slot ending in _data supplies the rows for the test of the same name, and init and cleanup
// give every test function its own empty working directory.
class WindowMessagesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aMessageShowsControlCharactersEscaped_data();
    void aMessageShowsControlCharactersEscaped();
    void hugeWingLoadingsFillTheFieldsWhole_data();
    void hugeWingLoadingsFillTheFieldsWhole();
    void aHugeNewWingLoadingGivesTheWholeTable_data();
    void aHugeNewWingLoadingGivesTheWholeTable();
    void theSavedChartReplacesALinkAndNeverWritesThroughIt();
    void aFailedSaveSaysWhy();

private:
    std::unique_ptr<WorkingDirectory> dir_;
};

// A fresh directory means the window lists only the polar files the running test writes.
void WindowMessagesTest::init() { dir_ = std::make_unique<WorkingDirectory>(); }

// Resetting moves back to the previous directory and deletes the temporary one.
void WindowMessagesTest::cleanup() { dir_.reset(); }

// Control bytes are shown as a backslash, x and two lowercase hex digits. A real backslash is
// doubled, so a name that already contains \x41 cannot pass for an escaped one.
void WindowMessagesTest::aMessageShowsControlCharactersEscaped_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("shown");
    QTest::newRow("escape sequence")
        << QByteArray("Red\x1b[31m.pol")
        << "Polar file 'Red\\x1b[31m.pol' is incomplete: 9 lines expected";
    QTest::newRow("C1 control (Latin-1)")
        << QByteArray(
               "Csi\x9b"
               "2J.pol")
        << "Polar file 'Csi\\x9b2J.pol' is incomplete: 9 lines expected";
    QTest::newRow("line break") << QByteArray("Two\nlines.pol")
                                << "Polar file 'Two\\x0alines.pol' is incomplete: 9 lines expected";
    QTest::newRow("a backslash") << QByteArray("Back\\x41.pol")
                                 << "Polar file 'Back\\\\x41.pol' is incomplete: 9 lines expected";
    // A name in another script is shown whole, its control characters still escaped.
    QTest::newRow("Hebrew")
        << QByteArray("\xD7\x93\xD7\x90\xD7\x95\xD7\x9F\x1b.pol")
        << QString::fromUtf8(
               "Polar file '\xD7\x93\xD7\x90\xD7\x95\xD7\x9F\\x1b.pol' is incomplete: 9 "
               "lines expected");
}

void WindowMessagesTest::aMessageShowsControlCharactersEscaped() {
    QFETCH(QByteArray, file);
    QFETCH(QString, shown);
    // Two lines where nine are expected, so choosing the file brings up the 'incomplete' message.
    writeBytes(file.toStdString(), "Short\r\n90\r\n");
    // A name that is no UTF-8 is more than the temporary folder's clean-up can remove.
    const struct Remover {
        std::string name;
        // Running in the destructor, the removal also happens when a failed check returns early.
        ~Remover() { std::filesystem::remove(name); }
    } remover{file.toStdString()};
    auto form = openWindow(Shown::Exposed);
    QVERIFY(form);
    QCOMPARE(polarList(*form)->count(), 1);
    // The catcher is made after the window opens, so it keeps only the messages caused by the
    // selection.
    MessageCatcher messages;
    polarList(*form)->setCurrentIndex(0);
    QCOMPARE(messages.texts(), QStringList{shown});
}

void WindowMessagesTest::hugeWingLoadingsFillTheFieldsWhole_data() {
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("loading");  // Text4 and Text12
    // Loading is weight over area: 1e70 / 10.5 = 9.52380952380952E+68. It is shown with 15
    // significant digits, a capital E with a signed exponent, and a leading space in place of a
    // plus sign.
    QTest::newRow("1E+70") << "1e70"
                           << "10.5"
                           << " 9.52380952380952E+68";
    QTest::newRow("-1E+70") << "-1E70"
                            << "10.5"
                            << "-9.52380952380952E+68";
    QTest::newRow("1E+300") << "1E+300"
                            << "10.5"
                            << " 9.52380952380952E+298";
    QTest::newRow("the largest double") << "1.7976931348623157e308"
                                        << "1"
                                        << " 1.79769313486232E+308";
    QTest::newRow("the largest negative double") << "-1.7976931348623157E+308"
                                                 << "1"
                                                 << "-1.79769313486232E+308";
}

void WindowMessagesTest::hugeWingLoadingsFillTheFieldsWhole() {
    QFETCH(QString, weight);
    QFETCH(QString, area);
    QFETCH(QString, loading);
    writeFile("Heavy.pol",
              polarFileBytes("Heavy", kPoints, weight.toStdString(), area.toStdString()));
    auto form = openWindow(Shown::Exposed);
    QVERIFY(form);
    MessageCatcher messages;
    pick(*form, "Heavy");
    QCOMPARE(messages.texts(), QStringList{});
    QCOMPARE(text(*form, "Text4"), loading);
    QCOMPARE(text(*form, "Text12"), loading);
    // The same -.985 is expected in every row, so the huge weights leave this field unchanged.
    QCOMPARE(text(*form, "Text3(3)"), QString("-.985"));
}

void WindowMessagesTest::aHugeNewWingLoadingGivesTheWholeTable_data() {
    QTest::addColumn<QString>("newLoading");
    QTest::addColumn<QString>("sink");
    // Moved from 30 kg/m² to X the sink is c·sqrt(X / 30) at every table
    // speed: 0.985 · 5.7735E+149 = 5.68690015151781E+149 and 0.985 ·
    // 2.4479E+153 = 2.41120082239244E+153, by "0.00".
    QTest::newRow("1E+301") << "1e301" << QString("568690015151781") + QString(135, '0') + ".00";
    QTest::newRow("the largest double")
        << "1.7976931348623157e308" << QString("241120082239244") + QString(139, '0') + ".00";
}

void WindowMessagesTest::aHugeNewWingLoadingGivesTheWholeTable() {
    QFETCH(QString, newLoading);
    QFETCH(QString, sink);
    // 4.5 over 0.15 gives the loading of 30 checked in Text4 below.
    writeFile("Alpha.pol", polarFileBytes("Alpha", kPoints, "4.5", "0.15"));
    auto form = openWindow(Shown::Exposed);
    QVERIFY(form);
    pick(*form, "Alpha");
    QCOMPARE(text(*form, "Text4"), QString(" 30"));
    field(*form, "Text12")->setText(newLoading);
    // Command4 takes the new loading from Text12 and writes the table into Text13.
    QTest::mouseClick(button(*form, "Command4"), Qt::LeftButton);
    const QString table = textArea(*form, "Text13")->toPlainText();
    // Twenty table lines must end with this exact sink, each preceded by a space.
    QCOMPARE(table.count(" " + sink + "\n"), 20);
    // At least one of those lines starts right after a line break. The first 400 characters of the
    // table are printed on failure.
    QVERIFY2(table.contains("\n " + sink + "\n"), qPrintable(table.left(400)));
}

void WindowMessagesTest::theSavedChartReplacesALinkAndNeverWritesThroughIt() {
    writeFile("Alpha.pol", polarFileBytes("Alpha", kPoints, "4.5", "0.15"));
    auto form = openWindow(Shown::Exposed);
    QVERIFY(form);
    pick(*form, "Alpha");
    writeFile("theirs.png", "theirs");
    // chart.png is a relative link to another file, so writing through the link would change
    // theirs.png.
    std::filesystem::create_symlink("theirs.png", "chart.png");
    // An empty optional means the save reported no error.
    QCOMPARE(saveChartPicture(*chart(*form), "chart.png"), std::optional<std::string>());
    // symlink_status does not follow links, so a regular file here means the link itself was
    // replaced.
    QVERIFY(std::filesystem::is_regular_file(std::filesystem::symlink_status("chart.png")));
    QCOMPARE(readFile("theirs.png"), std::string("theirs"));
    const QImage saved("chart.png");
    // Both images are converted to one format so only their pixels are compared.
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
             chart(*form)->surface().image().convertToFormat(QImage::Format_RGB32));
    // Nothing but the picture and the program's own files: no temporary left.
    for (const auto& entry : std::filesystem::directory_iterator("."))
        QVERIFY2(entry.path().filename().string()[0] != '.', entry.path().c_str());
}

void WindowMessagesTest::aFailedSaveSaysWhy() {
    auto form = openWindow(Shown::Exposed);
    QVERIFY(form);
    QAction* save = nullptr;
    for (QAction* action : chart(*form)->actions())
        if (action->text() == QString::fromUtf8(kSaveChart)) save = action;
    QVERIFY(save);
    // The dialog is given a name in a folder that is not there; the message
    // then names it, escaped, with the system's reason.
    QStringList messages;
    QTimer timer;
    timer.setInterval(10);
    // The timer stands in for the user: it types a name into the file dialog and accepts it, then
    // keeps the text of the error box and closes it.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // Typed into the dialog's name field, as a user would.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name == nullptr) {
                dialog->reject();  // nothing saved, no message: the test fails
                return;
            }
            // The folder 'gone' does not exist, so saving fails, and the escape byte in the name
            // tests how the message shows it.
            name->setText(QDir::current().filePath("gone/chart\x1b.png"));
            QMetaObject::invokeMethod(dialog, "accept");
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages.append(box->text());
            box->accept();
        }
    });
    timer.start();
    save->trigger();
    // The expected text shows the escape byte as \x1b and ends with the system's reason for the
    // missing folder.
    QCOMPARE(messages, QStringList{"The chart could not be saved as '" +
                                   QDir::current().filePath("gone/chart") +
                                   "\\x1b.png': No such file or directory."});
}

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this file.
QTEST_MAIN(WindowMessagesTest)
#include "window_messages_test.moc"
