#include "Picture.h"

#include "Fonts.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>
#include <vector>

namespace varnok {

namespace {

// The picture's own texts are laid out at this pixel size and scaled to theirs, as Qt Svg lays
// out its own: a figure's font sizes are fractions of a pixel apart (10.33, 14.75), which a
// font's whole pixel sizes cannot give.
constexpr double kReferencePixels = 100;

enum class Anchor { Start, Middle, End };

struct OwnText {
    QPointF baseline; // user units of the document (its viewBox)
    QString text;
    double size = 0; // user units
    QFont font;      // at kReferencePixels
    QColor colour;   // invalid: fill="none", nothing shows
    Anchor anchor = Anchor::Start;
};

// One step of the painting order: a run of the document's graphics, drawn by Qt Svg as a
// document of its own, or one text that the picture draws.
struct Part {
    std::unique_ptr<QSvgRenderer> graphics;
    std::optional<OwnText> text;
};

} // namespace

struct Picture::Document {
    QSize size;
    QRectF viewBox;
    std::vector<Part> parts;
};

namespace {

// The elements a figure of ours is made of. Anything else (definitions that one part might
// refer to from another, styles, reuse, images, text spans) and the document is drawn whole by
// Qt Svg.
bool PlainElement(QStringView name) {
    for (const char* known : {"svg", "title", "desc", "g", "rect", "line", "polyline", "polygon", "circle",
                              "ellipse", "path", "text"})
        if (name == QLatin1String(known)) return true;
    return false;
}

// Root attributes that no text inherits.
bool NeutralRootAttribute(QStringView name) {
    for (const char* known : {"version", "baseProfile", "width", "height", "viewBox", "id"})
        if (name == QLatin1String(known)) return true;
    return false;
}

std::optional<double> Number(QStringView value, bool pixels = false) {
    QStringView v = value.trimmed();
    if (pixels && v.endsWith(QLatin1String("px"))) v.chop(2);
    bool ok = false;
    const double n = v.toDouble(&ok);
    return ok ? std::optional<double>(n) : std::nullopt;
}

// The families of a font-family list, each as installed (Times New Roman is Liberation Serif).
QStringList Families(QStringView list) {
    QStringList families;
    for (QStringView name : list.split(u',')) {
        name = name.trimmed();
        if (name.size() >= 2 && (name.front() == u'\'' || name.front() == u'"') &&
            name.back() == name.front())
            name = name.mid(1, name.size() - 2);
        if (!name.isEmpty()) families << InstalledFontFamily(name.toString().toStdString());
    }
    return families;
}

// SVG's default white space: line breaks dropped, tabs as blanks, runs of blanks as one, none
// at either end.
QString CollapsedWhiteSpace(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == u'\n' || c == u'\r') continue;
        if (c == u'\t') c = u' ';
        if (c == u' ' && (out.isEmpty() || out.back() == u' ')) continue;
        out += c;
    }
    if (out.endsWith(u' ')) out.chop(1);
    return out;
}

