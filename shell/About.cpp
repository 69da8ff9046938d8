#include "About.h"

#include "platform/Platform.h"
#include "shell/App.h"
#include "shell/AproposNames.h"
#include "shell/PatNames.h"
#include <QCoreApplication>

namespace quinx {

// In French; shown in the language of the run (inContactLanguage).
const QString Contact::author = QString::fromUtf8(QT_TRANSLATE_NOOP("APropos", "L'équipe Quinx"));
const QString Contact::address1 = QString::fromUtf8(QT_TRANSLATE_NOOP("APropos", "Pas d'adresse postale :"));
const QString Contact::address2 = QString::fromUtf8(QT_TRANSLATE_NOOP("APropos", "écrivez-nous plutôt par e-mail !"));
const QString Contact::siteHost = QStringLiteral("quinx.example.org");
const QString Contact::email = QStringLiteral("quinx@example.org");

namespace {
// One of the Contact texts in the language of the run.
QString said(const QString &contactText)
{
    return QCoreApplication::translate("APropos", contactText.toUtf8().constData());
}
} // namespace

// ---- frmPat ----------------------------------------------------------------------------------

PatGame::PatGame(App &app) : a(app) { places = startPlaces(); }

const std::array<QPoint, 6> &PatGame::startPlaces()
{
    static const std::array<QPoint, 6> p = {
        QPoint(-375, 2460), QPoint(-345, -165), QPoint(3900, -30),
        QPoint(3885, 2385), QPoint(2040, -240), QPoint(2040, 2280),
    };
    return p;
}

const std::array<QPoint, 6> &PatGame::steps()
{
    static const std::array<QPoint, 6> s = {
        QPoint(15, -9), QPoint(21, 21), QPoint(-34, 11), QPoint(-12, -18), QPoint(-3, 16), QPoint(7, -12),
    };
    return s;
}

void PatGame::load()
{
    clickCount = 0;
    for (int i = 0; i < 6; ++i)
        m(frmPat::picDes(i)).picture = QStringLiteral(":/pictures/pat_die%1.svg").arg(i + 1);
    m.setText(frmPat::etiPat, QCoreApplication::translate("APropos", "Salut à toi ") + a.s.currentPlayerName);
    m.setText(frmPat::etiPat2, QCoreApplication::translate("APropos", "Ô grand Maître du Quinx !"));
    timerOn = true;
}

QPoint PatGame::place(const QRect &aboutOuter)
{
    return QPoint(aboutOuter.left() + (aboutOuter.width() - Width) / 2,
                  aboutOuter.top() + 900 + (aboutOuter.height() - Height) / 2);
}

void PatGame::tick()
{
    for (int i = 0; i < 6; ++i)
        places[i] += steps()[i];
}

void PatGame::clickDie(int i)
{
    if (i < 0 || i > 5)
        return;
    m.setVisible(frmPat::picDes(i), false);
    const int c = clickCount;
    ++clickCount;
    if (c == 5) {
        m.setText(frmPat::etiPat, QString());
        m.setText(frmPat::etiPat2,
                  QCoreApplication::translate("APropos", "Alors là %1 c'est trop fort !").arg(a.s.selectedName));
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

AboutWindow::AboutWindow(App &app) : a(app) {}

AboutWindow::~AboutWindow() = default;

QString AboutWindow::captionText()
{
    return QCoreApplication::translate("APropos", "A propos du QUINX - ") + QString::number(kVersionMajor) + '.'
           + QString::number(kVersionMinor) + '.' + QString::number(kVersionRevision);
}

void AboutWindow::load()
{
    m.setCaption(captionText());
    m.setText(frmApropos::etiAdresse1, said(Contact::author));
    m.setText(frmApropos::etiAdresse2, said(Contact::address1));
    m.setText(frmApropos::etiAdresse3, said(Contact::address2));
    m.setText(frmApropos::etiEmail, Contact::email);
    m(frmApropos::etiAdresse1).tooltip = QCoreApplication::translate("APropos", " CLIC = aller sur le site de ")
                                         + said(Contact::author) + QStringLiteral(" ");
    m(frmApropos::etiEmail).tooltip = QCoreApplication::translate("APropos", " CLIC = envoyer un e-mail à ")
                                      + said(Contact::author) + QStringLiteral(" ");
}

void AboutWindow::clickSite()
{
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
    m.setVisible(frmApropos::picAdresse, false);
    const bool created = !pat;
    if (created) {
        pat = std::make_unique<PatGame>(a);
        pat->load();
    }
    pat->shown = true;
    return created;
}

void AboutWindow::patClosed() { m.setVisible(frmApropos::picAdresse, true); }

void AboutWindow::clickOK()
{
    pat.reset();
    closed = true;
    a.focusBackToMain();
}

} // namespace quinx
