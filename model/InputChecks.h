#pragma once
// The accept/reject rules of the main window's number boxes, checked when the user leaves a box:
// the typed text must read as a finite number greater than 0, the angle may not exceed 90
// degrees, and a typed he must lie below the depth of the member it is measured in (he = h would
// divide by zero in the splitting capacity). A refusal carries the warning the window shows.

#include "GlobalParameter.h"

#include <string_view>

namespace varnok {

struct InputVerdict {
    bool accepted = false;
    float value = 0;          // the number read; what the box stores when accepted
    std::string_view message; // the warning of a refusal; empty when none is shown
};

// The warning for a text that reads as no finite number: "Input string mismatch " under "Eng",
// "Ikke akseptabel karakter " under "Nor", none under any other code.
std::string_view InputMismatchMessage(std::string_view languageCode);

// The check of `text` typed into the number box `box` ("Txt_h1", "Txt_b1", "Txt_h2", "Txt_b2",
// "Txt_last", "Txt_alp", "Txt_man_he"), read as ParseNumber reads it (blanks skipped, "," as the
// decimal mark, the leading number only, 0 when there is none). The warnings of a value <= 0
// and of an angle over 90 follow the language code ("Eng" or "Nor", none under another); those
// of an he at or beyond the depth are Norwegian and always shown. For he, g gives the connection
// type and the depths: the bottom chord h2 in type 1, h1 otherwise. A name of no number box is
// refused without a message.
InputVerdict CheckNumberBox(std::string_view box, std::string_view text, const GlobalParameter& g);

} // namespace varnok
