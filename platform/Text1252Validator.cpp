/*
 * Filters the text in one pass, keeping the code points Holds1252 accepts and counting the removed
 * UTF-16 units before the caret. Text and caret are written back only if something was dropped.
 */
#include "Text1252Validator.h"

#include "Text1252.h"

#include <algorithm>

namespace varnok {

QValidator::State Text1252Validator::validate(QString& input, int& pos) const {
    QString kept;
    kept.reserve(input.size());
    qsizetype removedBeforeCaret = 0;
    for (qsizetype i = 0; i < input.size();) {
        const QChar c = input.at(i);
        const bool pair = c.isHighSurrogate() && i + 1 < input.size() && input.at(i + 1).isLowSurrogate();
        const qsizetype units = pair ? 2 : 1;
        // A lone surrogate is no code point the code page holds, and goes too.
        const char32_t codePoint = pair ? QChar::surrogateToUcs4(c, input.at(i + 1)) : c.unicode();
        // A caret inside a removed pair counts only the unit before it: i = 0 and pos = 1 give 1,
        // not 2.
        if (Holds1252(codePoint))
            kept.append(input.mid(i, units));
        else if (i < pos)
            removedBeforeCaret += std::min<qsizetype>(units, pos - i);
        i += units;
    }
    if (kept.size() != input.size()) {
        input = kept;
        pos -= static_cast<int>(removedBeforeCaret);
    }
    return Acceptable;
}

} // namespace varnok
