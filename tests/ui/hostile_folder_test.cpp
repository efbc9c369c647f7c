// Every command over a folder of broken, odd and extreme polar files, with
// extreme texts typed into the fields: nothing crashes, no written file or
// field ever holds "inf" or "nan", and no polar file changes.
#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "core/calculation.h"
#include "diagram/chart_pixels.h"
#include "procedure_support.h"
#include "ui/window_procedures.h"

using namespace polar;
using namespace polar::testing;

namespace {

// Writes a temporary folder of broken and extreme polar files, plus garbage pol.lst and
// polarhelp.txt, and loads it through WindowProcedures. Each loaded entry is then selected and
// every command run on it, with each of a set of extreme texts as the wing loading; after every
// step the four output files and every field but Text5 are searched for "inf" or "nan". Next, the
// same texts are typed into the point, coefficient and loading fields before each computation.
// Finally each polar file must still hold its original bytes, exactly the good files must have
// plotted, and the curve count must stay in 0 to 5.
std::string lines(std::initializer_list<std::string> items, const std::string& end = "\r\n") {
    std::string bytes;
    for (const std::string& item : items) bytes += item + end;
    return bytes;
}

// Each byte comes from bits 16 and up of a 32-bit seed advanced by a fixed multiply-and-add that
// wraps as unsigned, so the same size and seed always give the same bytes and a failure repeats.
std::string garbage(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        seed = seed * 1103515245u + 12345u;
        byte = static_cast<char>(seed >> 16);
    }
    return bytes;
}

// Name on disk and content of each hostile polar file.
std::map<std::string, std::string> hostileFiles() {
    // The NUL file's explicit length of 38 keeps its embedded zero bytes, and "\xB2" is split from
    // "90" so the hex escape does not swallow the digits.
    return {
        {"empty.pol", ""},
        {"short.pol", lines({"Short", "90", "130", "180", "0.6"})},
        {"garbage.pol", garbage(4096, 7)},
        {"equal speeds.pol", lines({"Equal", "90", "90", "180", "0.6", "1", "2", "300", "10"})},
        {"zero area.pol", lines({"Zero", "90", "130", "180", "0.62", "1.05", "2.1", "300", "0"})},
        {"zero sink.pol", lines({"Sink", "64", "128", "192", "0", "0.5", "1", "300", "10"})},
        {"huge.pol", lines({"Huge", "1E308", "-1E308", "1E307", "1E308", "1E308", "-1E308", "1E308",
                            "1E-308"})},
        {"tiny.pol", lines({"Tiny", "-1E-320", "1E-320", "2E-320", "1E-320", "1", "-1E-320",
                            "1E-320", "1E-320"})},
        {"long line.pol", lines({std::string(1 << 20, 'M'), "90", "130", "180", "0.62", "1.05",
                                 "2.1", "300", "10"})},
        {"lf only.pol",
         lines({"Unix", "90", "130", "180", "0.62", "1.05", "2.1", "300", "10"}, "\n")},
        {"cr only.pol",
         lines({"Mac", "90", "130", "180", "0.62", "1.05", "2.1", "300", "10"}, "\r")},
        {"no line end.pol", std::string(100000, '7')},
        {"nul.pol", std::string("N\0l\r\n9\00\r\n130\r\n180\r\n0.6\r\n1\r\n2\r\n3\0\r\n1\r\n", 38)},
        {"high bytes.pol", lines({"\xE4\xF6\xFC\xFF",
                                  "\xB2"
                                  "90",
                                  "130", "180", "0.62", "1.05", "2.1", "\xA0", "1"})},
        {"not utf8 \xFF\xFE.pol",
         lines({"Bytes", "90", "130", "180", "0.62", "1.05", "2.1", "300", "10"})},
        {"UPPER.POL", lines({"Upper", "90", "130", "180", "0.62", "1.05", "2.1", "300", "10"})},
        {"negative.pol",
         lines({"Neg", "-90", "-130", "-180", "-0.62", "-1.05", "-2.1", "-300", "-10"})},
    };
}

// Overflowing, subnormal, zero, empty, non-numeric, overlong and comma-decimal texts, each used as
// wing loading and later in every point field.
const char* const kTypedTexts[] = {
    "1E308",
    "-1E308",
    "-1E-320",
    "1E-320",
    "0",
    "",
    "abc",
    ",,,",
    "1E99999",
    "-",
    "9999999999999999999999999999999999999999",
    "0,000000001",
};

// The text is taken by value and lowercased, so "INF" or "NaN" count too, as does any word that
// merely contains those letters.
bool holdsInfOrNan(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    return text.find("inf") != std::string::npos || text.find("nan") != std::string::npos;
}

}  // namespace

class HostileFolderTest : public QObject {
    Q_OBJECT

private slots:
    void everyCommandOnEveryFile();
};

