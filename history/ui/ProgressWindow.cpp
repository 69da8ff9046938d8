/*
 * A dialog that shows one player's recorded games and the command that opens it.
 * ProgressCommand::request loads the chart module at most once, builds the window if there is
 * none, and calls showPlayer, which refills the player list and calls load. load fetches the games
 * into m_games, points the GameList model at that vector, computes the figures, fills the texts,
 * the rates and the chart tabs, and then either starts the study timer or asks the advisor to
 * prepare. studyMore then fills verdicts a few games per timer tick, refreshing the points-lost
 * column, the figures and the summary as it goes.
 */
#include "ProgressWindow.h"

#include "advisor/Advice.h"
#include "advisor/Advisor.h"
#include "advisor/Play.h"
#include "advisor/ui/AnalysisWindow.h"
#include "engine/Core.h"
#include "engine/ui/MainNames.h"
#include "history/History.h"
#include "history/Training.h"
#include "history/ui/ProgressNames.h"
#include "history/ui/TrainingWindow.h"
#include "platform/qt/GameWindowHost.h"
#include "platform/qt/Widgets.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLibrary>
#include <QLocale>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quinx {

using namespace frmProgression;
using history::GameRow;

namespace {

// Background colour of the window, passed to setBackColour in the constructor.
constexpr int kGrey = 0x808080;
// Games studied by the master per step of the timer: the window stays responsive meanwhile.
constexpr int kStudyStep = 40;

// Fixed decimals with the locale's separator: 12.345 with one decimal gives "12.3", or "12,3"
// under a French locale.
QString number(double v, int decimals) { return QLocale().toString(v, 'f', decimals); }
// "1 partie", "12 parties".
QString gameCount(int n)
{
    // The singular has its own string; any other count, zero included, goes through the plural
    // form with a locale-formatted number.
    return n == 1 ? QCoreApplication::translate("Progression", "1 partie")
                  : QCoreApplication::translate("Progression", "%1 parties").arg(QLocale().toString(n));
}
// share is a fraction, scaled to a whole percentage: 0.256 gives "26 %".
QString percent(double share)
{
    return QCoreApplication::translate("Progression", "%1 %").arg(QLocale().toString(share * 100, 'f', 0));
}

} // namespace

// The games, the latest first: date, kind, score, points lost.
class GameList : public QAbstractTableModel {
public:
    explicit GameList(QObject *parent) : QAbstractTableModel(parent) {}
    // The model holds only a pointer to a vector the window owns, so the window must call this
    // again whenever that vector is replaced. The reset makes the view read the row count afresh.
    void setGames(const std::vector<GameRow> *games)
    {
        beginResetModel();
        m_games = games;
        endResetModel();
    }
    // Only the points-lost column changes while the master studies, so just that column is
    // refreshed rather than resetting the model, which keeps the view's selection.
    void verdictsChanged()
    {
        if (rowCount() > 0)
            emit dataChanged(index(0, 3), index(rowCount() - 1, 3));
    }
    // Rows run newest first, the reverse of the vector: with 5 games, row 0 is game 4 and row 4 is
    // game 0. Gives -1 when no games are set.
    int gameIndex(int row) const { return m_games ? int(m_games->size()) - 1 - row : -1; }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A flat table: child indices have no rows, and there are none at all before setGames.
        return parent.isValid() || !m_games ? 0 : int(m_games->size());
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 4; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || !m_games)
            return {};
        const GameRow &g = (*m_games)[size_t(gameIndex(index.row()))];
        // Score and points lost sit to the right; date and kind keep the default alignment.
        if (role == Qt::TextAlignmentRole && index.column() >= 2)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        switch (index.column()) {
        case 0: return QLocale().toString(g.playedAt.toLocalTime(), QStringLiteral("dd/MM/yyyy HH:mm"));
        case 1: return history::kindText(g.kind);
        case 2: return g.score;
        // An unstudied game has no verdict yet and shows a dash until fillVerdicts gives it one.
        default: return g.verdict ? number(*g.verdict, 1) : QStringLiteral("-");
        }
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        // Only the column titles are given; the vertical header is hidden by the window.
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        switch (section) {
        case 0: return QCoreApplication::translate("Progression", "Date");
        case 1: return QCoreApplication::translate("Progression", "Genre");
        case 2: return QCoreApplication::translate("Progression", "Score");
        default: return QCoreApplication::translate("Progression", "Points perdus");
        }
    }

