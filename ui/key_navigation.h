// Enter and the arrow keys move the focus between the point fields.
#pragma once

namespace polar {

enum class FocusTarget { Stay, Text1_1, Text1_2, Text1_3, Text2_1, Text2_2, Text2_3, Command4 };

inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyDown = 40;

// Where the focus goes for a key in Text1(Index) (speeds) or Text2(Index)
// (sinks); Stay for every other key and at the ends of the columns.
FocusTarget Text1_KeyDown(int Index, int KeyCode);
FocusTarget Text2_KeyDown(int Index, int KeyCode);

}  // namespace polar
