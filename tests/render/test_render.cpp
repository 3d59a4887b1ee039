// The headless renderer run as a person runs it: on the project files beside these tests, with
// what it writes read back.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "FileSizeLimit.h"

#include <gtest/gtest.h>

#include <locale.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct Outcome {
    int exitCode = -1;
    std::string err;
};

// `inChild`, when given, runs in the renderer's process before it starts. The renderer runs in
// the test program's locale unless `locale` names another (its LC_ALL).
Outcome Render(const QStringList& arguments, const std::function<void()>& inChild = {},
               const QString& locale = {}) {
    QProcess p;
    if (inChild) p.setChildProcessModifier(inChild);
    if (!locale.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LC_ALL", locale);
        p.setProcessEnvironment(environment);
    }
    p.start(VARNOK_RENDER, arguments);
    Outcome run;
    if (!p.waitForFinished(120000)) {
        p.kill();
        return run;
    }
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.err = p.readAllStandardError().toStdString();
    return run;
}

QString Fixture(const char* name) {
    return QString(VARNOK_RENDER_FIXTURES) + "/" + name;
}

std::vector<std::string> Lines(const QString& path) {
    QFile f(path);
    std::vector<std::string> lines;
    if (!f.open(QIODevice::ReadOnly)) return lines;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (!l.isEmpty()) lines.push_back(l.toStdString());
    return lines;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line) return true;
    return false;
}

class Renderer : public ::testing::Test {
protected:
    QString Out(const char* name) const { return dir_.filePath(name); }
    QString Pipe(const char* name) const {
        const QString path = dir_.filePath(name);
        if (!QFile::exists(path)) mkfifo(QFile::encodeName(path).constData(), 0600);
        return path;
    }
    QTemporaryDir dir_;
};

QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

mode_t ModeOf(const QString& path) {
    return varnok::test::ModeOf(QFile::encodeName(path).toStdString());
}

TEST_F(Renderer, ListsTheDetailedSheetOfAnOpenedProject) {
    // The sheet's values take the user's decimal mark (the constants of a formula are its fixed
    // text); the listing's own numbers keep the point.
    struct Case {
        const char* locale;
        const char* k90Formula;
        const char* k90;
        const char* fh0k;
    };
    const Case cases[] = {{"C.UTF-8", "1.35 + 0.015 x 20  =", "1.65", "20.34"},
                          {"nb_NO.UTF-8", "1.35 + 0.015 x 20  =", "1,65", "20,34"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const QString out = Out("sheet.txt");
        const Outcome run =
            Render({"--project", Fixture("single-shear-eng.vrnkp"), "--what", "detailed", "--out", out}, {},
                   c.locale);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::vector<std::string> lines = Lines(out);
        // The start connection: two M20 bolts in C16 (310 kg/m³). k90 = 1.35 + 0.015 x 20 = 1.65;
        // fh0k = 0.082 x (1 - 0.2) x 310 = 20.336.
        EXPECT_TRUE(Has(lines, "text\t2\t98\tTahoma\t8.25\t1\t0\t0\t\"Single shear :\""));
        EXPECT_TRUE(
            Has(lines, "text\t22\t91.25\tTahoma\t8.25\t0\t0\t0\t\"" + std::string(c.k90Formula) + "\""));
        EXPECT_TRUE(Has(lines, "text\t40\t91.25\tTahoma\t8.25\t0\t0\t0\t\"" + std::string(c.k90) + "\""));
        EXPECT_TRUE(Has(lines, "text\t55\t84.5\tTahoma\t8.25\t0\t0\t0\t\"" + std::string(c.fh0k) + "\""));
        // Single shear shows the six figures of modes a to f, none of double shear.
        int figures = 0;
        for (const std::string& l : lines)
            if (l.rfind("picture\t", 0) == 0) {
                ++figures;
                EXPECT_EQ(l.find("Pic_r_g"), std::string::npos) << l;
            }
        EXPECT_EQ(figures, 6);
    }
}

// Whether the C library can take `name` as its locale on this machine.
bool LocaleGenerated(const char* name) {
    const locale_t generated = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr));
    if (!generated) return false;
    freelocale(generated);
    return true;
}

// A listing line without the text it prints (the last field, between quotes): a text's kind,
// position, font, size, style and colour, and every field of a line or a picture.
std::string WithoutText(const std::string& line) {
    if (line.rfind("text\t", 0) != 0) return line;
    return line.substr(0, line.find('"'));
}

