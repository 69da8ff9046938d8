#include "advisor/TableCache.h"
#include "engine/App.h"
#include "platform/Text.h"
#include "platform/qt/QtPlatform.h"
#include "shell/ui/Startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quinx"));
    QApplication::setApplicationVersion(QStringLiteral("4.0.0"));
    QApplication::setDesktopFileName(QStringLiteral("quinx"));

    QTranslator qtFrench;
    if (qtFrench.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtFrench);

    quinx::QtPlatform services;
    services.install();
    quinx::App app;
    app.advisor.setCachePath(quinx::advisor::cache::defaultPath());
    if (!quinx::startProgram(app))
        return 0;
    return QApplication::exec();
}
