// The texts of the main window's fields, as the procedures see them.
//
// The window copies its widgets' texts in before a procedure runs and copies
// back only the fields that the procedure set, so a field that a procedure
// leaves alone is never rewritten. Texts are Latin-1 byte strings.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace polar {

enum class FieldId {
    Text7_1,  // model name
    Text7_2,  // weight
    Text7_3,  // wing area
    Text1_1,  // V1
    Text1_2,  // V2
    Text1_3,  // V3
    Text2_1,  // W1
    Text2_2,  // W2
    Text2_3,  // W3
    Text3_1,  // A as shown
    Text3_2,  // B as shown
    Text3_3,  // C as shown
    Text4,    // wing loading of the loaded polar
    Text12,   // new wing loading
    Text13,   // the speed table
    Text9,    // the export line
    Text5,    // the help panel
};
inline constexpr int kFieldCount = static_cast<int>(FieldId::Text5) + 1;

// Elements 1 to 3 of the field arrays.
FieldId Text1(int index);
FieldId Text2(int index);
FieldId Text3(int index);
FieldId Text7(int index);

class WindowFields {
public:
    const std::string& text(FieldId id) const { return texts_[index(id)]; }
    // Sets a text as a procedure does: the field counts as changed.
    void setText(FieldId id, std::string text);
    // Takes a widget's text in without counting it as a change.
    void load(FieldId id, std::string text) { texts_[index(id)] = std::move(text); }

    // The fields set since the last call, in field order; forgets them.
    std::vector<FieldId> takeChanged();

private:
    static std::size_t index(FieldId id) { return static_cast<std::size_t>(id); }
    std::array<std::string, kFieldCount> texts_{};
    std::array<bool, kFieldCount> changed_{};
};

// commaToDot on a field: the field gets the new text only when a comma was replaced.
void normaliseField(WindowFields& fields, FieldId id);

}  // namespace polar
