// Control names: every name a window's header lists is a widget (or menu entry) of that window, and
// every named widget of the window is in its header, so that the game never writes a control that
// is not on the screen.
#include "advisor/ui/AdviceMenuNames.h"
#include "advisor/ui/AdviceNames.h"
#include "advisor/ui/AdvicePanel.h"
#include "advisor/ui/AnalysisNames.h"
#include "advisor/ui/AnalysisWindow.h"
#include "engine/ui/MainNames.h"
#include "history/ui/ProgressNames.h"
#include "history/ui/ProgressWindow.h"
#include "history/ui/TrainingNames.h"
#include "history/ui/TrainingWindow.h"
#include "players/ui/InscriptionNames.h"
#include "players/ui/NomNames.h"
#include "players/ui/PlayerWindowsUi.h"
#include "shell/ui/AboutDialog.h"
#include "shell/ui/AideNames.h"
#include "shell/ui/AproposNames.h"
#include "shell/ui/HelpDialog.h"
#include "shell/ui/HelpViewerWindow.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/PatNames.h"
#include "shell/ui/VisionneuseNames.h"
#include "stats/ui/RankingWindow.h"
#include "stats/ui/RecordsNames.h"
#include "stats/ui/TableauNames.h"
#include "support/Fakes.h"
#include "tournament/ui/OptionsNames.h"
#include "tournament/ui/OrdiNames.h"
#include "tournament/ui/TournamentWindows.h"
#include "tournament/ui/TournoiNames.h"
#include "tournament/ui/TropheeNames.h"

#include <QAction>
#include <QTimer>
#include <QtTest>

using namespace quinx;
using namespace quinx::test;

namespace {

// The named objects of a window, without the parts Qt names itself.
QSet<QString> namedChildren(QObject *window)
{
    static const QSet<QString> qtOwn{QStringLiteral("_layout"), QStringLiteral("ScrollLeftButton"),
                                     QStringLiteral("ScrollRightButton")};
    QSet<QString> names;
    for (QObject *o : window->findChildren<QObject *>()) {
        const QString n = o->objectName();
        // Controls: widgets, menu entries and timers; helper objects that only carry a name are not.
        if (!o->isWidgetType() && !qobject_cast<QAction *>(o) && !qobject_cast<QTimer *>(o))
            continue;
        if (!n.isEmpty() && !n.startsWith(QLatin1String("qt_")) && !n.startsWith(QLatin1String("_q_"))
            && !qtOwn.contains(n))
            names.insert(n);
    }
    return names;
}

void compare(QObject *window, const QString &form, const QStringList &listed)
{
    QVERIFY(window);
    QCOMPARE(window->objectName(), form);
    const QSet<QString> widgets = namedChildren(window);
    const QSet<QString> names(listed.cbegin(), listed.cend());
    QCOMPARE(names.size(), listed.size()); // no name twice
    for (const QString &n : listed)
        QVERIFY2(widgets.contains(n), qPrintable(form + QStringLiteral(": no widget named ") + n));
    for (const QString &n : widgets)
        QVERIFY2(names.contains(n), qPrintable(form + QStringLiteral(": widget not in the names header: ") + n));
}

} // namespace

class NamesTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowHasExactlyItsNamedControls();
    void aModelRefusesNoNameItKnows();
};

void NamesTest::everyWindowHasExactlyItsNamedControls()
{
    Env env;
    env.startWith({QStringLiteral("Alice"), QStringLiteral("Bob")});
    App &a = *env.app;
    MainWindow main(a);
    // The advice lays its marks on the game window (they are named by the advice's header).
    QStringList mainNames = frmMain::all() << recordsPanel::all(); // the records panel names its own
    for (int die = 0; die < 5; ++die)
        mainNames << frmConseil::imaGarde(die) << frmConseil::imaLibere(die);
    mainNames << frmConseil::imaCase;
    // So does the computer's panel of a tournament (named by the tournament's header).
    mainNames << frmOrdi::all();
    // And the advice's menu entries (named by the advice's logic).
    mainNames << adviceMenus::all();
    compare(&main, frmMain::form, mainNames);
    NomWindow nom(a.players, {});
    compare(&nom, frmNom::form, frmNom::all());
    InscriptionWindow insc(a.players);
    compare(&insc, frmInscription::form, frmInscription::all());
    RankingWindow ranking(a, nullptr, {});
    compare(&ranking, frmTableau::form, frmTableau::all());
    OptionsWindow options(a.tournament, {});
    compare(&options, frmOptions::form, frmOptions::all());
    StandingsWindow standings(a.tournament, {});
    compare(&standings, frmTournoi::form, frmTournoi::all());
    TrophyWindow trophy(a.tournament);
    compare(&trophy, frmTrophee::form, frmTrophee::all());
    HelpDialog help(a);
    compare(&help, frmAide::form, frmAide::all());
    HelpViewerWindow viewer(HelpBook::load(QStringLiteral(QUINX_SOURCE_DIR "/assets/help/src")), nullptr);
    compare(&viewer, frmVisionneuse::form, frmVisionneuse::all());
    AboutDialog about(a);
    compare(&about, frmApropos::form, frmApropos::all());
    about.openPat(false);
    compare(about.pat(), frmPat::form, frmPat::all());
    AdvicePanel advice(nullptr);
    compare(&advice, frmConseil::window, frmConseil::all());
    // The analysis of a game without a decision has every control of the window all the same.
    GameRecord game;
    game.playerName = QStringLiteral("Alice");
    AnalysisWindow analysis(advisor::Analysis{}, game, loadChartModule(), nullptr);
    compare(&analysis, frmAnalyse::window, frmAnalyse::all());
    // The progress window of a player without games has every control of the window all the same.
    ProgressWindow progress(a, a.history, a.advisor, loadProgressChartModule(), nullptr);
    progress.showPlayer(QStringLiteral("Alice"));
    compare(&progress, frmProgression::window, frmProgression::all());
    // The trainer's window before its first position has every control all the same.
    history::Trainer trainer(a.services, [] { return QString(); });
    TrainingWindow training(trainer, a.advisor, nullptr);
    compare(&training, frmEntrainement::window, frmEntrainement::all());
}

// Each window's model is made with its names: the logic can write any control of the window.
void NamesTest::aModelRefusesNoNameItKnows()
{
    Env env;
    App &a = *env.app;
    const struct {
        const FormModel *model;
        QStringList names;
    } models[] = {{&a.main, frmMain::all() << recordsPanel::all()}, {&a.players.nom, frmNom::all()},
                  {&a.players.insc, frmInscription::all()},         {&a.tournament.options(), frmOptions::all()},
                  {&a.tournament.standings(), frmTournoi::all()},   {&a.tournament.trophy(), frmTrophee::all()}};
    for (const auto &m : models) {
        for (const QString &n : m.names)
            QVERIFY2(m.model->knows(n), qPrintable(n));
        QVERIFY(!m.model->knows(QStringLiteral("cmdNoSuchControl")));
    }
}

QTEST_MAIN(NamesTest)
#include "test_names.moc"
