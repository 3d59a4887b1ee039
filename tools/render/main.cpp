// varnok_render: draws a window or surface of the program headless, for people and for tests.
//   varnok_render [--project FILE.vrnkp] [--language Eng|Nor] --what WHAT --out FILE
// Without --project the program shows its start values; with it, the file is opened as File,
// Open opens it, and the recalculation follows. --language puts a language code in force after
// the start or the opening. The extension of --out chooses what is written: .png a picture of
// the window as a person sees it, .txt a listing of what was drawn (SurfaceListing.h), .pdf a
// document where the WHAT has one. Any failure gives one line on stderr, exit status 2 and no
// file.
#include "RenderSession.h"
#include "RenderTargets.h"

#include "WholeFile.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QFont>
#include <QMessageLogContext>
#include <QStandardPaths>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace varnok::render;

int Fail(const std::string& message) {
    QString line = QString::fromStdString(message).simplified();
    std::fprintf(stderr, "varnok_render: %s\n", line.toLocal8Bit().constData());
    return 2;
}

// Qt's own notes (the offscreen platform's, the settings paths') would mix with the tool's one
// line on stderr; only a fatal message goes through.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) std::fprintf(stderr, "varnok_render: %s\n", message.toLocal8Bit().constData());
}

std::string Known() {
    std::string names;
    for (const RenderTarget& t : RenderTargets())
        names += (names.empty() ? "" : ", ") + std::string(t.what);
    return names;
}

struct Arguments {
    std::optional<std::string> project, language, what, out;
};

// Empty when the arguments are whole; else what is wrong with them.
std::string Parse(int argc, char** argv, Arguments& a) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        std::optional<std::string>* slot = flag == "--project"    ? &a.project
                                           : flag == "--language" ? &a.language
                                           : flag == "--what"     ? &a.what
                                           : flag == "--out"      ? &a.out
                                                                  : nullptr;
        if (!slot) return "unknown argument " + flag;
        if (i + 1 >= argc) return flag + " needs a value";
        *slot = std::string(argv[++i]);
    }
    if (!a.what || !a.out)
        return "usage: varnok_render [--project FILE.vrnkp] [--language Eng|Nor] --what WHAT --out "
               "FILE.png|FILE.txt|FILE.pdf";
    if (a.language && a.language->size() != 3) return "a language code has three characters: " + *a.language;
    return {};
}

} // namespace

int main(int argc, char** argv) {
    // A file-size limit makes a write fail with its message and exit status, not end the run
    // half-way with a cut file beside the target.
    varnok::IgnoreFileSizeSignal();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietQt);
    Arguments args;
    if (const std::string wrong = Parse(argc, argv, args); !wrong.empty()) return Fail(wrong);

    const RenderTarget* target = FindRenderTarget(*args.what);
    if (!target) return Fail("unknown WHAT \"" + *args.what + "\"; known: " + Known());
    const QString out = QString::fromStdString(*args.out);
    const QString extension = QFileInfo(out).suffix().toLower();
    const bool png = extension == "png" && target->picture;
    const bool txt = extension == "txt" && target->listing;
    const bool pdf = extension == "pdf" && target->document;
    if (!png && !txt && !pdf) return Fail(*args.what + " cannot be written as ." + extension.toStdString());

    QApplication app(argc, argv);
    QApplication::setFont(QFont("Liberation Sans", 8));
    // The recent-files list and any settings stay out of the user's own store.
    QStandardPaths::setTestModeEnabled(true);

    RenderSession session(args.language);
    if (args.project) {
        if (const std::string why = session.OpenProject(*args.project); !why.empty())
            return Fail("cannot open " + *args.project + ": " + why);
    }
    if (args.language) session.SetLanguage(*args.language);

    if (pdf) {
        if (const std::string why = target->document(session, out); !why.empty()) return Fail(why);
        return 0;
    }
    const Rendered r = png ? target->picture(session) : target->listing(session);
    if (!r.error.empty()) return Fail(r.error);
    // Made in memory, then written whole: the file is complete, or an earlier one stays.
    QByteArray bytes;
    if (png) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!r.picture.save(&buffer, "PNG")) return Fail("cannot make the picture for " + *args.out);
    } else {
        bytes = QByteArray::fromStdString(r.listing);
    }
    if (!varnok::ReplaceFile(*args.out, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        return Fail("cannot write " + *args.out);
    return 0;
}