// A <text> of the root whose attributes the picture draws as Qt Svg would; nothing when it has
// anything else (a transform, a style, positions per letter, a size or family left to the
// painter).
std::optional<OwnText> PlainText(const QXmlStreamAttributes& attributes) {
    OwnText t;
    t.colour = Qt::black;
    std::optional<double> x = 0, y = 0;
    bool italic = false, bold = false, family = false;
    for (const QXmlStreamAttribute& a : attributes) {
        if (!a.namespaceUri().isEmpty()) return std::nullopt;
        const QStringView name = a.name();
        const QStringView value = a.value();
        if (name == QLatin1String("x")) {
            x = Number(value);
        } else if (name == QLatin1String("y")) {
            y = Number(value);
        } else if (name == QLatin1String("font-size")) {
            const auto size = Number(value, true);
            if (!size || *size <= 0) return std::nullopt;
            t.size = *size;
        } else if (name == QLatin1String("font-family")) {
            const QStringList families = Families(value);
            if (families.isEmpty()) return std::nullopt;
            t.font.setFamilies(families);
            family = true;
        } else if (name == QLatin1String("font-style")) {
            if (value == QLatin1String("italic") || value == QLatin1String("oblique"))
                italic = true;
            else if (value != QLatin1String("normal"))
                return std::nullopt;
        } else if (name == QLatin1String("font-weight")) {
            if (value == QLatin1String("bold"))
                bold = true;
            else if (const auto w = Number(value); w && *w >= 100 && *w <= 900)
                bold = *w >= 600;
            else if (value != QLatin1String("normal"))
                return std::nullopt;
        } else if (name == QLatin1String("text-anchor")) {
            if (value == QLatin1String("middle"))
                t.anchor = Anchor::Middle;
            else if (value == QLatin1String("end"))
                t.anchor = Anchor::End;
            else if (value != QLatin1String("start"))
                return std::nullopt;
        } else if (name == QLatin1String("fill")) {
            if (value == QLatin1String("none")) {
                t.colour = QColor();
            } else {
                t.colour = QColor(value.toString());
                if (!t.colour.isValid()) return std::nullopt;
            }
        } else if (name != QLatin1String("id")) {
            return std::nullopt;
        }
    }
    if (!x || !y || t.size <= 0 || !family) return std::nullopt;
    t.baseline = QPointF(*x, *y);
    t.font.setPixelSize(static_cast<int>(kReferencePixels));
    t.font.setItalic(italic);
    t.font.setBold(bold);
    // Scaled outlines, as the figure was designed: no hinting of the reference size into the
    // letters' shapes or advances.
    t.font.setHintingPreference(QFont::PreferNoHinting);
    return t;
}

// Where the texts of the root stand in the document (character offsets), so that the graphics
// between them can be cut out as documents of their own.
struct TextPlace {
    qint64 begin = 0, end = 0;
    OwnText text;
};

struct Splitting {
    qint64 headEnd = 0;   // end of the root's start tag
    qint64 tailBegin = 0; // start of the root's end tag
    std::vector<TextPlace> texts;
};

// Where the tag that a token of the reader begins with starts: the reader may have looked one
// character past the end of the token before it (the "<" that ends a run of characters), so
// the offset after that token can lie inside this one.
qint64 TagStart(const QString& document, qint64 before, const QString& tag) {
    return document.lastIndexOf(tag, before);
}

std::optional<Splitting> FindOwnTexts(const QString& document) {
    QXmlStreamReader xml(document);
    Splitting s;
    int depth = 0;
    std::optional<TextPlace> open; // a root text being read
    QString content;
    bool plain = true; // the open text holds characters only
    while (!xml.atEnd()) {
        const qint64 before = xml.characterOffset();
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (!xml.namespaceUri().isEmpty() &&
                xml.namespaceUri() != QLatin1String("http://www.w3.org/2000/svg"))
                return std::nullopt;
            if (!PlainElement(xml.name())) return std::nullopt;
            if (depth == 1) {
                if (xml.name() != QLatin1String("svg")) return std::nullopt;
                for (const QXmlStreamAttribute& a : xml.attributes())
                    if (!NeutralRootAttribute(a.name())) return std::nullopt;
                s.headEnd = xml.characterOffset();
            } else if (open) {
                plain = false; // a span or anything else inside the text
            } else if (depth == 2 && xml.name() == QLatin1String("text")) {
                if (std::optional<OwnText> t = PlainText(xml.attributes())) {
                    const qint64 begin = TagStart(document, before, u'<' + xml.qualifiedName().toString());
                    if (begin < 0) return std::nullopt;
                    open = TextPlace{begin, 0, std::move(*t)};
                    content.clear();
                    plain = true;
                }
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 2 && open) {
                if (plain) {
                    open->end = xml.characterOffset();
                    open->text.text = CollapsedWhiteSpace(content);
                    s.texts.push_back(std::move(*open));
                }
                open.reset();
            } else if (depth == 1) {
                s.tailBegin = TagStart(document, before, "</" + xml.qualifiedName().toString());
            }
            --depth;
        } else if (token == QXmlStreamReader::Characters) {
            if (open) content += xml.text();
        } else if (token == QXmlStreamReader::EntityReference) {
            plain = false;
        }
    }
    if (xml.hasError() || s.headEnd <= 0 || s.tailBegin < s.headEnd) return std::nullopt;
    return s;
}