// A comma locale makes the C library write its numbers with a comma; the listing's numbers do not
// follow it, so a position, a size or a colour reads the same whatever the locale.
TEST_F(Renderer, ListsTheSamePositionsSizesAndColoursInACommaLocale) {
    if (!LocaleGenerated("nb_NO.UTF-8"))
        GTEST_SKIP() << "the locale nb_NO.UTF-8 is not generated on this machine (./test generates it "
                        "when it runs as root): the listing is not tried in a comma locale";
    for (const char* what : {"main", "detailed", "report"}) {
        SCOPED_TRACE(what);
        std::vector<std::string> listed[2];
        const char* const locales[] = {"C.UTF-8", "nb_NO.UTF-8"};
        for (int i = 0; i < 2; ++i) {
            const QString out = Out("listing.txt");
            const Outcome run = Render(
                {"--project", Fixture("double-shear-connectors-nor.vrnkp"), "--what", what, "--out", out}, {},
                locales[i]);
            ASSERT_EQ(run.exitCode, 0) << run.err;
            for (const std::string& l : Lines(out))
                listed[i].push_back(WithoutText(l));
        }
        ASSERT_GT(listed[0].size(), 20u);
        EXPECT_EQ(listed[1], listed[0]);
    }
}

TEST_F(Renderer, TheLanguageGivenOverridesTheProjectsOwn) {
    const QString out = Out("sheet.txt");
    const Outcome run = Render({"--project", Fixture("single-shear-eng.vrnkp"), "--language", "Nor", "--what",
                                "detailed", "--out", out});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Has(Lines(out), "text\t2\t98\tTahoma\t8.25\t1\t0\t0\t\"Enkelsnittet forbindelse :\""));
}

TEST_F(Renderer, ListsTheConnectorLinesOfADoubleShearProject) {
    const QString out = Out("sheet.txt");
    const Outcome run = Render(
        {"--project", Fixture("double-shear-connectors-nor.vrnkp"), "--what", "detailed", "--out", out});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = Lines(out);
    EXPECT_TRUE(Has(lines, "text\t2\t98\tTahoma\t8.25\t1\t0\t0\t\"Dobbelsnittet forbindelse :\""));
    // The design capacity of connectors on line 31.1: y = 98 - 31.1 x 2.5 = 20.25; the check
    // line 1.5 lines lower at 16.5, the tension of 18 kN written as its magnitude.
    EXPECT_TRUE(Has(
        lines, "text\t2\t20.25\tTahoma\t8\t0\t0\t0\t\"Dimensjonerende kapasitet av forbinder, Rd_for.\""));
    bool ratio = false;
    for (const std::string& l : lines)
        if (l.rfind("text\t45\t16.5\tTahoma\t8\t0\t0\t0\t\"18.00 /  ( ", 0) == 0) ratio = true;
    EXPECT_TRUE(ratio);
}

TEST_F(Renderer, ListsTheMainWindowsTablesByTheirSurfaces) {
    const QString out = Out("main.txt");
    const Outcome run =
        Render({"--project", Fixture("single-shear-eng.vrnkp"), "--what", "main", "--out", out});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = Lines(out);
    EXPECT_TRUE(Has(lines, "surface\tPic_av_bolter_dif"));
    EXPECT_TRUE(Has(lines, "surface\tPic_av_bulldog_dif"));
    // Row a1 of the bolt table on its first line, y = 99.
    EXPECT_TRUE(Has(lines, "text\t2\t99\tTahoma\t8.25\t0\t0\t0\t\"a1\""));
}

TEST_F(Renderer, DrawsPicturesOfBothWindows) {
    for (const char* what : {"main", "detailed"}) {
        const QString out = Out("window.png");
        const Outcome run = Render({"--what", what, "--out", out});
        ASSERT_EQ(run.exitCode, 0) << what << run.err;
        const QImage image(out);
        EXPECT_GT(image.width(), 300) << what;
        EXPECT_GT(image.height(), 300) << what;
        QFile::remove(out);
    }
}

TEST_F(Renderer, DrawsEveryExplanationWindowInBothLanguages) {
    for (const char* what : {"effective", "splitting", "loadduration", "service", "materialfactor"})
        for (const char* language : {"Eng", "Nor"}) {
            const QString out = Out("window.png");
            const Outcome run = Render({"--language", language, "--what", what, "--out", out});
            ASSERT_EQ(run.exitCode, 0) << what << " " << language << run.err;
            const QImage image(out);
            EXPECT_GT(image.width(), 200) << what << " " << language;
            EXPECT_GT(image.height(), 100) << what << " " << language;
            QFile::remove(out);
        }
}

TEST_F(Renderer, ListsAnExplanationTextWithItsFigureBoxes) {
    const QString out = Out("splitting.txt");
    const Outcome run = Render({"--language", "Nor", "--what", "splitting", "--out", out});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = Lines(out);
    EXPECT_TRUE(Has(lines, "surface\tPic_txt_tverr_brudd"));
    EXPECT_TRUE(Has(lines, "text\t2\t99\tTahoma\t8.25\t1\t0\t0\t\"Tverrsnittsbrudd:\""));
    // Both figures in their own boxes, each box listed with the figure it shows.
    EXPECT_TRUE(Has(lines, "surface\tPic_tverr_brudd"));
    EXPECT_TRUE(Has(lines, "surface\tPic_tverr_brudd_fig"));
    int figures = 0;
    for (const std::string& l : lines)
        if (l.rfind("picture\t:/figures/Frm_tarvik_likninger/Pic_tverr_brudd", 0) == 0) ++figures;
    EXPECT_EQ(figures, 2);
}