void HostileFolderTest::everyCommandOnEveryFile() {
    QTemporaryDir temp;
    const std::filesystem::path dir = temp.path().toStdString();
    const auto files = hostileFiles();
    // Binary mode lands each file's bytes unchanged, so the final comparison is exact.
    for (const auto& [name, bytes] : files) std::ofstream(dir / name, std::ios::binary) << bytes;
    std::ofstream(dir / "pol.lst", std::ios::binary) << garbage(300, 3);
    std::ofstream(dir / "polarhelp.txt", std::ios::binary) << garbage(2000, 5);

    RecordedMessages messages;
    DrawingSurface surface(kChartSize);
    // The same ',' decimal separator is given to calculateFromPoints below, so the expected
    // pol.lst matches.
    WindowProcedures procedures(surface, messages, dir, ',');
    procedures.setBuiltInHelp([] { return std::string("help"); });
    procedures.Form_Load();
    // Form_Load makes one entry per polar file, broken ones included; pol.lst and polarhelp.txt
    // are not among them.
    QCOMPARE(procedures.entries()->size(), files.size());

    auto check = [&](const QString& step) {
        for (const char* output : {"tabtext.dat", "pol.lst", "ferlo_line.txt", "frsmark1.dat"}) {
            QVERIFY2(!holdsInfOrNan(readBytes(dir / output)), qPrintable(step + ": " + output));
        }
        for (int id = 0; id < kFieldCount; ++id) {
            if (static_cast<FieldId>(id) == FieldId::Text5)
                continue;  // the help text is the user's
            QVERIFY2(!holdsInfOrNan(procedures.fields().text(static_cast<FieldId>(id))),
                     qPrintable(step + QString(": field %1").arg(id)));
        }
    };

    // The files that hold the sound polar 90/130/180 km/h, 0.62/1.05/2.1 m/s
    // within the read bound ("long line.pol" ends its ninth line past 1 MiB).
    const std::set<std::string> goodFiles{"lf only.pol", "cr only.pol", "UPPER.POL",
                                          "not utf8 \xFF\xFE.pol"};
    // The fit of the sound points gives the pol.lst bytes each good file must produce when
    // selected.
    const auto goodList = std::get<FitResult>(
        calculateFromPoints({"", "90", "130", "180", "0.62", "1.05", "2.1", "", ""}, 1, ','));
    int plotted = 0;
    for (std::size_t i = 0; i < procedures.entries()->size(); ++i) {
        // fromLatin1 gives a label for any byte, including the non-UTF-8 file name.
        const QString entry = QString::fromLatin1((*procedures.entries())[i].name.c_str());
        const std::int16_t countBefore = procedures.state().curveCount;
        procedures.SuchErgebnis_Click(static_cast<int>(i));
        check("select " + entry);
        if (goodFiles.count((*procedures.entries())[i].file) != 0) {
            ++plotted;
            QCOMPARE(readBytes(dir / "pol.lst"), goodList.table.listBytes);
            // A plotted curve advances the count modulo 6, which keeps it within 0 to 5.
            QCOMPARE(procedures.state().curveCount, std::int16_t((countBefore + 1) % 6));
        }
        procedures.Command2_Click();
        check("Set Vx / Wx " + entry);
        procedures.Command1_Click();
        check("Set a, b, c " + entry);
        for (const char* typed : kTypedTexts) {
            procedures.fields().load(FieldId::Text12, typed);
            procedures.Command4_Click();
            check(QString("Set Wing Loading %1 with %2").arg(entry, typed));
        }
        // Command5 and the help field run after each entry, so they see the state it left.
        procedures.Command5_Click();
        procedures.Text5_Click();
    }

    // Extreme texts typed into every point, coefficient and loading field.
    for (const char* typed : kTypedTexts) {
        for (int i = 1; i <= 3; ++i) {
            procedures.fields().load(Text1(i), typed);
            // Text2(2) keeps "1" while the other fields take the typed text.
            procedures.fields().load(Text2(i), i == 2 ? "1" : typed);
            procedures.fields().load(Text3(i), typed);
        }
        procedures.fields().load(FieldId::Text4, typed);
        // Text7(1) gets 5000 characters ahead of the typed text.
        procedures.fields().load(Text7(1), std::string(5000, 'x') + typed);
        procedures.Command2_Click();
        check(QString("typed %1, Set Vx / Wx").arg(typed));
        procedures.Command1_Click();
        check(QString("typed %1, Set a, b, c").arg(typed));
        procedures.Command4_Click();
        check(QString("typed %1, Set Wing Loading").arg(typed));
    }

    // The program never changes a polar file.
    for (const auto& [name, bytes] : files) QVERIFY2(readBytes(dir / name) == bytes, name.c_str());
    // Exactly the good files plotted, none of the broken ones.
    QCOMPARE(plotted, int(goodFiles.size()));
    QVERIFY(messages.texts.size() >= 4);  // the broken files were named
    QVERIFY(procedures.state().curveCount >= 0 && procedures.state().curveCount <= 5);
}

QTEST_MAIN(HostileFolderTest)
#include "hostile_folder_test.moc"
