// The program's texts are Latin-1 bytes, one per character; these carry them
// to and from the toolkit's strings unchanged.
#pragma once

#include <string>
#include <string_view>

#include <QByteArray>
#include <QString>

namespace polar {

inline QString fromLatin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Characters beyond Latin-1 become '?'.
inline std::string toLatin1(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace polar
