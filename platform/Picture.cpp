#include "Picture.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace varnok {

Picture Picture::Load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Picture empty;
        empty.name_ = path;
        return empty;
    }
    return FromSvg(file.readAll(), path);
}

Picture Picture::FromSvg(const QByteArray& svg, const QString& name) {
    Picture picture;
    picture.name_ = name;
    auto renderer = std::make_shared<QSvgRenderer>(svg);
    if (renderer->isValid() && !renderer->defaultSize().isEmpty()) picture.renderer_ = std::move(renderer);
    return picture;
}

QSize Picture::NaturalSize() const {
    return renderer_ ? renderer_->defaultSize() : QSize(0, 0);
}

void Picture::Render(QPainter& painter, const QRectF& target) const {
    if (!renderer_ || target.isEmpty()) return;
    renderer_->render(&painter, target);
}

} // namespace varnok
