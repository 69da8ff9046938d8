/*
 * Folds the save state of two stores into one notice: the data file reports through its
 * onSaveStatus hook, and the history through storeChanged(). onStatus() is the hub. It starts or
 * stops one repeating retry timer, then picks the notice by priority. setNotice() emits
 * noticeChanged only when the notice or one of its problems really changes. Once every failure
 * clears, "saved again" is shown and a single-shot timer removes it later. At quit, beforeQuit()
 * keeps trying both stores and asking the player, and builds its message from lossText(),
 * historyLossText(), why() and historyWhy().
 */
#include "Saving.h"

#include "platform/Messages.h"
#include "platform/Text.h"

#include <QCoreApplication>

namespace quinx {

Saving::Saving(DataFile &data, Messages &msg) : m_data(data), m_msg(msg)
{
    // The retry timer repeats every RetryMs; onStatus() alone decides when it runs, and each
    // timeout calls retry().
    m_timer.setInterval(RetryMs);
    connect(&m_timer, &QTimer::timeout, this, &Saving::retry);
    m_savedTimer.setSingleShot(true);
    m_savedTimer.setInterval(SavedShownMs);
    // Clears only a notice that is still SavedAgain; if another notice has replaced it within the
    // SavedShownMs window, that notice stays.
    connect(&m_savedTimer, &QTimer::timeout, this, [this] {
        if (m_notice == SaveNotice::SavedAgain)
            setNotice(SaveNotice::None, SaveProblem::None);
    });
    // From here on every change of the data file's status runs onStatus() on this object.
    m_data.onSaveStatus = [this] { onStatus(); };
}

// Unhooks the callback so the data file no longer points at this destroyed object.
Saving::~Saving() { m_data.onSaveStatus = nullptr; }

QString Saving::why(SaveProblem p)
{
    switch (p) {
    // DiskFull, ReadOnly and ChangedOnDisk have their own wording; Locked, Other and None fall
    // through to the generic refusal below.
    case SaveProblem::DiskFull: return QCoreApplication::translate("Sauvegarde", "le disque est plein");
    case SaveProblem::ReadOnly:
        return QCoreApplication::translate("Sauvegarde", "le dossier des scores est en lecture seule");
    case SaveProblem::ChangedOnDisk:
        return QCoreApplication::translate("Sauvegarde", "le fichier des scores a été changé par un autre programme");
    case SaveProblem::Locked:
    case SaveProblem::Other:
    case SaveProblem::None: break;
    }
    return QCoreApplication::translate("Sauvegarde", "le disque refuse l'écriture");
}

QString Saving::historyWhy(SaveProblem p)
{
    // Only the history gets its own wording for Locked; every other problem reads as it does for
    // the data file.
    if (p == SaveProblem::Locked)
        return QCoreApplication::translate("Historique", "un autre programme tient l'historique");
    return why(p);
}

namespace {

QString capitalised(QString w)
{
    // Upper-cases only the first character, so a reason can open a sentence; an empty string is
    // returned unchanged.
    if (!w.isEmpty())
        w[0] = w[0].toUpper();
    return w;
}

bool saysAFailure(SaveNotice n)
{
    // Only after one of these failure notices does onStatus() announce SavedAgain; HistoryOff is
    // not one of them.
    return n == SaveNotice::Failing || n == SaveNotice::ReadOnlyStart || n == SaveNotice::HistoryFailing
           || n == SaveNotice::BothFailing;
}

} // namespace

QString Saving::noticeText() const
{
    // m_problem holds the data file's problem for Failing and BothFailing, but the history's
    // problem for HistoryFailing, because onStatus() passes h.problem as p in that case.
    switch (m_notice) {
    case SaveNotice::None: break;
    case SaveNotice::Failing:
        if (m_problem == SaveProblem::ChangedOnDisk)
            return QCoreApplication::translate("Sauvegarde",
                                               "Le fichier des scores a été changé par un autre programme : pour ne "
                                               "pas l'écraser, tes derniers scores ne sont pas enregistrés.");
        return capitalised(why(m_problem))
               + QCoreApplication::translate(
                   "Sauvegarde", " : tes scores ne sont pas encore enregistrés. Le jeu réessaie tout seul.");
    case SaveNotice::ReadOnlyStart:
        return QCoreApplication::translate("Sauvegarde", "Le dossier des scores est en lecture seule : rien ne sera "
                                                         "enregistré pendant cette séance de jeu.");
    case SaveNotice::SavedAgain: return QCoreApplication::translate("Sauvegarde", "Tout est de nouveau enregistré.");
    case SaveNotice::HistoryOff:
        return QCoreApplication::translate("Historique", "L'historique de tes parties ne peut pas être lu pour "
                                                         "l'instant : le jeu continue et réessaie tout seul.");
    case SaveNotice::HistoryFailing:
        return QCoreApplication::translate(
                   "Historique", "%1 : l'historique de tes parties n'est pas encore à jour. Le jeu réessaie tout seul.")
            .arg(capitalised(historyWhy(m_problem)));
    case SaveNotice::BothFailing:
        // When both stores fail for the same reason, one cause covers both; otherwise the
        // history's own cause is added in parentheses.
        if (m_problem == m_historyProblem)
            return QCoreApplication::translate("Historique", "%1 : tes scores et l'historique de tes parties ne sont "
                                                             "pas encore enregistrés. Le jeu réessaie tout seul.")
                .arg(capitalised(why(m_problem)));
        return QCoreApplication::translate("Historique", "%1 : tes scores ne sont pas encore enregistrés, ni "
                                                         "l'historique (%2). Le jeu réessaie tout seul.")
            .arg(capitalised(why(m_problem)), historyWhy(m_historyProblem));
    }
    // None gives an empty string, so the window shows no line.
    return QString();
}

void Saving::setNotice(SaveNotice n, SaveProblem p, SaveProblem history)
{
    // Repeated reports of the same state return here, so a notice and its signal are raised only
    // once.
    if (n == m_notice && p == m_problem && history == m_historyProblem)
        return;
    m_notice = n;
    m_problem = p;
    m_historyProblem = history;
    emit noticeChanged();
}

void Saving::setSecondStore(SecondStore *store)
{
    m_store = store;
    // Re-evaluates at once so the timer and the notice take in the new store's current state; a
    // null store is allowed and means only the data file counts.
    onStatus();
}

void Saving::storeChanged() { onStatus(); }

void Saving::onStatus()
{
    const SaveStatus st = m_data.saveStatus();
    // With no store, a default StoreState (nothing pending, readable) leaves the data file alone
    // to decide.
    const StoreState h = m_store ? m_store->storeState() : StoreState{};
    // One timer for both stores, while either has something waiting (or the history cannot be
    // opened, or waits to be checked).
    const bool again = st.pending || h.pending || h.unreadable || h.checkWaiting;
    if (again && !m_timer.isActive())
        m_timer.start();
    else if (!again)
        m_timer.stop();

    // Each notice is said once: a later failure of the same kind changes nothing on screen.
    const bool dataFailing = st.pending && st.problem != SaveProblem::None;
    const bool historyFailing = h.pending && h.problem != SaveProblem::None;
    // The priority is: read-only at start, then both failing, data file only, history only,
    // unreadable history, and finally recovery.
    if (st.problem == SaveProblem::ReadOnly && st.readOnlyAtStart)
        setNotice(SaveNotice::ReadOnlyStart, st.problem);
    else if (dataFailing && historyFailing)
        setNotice(SaveNotice::BothFailing, st.problem, h.problem);
    else if (dataFailing)
        setNotice(SaveNotice::Failing, st.problem);
    else if (historyFailing)
        setNotice(SaveNotice::HistoryFailing, h.problem);
    else if (h.unreadable)
        setNotice(SaveNotice::HistoryOff, SaveProblem::None);
    else if (saysAFailure(m_notice)) {
        // Both stores hold everything again.
        setNotice(SaveNotice::SavedAgain, SaveProblem::None);
        // Restarted each time SavedAgain is set, so the line stays SavedShownMs (20 s) after the
        // latest recovery.
        m_savedTimer.start();
    } else if (m_notice == SaveNotice::HistoryOff)
        setNotice(SaveNotice::None, SaveProblem::None);
}

void Saving::retry()
{
    // The data file is tried on every tick, whether or not it has something pending.
    m_data.saveNow();
    if (!m_store)
        return;
    const StoreState h = m_store->storeState();
    // The history is tried under the same three conditions that keep the timer running.
    if (h.pending || h.unreadable || h.checkWaiting)
        m_store->saveNow();
}

void Saving::lastAttempt()
{
    // Both stores are tried without checking their state, and the results are not used.
    m_data.saveNow();
    if (m_store)
        m_store->saveNow();
}

QString Saving::lossText() const
{
    // Each kind of pending change adds one phrase. A removal plus 2 games gives "les joueurs
    // retirés ou la remise à zéro et les 2 dernières parties terminées".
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
    // This fallback guarantees at least one part, so takeLast() below never runs on an empty list.
    if (c.other || parts.isEmpty())
        parts << QCoreApplication::translate("Sauvegarde", "les derniers scores");
    QString list = parts.takeLast();
    if (!parts.isEmpty())
        list = parts.join(QStringLiteral(", ")) + QCoreApplication::translate("Sauvegarde", " et ") + list;
    return list;
}

QString Saving::historyLossText(const StoreState &h) const
{
    QStringList parts;
    if (h.games == 1)
        parts << QCoreApplication::translate("Historique", "la dernière partie");
    else if (h.games > 1)
        parts << QCoreApplication::translate("Historique", "les %1 dernières parties").arg(h.games);
    // With 3 games and a removal waiting, this gives "les 3 dernières parties et le retrait des
    // joueurs effacés"; with neither, only the removal phrase.
    if (h.removals || parts.isEmpty())
        parts << QCoreApplication::translate("Historique", "le retrait des joueurs effacés");
    return parts.join(QCoreApplication::translate("Sauvegarde", " et "));
}

void Saving::beforeQuit()
{
    for (;;) {
        // The data file is tried only when it has pending changes; the history's saveNow() is
        // always called, since it returns true when nothing waits.
        const bool dataSaved = !m_data.hasPending() || m_data.saveNow();
        const bool historySaved = !m_store || m_store->saveNow();
        if (dataSaved && historySaved)
            return;
        // What each store would lose, with its own cause.
        QString lost;
        // Each failing store adds one line with its own losses and cause, so the dialog can name
        // one store or both.
        if (!dataSaved)
            lost += QCoreApplication::translate("Sauvegarde", "Le jeu n'a pas pu enregistrer ") + lossText()
                    + QCoreApplication::translate("Sauvegarde", " : ") + why(m_data.saveStatus().problem)
                    + QStringLiteral(".") + CRLF;
        if (!historySaved) {
            const StoreState h = m_store->storeState();
            lost += QCoreApplication::translate("Historique", "L'historique de tes parties n'a pas pu garder %1 : %2.")
                        .arg(historyLossText(h), historyWhy(h.problem))
                    + CRLF;
        }
        const bool again = m_msg.askYes(
            QCoreApplication::translate("Sauvegarde", "   Scores non enregistrés !"),
            lost + CRLF + QCoreApplication::translate("Sauvegarde", "Si tu quittes maintenant, ce sera perdu.") + CRLF
                + CRLF
                + QCoreApplication::translate("Sauvegarde",
                                              "Veux-tu réessayer d'enregistrer ? (Non : quitter quand même)"),
            BoxIcon::Warning);
        // "No" quits despite the loss; "yes" runs another round of attempts, with a fresh message
        // if saving fails again.
        if (!again)
            return;
    }
}

} // namespace quinx
