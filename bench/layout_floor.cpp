#include "layout_floor.h"

#include <QComboBox>
#include <QStringListModel>

namespace polar {
namespace {

// What the window's fields hold once the benchmark's polar is restored.
struct FieldText {
    FieldId id;
    const char* text;
};
const FieldText kRestoredTexts[] = {
    {FieldId::Text7_1, "Polar 00000"},
    {FieldId::Text7_2, "525"},
    {FieldId::Text7_3, "10.5"},
    {FieldId::Text1_1, "100"},
    {FieldId::Text1_2, "150"},
    {FieldId::Text1_3, "200"},
    {FieldId::Text2_1, "0.64"},
    {FieldId::Text2_2, "1.26"},
    {FieldId::Text2_3, "2.55"},
    {FieldId::Text3_1, "-.000134"},
    {FieldId::Text3_2, " .0211"},
    {FieldId::Text3_3, "-1.41"},
    {FieldId::Text4, " 50"},
    {FieldId::Text12, " 50"},
    {FieldId::Text13,
     " 60    70    80    90    100   110   120   130   140   150   160   170   180   190   200   "
     "210   220   230   240   250   260   270   280   290   300\r\n"
     " 0.63  0.59  0.58  0.60  0.64  0.71  0.81  0.93  1.08  1.26  1.46  1.70  1.95  2.24  2.55  "
     "2.89  3.25  3.65  4.06  4.51  4.98  5.48  6.01  6.56  7.14\r\n"
     " 26.6  33.0  38.3  41.9  43.4  43.0  41.3  38.8  35.9  33.1  30.3  27.8  25.6  23.6  21.8  "
     "20.2  18.8  17.5  16.4  15.4  14.5  13.7  12.9  12.3  11.7\r\n"},
    {FieldId::Text9, "Polar 00000,-.000134, .0211,-1.41,525,10.5,43.4@100"},
    {FieldId::Text5, " 1"},
};

}  // namespace

std::unique_ptr<Form1> makeLayoutFloor() {
    // The procedures are made but never run: they only carry the texts to the window.
    auto start = std::make_unique<WindowStart>(std::filesystem::path("."), '.');
    for (const FieldText& field : kRestoredTexts)
        start->procedures.fields().setText(field.id, field.text);
    auto window = std::make_unique<Form1>(std::move(start));
    QComboBox* list = window->SuchErgebnis();
    const QSignalBlocker quiet(list);
    list->setModel(new QStringListModel({QString::fromLatin1(kBenchmarkPolarName)}, list));
    list->setCurrentIndex(0);
    return window;
}

}  // namespace polar
