#include "FigureResource.h"

#include <QtGlobal>

#include <map>
#include <string>

// The resources live in a static library; registering them by name keeps the linker from
// dropping them. It has to happen outside any namespace.
static void RegisterFigureResources() {
    Q_INIT_RESOURCE(figures);
}

namespace varnok {

QString FigureResourcePath(const FigureKey& key) {
    static const bool registered = (RegisterFigureResources(), true);
    (void)registered;
    return QStringLiteral(":/figures/") + QString::fromUtf8(key.store.data(), qsizetype(key.store.size())) +
           QLatin1Char('/') + QString::fromUtf8(key.picture.data(), qsizetype(key.picture.size())) +
           QStringLiteral(".svg");
}

const Picture& FigurePicture(const std::optional<FigureKey>& key) {
    // Parsing a figure costs far more than drawing it, and the set never changes while the
    // program runs: each figure is read once, on first use, and shared from then on.
    static const Picture none;
    static std::map<QString, Picture> loaded;
    if (!key) return none;
    const QString path = FigureResourcePath(*key);
    if (const auto it = loaded.find(path); it != loaded.end()) return it->second;
    return loaded.emplace(path, Picture::Load(path)).first->second;
}

const Picture& EquationPicture(std::string_view boxName) {
    return FigurePicture(EquationFigure(boxName));
}

} // namespace varnok