TEST_F(Renderer, ListsBothPagesOfTheReportWithTheConnectorTable) {
    const QString out = Out("report.txt");
    const Outcome run =
        Render({"--project", Fixture("double-shear-connectors-nor.vrnkp"), "--what", "report", "--out", out});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = Lines(out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "page\t1");
    EXPECT_TRUE(Has(lines, "page\t2"));
    EXPECT_FALSE(Has(lines, "page\t3"));
    // Heading 6.0 stands on page 2 at (15, 185), bold italic, with the connector's diameter.
    bool page2 = false, heading = false;
    for (const std::string& l : lines) {
        if (l == "page\t2") page2 = true;
        if (page2 && l.rfind("text\t15\t185\tTimes New Roman\t9\t1\t1\t0\t\"6.0 ", 0) == 0 &&
            l.find("D = 62") != std::string::npos)
            heading = true;
    }
    EXPECT_TRUE(heading);
}

TEST_F(Renderer, WritesTheReportAsATwoPagePdf) {
    const QString out = Out("report.pdf");
    const Outcome run = Render({"--what", "report", "--out", out});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    QProcess info;
    info.start("pdfinfo", {out});
    ASSERT_TRUE(info.waitForFinished(60000));
    EXPECT_TRUE(
        QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+2\\b")));
}

// What a command-line tool prints, with every run of white space as one blank.
std::string ToolOutput(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(60000)) return {};
    return QString::fromUtf8(tool.readAllStandardOutput()).simplified().toStdString();
}