// A piece of the document (a run of its graphics, or nothing) as a document of its own, with
// the root's start and end tags around it.
QByteArray PartDocument(const QString& document, const Splitting& s, qint64 begin, qint64 end) {
    return (document.left(s.headEnd) + document.mid(begin, end - begin) + document.mid(s.tailBegin)).toUtf8();
}

// The document as its parts in painting order, its own texts between runs of graphics; nothing
// when it is to be drawn whole, as Qt Svg draws it.
std::optional<Picture::Document> InParts(const QString& document) {
    const std::optional<Splitting> s = FindOwnTexts(document);
    if (!s || s->texts.empty()) return std::nullopt;
    // Size and frame from the root alone, which every part has.
    const QSvgRenderer root(PartDocument(document, *s, s->headEnd, s->headEnd));
    if (!root.isValid() || root.defaultSize().isEmpty() || root.viewBoxF().isEmpty()) return std::nullopt;
    Picture::Document d;
    d.size = root.defaultSize();
    d.viewBox = root.viewBoxF();
    const auto graphics = [&](qint64 begin, qint64 end) {
        if (!QStringView(document).mid(begin, end - begin).contains(u'<')) return true; // nothing to draw
        auto part = std::make_unique<QSvgRenderer>(PartDocument(document, *s, begin, end));
        if (!part->isValid()) return false;
        d.parts.push_back({std::move(part), std::nullopt});
        return true;
    };
    qint64 from = s->headEnd;
    for (const TextPlace& t : s->texts) {
        if (!graphics(from, t.begin)) return std::nullopt;
        d.parts.push_back({nullptr, t.text});
        from = t.end;
    }
    if (!graphics(from, s->tailBegin)) return std::nullopt;
    return d;
}

void DrawOwnText(QPainter& painter, const QRectF& target, const QRectF& viewBox, const OwnText& t) {
    if (!t.colour.isValid() || t.text.isEmpty()) return;
    const double sx = target.width() / viewBox.width();
    const double sy = target.height() / viewBox.height();
    painter.save();
    painter.translate(target.x() + (t.baseline.x() - viewBox.x()) * sx,
                      target.y() + (t.baseline.y() - viewBox.y()) * sy);
    const double k = t.size / kReferencePixels;
    painter.scale(sx * k, sy * k);
    painter.setFont(t.font);
    painter.setPen(t.colour);
    double x = 0;
    if (t.anchor != Anchor::Start) {
        const double width = QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(t.text);
        x = t.anchor == Anchor::Middle ? -width / 2 : -width;
    }
    painter.drawText(QPointF(x, 0), t.text);
    painter.restore();
}

} // namespace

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
    if (std::optional<Document> parts = InParts(QString::fromUtf8(svg))) {
        picture.document_ = std::make_shared<const Document>(std::move(*parts));
        return picture;
    }
    auto whole = std::make_unique<QSvgRenderer>(svg);
    if (!whole->isValid() || whole->defaultSize().isEmpty()) return picture;
    auto document = std::make_shared<Document>();
    document->size = whole->defaultSize();
    document->viewBox = whole->viewBoxF();
    document->parts.push_back({std::move(whole), std::nullopt});
    picture.document_ = std::move(document);
    return picture;
}

QSize Picture::NaturalSize() const {
    return document_ ? document_->size : QSize(0, 0);
}

int Picture::OwnTextCount() const {
    if (!document_) return 0;
    return static_cast<int>(
        std::ranges::count_if(document_->parts, [](const Part& p) { return p.text.has_value(); }));
}

void Picture::Render(QPainter& painter, const QRectF& target) const {
    if (!document_ || target.isEmpty()) return;
    painter.save();
    // Qt Svg takes what a text of the document leaves unsaid from the painter's font, which is
    // that of the last text drawn: the texts it still draws get the application's plain font.
    painter.setFont(QFont());
    for (const Part& part : document_->parts) {
        if (part.graphics)
            part.graphics->render(&painter, target);
        else if (part.text)
            DrawOwnText(painter, target, document_->viewBox, *part.text);
    }
    painter.restore();
}

} // namespace varnok
