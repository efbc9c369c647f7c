// The glider list's dialog: its table narrows with the search field and sorts
// by value, and Enter or a double click writes the chosen entry's polar file
// into the folder, never over a different file, and hands its name on; the
// window opens it from its menus and picks the polar written.
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "library/glider_list.h"
#include "ui/glider_list_dialog.h"
#include "window_fixture.h"

using namespace polar;

namespace {

// The tests build a GliderListDialog from parsed glider-list entries, find its table, search field
// and status label by object name, and drive them with QTest keys and mouse clicks. They check
// what the table shows, how searching and sorting reorder it, which file name the pick callback
// receives, and what lands in a temporary folder when Enter or a double click writes a polar file.
// The last test triggers the window's glider-list action and checks the window's polar list and
// fields after a pick. kList has three rows: JS3 and DG 800 carry polar coefficients, while Mü 31
// has none and also lacks a reference mass and a minimum speed.
const std::string kList =
    "ID,Glider,Model,Manufacturer,Competition Class,Kind,Wingarea,Empty Weight,Reference "
    "Mass,MTOW,Min Speed,Polar Coeffs,2025\n"
    "2,JS3 15m,JS3 15m,Jonker Sailplanes,15,GL,8.75,300,450,525,80,"
    "-0.0012700:0.0666000:-1.4700000,116\n"
    "13,Mü 31,Mü 31,Akaflieg München,15,GL,9.0,240.0,,500.0,,,114\n"
    "21,DG 800 15m,DG 800A/B 15m,DG Flugzeugbau,15,MG,10.68,370,450,525,,"
    "-0.0012700:0.0666000:-1.4700000,110\n";

// The exact bytes expected for the JS3 row's file, each line ended by CRLF: the name, three
// speeds, three sinks, then 450 and 8.75 as in the list's reference mass and wing area.
const std::string kJs3File =
    "JS3 15m\r\n122\r\n189.5\r\n257\r\n0.6715\r\n1.4832\r\n3.1879\r\n450\r\n8.75\r\n";

// Binary mode keeps CRLF line ends as written, so byte comparisons hold on every platform; a file
// that cannot be opened reads as an empty string.
std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// std::get throws if parseGliderList returned its other alternative, which fails the calling test
// rather than letting it go on with no entries.
std::vector<GliderEntry> entries() {
    return std::get<std::vector<GliderEntry>>(parseGliderList(kList));
}

// Reads the display text of one column in the view's current row order, so the result reflects the
// dialog's filtering and sorting, not the order of kList.
QStringList column(QTableView* table, int column) {
    QStringList texts;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        texts << table->model()->index(row, column).data().toString();
    return texts;
}

}  // namespace

class GliderListDialogTest : public QObject {
    Q_OBJECT
private slots:
    // With no folder and no callback, only the table and search are exercised; the table opens
    // sorted by model, so DG comes first although it is kList's last row.
    void searchesAndSorts() {
        GliderListDialog dialog(entries(), ".", {});
        auto* table = dialog.findChild<QTableView*>(QStringLiteral("entries"));
        auto* search = dialog.findChild<QLineEdit*>(QStringLiteral("search"));
        QVERIFY(table && search);
        QCOMPARE(column(table, 0),
                 (QStringList{"DG 800A/B 15m", "JS3 15m", QString::fromUtf8("Mü 31")}));
        // Only the row without coefficients is marked in column 10, and column 5 is empty for it.
        QCOMPARE(column(table, 10), (QStringList{"", "", "no polar"}));
        QCOMPARE(column(table, 5), (QStringList{"50.5", "50.5", ""}));

        table->sortByColumn(9, Qt::DescendingOrder);  // handicap, by value
        QCOMPARE(column(table, 9), (QStringList{"116", "114", "110"}));

        // "JONKER" appears only in the manufacturer, so the search also looks at that column and
        // ignores case.
        QTest::keyClicks(search, "JONKER");
        QCOMPARE(column(table, 0), QStringList{"JS3 15m"});
        search->clear();
        // "dg800" without a space still finds "DG 800A/B 15m", so spaces do not block a match.
        QTest::keyClicks(search, "dg800");
        QCOMPARE(column(table, 0), QStringList{"DG 800A/B 15m"});
    }

