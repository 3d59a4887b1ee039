#pragma once
// Texts in files (tables, setup file, project files) are Windows-1252; in memory the program
// keeps UTF-8. These two conversions are the only place where that difference is handled.

#include <string>
#include <string_view>

namespace varnok {

std::string Utf8From1252(std::string_view bytes);

// Characters that Windows-1252 cannot hold become '?'.
std::string Utf8To1252(std::string_view utf8);

} // namespace varnok
