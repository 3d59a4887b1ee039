#pragma once
// Texts in files (tables, setup file, project files) are Windows-1252; in memory the program
// keeps UTF-8. These two conversions, and the question which characters the code page holds, are
// the only place where that difference is handled.

#include <cstddef>
#include <string>
#include <string_view>

namespace varnok {

std::string Utf8From1252(std::string_view bytes);

// Characters that Windows-1252 cannot hold become '?'.
std::string Utf8To1252(std::string_view utf8);

// Whether Windows-1252 holds the code point, that is whether Utf8To1252 writes it as its own byte
// rather than as '?'. The five bytes that the code page leaves unassigned hold the C1 controls of
// the same value, so those round-trip too.
bool Holds1252(char32_t codePoint);

// Byte offset just past the first `count` code points of the UTF-8 text `s` (or s.size()); the
// number of code points passed goes to *codePoints when given. A malformed byte counts as one
// code point, as the two conversions read it.
std::size_t Utf8PrefixBytes(std::string_view s, std::size_t count, std::size_t* codePoints);

} // namespace varnok
