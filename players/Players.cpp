#include "Players.h"

#include "engine/Core.h"
#include "platform/Colours.h"
#include "platform/Platform.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QSysInfo>

namespace quinx {

namespace {

// One character in upper or lower case in the user's locale, kept as it is when the other case
// would take more than one character or could not be stored in the data file.
QChar caseOf(QChar ch, bool upper)
{
    const QLocale loc;
    const QString s = upper ? loc.toUpper(QString(ch)) : loc.toLower(QString(ch));
    if (s.size() != 1 || !DataRecord::isStorable(s))
        return ch;
    return s.at(0);
}

void upperAfter(QString &name, QChar mark)
{
    const int at = name.indexOf(mark);
    if (at >= 0 && at + 1 < name.size())
        name[at + 1] = caseOf(name.at(at + 1), true);
}

} // namespace

Players::Players(Core &app, const PlayersViewMaker &makeView) : a(app), m_view(makeView(nom, insc))
{
    initNomModel();
    initInscModel();
    m_savingLine = QObject::connect(&a.saving, &Saving::noticeChanged, &a.saving, [this] {
        m_view->showSavingNotice(a.saving.noticeText());
        // The disk takes writes again: the single-instance lock that could not be written at the
        // start is taken now, so that a second start is refused from here on.
        if (a.saving.notice() == SaveNotice::SavedAgain && m_lockMissing)
            takeLockLate();
    });
}

Players::~Players() { QObject::disconnect(m_savingLine); }

// ---------------------------------------------------------------- windows

void Players::prepareNom()
{
    if (nomState != WinState::Closed)
        return;
    initNomModel();
    setUp();
    nomState = WinState::Hidden;
}

void Players::openNom()
{
    prepareNom();
    nomState = WinState::Shown;
    nomEnabled = true;
    emit requests.showNom();
    emit requests.enableNom(true);
}

void Players::closeNom()
{
    nomState = WinState::Closed;
    emit requests.closeNom();
}

void Players::hideNom()
{
    if (nomState == WinState::Shown) {
        nomState = WinState::Hidden;
        emit requests.hideNom();
    }
}

void Players::enableNom(bool on)
{
    nomEnabled = on;
    emit requests.enableNom(on);
}

void Players::showMain()
{
    if (!mainLoaded) {
        mainLoaded = true;
        a.loadSwitches();
    }
    mainState = WinState::Shown;
    emit requests.showMain();
}

void Players::hideMain()
{
    if (mainState == WinState::Shown)
        mainState = WinState::Hidden;
    emit requests.hideMain();
}

void Players::enableMain(bool on)
{
    mainEnabled = on;
    emit requests.enableMain(on);
}

void Players::hideGameExtras() { a.recordsPanel().hideEndOfGameOffers(); }

void Players::closeInscription()
{
    inscOpen = false;
    emit requests.closeInscription();
}

// ---------------------------------------------------------------- startup

bool Players::lockSingleInstance()
{
    QString folder = a.s.dataFolder;
    if (folder.isEmpty())
        folder = QDir::tempPath() + '/';
    // First a name held outside every file system: a second copy is refused even when the data
    // folder is full or read-only and no lock file can be written there.
    if (m_guard.take(folder) == InstanceGuard::Result::HeldElsewhere)
        return false;
    // Then the lock file in the data folder, which an earlier version of the game looks for too.
    m_lockMissing = false;
    m_lock = std::make_unique<QLockFile>(folder + lockName());
    m_lock->setStaleLockTime(0); // held for the whole run; only a dead holder's lock is taken over
    if (m_lock->tryLock(0))
        return true;
    const bool running = m_lock->error() == QLockFile::LockFailedError && lockHolderAlive(folder + lockName());
    m_lock.reset();
    if (running) {
        m_guard.release();
        return false;
    }
    // No other copy runs, yet the lock file cannot be written (a read-only or full folder): the
    // guard above holds the folder alone. Whether the scores can be saved is the data file's own
    // matter, told by its saving line.
    m_lockMissing = true;
    return true;
}

bool Players::lockHolderAlive(const QString &lockPath)
{
    qint64 pid = 0;
    QString host, appName;
    if (!QLockFile(lockPath).getLockInfo(&pid, &host, &appName) || pid <= 0)
        return false;
    if (host != QSysInfo::machineHostName())
        return true; // a holder on another machine cannot be asked: it counts as running
    // A process of that number that runs this same program. (Without /proc nothing can be told
    // apart: the holder then counts as running.)
    const QFileInfo exe(QStringLiteral("/proc/%1/exe").arg(pid));
    if (!QFileInfo::exists(QStringLiteral("/proc/self/exe")))
        return true;
    if (!QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)))
        return false;
    QString target = exe.symLinkTarget();
    if (target.isEmpty())
        return true; // another user's process: it may well be the program
    // A program replaced on disk while it runs (an upgrade, a rebuild) still runs: the link then
    // names the file it was started from, marked as deleted.
    const QString deleted = QStringLiteral(" (deleted)");
    if (target.endsWith(deleted))
        target.chop(deleted.size());
    return QFileInfo(target).fileName() == QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

