// Varnok: one bolted timber connection to Eurocode 5.
#include "GlobalParameter.h"
#include "QtPlatform.h"
#include "WholeFile.h"
#include "frmMain.h"

#include <QApplication>
#include <QFont>

#include <filesystem>
#include <memory>

int main(int argc, char** argv) {
    // Before anything can write: a file-size limit makes a save fail, not end the program.
    varnok::IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Varnok");
    QFont font("Liberation Sans", 8);
    QApplication::setFont(font);

    // The one state of the connection for the whole run.
    auto state = std::make_unique<varnok::GlobalParameter>();
    varnok::QtPlatform platform;
    const std::filesystem::path folder = QApplication::applicationDirPath().toStdString();
    varnok::frmMain window(*state, platform, folder);
    window.Load();
    return app.exec();
}
