/*
 * Converts with explicit lengths, so a view needs no terminating zero and embedded zeros are kept;
 * the Windows-1252 pair goes through UTF-8 both ways.
 */
#include "Text.h"

#include "Text1252.h"

namespace varnok {

QString FromUtf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToUtf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString From1252(std::string_view bytes) {
    return FromUtf8(Utf8From1252(bytes));
}

std::string To1252(const QString& text) {
    return Utf8To1252(ToUtf8(text));
}

} // namespace varnok