void Players::unlockSingleInstance()
{
    m_lock.reset();
    m_guard.release();
    m_lockMissing = false;
}

void Players::takeLockLate()
{
    QString folder = a.s.dataFolder;
    if (folder.isEmpty())
        folder = QDir::tempPath() + '/';
    auto lock = std::make_unique<QLockFile>(folder + lockName());
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return;
    m_lock = std::move(lock);
    m_lockMissing = false;
}

void Players::findFolders()
{
    GameSession &s = a.s;
    if (!a.services.folders)
        return;
    s.programFolder = a.services.folders->programFolder();
    const QString base = a.services.folders->appDataFolder();
    if (base.isEmpty())
        return; // the data file is then used in the current folder
    s.dataFolder = base + QStringLiteral("/Quinx/");
    QDir().mkpath(s.dataFolder); // without it nothing could ever be saved
}

bool Players::startProgram()
{
    findFolders();
    if (!lockSingleInstance()) {
        a.msg.say(QCoreApplication::translate("Joueurs", "Allo Houston..."),
                  QCoreApplication::translate("Joueurs", "           ...je vous reçois 5 sur 5,") + CRLF + CRLF
                      + QCoreApplication::translate("Joueurs", "mais le jeu de Quinx est déjà ouvert !"));
        return false;
    }
    openNom();
    return true;
}

void Players::setUp()
{
    GameSession &s = a.s;
    a.data.close();
    s.returnToSelection = true;
    findFolders();
    a.data.openOrCreate(a.dataPath());
    isFichierModifie();
    s.decimalSeparator = localeDecimalSeparator();
    if (s.selectionFromGame)
        return;
    afficheJoueurs();
    startupLayout();
}

bool Players::isFichierModifie()
{
    // A damaged count, or a file larger than the format allows (only its beginning was read).
    if (a.data.playerCountInFile() <= DataFile::MaxPlayers && !a.data.oversized())
        return false;
    a.msg.say(QCoreApplication::translate("Joueurs", " *** ATTENTION *** ATTENTION *** ATTENTION *** "),
              QCoreApplication::translate("Joueurs", "Le fichier ") + upperName(DataFile::fileName())
                  + QCoreApplication::translate("Joueurs", " a été modifié.") + CRLF + CRLF
                  + QCoreApplication::translate(
                      "Joueurs", "Les données étant incorrectes, le logiciel risque de très mal fonctionner !")
                  + CRLF + CRLF + QCoreApplication::translate("Joueurs", "Il est conseillé de réinitialiser le Quinx.")
                  + CRLF + QCoreApplication::translate("Joueurs", "Depuis l'interface principale : ")
                  + QCoreApplication::translate("Joueurs", "Menu Options / Remise à Zéro") + CRLF,
              BoxIcon::Critical);
    return true;
}

void Players::initNomModel()
{
    nomLayout = NomLayout::Usual;
    m_view->showStart(a.saving.noticeText());
}

void Players::afficheJoueurs()
{
    m_roster.clear();
    for (int n = 1; n <= 8; ++n)
        m_roster.append(a.data.player(n));
    m_view->showRoster(m_roster);
}

void Players::startupLayout()
{
    const int count = a.data.playerCountInFile();
    a.s.playerCount = DataFile::clampCount(count, DataFile::MaxPlayers);
    m_view->showStartLayout(count <= 0                     ? RosterFill::Empty
                            : count < DataFile::MaxPlayers ? RosterFill::Room
                                                           : RosterFill::Full);
}

