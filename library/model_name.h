// A model name as it goes into a line of a file the program writes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace polar {

// The name with every control character (a line break, a tab, any byte
// below 0x20 and DEL) turned into a blank, so that it stays one line.
std::string oneLineName(std::string_view name);

// The text with every control character (U+0000..U+001F, U+007F, and
// U+0080..U+009F written in UTF-8) a blank: one line that does nothing to a
// terminal and makes no strange file name. Everything else as it is.
std::string blankedControls(std::string_view text);

// The name of the polar file made for the model `name` (the Glider List
// window, "Save as Polar…"): the name with its control characters blanks
// and each "/" a "-", then ".pol"; nothing when no file name comes of it,
// because it is empty or blank, or starts with "." (".." and a name such a
// file would be hidden under).
std::optional<std::string> polarFileNameFor(std::string_view name);

// The name as one field of a record whose fields a comma parts (the comment
// line of a .plr file, a line of --export-line): each comma a semicolon, so
// that the name can never add a field; its other bytes as they are.
std::string recordFieldName(std::string_view name);

// The model name for the first line of a polar file made from a file name's
// stem or another outside text: the name as the list shows it (listedName),
// with every control character (U+0000..U+001F, U+007F, and U+0080..U+009F
// written in UTF-8) a blank, so that a line break in a name can never move
// the file's lines.
std::string modelNameOf(std::string_view text);

}  // namespace polar
