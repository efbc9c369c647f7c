// The program's texts are Latin-1 bytes, one per character, and a name in
// another script is UTF-8 (core/held_text.h); these carry them to and from
// the toolkit's strings unchanged.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include <QByteArray>
#include <QString>

#include "core/held_text.h"

namespace polar {

inline QString fromLatin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A held text: UTF-8 where it is a wide name, else Latin-1.
inline QString fromHeldText(std::string_view text) {
    return isWideUtf8(text) ? QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
                            : fromLatin1(text);
}

// A text as the program holds it: Latin-1 where every character fits,
// else UTF-8.
inline std::string heldTextOf(const QString& text) {
    const bool fits =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
    const QByteArray bytes = fits ? text.toLatin1() : text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Characters beyond Latin-1 become '?'.
inline std::string toLatin1(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace polar
