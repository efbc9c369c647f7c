// Enter and the arrow keys move the focus between the point fields.
#pragma once

namespace polar {

enum class FocusTarget { Stay, Text1_1, Text1_2, Text1_3, Text2_1, Text2_2, Text2_3, Command4 };

// Where the focus goes for the key `KeyCode` (a Qt::Key) pressed in
// Text1(Index) (speeds) or Text2(Index) (sinks): Enter (either Enter key) and
// Down go to the next field of the column, Up to the one before. Stay for
// every other key and at the ends of the columns. Modifiers do not count, so
// Shift+Enter acts as Enter.
FocusTarget Text1_KeyDown(int Index, int KeyCode);
FocusTarget Text2_KeyDown(int Index, int KeyCode);

}  // namespace polar
