#pragma once
// The two words the spacing tables on screen and on paper are keyed by: whose rows a line shows
// and which sum line closes them. Kept apart from the row writers so that the printed tables and
// the tables' fields take them without the screen's writer.

namespace varnok {

// The member whose rows a writer shows: A is member 1 (rows a1..a6), B member 2 (b1..b6).
enum class Member { A, B };

// The sum line that closes a member's leading rows. Types 1 and 3 (truss chords) use the chord
// lines with the sums of a13/b13, types 2, 4 and 5 the beam and column lines with a245/b245.
enum class SumLine { TopChord, BottomChord, Beam, Column };

} // namespace varnok
