// The setup window's rules: the number of participants, their names, the number of games and the
// start of the tournament.
#include "Tournament.h"

#include "advisor/Advisor.h"
#include "engine/Core.h"
#include "engine/MainNames.h"
#include "platform/Platform.h"
#include "platform/Text.h"
#include "tournament/OptionsNames.h"

namespace quinx {

namespace {
constexpr int kNewPlayerTop = 3000;
constexpr int kNewPlayerEntryTop = 2640;
constexpr int kOtherTop = 2040;
constexpr int kOtherEntryTop = 1680;
constexpr int kMaxTypedName = 12;

QString cmdPlayer(int i) { return frmOptions::cmdPlayer(i); }
} // namespace

const std::array<int, 8> &Tournament::gameCounts()
{
    static const std::array<int, 8> counts{1, 2, 3, 5, 7, 10, 12, 15};
    return counts;
}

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

void Tournament::optionsLoad()
{
    FormModel &f = options;
    f.setCaption(QStringLiteral(" Préparation au tournoi..."));
    for (int k = 2; k <= 8; ++k)
        f.setText(frmOptions::cmdNbre(k), QString::number(k));
    for (int i = 0; i < 8; ++i)
        f.setText(frmOptions::cmdNbreJx(i), QString::number(gameCounts()[i]));
    f.setText(frmOptions::Label1, QStringLiteral("Clique sur le nombre de parties de ce tournoi"));
    f.setText(frmOptions::cmdRefresh, QStringLiteral("Recommencer"));
    f.setText(frmOptions::cmdCancel, QStringLiteral("Annuler"));
    f.setText(frmOptions::etiTab1, QString());
    f.setText(frmOptions::cmdOrdi, QStringLiteral("Ordinateur..."));
    f(frmOptions::cmdOrdi).tooltip = QStringLiteral(" Ajoute un joueur de l'ordinateur : Maître, Habile ou Débutant ");
    refreshOptions();

    const int count = a.s.playerCount;
    for (int n = 1; n <= 8; ++n) {
        Ctl &c = f(cmdPlayer(n - 1));
        if (n <= count) {
            c.text = a.data.player(n).playerName.trimmed();
            c.visible = true;
        } else {
            c.text = QString();
            c.visible = false;
        }
    }
}

void Tournament::refreshOptions()
{
    FormModel &f = options;
    f.setText(frmOptions::etiTab0, QStringLiteral("Clique sur le nombre de participants à ce tournoi"));
    for (int k = 2; k <= 8; ++k)
        f.setEnabled(frmOptions::cmdNbre(k), true);
    chosenCount = 0;

    Ctl &np = f(frmOptions::cmdNewPlayer);
    np.enabled = true;
    np.y = kNewPlayerTop;
    np.text = QStringLiteral("Nouveau Prénom");
    for (int i = 0; i < 8; ++i)
        f.setEnabled(cmdPlayer(i), true);
    f.setText(frmOptions::txtNom, QString());
    f.setVisible(frmOptions::txtNom, false);
    f(frmOptions::lisNom).items.clear();
    f.setVisible(frmOptions::lisNom, false);
    nameEntryOpen = false;
    f.setEnabled(frmOptions::cmdOrdi, true);
    chosenComputers.clear();

    f.setText(frmOptions::txtNbreJx, QString());
    f.setVisible(frmOptions::txtNbreJx, false);
    Ctl &other = f(frmOptions::cmdNbAutre);
    other.y = kOtherTop;
    other.text = QStringLiteral("Autre...");
    customCountEntryOpen = false;

    optionsTab = 0;
    tabSelectable = {true, false, false};
    f(frmOptions::tbTournoi); // marks the tabs changed for the window
}

void Tournament::optionsNbre(int k)
{
    if (k < 2 || k > 8)
        return;
    FormModel &f = options;
    st.participantCount = k;
    f.setText(frmOptions::etiTab1, QStringLiteral("Clique sur les noms des ") + QString::number(k)
                                       + QStringLiteral(" joueurs qui vont s'affronter !"));
    f.setText(frmOptions::etiTab0, QStringLiteral("Nombre de joueurs : ") + QString::number(k));
    f.setVisible(frmOptions::lisNom, true);
    tabSelectable[1] = true;
    optionsTab = 1;
    f(frmOptions::tbTournoi);
    for (int j = 2; j <= 8; ++j)
        f.setEnabled(frmOptions::cmdNbre(j), false);
}

void Tournament::optionsPlayer(int i)
{
    if (i < 0 || i > 7 || chosenCount >= 8)
        return;
    FormModel &f = options;
    f.setEnabled(cmdPlayer(i), false);
    const QString name = f.text(cmdPlayer(i));
    enterParticipant(name);
    checkCompte();
}

void Tournament::enterParticipant(const QString &name)
{
    while (st.participantNames.size() <= chosenCount)
        st.participantNames << QString();
    st.participantNames[chosenCount] = name;
    options(frmOptions::lisNom).items << name;
    ++chosenCount;
}

void Tournament::optionsNewPlayer()
{
    FormModel &f = options;
    if (!nameEntryOpen) {
        openNameEntry();
        return;
    }
    const std::optional<QString> name = typedName();
    if (!name)
        return;
    if (isComputerName(*name)) {
        // The names of the computer's players are theirs alone.
        a.msg.info(QStringLiteral("Ah ça va pas être possible..."),
                   QStringLiteral("... car les prénoms qui commencent par « Ordi » sont réservés à l'ordinateur."));
        selectTypedNameAgain();
        return;
    }
    // The roster's button of that name, when there is one, is used up either way.
    for (int i = 0; i < 8; ++i) {
        if (f.text(cmdPlayer(i)) == *name) {
            f.setEnabled(cmdPlayer(i), false);
            break;
        }
    }
    if (f.get(frmOptions::lisNom).items.contains(*name)) {
        a.msg.info(QStringLiteral("Ah ça va pas être possible..."),
                   QStringLiteral("... car ce prénom est déjà inscrit."));
        selectTypedNameAgain();
        return;
    }
    if (chosenCount >= 8)
        return;
    enterTypedName(*name);
}

void Tournament::openNameEntry()
{
    FormModel &f = options;
    Ctl &np = f(frmOptions::cmdNewPlayer);
    np.y = kNewPlayerEntryTop;
    np.text = QStringLiteral("Enregistrer");
    f.setVisible(frmOptions::txtNom, true);
    f.setFocus(frmOptions::txtNom);
    nameEntryOpen = true;
}

std::optional<QString> Tournament::typedName()
{
    FormModel &f = options;
    const QString typed = f.text(frmOptions::txtNom);
    if (typed.isEmpty()) {
        f.setFocus(frmOptions::txtNom);
        return std::nullopt;
    }
    QString name = normaliseName(typed);
    if (name.size() > kMaxTypedName) {
        const QString first = name.left(kMaxTypedName);
        const bool yes =
            a.msg.askYes(QStringLiteral("Désolé ") + name + QStringLiteral("..."),
                         QStringLiteral("...mais ton prénom doit compter un maximum de 12 lettres") + CRLF + CRLF
                             + QStringLiteral("Est-ce que ") + first + QStringLiteral(" te convient ?"));
        if (!yes) {
            f.setText(frmOptions::txtNom, QString());
            f.setFocus(frmOptions::txtNom);
            return std::nullopt;
        }
        name = first;
    }
    return name;
}

void Tournament::selectTypedNameAgain()
{
    ++selectNameSerial;
    options(frmOptions::txtNom);
    options.setFocus(frmOptions::txtNom);
}

void Tournament::enterTypedName(const QString &name)
{
    FormModel &f = options;
    f.setVisible(frmOptions::txtNom, false);
    f.setText(frmOptions::txtNom, QString());
    enterParticipant(name);
    f.setFocus(frmOptions::cmdNewPlayer);
    checkCompte();
    Ctl &np = f(frmOptions::cmdNewPlayer);
    np.y = kNewPlayerTop;
    np.text = QStringLiteral("Nouveau prénom");
    nameEntryOpen = false;
}

void Tournament::checkCompte()
{
    if (chosenCount != st.participantCount)
        return;
    FormModel &f = options;
    tabSelectable[2] = true;
    optionsTab = 2;
    f(frmOptions::tbTournoi);
    f.setText(frmOptions::etiTab1, QStringLiteral("Les prénoms des ") + QString::number(st.participantCount)
                                       + QStringLiteral(" joueurs sont sans la liste"));
    f.setText(frmOptions::txtNom, QString());
    for (int i = 0; i < 8; ++i)
        f.setEnabled(cmdPlayer(i), false);
    f.setEnabled(frmOptions::cmdNewPlayer, false);
    f.setEnabled(frmOptions::cmdOrdi, false);
}

QString Tournament::levelName(advisor::Level level)
{
    switch (level) {
    case advisor::Level::Master: return QStringLiteral("Maître");
    case advisor::Level::Skilled: return QStringLiteral("Habile");
    case advisor::Level::Beginner: break;
    }
    return QStringLiteral("Débutant");
}

QString Tournament::computerName(advisor::Level level, int n)
{
    const QString name = QStringLiteral("Ordi ") + levelName(level);
    return n <= 1 ? name : name + ' ' + QString::number(n);
}

bool Tournament::isComputerName(const QString &name)
{
    return name.trimmed().startsWith(QStringLiteral("Ordi"), Qt::CaseInsensitive);
}

void Tournament::optionsComputer(advisor::Level level)
{
    FormModel &f = options;
    if (st.participantCount < 2 || chosenCount >= st.participantCount || chosenCount >= 8)
        return;
    // The first free name of that level: none of the chosen names, none of the roster's.
    QStringList taken = f.get(frmOptions::lisNom).items;
    for (int i = 0; i < 8; ++i)
        taken << f.text(cmdPlayer(i));
    QString name;
    for (int n = 1; name.isEmpty() || taken.contains(name); ++n)
        name = computerName(level, n);
    chosenComputers.insert(name, level);
    enterParticipant(name);
    // The master and the skilled one read the solver's table: it gets ready while the setup goes on.
    if (level != advisor::Level::Beginner)
        m_advisor.prepare();
    checkCompte();
}

void Tournament::optionsNbreJx(int i)
{
    if (i < 0 || i > 7)
        return;
    st.roundCount = gameCounts()[i];
    debutTournoi();
}

void Tournament::optionsNbAutre()
{
    FormModel &f = options;
    if (!customCountEntryOpen) {
        openCustomCountEntry();
        return;
    }
    const std::optional<int> count = typedGameCount();
    if (!count)
        return;
    st.roundCount = *count;
    f.setVisible(frmOptions::txtNbreJx, false);
    f.setText(frmOptions::txtNbreJx, QString());
    debutTournoi();
}

void Tournament::openCustomCountEntry()
{
    FormModel &f = options;
    Ctl &other = f(frmOptions::cmdNbAutre);
    other.y = kOtherEntryTop;
    other.text = QStringLiteral("Valider");
    f.setVisible(frmOptions::txtNbreJx, true);
    f.setFocus(frmOptions::txtNbreJx);
    customCountEntryOpen = true;
}

std::optional<int> Tournament::typedGameCount()
{
    FormModel &f = options;
    const QString typed = f.text(frmOptions::txtNbreJx);
    if (typed.isEmpty())
        return std::nullopt;
    auto tell = [this](const QString &title, const QString &text) { a.msg.info(title, text); };
    for (QChar ch : typed) {
        if (ch < QChar('0') || ch > QChar('9')) {
            tell(QStringLiteral("Doucement sur le clavier !"), QStringLiteral("Et inscris plutôt des chiffres..."));
            f.setText(frmOptions::txtNbreJx, QString());
            f.setFocus(frmOptions::txtNbreJx);
            return std::nullopt;
        }
    }
    // A 16-bit number: leading zeros are allowed, anything above 32767 cannot be held.
    QString digits = typed;
    while (digits.size() > 1 && digits.startsWith(QChar('0')))
        digits.remove(0, 1);
    if (digits.size() > 5 || digits.toInt() > 32767) {
        tell(QStringLiteral("Erreur n° 6"), QStringLiteral("Dépassement de capacité"));
        f.setFocus(frmOptions::txtNbreJx);
        return std::nullopt;
    }
    const int count = digits.toInt();
    if (count == 0) {
        // A tournament without a single manche could not rank anybody.
        tell(QStringLiteral("Nombre de parties"), QStringLiteral("Un tournoi compte au moins une manche.") + CRLF
                                                      + QStringLiteral("Inscris un nombre de parties supérieur à 0."));
        f.setText(frmOptions::txtNbreJx, QString());
        f.setFocus(frmOptions::txtNbreJx);
        return std::nullopt;
    }
    return count;
}

void Tournament::optionsRefresh()
{
    refreshOptions();
    st.participantCount = 0;
    st.participantNames = QStringList(8, QString());
    for (int i = 0; i < 8; ++i)
        options.setEnabled(cmdPlayer(i), true);
    st.roundCount = 0;
}

void Tournament::optionsCancel()
{
    if (a.s.tournamentActive) {
        a.s.tournamentActive = false;
        computers.stop();
        retourJeuNormal();
    } else {
        optionsRefresh();
    }
    call(views.closeOptions);
}

void Tournament::debutTournoi()
{
    FormModel &m = a.main;
    const int n = st.participantCount;
    if (n < 2 || n > 8)
        return;

    a.s.tournamentActive = true;
    takeParticipants(n);
    setTournamentMenus();
    announceStart(n);
    clearTables(n);
    refreshOptions();
    a.game.nouveauJeu();
    a.game.effaceDes();
    showTournamentSheet();

    m.setCaption(titreTournoi());
    call(views.showMain, true);
    a.s.recordsPanelShown = false;
    a.s.gameAreaShown = true;
    call(views.closeOptions);
    computers.gameSetUp();
}

void Tournament::takeParticipants(int n)
{
    const QStringList chosen = options.get(frmOptions::lisNom).items;
    QStringList names;
    for (int p = 1; p <= n; ++p)
        names << chosen.value(p - 1);
    st.participantNames = names;
    st.computerLevels.clear();
    for (const QString &name : names) {
        const auto it = chosenComputers.constFind(name);
        st.computerLevels << (it == chosenComputers.constEnd() ? std::nullopt : std::optional(*it));
    }
}

void Tournament::setTournamentMenus()
{
    FormModel &m = a.main;
    m.setVisible(frmMain::mnuGeneral2, false);
    m.setVisible(frmMain::mnuChange2, false);
    m.setVisible(frmMain::mnuFinTournoi2, true);
    for (const QString &e :
         {frmMain::mnuChange, frmMain::mnuClear, frmMain::mnuNewPlayer, frmMain::mnuReset, frmMain::mnuScore})
        m.setEnabled(e, false);
    m.setVisible(frmMain::imaCible, true);
    m.setText(frmMain::etiMoyenne, QStringLiteral("Clique sur ce petit dé !"));
}

void Tournament::announceStart(int n)
{
    const QStringList &names = st.participantNames;
    a.joueSon(SoundId::Tournoi, false);
    a.msg.info(QStringLiteral("Ta tatataaa !!!!"),
               QStringLiteral("LE TOURNOI COMMENCE") + CRLF + CRLF + QStringLiteral("  ")
                   + QString::number(st.roundCount) + QStringLiteral(" manche")
                   + (st.roundCount > 1 ? QStringLiteral("s") : QString()) + QStringLiteral(", ") + QString::number(n)
                   + QStringLiteral(" joueurs.") + CRLF + CRLF + upperName(names.value(0))
                   + QStringLiteral(", à toi l'honneur !"));
}

void Tournament::clearTables(int n)
{
    st.currentRound = 1;
    st.bestScores = QList<qint32>(n, 0);
    st.worstScores = QList<qint32>(n, 0);
    st.totalScores = QList<qint32>(n, 0);
    st.gameScores = QList<QList<qint32>>(n, QList<qint32>(qMax(st.roundCount, 0), 0));
}

void Tournament::showTournamentSheet()
{
    FormModel &m = a.main;
    setSheetColours(true);
    m.setEnabled(frmMain::cmdLancer, true);
    m.setEnabled(frmMain::mnuNew, false);
    m.setVisible(frmMain::mnuNew2, false);
    for (const QString &c :
         {frmMain::imaUnautre, frmMain::imaLastCoup, frmMain::imaTableau, frmMain::etiMoyenne, frmMain::picTemp})
        m.setVisible(c, false);
}

} // namespace quinx