private:
    const std::vector<GameRow> *m_games = nullptr;
};

// Tries the three folders in order and returns the first entry point it resolves. A library that
// loads but lacks the symbol makes it try the next folder. Null when none works, and the window
// then shows a note in place of each chart. QLibrary's destructor does not unload the library, so
// the returned pointer stays usable.
history::MakeProgressChart loadProgressChartModule()
{
    const QString app = QCoreApplication::applicationDirPath();
    // Beside the program in a build folder (the tests run one level below it), in lib/quinx once installed.
    for (const QString &dir : {app, app + QStringLiteral("/../lib/quinx"), app + QStringLiteral("/..")}) {
        QLibrary lib(dir + QStringLiteral("/quinx_progress_chart"));
        if (!lib.load())
            continue;
        if (auto make = reinterpret_cast<history::MakeProgressChart>(lib.resolve(history::kMakeProgressChartSymbol)))
            return make;
    }
    return nullptr;
}

ProgressWindow::ProgressWindow(Core &core, history::History &history, advisor::Advisor &advisor,
                               history::MakeProgressChart makeChart, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint),
      a(core), m_history(history), m_advisor(advisor), m_makeChart(makeChart)
{
    setObjectName(frmProgression::window);
    // Closing the window destroys it along with its children.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(gameIcon());
    setFont(uiFont(8.25, false));
    setBackColour(this, kGrey);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(12, 10, 12, 10);
    auto *top = new QHBoxLayout;
    // The ampersand gives the caption a mnemonic that, through the buddy below, moves the focus to
    // the player list.
    auto *whoCaption = new QLabel(QCoreApplication::translate("Progression", "&Joueur :"), this);
    whoCaption->setFont(uiFont(9.75, true));
    setTextColour(whoCaption, 0xFFFF00);
    m_who = new QComboBox(this);
    m_who->setObjectName(cboJoueur);
    m_who->setAccessibleName(QCoreApplication::translate("Progression", "Joueur"));
    whoCaption->setBuddy(m_who);
    top->addWidget(whoCaption);
    top->addWidget(m_who);
    m_summary = new QLabel(this);
    m_summary->setObjectName(etiResume);
    // The summary is shown exactly as built, never read as rich text.
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    m_summary->setFont(uiFont(9.75, true));
    setTextColour(m_summary, 0xFFFF00);
    top->addWidget(m_summary, 1);
    root->addLayout(top);
    m_training = new QLabel(this);
    m_training->setObjectName(etiEntrainement);
    m_training->setTextFormat(Qt::PlainText);
    m_training->setWordWrap(true);
    m_training->setFont(uiFont(8.25, true));
    setTextColour(m_training, 0xFFFFFF);
    root->addWidget(m_training);

    auto *row = new QHBoxLayout;
    root->addLayout(row, 1);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(tabGraphes);
    m_tabs->setAccessibleName(QCoreApplication::translate("Progression", "Graphiques"));
    // Three chart pages, each with an empty layout that setChart fills later; their order gives
    // the tab indices 0, 1 and 2 used by renderCharts. The captions are only marked here and
    // translated when added.
    for (const char *caption :
         {QT_TRANSLATE_NOOP("Progression", "Scores"), QT_TRANSLATE_NOOP("Progression", "Répartition"),
          QT_TRANSLATE_NOOP("Progression", "Verdict du maître")}) {
        auto *page = new QWidget(m_tabs);
        new QVBoxLayout(page);
        m_tabs->addTab(page, QCoreApplication::translate("Progression", caption));
    }
    // The rates are a plain list in a fourth tab and never come from the chart module.
    m_rates = new QTreeWidget(m_tabs);
    m_rates->setObjectName(lstTaux);
    m_rates->setAccessibleName(QCoreApplication::translate("Progression", "Les taux"));
    m_rates->setRootIsDecorated(false);
    m_rates->setHeaderLabels({QCoreApplication::translate("Progression", "Ce qui arrive"),
                              QCoreApplication::translate("Progression", "Part des parties")});
    m_tabs->addTab(m_rates, QCoreApplication::translate("Progression", "Taux"));
    // The tabs take three parts of the width to the games list's two.
    row->addWidget(m_tabs, 3);

    auto *side = new QVBoxLayout;
    row->addLayout(side, 2);
    m_model = new GameList(this);
    m_list = new QTableView(this);
    m_list->setObjectName(lstParties);
    m_list->setAccessibleName(QCoreApplication::translate("Progression", "Les parties, la plus récente en haut"));
    m_list->setModel(m_model);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setAlternatingRowColors(true);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 6);
    m_list->horizontalHeader()->setStretchLastSection(true);
    // Wide enough for a sample date in the list's font, plus padding.
    m_list->setColumnWidth(0, m_list->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:00")) + 16);
    // The kinds and the score's title as the language of the run writes them.
    int kindWidth = 0;
    // The widest of the three kind names in the running language sets the column's width.
    for (history::GameKind k :
         {history::GameKind::Ordinary, history::GameKind::Tournament, history::GameKind::Computer})
        kindWidth = std::max(kindWidth, m_list->fontMetrics().horizontalAdvance(history::kindText(k)));
    m_list->setColumnWidth(1, kindWidth + 16);
    m_list->setColumnWidth(
        2, m_list->fontMetrics().horizontalAdvance(QCoreApplication::translate("Progression", "Score")) + 24);
    side->addWidget(m_list, 1);
    auto *buttons = new QHBoxLayout;
    // Buttons land in the row in the order they are made; the stretch added after the export
    // button pushes Fermer to the right.
    const auto button = [this, buttons](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(true);
        buttons->addWidget(b);
        return b;
    };
    QPushButton *analyse = button(cmdAnalyse, QCoreApplication::translate("Progression", "&Analyse de la partie"));
    QPushButton *exporter = button(cmdExporter, QCoreApplication::translate("Progression", "&Exporter..."));
    buttons->addStretch(1);
    QPushButton *close = button(cmdFermer, QCoreApplication::translate("Progression", "Fermer"));
    side->addLayout(buttons);

    connect(analyse, &QPushButton::clicked, this, [this] {
        const QModelIndexList chosen = m_list->selectionModel()->selectedRows();
        // With nothing selected, the analysis opens row 0, the newest game.
        openAnalysis(chosen.isEmpty() ? 0 : chosen.first().row());
    });
    connect(m_list, &QTableView::activated, this, [this](const QModelIndex &i) { openAnalysis(i.row()); });
    connect(exporter, &QPushButton::clicked, this, &ProgressWindow::exportCsv);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    // showPlayer blocks this signal while it refills the list, so only a player's own choice
    // arrives here, and choosing the player already shown reloads nothing.
    connect(m_who, &QComboBox::currentTextChanged, this, [this](const QString &name) {
        if (name != m_player)
            showPlayer(name);
    });

    // With a zero interval, studyMore runs each time the event loop is free; each call does at
    // most kStudyStep games, so the window keeps answering between calls.
    m_study.setInterval(0);
    connect(&m_study, &QTimer::timeout, this, &ProgressWindow::studyMore);
    // Once the advisor is ready, the study starts and any analysis asked for while it was
    // preparing is opened; the pending row is cleared before the call so it cannot be served
    // twice.
    connect(&m_advisor, &advisor::Advisor::ready, this, [this] {
        m_study.start();
        if (m_pendingAnalysis >= 0)
            openAnalysis(std::exchange(m_pendingAnalysis, -1));
    });
    // A game that ends while the window is open joins it once the game's end has been shown.
    m_reload.setSingleShot(true);
    // A zero-delay single shot: several recordings in one pass of the event loop restart the same
    // timer and lead to one reload.
    m_reload.setInterval(0);
    connect(&m_reload, &QTimer::timeout, this, &ProgressWindow::load);
    connect(&m_history, &history::History::gameRecorded, &m_reload, qOverload<>(&QTimer::start));

    resize(1100, 680);
    // The default size is shrunk to the parent's screen: on an available height of 700, the window
    // becomes 660 high.
    if (const QScreen *screen = parent ? parent->screen() : nullptr)
        resize(qMin(1100, screen->availableGeometry().width() - 20),
               qMin(680, screen->availableGeometry().height() - 40));
    m_list->setFocus();
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::showPlayer(const QString &name)
{
    // Trimmed so that it matches the trimmed roster names added below.
    m_player = name.trimmed();
    const QString upper = QLocale().toUpper(m_player);
    setWindowTitle(QCoreApplication::translate("Progression", "Progression de %1").arg(upper));
    setAccessibleName(windowTitle());
    {
        // The roster's players as they are now, this one chosen.
        const QSignalBlocker quiet(m_who);
        m_who->clear();
        // Slots run from 1 to DataFile::MaxPlayers, and empty names are skipped.
        for (int slot = 1; slot <= DataFile::MaxPlayers; ++slot)
            if (const QString n = a.data.player(slot).playerName.trimmed(); !n.isEmpty())
                m_who->addItem(n);
        const int at = m_who->findText(m_player);
        // The index is set only when the name is on the roster.
        if (at >= 0)
            m_who->setCurrentIndex(at);
    }
    load();
}

void ProgressWindow::load()
{
    // A failed read gives an empty list. The model is pointed at the vector again because the
    // assignment may have replaced its storage.
    m_games = m_history.gamesOf(m_player).value_or(std::vector<GameRow>{});
    m_model->setGames(&m_games);
    if (m_model->rowCount() > 0)
        m_list->selectRow(0);
    // The figures are always recomputed from the whole list, never patched.
    m_figures = history::progressOf(m_games);
    render();
    renderCharts();
    // The master studies the games he has not seen yet once his table is there.
    if (m_advisor.isReady())
        m_study.start();
    else if (std::any_of(m_games.begin(), m_games.end(), [](const GameRow &g) { return !g.studied(); }))
        m_advisor.prepare();
}

void ProgressWindow::render()
{
    const history::ProgressFigures &f = m_figures;
    QString text;
    // Three cases: no games and a history that cannot be read, no games kept yet, or the figures;
    // verdict and study notes are added only when there is something to say.
    if (!m_history.readable() && m_games.empty())
        text = QCoreApplication::translate("Progression",
                                           "L'historique des parties n'est pas tenu : il n'y a rien à montrer.");
    else if (f.games == 0)
        text = QCoreApplication::translate(
            "Progression", "Aucune partie gardée pour l'instant : joue, et ta progression s'affichera ici.");
    else {
        text = QCoreApplication::translate("Progression", "%1, moyenne %2, meilleur score %3, pire score %4.")
                   .arg(gameCount(f.games), number(f.average, 1), QString::number(f.best), QString::number(f.worst));
        if (!f.verdicts.empty())
            text += QLatin1Char(' ')
                    + QCoreApplication::translate("Progression", "Points perdus face au maître : %1 en moyenne.")
                          .arg(number(f.verdictAverage, 1));
        // For example 12 games with 9 studied adds that the master is still studying 3 games.
        if (f.studied < f.games)
            text += QLatin1Char(' ')
                    + QCoreApplication::translate("Progression", "Le maître étudie encore %1.")
                          .arg(gameCount(f.games - f.studied));
    }
    m_summary->setText(text);
    m_summary->setAccessibleName(text);
    renderTraining();

    // The rates are rebuilt on each render and left empty when there are no games.
    m_rates->clear();
    const auto rate = [this](const QString &what, double share) {
        auto *item = new QTreeWidgetItem(m_rates, {what, percent(share)});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    };
    if (f.games > 0) {
        rate(QCoreApplication::translate("Progression", "Bonus atteint"), f.bonusRate);
        rate(QCoreApplication::translate("Progression", "Quinx réussi"), f.quinxRate);
        // scratchRate is indexed by category number minus one: category 1 reads entry 0.
        for (Category c : kCategories)
            rate(QCoreApplication::translate("Progression", "Zéro %1").arg(advisor::placeText(quinx::number(c))),
                 f.scratchRate[size_t(quinx::number(c) - 1)]);
    }
    m_rates->resizeColumnToContents(0);
}

// Only the previous trainer's connections to this window are removed. A null trainer is allowed
// and shows the "no position played" text.
void ProgressWindow::setTrainer(history::Trainer *trainer)
{
    if (m_trainer)
        disconnect(m_trainer, nullptr, this, nullptr);
    m_trainer = trainer;
    if (m_trainer)
        connect(m_trainer, &history::Trainer::changed, this, &ProgressWindow::renderTraining);
    renderTraining();
}

void ProgressWindow::renderTraining()
{
    // Beside the games' verdict: how the training goes, from its answers.
    const std::optional<history::TrainingProgress> t =
        m_trainer && !m_player.isEmpty() ? m_trainer->progressOf(m_player) : std::nullopt;
    QString text;
    if (!t || t->answers == 0)
        text = QCoreApplication::translate("Progression", "Entraînement : pas encore de position jouée (Ctrl+E).");
    else {
        // Fewer than 10 answers, or a gap under 0.05, reads as stable. With 20 answers, 3.2 lost
        // per answer overall and 2.8 recently, the gap of 0.4 with the recent figure lower reads
        // as going down.
        const QString trend = t->answers < 10 || std::abs(t->recent - t->lossPerAnswer) < 0.05
                                  ? QCoreApplication::translate("Progression", "stable")
                              : t->recent < t->lossPerAnswer ? QCoreApplication::translate("Progression", "en baisse")
                                                             : QCoreApplication::translate("Progression", "en hausse");
        text =
            QCoreApplication::translate("Progression", "Entraînement : positions vues %1, réponses %2, points perdus "
                                                       "par réponse %3 (sur les dernières %4, %5).")
                .arg(QString::number(t->positionsSeen), QString::number(t->answers), number(t->lossPerAnswer, 1),
                     number(t->recent, 1), trend);
    }
    m_training->setText(text);
    m_training->setAccessibleName(text);
}

void ProgressWindow::setChart(int tab, history::ProgressChart which)
{
    QWidget *page = m_tabs->widget(tab);
    QLayout *layout = page->layout();
    // Whatever the page showed before, chart or note, is deleted before the new one is made.
    while (QLayoutItem *old = layout->takeAt(0)) {
        delete old->widget();
        delete old;
    }
    // The module builds the chart as a child of the page; with no module, no games or a null
    // result, a note takes its place.
    QWidget *chart = m_makeChart && m_figures.games > 0 ? m_makeChart(m_figures, which, page) : nullptr;
    if (!chart) {
        auto *note = new QLabel(m_figures.games > 0
                                    ? QCoreApplication::translate("Progression", "Le graphique n'est pas disponible.")
                                    : QCoreApplication::translate("Progression", "Pas encore de partie."),
                                page);
        // The note takes the chart's name from ProgressNames, according to the chart it stands in
        // for.
        note->setObjectName(which == history::ProgressChart::Scores   ? picScores
                            : which == history::ProgressChart::Spread ? picRepartition
                                                                      : picVerdict);
        note->setAlignment(Qt::AlignCenter);
        chart = note;
    }
    layout->addWidget(chart);
}

void ProgressWindow::renderCharts()
{
    // The indices match the order in which the constructor added the tabs.
    setChart(0, history::ProgressChart::Scores);
    setChart(1, history::ProgressChart::Spread);
    setChart(2, history::ProgressChart::Verdict);
}

void ProgressWindow::studyMore()
{
    // If the advisor is no longer ready, the timer stops until the next ready signal starts it
    // again.
    if (!m_advisor.isReady()) {
        m_study.stop();
        return;
    }
    // At most kStudyStep games get a verdict per call; none done means nothing is left to study,
    // so the timer stops.
    const int done = m_history.fillVerdicts(m_advisor.solver(), m_games, kStudyStep);
    if (done == 0) {
        m_study.stop();
        return;
    }
    m_model->verdictsChanged();
    m_figures = history::progressOf(m_games);
    render();
    // The verdict's chart is drawn again when the study ends, or every so often on a long one.
    const bool more = std::any_of(m_games.begin(), m_games.end(), [](const GameRow &g) { return !g.studied(); });
    // The verdict chart is redrawn every tenth step, so every 400 games at 40 per step, and once
    // more when the study ends.
    if (!more || ++m_studySteps % 10 == 0)
        setChart(2, history::ProgressChart::Verdict);
    if (!more)
        m_study.stop();
}

void ProgressWindow::openAnalysis(int row)
{
    // The row is mapped back to the vector; a row outside the list is ignored.
    const int i = m_model->gameIndex(row);
    if (i < 0 || i >= int(m_games.size()))
        return;
    // The row is kept and the advisor is prepared; the ready signal connected in the constructor
    // opens the analysis then.
    if (!m_advisor.isReady()) {
        m_pendingAnalysis = row;
        m_advisor.prepare();
        return;
    }
    const std::optional<GameRow> game = m_history.gameWithMoves(m_games[size_t(i)].id);
    // Games with no recorded moves are not analysed.
    if (!game || game->moves.turns.empty())
        return;
    // Only one analysis window is open at a time; the previous one is closed before the new one is
    // made.
    if (m_analysis)
        m_analysis->close();
    const advisor::Analysis analysis = advisor::analyse(m_advisor.solver(), game->moves);
    m_analysis = new AnalysisWindow(analysis, game->moves, loadChartModule(), this);
    m_analysis->show();
    m_analysis->raise();
    m_analysis->activateWindow();
}

void ProgressWindow::exportCsv()
{
    // Nothing happens without a file service or without games.
    if (!a.services.files || m_games.empty())
        return;
    // The name a player typed becomes part of a file name: only its letters, digits, spaces and
    // dashes, so that it can never lead the suggested path into another folder.
    QString safeName;
    for (QChar ch : m_player)
        safeName += ch.isLetterOrNumber() || ch == QLatin1Char(' ') || ch == QLatin1Char('-') ? ch : QLatin1Char('_');
    const QString suggested = QDir::home().filePath(QStringLiteral("Quinx-%1.csv").arg(safeName));
    const QString path = a.services.files->saveFileName(
        QCoreApplication::translate("Progression", "Exporter les parties de %1").arg(m_player), suggested,
        QCoreApplication::translate("Progression", "Fichiers CSV (*.csv)"));
    // An empty path means the player cancelled the dialog.
    if (path.isEmpty())
        return;
    // QSaveFile writes to a temporary file and only replaces the target on commit, so a failed
    // export leaves any existing file as it was.
    QSaveFile file(path);
    // Numbers in the file use the decimal separator of the program's settings.
    const QByteArray bytes = history::csvOf(m_games, a.s.decimalSeparator).toUtf8();
    // A failed open, a short write or a failed commit each lead to the same warning.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        a.msg.say(QCoreApplication::translate("Progression", "Exporter les parties"),
                  QCoreApplication::translate("Progression", "Le fichier %1 n'a pas pu être écrit.").arg(path),
                  BoxIcon::Warning);
}

