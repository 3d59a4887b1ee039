/*
 * Linear searches of kLayouts by type, count and letter, or by label; the first matching row wins,
 * and a key that matches no row gives -1 or false.
 */
#include "Layouts.h"

namespace varnok {

int FindLayout(int type, int bolts, std::string_view letter) {
    for (std::size_t i = 0; i < kLayouts.size(); ++i) {
        const Layout& l = kLayouts[i];
        if (l.type != type || l.bolts != bolts) continue;
        // A blank-letter row matches before the letter is read, so (1, 4, "b") still finds "1.4.
        // ".
        if (l.letter == ' ') return static_cast<int>(i);
        if (letter.size() == 1 && letter[0] == l.letter) return static_cast<int>(i);
    }
    return -1;
}

int FindLayoutByLabel(std::string_view label) {
    for (std::size_t i = 0; i < kLayouts.size(); ++i)
        if (kLayouts[i].label == label) return static_cast<int>(i);
    return -1;
}

bool LayoutHasVariants(int type, int bolts) {
    for (const Layout& l : kLayouts)
        if (l.type == type && l.bolts == bolts && l.letter != ' ') return true;
    return false;
}

} // namespace varnok
