#include "layout_floor.h"

#include <QComboBox>
#include <QStringListModel>

#include <variant>

#include "core/number_text.h"
#include "core/picked_polar.h"
#include "core/text_file.h"
#include "library/polar_file.h"

namespace polar {

std::unique_ptr<Form1> makeLayoutFloor() {
    // The texts the restore shows, made in memory by the program's own
    // functions. The procedures are made but never run: they only carry the
    // texts to the window.
    const PolarRecord record =
        std::get<PolarRecord>(parsePolarFile(kBenchmarkPolarBytes, NumberLines::AsText));
    const FitResult fit = std::get<FitResult>(pickPolar(record, '.'));
    auto start = std::make_unique<WindowStart>(std::filesystem::path("."), '.');
    WindowFields& fields = start->procedures.fields();
    showPickedPolar(fields, record);
    for (int i = 1; i <= 3; ++i)
        fields.setText(Text3(i), fit.shown.texts[static_cast<std::size_t>(i - 1)]);
    fields.setText(FieldId::Text13, fieldTextOf(fit.table.tableBytes));
    fields.setText(FieldId::Text9, fit.exportLine);
    // The restore plotted the polar as curve 1 before the window showed.
    fields.setText(FieldId::Text5, numberText(std::int16_t{1}));

    auto window = std::make_unique<Form1>(std::move(start), [] {});
    auto* list = window->findChild<QComboBox*>(QStringLiteral("SuchErgebnis"));
    const QSignalBlocker quiet(list);
    list->setModel(new QStringListModel({QString::fromLatin1(kBenchmarkPolarName)}, list));
    list->setCurrentIndex(0);
    return window;
}

}  // namespace polar
