#include "FigureResource.h"

#include <QtGlobal>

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

} // namespace varnok
