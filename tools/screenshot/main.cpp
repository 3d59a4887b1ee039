// Renders the main window to a PNG for a person to look at:
//   varnok_screenshot <out.png> [Eng|Nor] [layout letter: a|b] [bolts index] [connectors 0|1]
// It starts the real window on a temporary copy of the shipped files, in the language asked for.
#include "FakePlatform.h"
#include "GlobalParameter.h"
#include "frmMain.h"

#include <QApplication>
#include <QFont>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>
#include <memory>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s out.png [Eng|Nor]\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setFont(QFont("Liberation Sans", 8));
    const QString language = argc > 2 ? argv[2] : "Eng";

    QTemporaryDir folder;
    const QString data = VARNOK_DATA_DIR;
    for (const char* name : {"VarnokMaterial.csv", "VarnokProfile.csv"})
        QFile::copy(data + "/" + name, folder.filePath(name));
    QFile setup(folder.filePath("Varnoksetup.csv"));
    setup.open(QIODevice::WriteOnly);
    setup.write("FileName:;Varnoksetup.csv;\r\nLanguage;" + language.toLatin1() +
                "\r\n0;1;2;3\r\ngam_timb;gam_lam;gam_kerto;gam_k-bjelke\r\n1.3;1.25;1.2;1.25;\r\n");
    setup.close();

    auto state = std::make_unique<varnok::GlobalParameter>();
    varnok::FakePlatform platform;
    varnok::frmMain window(*state, platform, folder.path().toStdString());
    window.Load();
    // The changes go through the window's own controls, as a user's clicks would.
    if (argc > 5 && std::atoi(argv[5]) == 1) window.option("Opt_bolt_bulldog(1)")->click();
    if (argc > 4) {
        window.list("Comb_ant_bolt")->setCurrentIndex(std::atoi(argv[4]));
        window.Comb_ant_bolt_Click();
    }
    if (argc > 3 && window.button("Cmd_boltetype(0)")->isEnabled())
        window.button(argv[3][0] == 'a' ? "Cmd_boltetype(0)" : "Cmd_boltetype(1)")->click();
    app.processEvents();
    return window.grab().save(argv[1]) ? 0 : 1;
}
