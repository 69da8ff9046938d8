/*
 * Finds the open tournament windows by searching the top-level widgets for a direct child
 * DesktopTournamentViews, then asks it for its options, standings or trophy window, giving null
 * when no top-level widget holds one.
 */
#pragma once
// The tournament windows open now, reached through the game window that holds them.
#include "tournament/ui/TournamentWindows.h"

#include <QApplication>

namespace quinx::test {

inline DesktopTournamentViews *tournamentViews()
{
    // The first match in top-level order is returned; deeper descendants are not searched.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *v = w->findChild<DesktopTournamentViews *>(QString(), Qt::FindDirectChildrenOnly))
            return v;
    return nullptr;
}

inline OptionsWindow *currentOptionsWindow()
{
    DesktopTournamentViews *v = tournamentViews();
    return v ? v->options() : nullptr;
}

inline StandingsWindow *currentStandingsWindow()
{
    DesktopTournamentViews *v = tournamentViews();
    return v ? v->standings() : nullptr;
}

inline TrophyWindow *currentTrophyWindow()
{
    DesktopTournamentViews *v = tournamentViews();
    return v ? v->trophy() : nullptr;
}

} // namespace quinx::test
