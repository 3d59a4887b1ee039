#pragma once
// A box whose text goes into a file in Windows-1252 takes only the characters that code page
// holds, so that what the box shows is what the file keeps; the rest of a pasted text is taken.

#include <QValidator>

namespace varnok {

class Text1252Validator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;

    // Removes the code points that Windows-1252 cannot hold (a surrogate pair whole) and moves
    // the caret back by what was removed before it; what is left is always acceptable.
    State validate(QString& input, int& pos) const override;
};

} // namespace varnok
