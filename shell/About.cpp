/*
 * Runs the about window and its hidden dice game. The window builds its caption from the version
 * constants, opens its two links through the platform's shell service, and creates the game on the
 * first click of the picture. The game counts caught dice and plays its sounds through App. The
 * contact texts are kept as untranslated source strings and translated only when said is called.
 */
#include "About.h"

#include "platform/Platform.h"
#include "shell/App.h"
#include <QCoreApplication>

namespace quinx {

// In French; shown in the language of the run (inContactLanguage).
const QString Contact::author = QString::fromUtf8(QT_TRANSLATE_NOOP("APropos", "L'équipe Quinx"));
const QString Contact::address1 = QString::fromUtf8(QT_TRANSLATE_NOOP("APropos", "Pas d'adresse postale :"));
const QString Contact::address2 = QString::fromUtf8(QT_TRANSLATE_NOOP("APropos", "écrivez-nous plutôt par e-mail !"));
const QString Contact::siteHost = QStringLiteral("quinx.example.org");
const QString Contact::email = QStringLiteral("quinx@example.org");

QString Contact::said(const QString &contactText)
{
    // The lookup uses the APropos context, so the text must be exactly one of the source strings
    // above.
    return QCoreApplication::translate("APropos", contactText.toUtf8().constData());
}

// ---- frmPat ----------------------------------------------------------------------------------

PatGame::PatGame(App &app, PatView &view) : m_view(view), a(app) {}

void PatGame::load()
{
    clickCount = 0;
    m_view.showStart(a.s.currentPlayerName);
    timerOn = true;
}

void PatGame::clickDie(int i)
{
    // Indices outside 0 to 5 are ignored.
    if (i < 0 || i > 5)
        return;
    m_view.showDieCaught(i);
    const int c = clickCount;
    ++clickCount;
    // The count before this click decides: the sixth catch (count 5) cheers the selected player
    // with the laugh. Later catches keep counting but play only the plain sound.
    if (c == 5) {
        m_view.showTriumph(a.s.selectedName);
        a.joueSon(SoundId::Rire, false);
    } else {
        a.joueSon(SoundId::Apropos, false);
    }
}

void PatGame::clickBackground()
{
    a.joueSon(SoundId::Plop, false);
    shown = false;
}

// ---- frmApropos ------------------------------------------------------------------------------

AboutWindow::AboutWindow(App &app, AboutView &view) : m_view(view), a(app) {}

AboutWindow::~AboutWindow() = default;

QString AboutWindow::captionText()
{
    return QCoreApplication::translate("APropos", "A propos du QUINX - ") + QString::number(kVersionMajor) + '.'
           + QString::number(kVersionMinor) + '.' + QString::number(kVersionRevision);
}

void AboutWindow::load() { m_view.showStart(); }

void AboutWindow::clickSite()
{
    // Without a shell service the link clicks do nothing.
    if (a.services.shell)
        a.services.shell->open(QStringLiteral("http://") + Contact::siteHost);
}

void AboutWindow::clickEmail()
{
    if (a.services.shell)
        a.services.shell->open(QStringLiteral("mailto:") + Contact::email);
}

bool AboutWindow::openPat()
{
    a.joueSon(SoundId::Plop, false);
    m_view.showContactBox(false);
    // The game is made once and kept until clickOK; later clicks only mark it shown again.
    const bool created = !pat;
    if (created) {
        pat = std::make_unique<PatGame>(a, m_view.patView());
        pat->load();
    }
    pat->shown = true;
    return created;
}

void AboutWindow::patClosed() { m_view.showContactBox(true); }

void AboutWindow::clickOK()
{
    // The hidden game goes with the window.
    pat.reset();
    closed = true;
    a.focusBackToMain();
}

} // namespace quinx
