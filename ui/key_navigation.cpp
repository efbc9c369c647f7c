/*
 * Works out where the focus goes when a key is pressed in one of the three speed fields or the
 * three sink fields. Both public functions call moveInColumn with their own column of three
 * targets and the target Enter leads to after the column's last field.
 */
#include "key_navigation.h"

#include <Qt>

namespace polar {
namespace {

// Enter at the foot of a column goes on to `afterLast`.
FocusTarget moveInColumn(const FocusTarget (&column)[3], FocusTarget afterLast, int Index,
                         int KeyCode) {
    if (Index < 1 || Index > 3) return FocusTarget::Stay;
    switch (KeyCode) {
        case Qt::Key_Return:
        // Index counts from 1, so column[Index] is the next field down and column[Index - 2] the
        // one above. For example, Index 2 gives column[2] (the third field) for Down and column[0]
        // (the first field) for Up.
        case Qt::Key_Enter: return Index < 3 ? column[Index] : afterLast;
        case Qt::Key_Down: return Index < 3 ? column[Index] : FocusTarget::Stay;
        case Qt::Key_Up: return Index > 1 ? column[Index - 2] : FocusTarget::Stay;
        default: return FocusTarget::Stay;
    }
}

constexpr FocusTarget kSpeeds[3] = {FocusTarget::Text1_1, FocusTarget::Text1_2,
                                    FocusTarget::Text1_3};
constexpr FocusTarget kSinks[3] = {FocusTarget::Text2_1, FocusTarget::Text2_2,
                                   FocusTarget::Text2_3};

}  // namespace

FocusTarget Text1_KeyDown(int Index, int KeyCode) {
    return moveInColumn(kSpeeds, FocusTarget::Text2_1, Index, KeyCode);
}

FocusTarget Text2_KeyDown(int Index, int KeyCode) {
    return moveInColumn(kSinks, FocusTarget::Command4, Index, KeyCode);
}

}  // namespace polar
