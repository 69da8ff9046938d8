#include "advisor/TableCache.h"
#include "platform/Language.h"
#include "platform/Text.h"
#include "platform/qt/QtPlatform.h"
#include "shell/App.h"
#include "shell/ui/ProgramViews.h"
#include "shell/ui/Startup.h"

#include <QApplication>
#include <QLocale>
#include <csignal>

int main(int argc, char *argv[])
{
#ifdef SIGXFSZ
    // A file that reaches the size the system allows fails its write (the game keeps the change
    // and tries again) instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quinx"));
    QApplication::setApplicationVersion(QStringLiteral("4.0.0"));
    QApplication::setDesktopFileName(QStringLiteral("quinx"));

    // The language: --lang fr|en, else the choice of the Options menu, else the system's. French
    // loads nothing; Qt's own French texts are loaded by the first window that needs them
    // (quinx::installQtFrench).
    quinx::QtPlatform desktop;
    quinx::installLanguage(quinx::chooseLanguage(quinx::languageOfArguments(QCoreApplication::arguments()),
                                                 desktop.settings.value(quinx::languageSettingKey()),
                                                 QLocale::system().uiLanguages()));
    quinx::App app(desktop.services(), quinx::programViews());
    app.advisor.setCachePath(quinx::advisor::cache::defaultPath());
    if (!quinx::startProgram(app))
        return 0;
    const int code = QApplication::exec();
    app.saving.lastAttempt(); // a last attempt for whatever either store still waits for
    return code;
}