// ---------------------------------------------------------------- the command

ProgressCommand::ProgressCommand(GameWindowHost &window, Core &core, history::History &history,
                                 advisor::Advisor &advisor)
    : QObject(&window.widget()), w(window), a(core), m_history(history), m_advisor(advisor)
{
    // The command connects only when the main window has the progress menu entry.
    if (QAction *act = w.action(frmMain::mnuProgression))
        connect(act, &QAction::triggered, this, &ProgressCommand::request);
}

void ProgressCommand::request()
{
    // The module is looked for only once, even when none is found, so later openings do not search
    // the folders again.
    if (!m_chartLoaded) {
        m_chartLoaded = true;
        m_makeChart = loadProgressChartModule();
    }
    // The window is built when there is none and handed the trainer; each request then shows the
    // current player afresh, which also reloads the games.
    if (!m_window) {
        m_window = new ProgressWindow(a, m_history, m_advisor, m_makeChart, &w.widget());
        m_window->setTrainer(m_trainer);
    }
    m_window->showPlayer(a.s.currentPlayerName);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void attachHistory(GameWindowHost &w, Core &core, history::History &history, advisor::Advisor &advisor)
{
    // The training command is made first so that its trainer can be handed to the progress
    // command.
    auto *training = new TrainingCommand(w, core, history, advisor);
    (new ProgressCommand(w, core, history, advisor))->setTrainer(&training->trainer());
    // The database opens once the game window is up, never on the way to the first window.
    QTimer::singleShot(0, &history, [&history] { history.open(); });
}

} // namespace quinx