void Players::chooseAgainLayout()
{
    a.s.selectionMode = SelectionMode::Choose;
    m_view->showChooseAgain();
}

// ---------------------------------------------------------------- frmNom's buttons

void Players::clickNom(int index)
{
    if (index < 1 || index > DataFile::MaxPlayers)
        return;
    if (a.s.selectionMode == SelectionMode::Choose)
        choosePlayer(index);
    else
        askRemoval(index);
}

int Players::chosenSlot() const { return a.s.selectedSlot; }

void Players::choosePlayer(int index)
{
    GameSession &s = a.s;
    const QString caption = nameInSlot(index);
    if (caption.isEmpty()) {
        m_view->showSlotClosed(index);
        return;
    }
    s.selectedName = caption;
    s.selectedSlot = index;
    s.returnToSelection = false;
    s.firstGameAfterSelection = true;
    if (s.currentPlayerName != s.selectedName)
        s.clearSeries();

    s.currentPlayerRecord = s.selectedSlot;
    s.currentPlayerName = s.selectedName;
    const PlayerStats r = a.data.player(s.currentPlayerRecord);
    s.startAverageText = r.gamesPlayed != 0 ? a.game.averageText(r.totalPoints, r.gamesPlayed) : QStringLiteral("0");

    a.game.nouveauJeu();

    showMain();
    a.offerNewGame(false);
    enableMain(true);

    closeNom();

    const PlayerStats again = a.data.player(s.currentPlayerRecord);
    s.gameNumber = again.gamesPlayed + 1;
    s.quinxRunningCount = again.quinxCount;

    a.gameView().showTitle(a.game.titreJeu());
    a.gameView().showSheetOwner(s.currentPlayerName);

    s.removalInWindow = false;
    s.selectionFromGame = false;
    a.focusBackToMain();
}

void Players::openInscription()
{
    inscOpen = true;
    initInscModel();
    emit requests.openInscription();
}

void Players::clickNewPlayer()
{
    openInscription();
    enableNom(false);
}

void Players::clickExit()
{
    a.saving.beforeQuit();
    closeNom();
    emit requests.quit();
}

void Players::clickClear()
{
    GameSession &s = a.s;
    s.removalInWindow = true;
    switch (s.selectionMode) {
    case SelectionMode::Choose:
        s.selectionMode = SelectionMode::Remove;
        nomLayout = NomLayout::Removing;
        m_view->showRemovalAsked();
        break;
    case SelectionMode::Remove:
        s.selectionMode = SelectionMode::Choose;
        nomLayout = NomLayout::Usual;
        m_view->showRemovalGivenUp();
        break;
    case SelectionMode::RemovedInWindow:
        s.selectionMode = SelectionMode::Choose;
        m_view->showRoomAfterRemoval();
        break;
    case SelectionMode::Removed: break;
    }
}

void Players::askRemoval(int index)
{
    GameSession &s = a.s;
    const QString caption = nameInSlot(index);
    if (caption.isEmpty()) {
        m_view->showSlotClosed(index);
        return;
    }
    s.selectedName = caption;
    s.selectedSlot = index;
    s.firstGameAfterSelection = true;
    if (!a.msg.askYes(QCoreApplication::translate("Joueurs", "   A T T E N T I O N "),
                      QCoreApplication::translate("Joueurs", "Es-tu sûr de vouloir effacer ")
                          + upperName(s.selectedName)
                          + QCoreApplication::translate("Joueurs", " et tous ses scores ?")))
        return;
    s.selectionMode = SelectionMode::Removed;
    retireJoueur();
    s.returnToSelection = true;
}

