/*
 * Maps a field array's 1-based index to its FieldId, and records which texts a procedure set, so
 * that takeChanged reports only those.
 */
#include "window_fields.h"

#include "core/number_text.h"

namespace polar {
namespace {

FieldId arrayElement(FieldId first, int index) {
    // Index 1 gives `first` itself. For example, Text1(2) is Text1_1 + 1, which is Text1_2. This
    // works only because each array's elements follow each other in FieldId.
    return static_cast<FieldId>(static_cast<int>(first) + index - 1);
}

}  // namespace

FieldId Text1(int index) { return arrayElement(FieldId::Text1_1, index); }
FieldId Text2(int index) { return arrayElement(FieldId::Text2_1, index); }
FieldId Text3(int index) { return arrayElement(FieldId::Text3_1, index); }
FieldId Text7(int index) { return arrayElement(FieldId::Text7_1, index); }

void WindowFields::setText(FieldId id, std::string text) {
    texts_[index(id)] = std::move(text);
    changed_[index(id)] = true;
}

std::vector<FieldId> WindowFields::takeChanged() {
    std::vector<FieldId> ids;
    for (int i = 0; i < kFieldCount; ++i) {
        if (changed_[static_cast<std::size_t>(i)]) ids.push_back(static_cast<FieldId>(i));
    }
    // Cleared after collecting, so the next call reports only fields set since then.
    changed_.fill(false);
    return ids;
}

void normaliseField(WindowFields& fields, FieldId id) {
    const std::string& text = fields.text(id);
    // Calling setText only when a comma was found keeps an untouched field from counting as
    // changed.
    if (text.find(',') != std::string::npos) fields.setText(id, commaToDot(text));
}

}  // namespace polar
