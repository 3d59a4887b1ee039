#pragma once
// The two words the spacing tables on screen and on paper are keyed by: whose rows a line shows
// and which sum line closes them. Kept apart from the row writers so that the printed tables and
// the tables' fields take them without the screen's writer.

#include <cstddef>
#include <iterator>
#include <string_view>

namespace varnok {

// The member whose rows a writer shows: A is member 1 (rows a1..a6), B member 2 (b1..b6).
enum class Member { A, B };

// The sum line that closes a member's leading rows. Types 1 and 3 (truss chords) use the chord
// lines with the sums of a13/b13, types 2, 4 and 5 the beam and column lines with a245/b245.
enum class SumLine { TopChord, BottomChord, Beam, Column };

// The sum lines' names, in SumLine order, as the names of the routines that write them end.
inline constexpr std::string_view kSumLineNames[] = {"TopChord", "BottomChord", "Beam", "Column"};

// True when a table indexed by SumLine has a row for each sum line, each under the name of its
// routine: the prefix and the sum line's name.
template <class Row, std::size_t N>
constexpr bool RowsNameTheirSumLines(const Row (&rows)[N], std::string_view Row::*routine, std::string_view prefix) {
    if (N != std::size(kSumLineNames)) return false;
    for (std::size_t i = 0; i < N; ++i) {
        const std::string_view name = rows[i].*routine;
        if (name.substr(0, prefix.size()) != prefix || name.substr(prefix.size()) != kSumLineNames[i]) return false;
    }
    return true;
}

} // namespace varnok