void Players::retireJoueur()
{
    GameSession &s = a.s;
    DataFile &d = a.data;
    const int slot = s.selectedSlot;
    if (slot < 1 || slot > DataFile::MaxPlayers)
        return;

    // 1 to 3. One player fewer, the later ones move down, all in one change of the file.
    // The data file first (the truth), the history after: a crash between the two leaves the
    // removed player's games in the history, taken out at the next start.
    const QString removed = d.player(slot).playerName.trimmed();
    a.passStorePoint(StorePoint::RemovalStart);
    const int count = d.removePlayer(slot);
    a.passStorePoint(StorePoint::RemovalDataCommitted);
    emit a.events.playerRemoved(removed);
    a.passStorePoint(StorePoint::RemovalHistoryDone);
    s.playerCount = DataFile::clampCount(count, DataFile::MaxPlayers);

    // 4 to 7.
    afficheJoueurs();
    if (slot < s.currentPlayerRecord)
        --s.currentPlayerRecord;
    if (s.selectionMode == SelectionMode::Removed && s.currentPlayerRecord >= 1)
        m_view->showSlotClosed(s.currentPlayerRecord);
    if (count < DataFile::MaxPlayers) {
        if (!s.removalInWindow)
            m_view->showNewPlayerOffered();
        else
            s.selectionMode = SelectionMode::RemovedInWindow;
    }
}

void Players::clickAnnule()
{
    GameSession &s = a.s;
    s.selectionMode = SelectionMode::Choose;
    s.returnToSelection = false;
    s.removalInWindow = false;
    closeNom();
    s.selectedName = s.currentPlayerName;
    enableMain(true);
    a.focusBackToMain();
}

void Players::clickReset()
{
    a.s.removalInWindow = false;
    remiseAZero();
    afficheJoueurs();
    if (!resetDone)
        return;
    resetDone = false;
    m_view->showResetInWindow();
}

// ---------------------------------------------------------------- the game menu

void Players::clearCommand()
{
    GameSession &s = a.s;
    if (s.playerCount == 1) {
        a.msg.say(QCoreApplication::translate("Joueurs", "Changement de Programme !"),
                  QCoreApplication::translate("Joueurs", "                  Il n'y a pas d'autre joueur que toi ")
                      + s.currentPlayerName + QStringLiteral("...") + CRLF + CRLF
                      + QCoreApplication::translate("Joueurs",
                                                    "Choisis plutôt la commande REMISE A ZERO si tu veux te retirer."));
        return;
    }
    s.returnToSelection = true;
    s.selectionMode = SelectionMode::Remove;
    a.game.newGameCommand();

    prepareNom();
    m_view->showRemovalFromGame();
    openNom();

    enableMain(false);
    hideGameExtras();

    afficheJoueurs();
    if (s.currentPlayerRecord >= 1)
        m_view->showSlotClosed(s.currentPlayerRecord);
}

void Players::changeCommand()
{
    GameSession &s = a.s;
    if (s.playerCount == 1) {
        a.msg.say(QCoreApplication::translate("Joueurs", "Changement de Programme !"),
                  QCoreApplication::translate("Joueurs", "     Il n'y a pas d'autre joueur que toi ")
                      + s.currentPlayerName + QStringLiteral("...") + CRLF + CRLF
                      + QCoreApplication::translate("Joueurs", "Choisis plutôt la commande NOUVEAU JOUEUR."));
        return;
    }
    if (a.recordsPanel().endOfGameOffersShown()) {
        a.game.effaceDes();
        s.recordsPanelShown = false;
        a.recordsPanel().hideAverage();
        a.recordsPanel().hideSeries();
    }
    openForChoice();
}

void Players::openForChoice()
{
    GameSession &s = a.s;
    s.returnToSelection = true;
    s.selectionFromGame = true;
    prepareNom();
    afficheJoueurs();
    chooseAgainLayout();
    openNom();
    hideGameExtras();
    enableMain(false);
}

void Players::resetCommand()
{
    GameSession &s = a.s;
    remiseAZero();
    if (!resetDone)
        return;
    s.returnToSelection = true;
    prepareNom();
    nomLayout = NomLayout::AfterReset;
    m_view->showResetFromGame();
    openNom();
    afficheJoueurs();
    hideMain();
}

