#pragma once
// Reading the committed figures back as a test sees them: every element of an SVG document with
// its attributes, its text and the ids of the groups around it.

#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <string>
#include <vector>

namespace varnok::test {

struct SvgElement {
    QString name;
    QXmlStreamAttributes attributes;
    QString text;       // character data directly inside the element
    QStringList groups; // ids of the enclosing <g> elements, outermost first

    QString Attr(const char* a) const { return attributes.value(QLatin1String(a)).toString(); }
    bool InGroup(const QString& id) const { return groups.contains(id); }
};

struct SvgDocument {
    bool ok = false;
    QString error;
    QByteArray bytes;
    std::vector<SvgElement> elements; // in document order; elements[0] is <svg>

    // The text of every <text> element, in document order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const SvgElement& e : elements)
            if (e.name == QLatin1String("text")) out.push_back(e.text.toStdString());
        return out;
    }
};

inline SvgDocument ReadSvg(const QString& path) {
    SvgDocument doc;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        doc.error = "cannot open " + path;
        return doc;
    }
    doc.bytes = f.readAll();
    QXmlStreamReader xml(doc.bytes);
    std::vector<std::size_t> open; // indices of the open elements
    QStringList groups;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            SvgElement e{xml.name().toString(), xml.attributes(), {}, groups};
            if (e.name == QLatin1String("g")) groups << e.Attr("id");
            open.push_back(doc.elements.size());
            doc.elements.push_back(e);
        } else if (xml.isCharacters() && !open.empty()) {
            doc.elements[open.back()].text += xml.text();
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("g")) groups.removeLast();
            open.pop_back();
        }
    }
    doc.ok = !xml.hasError() && !doc.elements.empty() && doc.elements[0].name == QLatin1String("svg");
    if (xml.hasError()) doc.error = xml.errorString();
    return doc;
}

} // namespace varnok::test
