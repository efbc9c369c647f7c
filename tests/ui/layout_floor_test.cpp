// The start-up benchmark's layout floor must draw exactly what the program
// draws after restoring the benchmark's polar, or comparing the two measures
// nothing; and it must do none of the program's work.
#include <QDir>
#include <QImage>

#include "layout_floor.h"
#include "ui/application_setup.h"
#include "window_fixture.h"

using namespace polar;
using namespace polar::testing;

namespace {

QImage shownImage(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return QImage();
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
    QImage image = window.grab().toImage();
    window.hide();
    return image;
}

// Where two pictures of the same size differ, for the failure message.
QRect differingArea(const QImage& a, const QImage& b) {
    QRect area;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

QStringList filesIn(const QString& path) {
    return QDir(path).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

}  // namespace

class LayoutFloorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theFloorLooksLikeTheRestoredWindow();
    void theFloorTouchesNoFile();
};

void LayoutFloorTest::initTestCase() {
    // As the program starts; a steady text cursor makes both pictures comparable.
    setUpApplication();
    QApplication::setCursorFlashTime(0);
}

void LayoutFloorTest::theFloorLooksLikeTheRestoredWindow() {
    const WorkingDirectory dir;
    writeFile(QString::fromLatin1(kBenchmarkPolarName) + ".pol", kBenchmarkPolarBytes);
    writeFile("frsmark1.dat", " 0 \r\n");

    const std::unique_ptr<Form1> program = makeWindow();
    QCOMPARE(polarList(*program)->currentIndex(), 0);
    const QImage programImage = shownImage(*program);
    const std::unique_ptr<Form1> floor = makeLayoutFloor();
    const QImage floorImage = shownImage(*floor);

    QVERIFY(!programImage.isNull());
    QCOMPARE(floorImage.size(), programImage.size());
    const QRect difference = differingArea(programImage, floorImage);
    if (!difference.isEmpty()) {
        programImage.save(dir.path() + "/program.png");
        floorImage.save(dir.path() + "/floor.png");
    }
    QVERIFY2(difference.isEmpty(), qPrintable(QString("the pictures differ in %1,%2 %3x%4")
                                                  .arg(difference.x())
                                                  .arg(difference.y())
                                                  .arg(difference.width())
                                                  .arg(difference.height())));
}

void LayoutFloorTest::theFloorTouchesNoFile() {
    const WorkingDirectory dir;
    writeFile("frsmark1.dat", " 7 \r\n");
    const std::unique_ptr<Form1> floor = makeLayoutFloor();
    QVERIFY(!shownImage(*floor).isNull());
    // Nothing restored, nothing written.
    QCOMPARE(polarList(*floor)->count(), 1);
    QCOMPARE(polarList(*floor)->currentText(), QString::fromLatin1(kBenchmarkPolarName));
    QCOMPARE(filesIn(dir.path()), QStringList{"frsmark1.dat"});
    QCOMPARE(readFile("frsmark1.dat"), std::string(" 7 \r\n"));
}

QTEST_MAIN(LayoutFloorTest)
#include "layout_floor_test.moc"
