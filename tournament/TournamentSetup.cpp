// The setup window's rules: the number of participants, their names, the number of games and the
// start of the tournament.
#include "Tournament.h"

#include "advisor/Advisor.h"
#include "engine/Core.h"
#include "platform/Platform.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <algorithm>

namespace quinx {

namespace {
// Cap on the length of a typed name once normaliseName has run; typedName offers the first 12
// characters in place of anything longer.
constexpr int kMaxTypedName = 12;

} // namespace

// The eight game counts shown as buttons. optionsNbreJx takes an index from 0 to 7, so index 3
// gives 5 games. The array is built once and returned by reference.
const std::array<int, 8> &Tournament::gameCounts()
{
    static const std::array<int, 8> counts{1, 2, 3, 5, 7, 10, 12, 15};
    return counts;
}

// Lowercases the whole name, then runs upperName over the first character and over the character
// after the first hyphen and after the first space only. For example, "JEAN-PAUL" becomes
// "jean-paul", and characters 0 and 5 are passed through upperName. upperAt skips any index
// outside the string, so a name ending in a hyphen is left as it is.
QString Tournament::normaliseName(const QString &typed)
{
    QString n = typed.toLower();
    auto upperAt = [&n](int i) {
        if (i >= 0 && i < n.size())
            n.replace(i, 1, upperName(n.mid(i, 1)));
    };
    upperAt(0);
    for (QChar sep : {QChar('-'), QChar(' ')}) {
        const int at = n.indexOf(sep);
        if (at >= 0)
            upperAt(at + 1);
    }
    return n;
}

bool TournamentSetup::hasChosen(const QString &name) const
{
    return std::any_of(chosen.cbegin(), chosen.cend(), [&name](const Participant &p) { return p.name == name; });
}

QStringList TournamentSetup::chosenNames() const
{
    QStringList names;
    for (const Participant &p : chosen)
        names << p.name;
    return names;
}

void Tournament::optionsLoad()
{
    m_view->showSetupStart(gameCounts());

    m_setup.roster.clear();
    // At most eight stored players feed the roster. They are numbered from 1, and each name has
    // its surrounding spaces trimmed.
    const int count = qMin(a.s.playerCount, 8);
    for (int n = 1; n <= count; ++n)
        m_setup.roster << a.data.player(n).playerName.trimmed();
    refreshOptions();
}

void Tournament::refreshOptions()
{
    // Everything in the setup except the roster goes back to its defaults: the roster is saved,
    // the setup is rebuilt, and then the roster is put back.
    const QStringList roster = m_setup.roster;
    m_setup = TournamentSetup{};
    m_setup.roster = roster;
    showOptions();
}

void Tournament::showOptions() { m_view->showSetup(m_setup); }

void Tournament::typeName(const QString &text)
{
    m_setup.typedName = text;
    showOptions();
}

void Tournament::typeGameCount(const QString &text)
{
    m_setup.typedCount = text;
    showOptions();
}

void Tournament::showOptionsTab(int tab)
{
    // Only tabs 0 to 2 exist, and a tab whose tabSelectable flag is still off cannot be reached.
    // Nothing is redrawn here.
    if (tab < 0 || tab > 2 || !m_setup.tabSelectable[size_t(tab)])
        return;
    m_setup.tab = tab;
}

void Tournament::optionsEnter()
{
    // Enter on the names tab acts like the new-player button while places remain.
    if (m_setup.tab == 1 && !m_setup.complete())
        optionsNewPlayer();
}

void Tournament::optionsNbre(int k)
{
    // The count can be set only once per setup; later presses are ignored until refreshOptions
    // clears it. Setting it unlocks tab 1 and opens it.
    if (k < 2 || k > 8 || m_setup.count != 0)
        return;
    m_setup.count = k;
    m_setup.tabSelectable[1] = true;
    m_setup.tab = 1;
    showOptions();
}

void Tournament::optionsPlayer(int i)
{
    TournamentSetup &s = m_setup;
    // A roster button works once, and only while places remain and fewer than eight participants
    // are chosen. checkCompte may then move on to tab 2.
    if (i < 0 || i >= s.roster.size() || s.rosterTaken[size_t(i)] || s.complete() || s.chosen.size() >= 8)
        return;
    s.rosterTaken[size_t(i)] = true;
    enterParticipant({s.roster[i], std::nullopt});
    checkCompte();
    showOptions();
}

void Tournament::enterParticipant(const Participant &who) { m_setup.chosen << who; }

void Tournament::optionsNewPlayer()
{
    if (m_setup.complete())
        return;
    // The first press only opens the name entry; a later press reads what was typed.
    if (!m_setup.nameEntryOpen) {
        openNameEntry();
        return;
    }
    const std::optional<QString> name = typedName();
    if (!name)
        return;
    if (isComputerName(*name)) {
        // The names of the computer's players are theirs alone.
        a.msg.info(QCoreApplication::translate("Tournoi", "Ah ça va pas être possible..."),
                   QCoreApplication::translate(
                       "Tournoi", "... car les prénoms qui commencent par « Ordi » sont réservés à l'ordinateur."));
        selectTypedNameAgain();
        return;
    }
    // The roster's button of that name, when there is one, is used up either way.
    const qsizetype onRoster = m_setup.roster.indexOf(*name);
    // Only the first eight roster entries have a taken flag. A duplicate name still marks its
    // button as taken before it is refused below.
    if (onRoster >= 0 && onRoster < 8) {
        m_setup.rosterTaken[size_t(onRoster)] = true;
        showOptions();
    }
    if (m_setup.hasChosen(*name)) {
        a.msg.info(QCoreApplication::translate("Tournoi", "Ah ça va pas être possible..."),
                   QCoreApplication::translate("Tournoi", "... car ce prénom est déjà inscrit."));
        selectTypedNameAgain();
        return;
    }
    if (m_setup.chosen.size() >= 8)
        return;
    enterTypedName(*name);
}

void Tournament::openNameEntry()
{
    m_setup.nameEntryOpen = true;
    showOptions();
    m_view->focusSetup(SetupFocus::NameEntry);
}

std::optional<QString> Tournament::typedName()
{
    const QString typed = m_setup.typedName;
    if (typed.isEmpty()) {
        m_view->focusSetup(SetupFocus::NameEntry);
        return std::nullopt;
    }
    QString name = normaliseName(typed);
    // A name longer than 12 characters is offered shortened. "Maximilienne-Anne" has 17
    // characters, so the player is asked whether "Maximilienne" will do.
    if (name.size() > kMaxTypedName) {
        const QString first = name.left(kMaxTypedName);
        const bool yes = a.msg.askYes(
            QCoreApplication::translate("Tournoi", "Désolé ") + name + QStringLiteral("..."),
            QCoreApplication::translate("Tournoi", "...mais ton prénom doit compter un maximum de 12 lettres") + CRLF
                + CRLF + QCoreApplication::translate("Tournoi", "Est-ce que ") + first
                + QCoreApplication::translate("Tournoi", " te convient ?"));
        if (!yes) {
            // Saying no clears the entry, so the player types the name again from scratch.
            m_setup.typedName.clear();
            showOptions();
            m_view->focusSetup(SetupFocus::NameEntry);
            return std::nullopt;
        }
        name = first;
    }
    return name;
}

void Tournament::selectTypedNameAgain()
{
    ++m_setup.selectNameSerial;
    m_view->selectTypedName();
}

void Tournament::enterTypedName(const QString &name)
{
    TournamentSetup &s = m_setup;
    // Closing and clearing the entry means the next press of the new-player button opens it
    // afresh; focus then returns to that button.
    s.nameEntryOpen = false;
    s.nameTyped = true;
    s.typedName.clear();
    enterParticipant({name, std::nullopt});
    checkCompte();
    showOptions();
    m_view->focusSetup(SetupFocus::NewPlayer);
}

void Tournament::checkCompte()
{
    // Once the setup is complete, tab 2 is unlocked and shown, and any half-typed name is dropped.
    if (!m_setup.complete())
        return;
    m_setup.tabSelectable[2] = true;
    m_setup.tab = 2;
    m_setup.typedName.clear();
}

QString Tournament::levelName(advisor::Level level)
{
    switch (level) {
    case advisor::Level::Master: return QCoreApplication::translate("Tournoi", "Maître");
    case advisor::Level::Skilled: return QCoreApplication::translate("Tournoi", "Habile");
    case advisor::Level::Beginner: break;
    }
    // Beginner, and any value the switch does not name, reads "Débutant".
    return QCoreApplication::translate("Tournoi", "Débutant");
}

QString Tournament::computerName(advisor::Level level, int n)
{
    const QString name = QCoreApplication::translate("Tournoi", "Ordi ") + levelName(level);
    // Number 1 carries no suffix: level Master gives "Ordi Maître" for n = 1 and "Ordi Maître 2"
    // for n = 2.
    return n <= 1 ? name : name + ' ' + QString::number(n);
}

bool Tournament::isComputerName(const QString &name)
{
    // A case-insensitive prefix test after trimming, so "  ordinateur" is refused as well.
    return name.trimmed().startsWith(QCoreApplication::translate("Tournoi", "Ordi"), Qt::CaseInsensitive);
}

void Tournament::optionsComputer(advisor::Level level)
{
    TournamentSetup &s = m_setup;
    if (s.count < 2 || s.chosen.size() >= s.count || s.chosen.size() >= 8)
        return;
    // The first free name of that level: none of the chosen names, none of the roster's.
    QString name;
    // The empty starting name forces at least one pass. If "Ordi Habile" is already chosen or is
    // on the roster, n = 2 gives "Ordi Habile 2", and so on until a free name is found.
    for (int n = 1; name.isEmpty() || s.hasChosen(name) || s.roster.contains(name); ++n)
        name = computerName(level, n);
    enterParticipant({name, level});
    // The master and the skilled one read the solver's table: it gets ready while the setup goes on.
    if (level != advisor::Level::Beginner)
        m_advisor.prepare();
    checkCompte();
    showOptions();
}

void Tournament::optionsNbreJx(int i)
{
    // Same bounds as the eight entries of gameCounts.
    if (i < 0 || i > 7)
        return;
    m_setup.roundCount = gameCounts()[i];
    debutTournoi();
}

void Tournament::optionsNbAutre()
{
    // Same two-press pattern as the name entry: the first press opens the field, and the second
    // reads it.
    if (!m_setup.countEntryOpen) {
        openCustomCountEntry();
        return;
    }
    const std::optional<int> count = typedGameCount();
    if (!count)
        return;
    m_setup.roundCount = *count;
    m_setup.countEntryOpen = false;
    m_setup.typedCount.clear();
    showOptions();
    debutTournoi();
}

void Tournament::openCustomCountEntry()
{
    m_setup.countEntryOpen = true;
    showOptions();
    m_view->focusSetup(SetupFocus::CountEntry);
}

std::optional<int> Tournament::typedGameCount()
{
    const QString typed = m_setup.typedCount;
    // Empty input is rejected with no message.
    if (typed.isEmpty())
        return std::nullopt;
    // Shows the message, optionally clears the entry, and puts focus back on it. It returns
    // nullopt, which converts to an empty optional<int> at each return.
    auto refuse = [this](const QString &title, const QString &text, bool clear) {
        a.msg.info(title, text);
        if (clear) {
            m_setup.typedCount.clear();
            showOptions();
        }
        m_view->focusSetup(SetupFocus::CountEntry);
        return std::nullopt;
    };
    for (QChar ch : typed) {
        if (ch < QChar('0') || ch > QChar('9'))
            return refuse(QCoreApplication::translate("Tournoi", "Doucement sur le clavier !"),
                          QCoreApplication::translate("Tournoi", "Et inscris plutôt des chiffres..."), true);
    }
    // A 16-bit number: leading zeros are allowed, anything above 32767 cannot be held.
    QString digits = typed;
    // Leading zeros come off, but one digit always stays: "00042" becomes "42", and "000" becomes
    // "0", which the zero test below then refuses.
    while (digits.size() > 1 && digits.startsWith(QChar('0')))
        digits.remove(0, 1);
    // The length test comes first because toInt gives 0 when the text overflows int. A
    // twelve-digit entry would otherwise pass the 32767 test. This refusal keeps the typed text so
    // it can be edited.
    if (digits.size() > 5 || digits.toInt() > 32767)
        return refuse(QCoreApplication::translate("Tournoi", "Erreur n° 6"),
                      QCoreApplication::translate("Tournoi", "Dépassement de capacité"), false);
    const int count = digits.toInt();
    if (count == 0) {
        // A tournament without a single manche could not rank anybody.
        return refuse(QCoreApplication::translate("Tournoi", "Nombre de parties"),
                      QCoreApplication::translate("Tournoi", "Un tournoi compte au moins une manche.") + CRLF
                          + QCoreApplication::translate("Tournoi", "Inscris un nombre de parties supérieur à 0."),
                      true);
    }
    return count;
}

void Tournament::optionsRefresh() { refreshOptions(); }

void Tournament::optionsCancel()
{
    // During a tournament, cancelling stops the computers and returns to the ordinary game.
    // Otherwise it resets the setup but keeps the roster.
    if (a.s.tournamentActive) {
        a.s.tournamentActive = false;
        m_computers.stop();
        retourJeuNormal();
    } else {
        optionsRefresh();
    }
    if (m_views)
        m_views->closeOptions();
}

void Tournament::debutTournoi()
{
    const int n = m_setup.count;
    // Starting needs a complete setup and at least one game.
    if (!m_setup.complete() || m_setup.roundCount < 1)
        return;

    a.s.tournamentActive = true;
    // The chosen participants in turn order, with the computers' levels.
    m_st.participants = m_setup.chosen;
    m_st.roundCount = m_setup.roundCount;
    // m_st's participants and round count are set before announceStart, which reads them.
    // clearTables then sizes every table for n participants.
    setTournamentMenus();
    announceStart(n);
    clearTables(n);
    // The setup is emptied only after its choices have been copied into m_st.
    refreshOptions();
    a.game.nouveauJeu();
    a.game.effaceDes();
    showTournamentSheet();

    a.gameView().showTitle(titreTournoi());
    if (m_views)
        m_views->showMain(true);
    a.s.recordsPanelShown = false;
    a.s.gameAreaShown = true;
    if (m_views)
        m_views->closeOptions();
    // The computers are told about the game only after the new game and the sheet are in place.
    m_computers.gameSetUp();
}

void Tournament::setTournamentMenus()
{
    m_holdsGameWindow = true;
    emit a.events.availabilityChanged();
    a.gameView().showTarget(true);
    a.recordsPanel().inviteToNewGame();
}

void Tournament::announceStart(int n)
{
    const QStringList names = m_st.names();
    a.joueSon(SoundId::Tournoi, false);
    a.msg.info(QCoreApplication::translate("Tournoi", "Ta tatataaa !!!!"),
               QCoreApplication::translate("Tournoi", "LE TOURNOI COMMENCE") + CRLF + CRLF + QStringLiteral("  ")
                   + QString::number(m_st.roundCount) + QCoreApplication::translate("Tournoi", " manche")
                   + (m_st.roundCount > 1 ? QStringLiteral("s") : QString()) + QStringLiteral(", ") + QString::number(n)
                   + QCoreApplication::translate("Tournoi", " joueurs.") + CRLF + CRLF + upperName(names.value(0))
                   + QCoreApplication::translate("Tournoi", ", à toi l'honneur !"));
}

void Tournament::clearTables(int n)
{
    m_st.currentRound = 1;
    m_st.bestScores = QList<qint32>(n, 0);
    m_st.worstScores = QList<qint32>(n, 0);
    m_st.totalScores = QList<qint32>(n, 0);
    // qMax keeps a negative round count from sizing a list. With 3 participants and 5 rounds, this
    // gives 3 lists of 5 zeros.
    m_st.gameScores = QList<QList<qint32>>(n, QList<qint32>(qMax(m_st.roundCount, 0), 0));
}

void Tournament::showTournamentSheet()
{
    setSheetColours(true);
    a.gameView().showThrowAllowed(true);
    a.offerNewGame(false);
    a.recordsPanel().hideEndOfGameOffers();
    a.recordsPanel().hideSeries();
}

} // namespace quinx
