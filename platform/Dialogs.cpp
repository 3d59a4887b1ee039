/*
 * Completes a path whose file name lacks an extension.
 */
#include "Dialogs.h"

namespace varnok {

std::string WithDefaultExtension(const std::string& path, const std::string& extension) {
    if (extension.empty() || path.empty()) return path;
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    if (nameStart == path.size()) return path; // a folder, not a file name
    // The search starts at the name, so "a.b/plan" gains the extension, while "plan.v2" and
    // "plan." stay unchanged.
    if (path.find('.', nameStart) != std::string::npos) return path;
    return path + "." + extension;
}

} // namespace varnok
