#pragma once
// A stored picture of the figure set: an SVG document with its natural size in pixels. A
// picture box shows it at that size; painting it into a rectangle scales it to fill the
// rectangle. A picture may be empty (a box that holds no figure yet).

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>

class QPainter;
class QSvgRenderer;

namespace varnok {

class Picture {
public:
    Picture() = default; // empty

    // From a file or a Qt resource path (":/figures/..."). A missing or unreadable document
    // gives an empty picture that keeps the path as its name.
    static Picture Load(const QString& path);
    // From the bytes of an SVG document; the name identifies it in recordings and messages.
    static Picture FromSvg(const QByteArray& svg, const QString& name = {});

    bool IsEmpty() const { return renderer_ == nullptr; }
    QString Name() const { return name_; }
    QSize NaturalSize() const; // pixels; 0 x 0 when empty

    // Draws the picture scaled to fill target (device coordinates of the painter).
    void Render(QPainter& painter, const QRectF& target) const;

private:
    QString name_;
    std::shared_ptr<QSvgRenderer> renderer_; // shared: copies of a picture are cheap
};

} // namespace varnok
