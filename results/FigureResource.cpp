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

Picture FigurePicture(const std::optional<FigureKey>& key) {
    return key ? Picture::Load(FigureResourcePath(*key)) : Picture();
}

const Picture& EquationPicture(std::string_view boxName) {
    static std::map<std::string, Picture, std::less<>> loaded;
    if (const auto it = loaded.find(boxName); it != loaded.end()) return it->second;
    return loaded.emplace(std::string(boxName), FigurePicture(EquationFigure(boxName))).first->second;
}

} // namespace varnok