void Players::remiseAZero()
{
    GameSession &s = a.s;
    resetDone = false;
    if (!a.msg.askYes(QCoreApplication::translate("Joueurs", "   DOUCEMENT ") + upperName(s.currentPlayerName)
                          + QCoreApplication::translate("Joueurs", "  !! "),
                      QCoreApplication::translate("Joueurs", "Etes-vous sûr de vouloir retirer TOUS les scores") + CRLF
                          + QCoreApplication::translate("Joueurs", "et les noms de TOUS les joueurs ?"),
                      BoxIcon::Warning))
        return;
    if (!a.msg.askYes(QCoreApplication::translate("Joueurs", "   P R U D E N C E    !"),
                      QCoreApplication::translate("Joueurs", "Il n'y aura pas moyen de récupérer ces données.") + CRLF
                          + CRLF + QCoreApplication::translate("Joueurs", "On continue quand même ?"),
                      BoxIcon::Information))
        return;
    resetDone = true;

    a.recordsPanel().clearTables();
    a.game.nouveauJeu();
    s.gameAreaShown = false;

    a.passStorePoint(StorePoint::ResetStart);
    a.data.rewriteForReset();
    a.passStorePoint(StorePoint::ResetDataCommitted);
    emit a.events.rosterReset();
    a.passStorePoint(StorePoint::ResetHistoryDone);
    s.soundOn = true;
    s.suggestionsOn = true;
    a.showSwitches();
    a.sounds.chargeSons(true);
}

// ---------------------------------------------------------------- frmInscription

void Players::initInscModel()
{
    m_typedName.clear();
    m_view->showInscriptionStart();
}

QString Players::plainName(const QString &typed)
{
    QString name = typed.normalized(QString::NormalizationForm_C);
    for (QChar &c : name)
        if (c.category() == QChar::Separator_Space)
            c = QLatin1Char(' ');
    return name;
}

QString Players::refusedIn(const QString &typed)
{
    const QList<uint> points = plainName(typed).toUcs4();
    for (uint cp : points) {
        const char32_t c = char32_t(cp);
        const QString one = QString::fromUcs4(&c, 1);
        if (!DataRecord::isStorable(one))
            return one;
    }
    return QString();
}

QString Players::refusalText(const QString &refused)
{
    const uint cp = refused.toUcs4().value(0);
    const QString code = QStringLiteral("U+") + QString::number(cp, 16).toUpper().rightJustified(4, QLatin1Char('0'));
    // An invisible or control character is named by its number alone.
    const QChar::Category cat = QChar::category(char32_t(cp));
    const bool invisible = cat == QChar::Other_Control || cat == QChar::Other_Format || cat == QChar::Other_NotAssigned
                           || cat == QChar::Other_PrivateUse || cat == QChar::Other_Surrogate
                           || cat == QChar::Mark_NonSpacing || cat == QChar::Mark_Enclosing;
    const QString shown = invisible ? code : QStringLiteral("« %1 » (%2)").arg(refused, code);
    return QCoreApplication::translate("Joueurs", "Un prénom ne peut pas contenir %1.").arg(shown);
}

void Players::inscTextChanged(const QString &text)
{
    m_typedName = text;
    // A character the file cannot hold is said at once, in the line under the buttons.
    const QString refused = refusedIn(text);
    m_view->showTypedName(text, refused.isEmpty() ? QString() : refusalText(refused), text.size() > 2);
}

void Players::inscRefused(const QString &attempt)
{
    const QString refused = refusedIn(attempt);
    if (!refused.isEmpty())
        m_view->showRefusal(refusalText(refused));
}

QString Players::capitalize(const QString &typed)
{
    QString name = typed;
    for (int i = 0; i < name.size(); ++i)
        name[i] = caseOf(name.at(i), i == 0);
    upperAfter(name, QChar('-'));
    upperAfter(name, QChar(' '));
    return name;
}

void Players::clickOK()
{
    const std::optional<QString> name = acceptedName();
    if (!name)
        return;
    inscTextChanged(QString());
    a.s.startAverageText = QStringLiteral("0");
    const std::optional<int> slot = slotForNewName(*name);
    if (!slot)
        return;
    enrol(*slot, *name);
    // The first game of a new player is played to its end.
    showMainForFirstGame();
    a.game.nouveauJeu();
    a.game.effaceDes();
    a.gameView().focusThrow();
    a.s.clearSeries();
    hideNom();
    closeInscription();
}

