// Renders the main window, or one of its small windows, to a PNG for a person to look at:
//   varnok_screenshot [--dpi N] [--window main|classes|setup|about] <out.png> [Eng|Nor]
//                     [layout letter: a|b] [bolts index] [connectors 0|1]
// It starts the real window as the renderer does (RenderSession.h), in the language asked for.
// --dpi N lays the windows out for a screen of N dots per inch (96 when not given) and draws
// their 8-point text as large as such a screen does.
#include "ClassAndSetupWindows.h"
#include "RenderSession.h"
#include "frmAbout.h"
#include "frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int dpi = 96;
    const char* shown = "main";
    std::vector<const char*> args{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--dpi") == 0 && i + 1 < argc)
            dpi = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--window") == 0 && i + 1 < argc)
            shown = argv[++i];
        else
            args.push_back(argv[i]);
    }
    const int n = static_cast<int>(args.size());
    if (n < 2 || dpi <= 0) {
        std::fprintf(stderr, "usage: %s [--dpi N] [--window main|classes|setup|about] out.png [Eng|Nor]\n",
                     argv[0]);
        return 2;
    }
    // Qt's offscreen screen stays at 96 dpi; a finer screen draws the same 8 points larger.
    QFont font("Liberation Sans");
    font.setPointSizeF(8.0 * dpi / 96.0);
    QApplication::setFont(font);

    varnok::render::RenderSession session(n > 2 ? args[2] : "Eng", dpi);
    varnok::frmMain& window = session.main();
    // The changes go through the window's own controls, as a user's clicks would.
    if (n > 5 && std::atoi(args[5]) == 1) window.option("Opt_bolt_bulldog(1)")->click();
    if (n > 4) {
        window.list("Comb_ant_bolt")->setCurrentIndex(std::atoi(args[4]));
        window.Comb_ant_bolt_Click();
    }
    if (n > 3 && window.button("Cmd_boltetype(0)")->isEnabled())
        window.button(args[3][0] == 'a' ? "Cmd_boltetype(0)" : "Cmd_boltetype(1)")->click();
    app.processEvents();
    const auto save = [&](QWidget& w) {
        w.show();
        app.processEvents();
        return w.grab().save(args[1]) ? 0 : 1;
    };
    const std::string_view name = shown;
    if (name == "classes") return save(window.ClassWindow());
    if (name == "setup") {
        varnok::frmSetup setup(session.state(), session.platform(), window);
        return save(setup);
    }
    if (name == "about") {
        varnok::frmAbout about(session.state(), session.platform(), &window);
        return save(about);
    }
    return save(window);
}