    // The dialog is shown and exposed so keyboard and mouse events reach its widgets; the callback
    // records each picked name.
    void enterWritesThePolarFileAndPicksIt() {
        QTemporaryDir dir;
        const std::filesystem::path folder = dir.path().toStdString();
        std::vector<std::filesystem::path> picked;
        GliderListDialog dialog(entries(), folder, [&picked](const std::filesystem::path& name) {
            picked.push_back(name);
        });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* table = dialog.findChild<QTableView*>(QStringLiteral("entries"));
        auto* search = dialog.findChild<QLineEdit*>(QStringLiteral("search"));
        QTest::keyClicks(search, "js3");
        QTest::keyClick(search, Qt::Key_Return);
        // The callback gets the file name alone, relative to the folder.
        QCOMPARE(picked, std::vector<std::filesystem::path>{"JS3 15m.pol"});
        QCOMPARE(readAll(folder / "JS3 15m.pol"), kJs3File);

        // The same file again is taken as it is; a different one keeps its name.
        QTest::keyClick(table, Qt::Key_Enter);
        {
            // Plants a different file under the name the DG row would take; the slash in the model
            // becomes a dash in the file name.
            std::ofstream mine(folder / "DG 800A-B 15m.pol", std::ios::binary);
            mine << "mine\r\n";
        }
        search->clear();
        QTest::keyClicks(search, "DG");
        // After the "DG" search only the DG 800 row remains, so row 0 is that entry.
        const QModelIndex first = table->model()->index(0, 0);
        // A double click is a press, a release and a second press.
        const QPoint at = table->visualRect(first).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        // The second JS3 pick comes from Enter on the table: an identical existing file is picked
        // again, not renamed; the DG file gets " (2)" because a different file holds its plain
        // name, and the double click yields only one pick.
        QCOMPARE(picked, (std::vector<std::filesystem::path>{"JS3 15m.pol", "JS3 15m.pol",
                                                             "DG 800A-B 15m (2).pol"}));
        // The planted file keeps its bytes.
        QCOMPARE(readAll(folder / "DG 800A-B 15m.pol"), std::string("mine\r\n"));
        // rfind with position 0 tests a prefix: the written file begins with the model line, slash
        // included.
        QVERIFY(readAll(folder / "DG 800A-B 15m (2).pol").rfind("DG 800A/B 15m\r\n", 0) == 0);
    }

