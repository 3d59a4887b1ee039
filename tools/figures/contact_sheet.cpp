// varnok_contact_sheet: renders every figure of a figure folder with Qt Svg, as the program
// shows them, into one PNG grid with the name under each figure, for a person to look at.
//
//   varnok_contact_sheet <figure folder> <out.png> [--scale S] [--only TEXT] [--width PX]
//
// The figures come in the order of the folder's figures.qrc; --only keeps those whose
// store/picture name contains TEXT; --scale enlarges each figure (default 1).

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    // A review tool for headless machines too: render offscreen unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(
            stderr,
            "usage: varnok_contact_sheet <figure folder> <out.png> [--scale S] [--only TEXT] [--width PX]\n");
        return 2;
    }
    const QString folder = args[1];
    const QString outPath = args[2];
    double scale = 1.0;
    QString only;
    int sheetWidth = 2700;
    for (int i = 3; i + 1 < args.size(); i += 2) {
        if (args[i] == "--scale")
            scale = args[i + 1].toDouble();
        else if (args[i] == "--only")
            only = args[i + 1];
        else if (args[i] == "--width")
            sheetWidth = args[i + 1].toInt();
    }

    QFile qrc(folder + "/figures.qrc");
    if (!qrc.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(qrc.fileName()));
        return 1;
    }
    QStringList names;
    const QRegularExpression fileRe("<file>([^<]+)\\.svg</file>");
    for (const QString& line : QTextStream(&qrc).readAll().split('\n')) {
        const auto m = fileRe.match(line);
        if (m.hasMatch() && m.captured(1).contains(only)) names << m.captured(1);
    }

    struct Cell {
        QString name;
        QSize size;
        int x, y;
    };
    std::vector<Cell> cells;
    const int pad = 12, label = 16;
    int x = pad, y = pad, rowHeight = 0;
    for (const QString& name : names) {
        QSvgRenderer r(folder + "/" + name + ".svg");
        if (!r.isValid()) {
            std::fprintf(stderr, "not a valid SVG: %s\n", qPrintable(name));
            return 1;
        }
        const QSize s = (QSizeF(r.defaultSize()) * scale).toSize();
        const int w = std::max(s.width(), 190);
        if (x + w > sheetWidth && x > pad) {
            x = pad;
            y += rowHeight + label + pad;
            rowHeight = 0;
        }
        cells.push_back({name, s, x, y});
        x += w + pad;
        rowHeight = std::max(rowHeight, s.height());
    }
    const int height = y + rowHeight + label + pad;

    QImage sheet(sheetWidth, height, QImage::Format_RGB32);
    sheet.fill(QColor(236, 236, 236));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font("Arial");
    font.setPixelSize(11);
    p.setFont(font);
    for (const Cell& c : cells) {
        QSvgRenderer r(folder + "/" + c.name + ".svg");
        const QRect box(c.x, c.y, c.size.width(), c.size.height());
        r.render(&p, box);
        p.setPen(QColor(150, 150, 150));
        p.drawRect(box.adjusted(-1, -1, 0, 0));
        p.setPen(Qt::black);
        QString shown = c.name;
        shown.remove("Frm_tarvik_");
        p.drawText(c.x, c.y + c.size.height() + 12, shown);
    }
    p.end();
    if (!sheet.save(outPath)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(outPath));
        return 1;
    }
    std::printf("contact sheet of %d figures: %s\n", int(cells.size()), qPrintable(outPath));
    return 0;
}