TEST_F(Renderer, TheReportsEquationFiguresAreTextInTheFacesTheyName) {
    // The figures' letters are text on page 1, not outlines of letters, and their italic symbols
    // are the italic serif of normal weight (the report prints no other text in it), also after
    // the bold values printed before them.
    struct Case {
        const char* project;
        std::vector<std::string> texts; // as pdftotext reads them, blanks made single
    };
    const Case cases[] = {
        {"single-shear-eng.vrnkp", {"fh,1,k t1 d", "fh,2,k t2 d", "1,05 ·", "My,Rk", "1,15 ·", "Fax,Rk /4"}},
        {"double-shear-connectors-nor.vrnkp",
         {"fh,1,k t1 d", "0,5 fh,2,k t2 d", "1,05 ·", "My,Rk", "Fax,Rk /4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project);
        const QString out = Out("report.pdf");
        const Outcome run = Render({"--project", Fixture(c.project), "--what", "report", "--out", out});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string page1 = ToolOutput("pdftotext", {"-f", "1", "-l", "1", out, "-"});
        for (const std::string& t : c.texts)
            EXPECT_NE(page1.find(t), std::string::npos) << t << "\n" << page1;
        const std::string fonts = ToolOutput("pdffonts", {out});
        EXPECT_NE(fonts.find("LiberationSerif-Italic "), std::string::npos) << fonts;
    }
}

// The lines the renderer itself wrote on stderr. A library below it may add one of its own: the
// font configuration, finding its cache out of date (a font package installed meanwhile), writes
// a new one and reports on stderr when that write fails, as it does under a file-size limit.
std::vector<std::string> RendererLines(const std::string& err) {
    std::vector<std::string> lines;
    for (const QByteArray& l : QByteArray::fromStdString(err).split('\n'))
        if (l.startsWith("varnok_render: ")) lines.push_back(l.toStdString());
    return lines;
}

TEST_F(Renderer, RefusesWithOneLineAndNoFile) {
    struct Case {
        const char* what;
        QStringList arguments;
    };
    const QString out = Out("never.txt");
    const Case cases[] = {
        {"a project file that is not there",
         {"--project", dir_.filePath("missing.vrnkp"), "--what", "detailed", "--out", out}},
        {"a file that is no project",
         {"--project", Fixture("../test_render.cpp"), "--what", "main", "--out", out}},
        {"an unknown WHAT", {"--what", "nothing", "--out", out}},
        {"an output it cannot write", {"--what", "main", "--out", dir_.filePath("main.pdf")}},
        {"an output folder that is not there", {"--what", "main", "--out", dir_.filePath("no/main.txt")}},
        // A pipe that nothing writes to: refused at once, not waited on.
        {"a project that is a pipe", {"--project", Pipe("pipe.vrnkp"), "--what", "main", "--out", out}},
        {"a project that is a device", {"--project", "/dev/zero", "--what", "main", "--out", out}},
        {"no WHAT", {"--out", out}},
    };
    for (const Case& c : cases) {
        const Outcome run = Render(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.what;
        EXPECT_EQ(RendererLines(run.err).size(), 1u) << c.what << ": " << run.err;
        EXPECT_FALSE(QFile::exists(out)) << c.what;
        EXPECT_FALSE(QFile::exists(dir_.filePath("main.pdf"))) << c.what;
    }
}

// A disk that takes only part of what is written: the renderer says so and the earlier file stays
// byte for byte, with nothing beside it. The same holds under a file-size limit that the user's
// shell set (`ulimit -f`), whose signal would end the run at the limit unless the renderer
// ignores it. The limit lets the renderer's own set-up through (it copies the shipped tables, the
// largest 5 KiB, into a folder of its own) and stops each of the files written here, the smallest
// of which is a listing of some 10 KiB.
TEST_F(Renderer, AWriteThatFailsLeavesTheEarlierFile) {
    const rlim_t limit = 8192;
    struct Case {
        const char* what;
        const char* name;
    };
    const Case cases[] = {{"report", "report.pdf"}, {"report", "report.txt"}, {"main", "main.png"}};
    enum class Limit { FullDisk, ShellLimit };
    for (const Limit limitKind : {Limit::FullDisk, Limit::ShellLimit}) {
        for (const Case& c : cases) {
            for (const bool existing : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + (existing ? " over an earlier file" : " as a new file") +
                             (limitKind == Limit::ShellLimit ? ", under ulimit -f" : ", on a full disk"));
                const QString out = Out(c.name);
                QFile::remove(out);
                const QByteArray earlier = "an earlier file that the user keeps\n";
                if (existing) {
                    QFile f(out);
                    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                    f.write(earlier);
                }
                const std::set<std::string> before = varnok::test::NamesIn(dir_.path().toStdString());
                Outcome run;
                if (limitKind == Limit::ShellLimit) {
                    run = Render({"--what", c.what, "--out", out},
                                 [] { varnok::test::LimitFileSizeWithDefaultSignal(limit); });
                } else {
                    const varnok::test::FileSizeLimit limited(limit);
                    run = Render({"--what", c.what, "--out", out});
                }
                EXPECT_EQ(run.exitCode, 2) << "-1: ended by a signal";
                // One line, and it is the failed write's: it names the file.
                const std::vector<std::string> said = RendererLines(run.err);
                ASSERT_EQ(said.size(), 1u) << run.err;
                EXPECT_NE(said[0].find(out.toStdString()), std::string::npos) << run.err;
                EXPECT_EQ(varnok::test::NamesIn(dir_.path().toStdString()), before);
                if (existing) {
                    EXPECT_EQ(Bytes(out), earlier);
                }
                // Given the room, the same run writes the file.
                ASSERT_EQ(Render({"--what", c.what, "--out", out}).exitCode, 0);
                EXPECT_GT(Bytes(out).size(), limit);
            }
        }
    }
}

// A report is a file as the user writes one: a new one takes the umask, a replaced one keeps its
// mode, a link keeps pointing at its file, and a name as long as the folder takes is taken.
TEST_F(Renderer, TheReportIsWrittenAsAFileOfTheUsers) {
    {
        const varnok::test::Umask mask(027);
        const QString fresh = Out("fresh.pdf");
        ASSERT_EQ(Render({"--what", "report", "--out", fresh}).exitCode, 0);
        EXPECT_EQ(ModeOf(fresh), 0640u);
    }

    const QString kept = Out("kept.pdf");
    ASSERT_EQ(Render({"--what", "report", "--out", kept}).exitCode, 0);
    chmod(QFile::encodeName(kept).constData(), 0604);
    ASSERT_EQ(Render({"--what", "report", "--out", kept}).exitCode, 0);
    EXPECT_EQ(ModeOf(kept), 0604u);

    ASSERT_TRUE(QDir(dir_.path()).mkdir("reports"));
    const QString named = Out("reports/named.pdf");
    ASSERT_TRUE(QFile::link("reports/named.pdf", Out("link.pdf")));
    ASSERT_EQ(Render({"--what", "report", "--out", Out("link.pdf")}).exitCode, 0);
    EXPECT_EQ(QFileInfo(Out("link.pdf")).symLinkTarget(), QFileInfo(named).absoluteFilePath());
    EXPECT_TRUE(Bytes(named).startsWith("%PDF"));

    const QString longName = Out((std::string(251, 'r') + ".pdf").c_str());
    for (int time = 0; time < 2; ++time) {
        const Outcome run = Render({"--what", "report", "--out", longName});
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    EXPECT_TRUE(Bytes(longName).startsWith("%PDF"));
}

} // namespace