    // Return on the Mü 31 row neither writes nor calls back; the status label gives the reason.
    void anEntryWithoutAPolarSaysWhy() {
        QTemporaryDir dir;
        bool called = false;
        GliderListDialog dialog(entries(), dir.path().toStdString(),
                                [&called](const std::filesystem::path&) { called = true; });
        auto* search = dialog.findChild<QLineEdit*>(QStringLiteral("search"));
        QTest::keyClicks(search, "akaflieg");
        QTest::keyClick(search, Qt::Key_Return);
        QVERIFY(!called);
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("status"))->text(),
                 QString::fromUtf8("Mü 31 has no polar in the glider list."));
        // The folder stays empty.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }

    // Each row holds the raw model bytes, the expected status text and the files expected in the
    // folder; the Tiny row's empty status is unused, as that case compares only a prefix.
    void namesThatMakeNoPlainFileName_data() {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("files");
        // The model's control characters (a NUL, an escape, a bell, a line
        // break) are blanks in the file's name as in the list.
        QTest::newRow("a NUL") << QByteArray("Nul\0Name", 8) << "Wrote Nul Name.pol."
                               << QStringList{"Nul Name.pol"};
        QTest::newRow("an escape, a bell and a line break")
            << QByteArray(
                   "\x1b[1mA\x07"
                   "B\nC")
            << "Wrote [1mA B C.pol." << QStringList{"[1mA B C.pol"};
        // A model of two dots writes no file, so no callback is made either.
        QTest::newRow("two dots") << QByteArray("..") << ".. makes no file name." << QStringList{};
        // Points 4, 4.02e+150 and 8.05e+150 km/h: a file the program would not read.
        QTest::newRow("a polar the program refuses") << QByteArray("Tiny") << "" << QStringList{};
    }

    // Builds a one-row list with the model in quotes so its line break and NUL stay inside one
    // field; Tiny gets coefficients near 1e-300 in place of the sound ones.
    void namesThatMakeNoPlainFileName() {
        QFETCH(QByteArray, model);
        QFETCH(QString, status);
        QFETCH(QStringList, files);
        const bool tiny = model == "Tiny";
        // QByteArray::toStdString copies by size, so the NUL of the first row reaches the list
        // text.
        const std::string list = "Glider,Model,Wingarea,Reference Mass,Polar Coeffs\n\"x\",\"" +
                                 model.toStdString() + "\",8.75,450," +
                                 (tiny ? "-1e-300:1e-300:-1e-300" : "-0.00127:0.0666:-1.47") + "\n";
        QTemporaryDir dir;
        std::vector<std::filesystem::path> picked;
        GliderListDialog dialog(
            std::get<std::vector<GliderEntry>>(parseGliderList(list)), dir.path().toStdString(),
            [&picked](const std::filesystem::path& name) { picked.push_back(name); });
        auto* table = dialog.findChild<QTableView*>(QStringLiteral("entries"));
        // Enter on the table acts on the current row, which is set when the dialog opens, so no
        // search is needed.
        QTest::keyClick(table, Qt::Key_Enter);
        const QString said = dialog.findChild<QLabel*>(QStringLiteral("status"))->text();
        // Tiny's status ends with a reason this test does not pin down, so only its start is
        // checked.
        if (tiny)
            QVERIFY2(said.startsWith("Tiny.pol was not written, as the program would refuse it: "),
                     qPrintable(said));
        else
            QCOMPARE(said, status);
        // QDir::Hidden also lists names beginning with a dot, so such a file would be counted.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), files);
        // One pick for each file written and none otherwise.
        QCOMPARE(picked.size(), static_cast<std::size_t>(files.size()));
    }

    void opensSortedByModelAndKeepsTheHeadersOrder() {
        GliderListDialog dialog(entries(), ".", {});
        auto* table = dialog.findChild<QTableView*>(QStringLiteral("entries"));
        auto* search = dialog.findChild<QLineEdit*>(QStringLiteral("search"));
        // The list holds JS3, Mü 31, DG 800 in that order.
        QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), 0);
        QCOMPARE(table->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
        // The first row in sorted order is current as soon as the dialog opens.
        QCOMPARE(table->currentIndex().row(), 0);
        QCOMPARE(table->currentIndex().data().toString(), QStringLiteral("DG 800A/B 15m"));

        // A click on a header sorts by it, and a search keeps that order.
        const int handicap = table->horizontalHeader()->sectionViewportPosition(9) + 5;
        QTest::mouseClick(table->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(handicap, 5));
        QCOMPARE(column(table, 9), (QStringList{"110", "114", "116"}));
        // Typing and clearing refilters the rows; the clicked sort column and its order survive,
        // and the current row returns to the top.
        QTest::keyClicks(search, "1");
        search->clear();
        QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), 9);
        QCOMPARE(column(table, 9), (QStringList{"110", "114", "116"}));
        QCOMPARE(table->currentIndex().row(), 0);
        // Masses and areas as the list writes them, as --gliders does.
        QCOMPARE(column(table, 3), (QStringList{"10.68", "9", "8.75"}));
        QCOMPARE(column(table, 2), (QStringList{"450", "", "450"}));
    }

    // Down and Up in the search field move the table's current row while focus stays in the field,
    // stopping at either end, and Return writes that row.
    void downAndUpInTheSearchFieldPickTheRowThatEnterWrites() {
        QTemporaryDir dir;
        const std::filesystem::path folder = dir.path().toStdString();
        std::vector<std::filesystem::path> picked;
        GliderListDialog dialog(entries(), folder, [&picked](const std::filesystem::path& name) {
            picked.push_back(name);
        });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* search = dialog.findChild<QLineEdit*>(QStringLiteral("search"));
        auto* status = dialog.findChild<QLabel*>(QStringLiteral("status"));
        search->setFocus();
        QTest::keyClicks(search, "15m");  // DG 800A/B 15m, JS3 15m
        QTest::keyClick(search, Qt::Key_Down);
        QTest::keyClick(search, Qt::Key_Down);  // stays on the last row
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(picked, std::vector<std::filesystem::path>{"JS3 15m.pol"});
        QCOMPARE(readAll(folder / "JS3 15m.pol"), kJs3File);
        QCOMPARE(status->text(), QStringLiteral("Wrote JS3 15m.pol."));

        // The same file is there already: said so, and picked.
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(status->text(), QStringLiteral("JS3 15m.pol is already in the folder: picked."));
        // The second Return writes nothing new yet still picks, so the count rises to two.
        QCOMPARE(picked.size(), 2u);

        QTest::keyClick(search, Qt::Key_Up);
        QTest::keyClick(search, Qt::Key_Up);  // stays on the first row
        QTest::keyClick(search, Qt::Key_Return);
        // After two Ups the first row, DG 800, is current, and its file takes the plain name since
        // the folder holds none.
        QCOMPARE(picked.back(), std::filesystem::path("DG 800A-B 15m.pol"));
        QVERIFY(readAll(folder / "DG 800A-B 15m.pol").rfind("DG 800A/B 15m\r\n", 0) == 0);
    }

    // Uses the list read from disk; the dialog's frame must fit 1280 pixels, word wrap must be
    // off, and the summed section widths must fit the viewport.
    void theShippedListFitsAScreen1280PixelsWide() {
        const auto read = readGliderList(shippedGliderList());
        QVERIFY(std::holds_alternative<std::vector<GliderEntry>>(read));
        GliderListDialog dialog(std::get<std::vector<GliderEntry>>(read), ".", {});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* table = dialog.findChild<QTableView*>(QStringLiteral("entries"));
        QVERIFY(dialog.frameGeometry().width() <= 1280);
        QVERIFY(!table->wordWrap());
        // Every column within the view: no horizontal scrolling.
        int columns = 0;
        for (int c = 0; c < table->model()->columnCount(); ++c)
            columns += table->horizontalHeader()->sectionSize(c);
        // The message gives both widths when the columns overflow.
        QVERIFY2(columns <= table->viewport()->width(),
                 qPrintable(QString("%1 > %2").arg(columns).arg(table->viewport()->width())));
    }

    // A 120-character model measures wider than column 0, while the tool tip role still returns
    // the whole name.
    void aLongNameIsElidedAndWholeInItsToolTip() {
        const std::string name(120, 'W');
        const std::string list = "Glider,Model,Wingarea,Reference Mass,Polar Coeffs\nx," + name +
                                 ",8.75,450,-0.00127:0.0666:-1.47\n";
        GliderListDialog dialog(std::get<std::vector<GliderEntry>>(parseGliderList(list)), ".", {});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* table = dialog.findChild<QTableView*>(QStringLiteral("entries"));
        QVERIFY(dialog.frameGeometry().width() <= 1280);
        const QModelIndex cell = table->model()->index(0, 0);
        QVERIFY(table->fontMetrics().horizontalAdvance(cell.data().toString()) >
                table->columnWidth(0));
        QCOMPARE(cell.data(Qt::ToolTipRole).toString(), QString::fromStdString(name));
    }

    void theWindowPicksThePolarWritten() {
        // The window reads the list its program ships (here the test's).
        testing::WorkingDirectory dir;
        // One polar file exists before the dialog opens, so after the pick the polar list holds
        // two.
        testing::writeFile("Racer 15m.pol",
                           "Racer 15m\r\n100\r\n150\r\n200\r\n0.64\r\n1.26\r\n"
                           "2.55\r\n525\r\n10.5\r\n");
        auto form = testing::openWindow();
        QVERIFY(form);
        QComboBox* list = testing::polarList(*form);
        // Returns the widget's action whose text is kGliderList, or null when it has none.
        auto named = [](const QWidget* widget) {
            for (QAction* action : widget->actions())
                if (action->text() == QString::fromUtf8(kGliderList)) return action;
            return static_cast<QAction*>(nullptr);
        };
        QAction* entry = named(testing::chart(*form));
        QVERIFY(entry);
        // The same action object is on both the chart and the polar list.
        QCOMPARE(named(list), entry);
        QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
        const std::string racerBefore = testing::readFile("Racer 15m.pol");

        entry->trigger();
        GliderListDialog* dialog = nullptr;
        // The dialog is found by type among top-level widgets; if there are several, the last one
        // found is kept.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* found = dynamic_cast<GliderListDialog*>(widget)) dialog = found;
        QVERIFY(dialog);
        auto* search = dialog->findChild<QLineEdit*>(QStringLiteral("search"));
        QTest::keyClicks(search, "js3 15m");
        QTest::keyClick(search, Qt::Key_Return);

        QCOMPARE(testing::readFile("JS3 15m.pol"), kJs3File);
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->currentText(), QStringLiteral("JS3 15m"));
        // The fields show the picked file: its name and its third speed, 257, from kJs3File.
        QCOMPARE(testing::field(*form, "Text7(1)")->text(), QStringLiteral("JS3 15m"));
        QCOMPARE(testing::field(*form, "Text1(3)")->text(), QStringLiteral("257"));
        // Picking a new polar leaves the existing Racer file's bytes as they were.
        QCOMPARE(testing::readFile("Racer 15m.pol"), racerBefore);
        dialog->close();
    }
};

QTEST_MAIN(GliderListDialogTest)
#include "glider_list_dialog_test.moc"
