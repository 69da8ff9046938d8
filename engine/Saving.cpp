#include "Saving.h"

#include "engine/MainNames.h"
#include "platform/FormModel.h"
#include "platform/Messages.h"
#include "platform/Text.h"

#include <QCoreApplication>

namespace quinx {

Saving::Saving(DataFile &data, FormModel &mainModel, Messages &msg) : m_data(data), m_main(mainModel), m_msg(msg)
{
    m_timer.setInterval(RetryMs);
    connect(&m_timer, &QTimer::timeout, this, &Saving::retry);
    m_savedTimer.setSingleShot(true);
    m_savedTimer.setInterval(SavedShownMs);
    connect(&m_savedTimer, &QTimer::timeout, this, [this] {
        if (m_notice == SaveNotice::SavedAgain)
            setNotice(SaveNotice::None, SaveProblem::None);
    });
    m_data.onSaveStatus = [this] { onStatus(); };
    Ctl &line = m_main(frmMain::etiSauvegarde);
    // Under the score sheet, below the end-of-game pictures: the one corner of the game window that
    // nothing else ever takes (two lines at most).
    line.x = 8280;
    line.y = 9180;
    line.w = 5775;
    line.h = 690;
}

Saving::~Saving() { m_data.onSaveStatus = nullptr; }

QString Saving::why(SaveProblem p)
{
    switch (p) {
    case SaveProblem::DiskFull: return QCoreApplication::translate("Sauvegarde", "le disque est plein");
    case SaveProblem::ReadOnly:
        return QCoreApplication::translate("Sauvegarde", "le dossier des scores est en lecture seule");
    case SaveProblem::Other:
    case SaveProblem::None: break;
    }
    return QCoreApplication::translate("Sauvegarde", "le disque refuse l'écriture");
}

QString Saving::noticeText() const
{
    switch (m_notice) {
    case SaveNotice::None: break;
    case SaveNotice::Failing: {
        QString w = why(m_problem);
        w[0] = w[0].toUpper();
        return w
               + QCoreApplication::translate(
                   "Sauvegarde", " : tes scores ne sont pas encore enregistrés. Le jeu réessaie tout seul.");
    }
    case SaveNotice::ReadOnlyStart:
        return QCoreApplication::translate("Sauvegarde", "Le dossier des scores est en lecture seule : rien ne sera "
                                                         "enregistré pendant cette séance de jeu.");
    case SaveNotice::SavedAgain: return QCoreApplication::translate("Sauvegarde", "Tout est de nouveau enregistré.");
    case SaveNotice::HistoryOff:
        return QCoreApplication::translate("Historique", "L'historique de tes parties ne peut pas être tenu : "
                                                         "le jeu continue sans lui.");
    }
    return QString();
}

void Saving::setNotice(SaveNotice n, SaveProblem p)
{
    if (n == m_notice && p == m_problem)
        return;
    m_notice = n;
    m_problem = p;
    m_main.setText(frmMain::etiSauvegarde, noticeText());
    emit noticeChanged();
}

void Saving::onStatus()
{
    const SaveStatus st = m_data.saveStatus();
    if (st.pending && !m_timer.isActive())
        m_timer.start();
    else if (!st.pending)
        m_timer.stop();

    // Each notice is said once: a later failure of the same kind changes nothing on screen.
    const bool landed = m_wasPending && !st.pending && st.problem == SaveProblem::None;
    m_wasPending = st.pending;
    if (st.problem == SaveProblem::ReadOnly && st.readOnlyAtStart)
        setNotice(SaveNotice::ReadOnlyStart, st.problem);
    else if (st.problem != SaveProblem::None && st.pending)
        setNotice(SaveNotice::Failing, st.problem);
    else if (landed && (m_notice == SaveNotice::Failing || m_notice == SaveNotice::ReadOnlyStart)) {
        setNotice(SaveNotice::SavedAgain, SaveProblem::None);
        m_savedTimer.start();
    }
}

void Saving::historyNotKept()
{
    if (m_notice == SaveNotice::None || m_notice == SaveNotice::SavedAgain)
        setNotice(SaveNotice::HistoryOff, SaveProblem::None);
}

void Saving::retry() { m_data.saveNow(); }

QString Saving::lossText() const
{
    const PendingChanges c = m_data.pendingChanges();
    QStringList parts;
    if (c.removal)
        parts << QCoreApplication::translate("Sauvegarde", "les joueurs retirés ou la remise à zéro");
    if (c.games == 1)
        parts << QCoreApplication::translate("Sauvegarde", "la dernière partie terminée");
    else if (c.games > 1)
        parts << QCoreApplication::translate("Sauvegarde", "les %1 dernières parties terminées").arg(c.games);
    if (c.newPlayers.size() == 1)
        parts << QCoreApplication::translate("Sauvegarde", "le nouveau joueur ") + c.newPlayers.first();
    else if (c.newPlayers.size() > 1)
        parts << QCoreApplication::translate("Sauvegarde", "les nouveaux joueurs ")
                     + c.newPlayers.join(QStringLiteral(", "));
    if (c.settings)
        parts << QCoreApplication::translate("Sauvegarde", "les réglages du son et des suggestions");
    if (c.other || parts.isEmpty())
        parts << QCoreApplication::translate("Sauvegarde", "les derniers scores");
    QString list = parts.takeLast();
    if (!parts.isEmpty())
        list = parts.join(QStringLiteral(", ")) + QCoreApplication::translate("Sauvegarde", " et ") + list;
    return list;
}

void Saving::beforeQuit()
{
    while (m_data.hasPending() && !m_data.saveNow()) {
        const bool again = m_msg.askYes(
            QCoreApplication::translate("Sauvegarde", "   Scores non enregistrés !"),
            QCoreApplication::translate("Sauvegarde", "Le jeu n'a pas pu enregistrer ") + lossText()
                + QCoreApplication::translate("Sauvegarde", " : ") + why(m_data.saveStatus().problem)
                + QStringLiteral(".") + CRLF + CRLF
                + QCoreApplication::translate("Sauvegarde", "Si tu quittes maintenant, ce sera perdu.") + CRLF + CRLF
                + QCoreApplication::translate("Sauvegarde",
                                              "Veux-tu réessayer d'enregistrer ? (Non : quitter quand même)"),
            BoxIcon::Warning);
        if (!again)
            return;
    }
}

} // namespace quinx
