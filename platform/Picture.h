#pragma once
// A stored picture of the figure set: an SVG document with its natural size in pixels. A
// picture box shows it at that size; painting it into a rectangle scales it to fill the
// rectangle. A picture may be empty (a box that holds no figure yet).
//
// The texts of a figure are drawn as text, on every device alike: Qt Svg would turn each of
// them into an outline (it lays the text out with the painter's pen as the text outline, and a
// PDF strokes that pen, which has no brush, in black, so every letter also gets a heavy black
// rim), and it takes every font property the SVG leaves out, the weight above all, from the
// painter's current font, the last text drawn on the page. So the picture draws the plain
// <text> elements of the document itself (x, y, font-family, font-size, font-style, font-weight,
// text-anchor, fill), in their place in the painting order, and leaves the rest to Qt Svg: on a
// PDF they become selectable text in the embedded face the SVG names, as on the screen.

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>

class QPainter;

namespace varnok {

class Picture {
public:
    Picture() = default; // empty

    // From a file or a Qt resource path (":/figures/..."). A missing or unreadable document
    // gives an empty picture that keeps the path as its name.
    static Picture Load(const QString& path);
    // From the bytes of an SVG document; the name identifies it in recordings and messages.
    static Picture FromSvg(const QByteArray& svg, const QString& name = {});

    bool IsEmpty() const { return document_ == nullptr; }
    // The same stored document: a copy of this picture, or this picture itself.
    bool IsSameAs(const Picture& other) const { return document_ == other.document_ && name_ == other.name_; }
    QString Name() const { return name_; }
    QSize NaturalSize() const; // pixels; 0 x 0 when empty

    // Draws the picture scaled to fill target (device coordinates of the painter). Leaves the
    // painter's state as it found it, and does not depend on it but for its transform.
    void Render(QPainter& painter, const QRectF& target) const;

    // How many of the document's texts the picture draws itself (the rest, in groups or with
    // positions per letter, Qt Svg draws); for tests.
    int OwnTextCount() const;

    struct Document; // its parts in painting order, in Picture.cpp

private:
    QString name_;
    std::shared_ptr<const Document> document_; // shared: copies of a picture are cheap
};

} // namespace varnok
