/*
 * Builds the engine's shared parts, keeps the game view in step with the saving notice and gives
 * focus back by one rule. It stores the three switches: sound and suggestions in the data file,
 * and the possible-points preview in the settings as "1" or "0". Until a records panel is set,
 * requests go to a panel that ignores them.
 */
#include "Core.h"

namespace quinx {

namespace {

// The records panel of a program that has none: every request is let go.
class NoRecordsPanel final : public RecordsPanelControl {
public:
    void hide() override {}
    void hideSeries() override {}
    void hideEndOfGameOffers() override {}
    bool endOfGameOffersShown() const override { return false; }
    void hideAverage() override {}
    void inviteToNewGame() override {}
    void showExactAverage(const QString &) override {}
    void clearTables() override {}
    void focusOk() override {}
    void focusNewGameOffer() override {}
};

} // namespace

// main is declared before m_gameView, so the view is made over a built model; the notice
// connection has game as its context, so it ends when game, declared after the view, is destroyed
// before it.
Core::Core(const Platform &platform, const GameViewMaker &makeView) : services(platform), m_gameView(makeView(main))
{
    m_gameView->showStart();
    // The saving line follows the saving's notice, before anyone else hears of it.
    QObject::connect(&saving, &Saving::noticeChanged, &game,
                     [this] { m_gameView->showSavingNotice(saving.noticeText()); });
}

void Core::focusBackToMain()
{
    if (s.gameAreaShown)
        m_gameView->focusThrow();
    else if (s.recordsPanelShown)
        recordsPanel().focusOk();
    else if (recordsPanel().endOfGameOffersShown())
        recordsPanel().focusNewGameOffer(); // a control the player sees, not the focus sink
    else
        m_gameView->focusNowhere();
}

QString pointsPreviewSettingKey() { return QStringLiteral("pointsPossibles"); }

void Core::loadSwitches()
{
    s.soundOn = data.soundOn();
    s.suggestionsOn = data.suggestionsOn();
    // Off without settings, or when the stored value is anything but "1".
    s.pointsPreviewOn = services.settings && services.settings->value(pointsPreviewSettingKey()) == QLatin1String("1");
    game.showPossiblePoints();
    recordsPanel().hideSeries();
    showSwitches();
    sounds.chargeSons(s.soundOn);
}

RecordsPanelControl &Core::recordsPanel()
{
    static NoRecordsPanel none;
    // One shared panel that ignores every request serves until setRecordsPanel gets a panel, and
    // again after it gets null.
    return m_recordsPanel ? *m_recordsPanel : none;
}

void Core::setSound(bool on)
{
    s.soundOn = on;
    showSwitches();
    sounds.chargeSons(on);
    data.setSoundOn(on);
}

void Core::setSuggestions(bool on)
{
    s.suggestionsOn = on;
    showSwitches();
    data.setSuggestionsOn(on);
}

void Core::setPointsPreview(bool on)
{
    s.pointsPreviewOn = on;
    showSwitches();
    if (services.settings)
        services.settings->setValue(pointsPreviewSettingKey(), on ? QStringLiteral("1") : QStringLiteral("0"));
    game.showPossiblePoints();
}

void Core::offerNewGame(bool on)
{
    s.newGameOffered = on;
    // newGameOffered is one of availability's facts, so the entries are recomputed now.
    emit events.availabilityChanged();
}

void Core::showSwitches() { m_gameView->showSwitches(s.soundOn, s.suggestionsOn, s.pointsPreviewOn); }

} // namespace quinx
