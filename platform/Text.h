#pragma once
// The program keeps its texts in UTF-8 (std::string); Qt's widgets take QString. These are the
// only conversions at that edge. Texts in files are Windows-1252 and are converted by the model
// (Text1252.h); the last two helpers join both steps for code that goes straight from file bytes
// to a widget.

#include <QString>

#include <string>
#include <string_view>

namespace varnok {

QString FromUtf8(std::string_view utf8);
std::string ToUtf8(const QString& text);

QString From1252(std::string_view bytes);
// Characters that Windows-1252 cannot hold become '?'.
std::string To1252(const QString& text);

} // namespace varnok