std::optional<QString> Players::acceptedName()
{
    // The name as typed, composed (an accent typed or pasted as a letter and a combining mark
    // becomes one character), every space a plain one (a non-breaking space would make a name that
    // looks like another), without the spaces around it; only what the data file can hold.
    const QString typed = plainName(m_typedName).trimmed();
    if (typed.isEmpty() || !DataRecord::isStorable(typed)) {
        // The box keeps what was typed, and its line says which character is refused.
        inscRefused(typed);
        return std::nullopt;
    }
    QString name = capitalize(typed);
    // Nine characters at most.
    if (name.size() > 9) {
        const QString proposal = name.left(9);
        if (!a.msg.askYes(
                QCoreApplication::translate("Joueurs", "Désolé ") + name + QStringLiteral("..."),
                QCoreApplication::translate("Joueurs", "...mais ton prénom doit compter un maximum de 9 lettres") + CRLF
                    + CRLF + QCoreApplication::translate("Joueurs", "Est-ce que ") + proposal
                    + QCoreApplication::translate("Joueurs", " te convient ?"))) {
            inscTextChanged(QString());
            return std::nullopt;
        }
        name = proposal.trimmed();
    }
    return name;
}

std::optional<int> Players::slotForNewName(const QString &name)
{
    GameSession &s = a.s;
    DataFile &d = a.data;
    // Names are unique whatever their case.
    const int fileCount = d.playerCountInFile();
    s.playerCount = DataFile::clampCount(fileCount, DataFile::MaxPlayers);
    const QString NAME = upperName(name);
    for (int n = 1; n <= s.playerCount; ++n) {
        if (upperName(d.player(n).playerName) == NAME) {
            a.msg.say(QCoreApplication::translate("Joueurs", "Pas de chance ") + name + QStringLiteral("..."),
                      QCoreApplication::translate("Joueurs", "Il va te falloir choisir un autre prénom") + CRLF + CRLF
                          + QCoreApplication::translate("Joueurs", "     car ") + '"' + NAME + '"'
                          + QCoreApplication::translate("Joueurs", " est déjà utilisé !"));
            return std::nullopt;
        }
    }
    // A full roster has no free slot, and a damaged count (below 0 or above 8) or a slot that
    // still holds a name never lets a new player take another player's record.
    if (fileCount < 0 || fileCount >= DataFile::MaxPlayers || !d.player(fileCount + 1).playerName.isEmpty())
        return std::nullopt;
    return fileCount + 1;
}

void Players::enrol(int slot, const QString &name)
{
    GameSession &s = a.s;
    DataFile &d = a.data;
    // The count and the name go in together.
    s.currentPlayerName = name;
    s.selectedName = name;
    s.currentPlayerRecord = slot;
    s.selectedSlot = slot;
    a.passStorePoint(StorePoint::NewPlayerStart);
    d.addPlayer(slot, name);
    a.passStorePoint(StorePoint::NewPlayerDataCommitted);
    emit a.events.playerAdded(name);
    a.passStorePoint(StorePoint::NewPlayerHistoryDone);
    s.playerCount = slot;

    s.firstGameAfterSelection = true;
    s.quinxRunningCount = 0;
}

void Players::showMainForFirstGame()
{
    enableMain(true);
    a.s.newPlayersFirstGame = true;
    a.s.newGameOffered = false;
    emit a.events.availabilityChanged();
    a.recordsPanel().hideEndOfGameOffers();
    a.recordsPanel().hideSeries();
    a.recordsPanel().inviteToNewGame();
    showMain();
}

void Players::clickCancel()
{
    if (a.s.returnToSelection) {
        enableNom(true);
        m_view->focusNewPlayer();
    } else {
        enableMain(true);
        a.focusBackToMain();
    }
    closeInscription();
}

void Players::newPlayerCommand()
{
    GameSession &s = a.s;
    if (a.data.playerCountInFile() >= DataFile::MaxPlayers) {
        a.msg.say(QCoreApplication::translate("Joueurs", "  I M P O S S I B L E "),
                  QCoreApplication::translate("Joueurs", "Désolé ") + s.currentPlayerName
                      + QCoreApplication::translate("Joueurs", " mais il n'y a plus de place pour un nouveau joueur,")
                      + CRLF + CRLF
                      + QCoreApplication::translate("Joueurs", "Il va te falloir RETIRER UN JOUEUR dans le menu JEU."));
        return;
    }
    openInscription();
    s.returnToSelection = false;
    enableMain(false);
}

} // namespace quinx
