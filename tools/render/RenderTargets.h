#pragma once
// What the renderer can draw, one row per WHAT. A row gives, where it has them, a picture of
// the window as a person sees it (.png), a listing of what was drawn on its surfaces (.txt) and
// a document (.pdf). A WHAT of a later window is one more row.

#include "RenderSession.h"

#include <QImage>
#include <QString>

#include <span>
#include <string>
#include <string_view>

namespace varnok::render {

// A picture or a listing, or why there is none (one line).
struct Rendered {
    QImage picture;
    std::string listing;
    std::string error;
};

struct RenderTarget {
    std::string_view what;
    Rendered (*picture)(RenderSession&); // .png, or null
    Rendered (*listing)(RenderSession&); // .txt, or null
    // .pdf written to the path, or null; returns an error line, empty when written.
    std::string (*document)(RenderSession&, const QString& path);
};

std::span<const RenderTarget> RenderTargets();
const RenderTarget* FindRenderTarget(std::string_view what);

} // namespace varnok::render
