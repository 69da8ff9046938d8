/*
 * Bundles the five view makers into the program's AppViews, in the order of AppViews' members:
 * game, menus, records, tournament, players.
 */
#include "ProgramViews.h"

#include "engine/ui/GameModelView.h"
#include "players/ui/PlayersModelView.h"
#include "shell/ui/MenusModelView.h"
#include "stats/ui/RecordsModelView.h"
#include "tournament/ui/TournamentModelView.h"

namespace quinx {

AppViews programViews()
{
    return {makeGameModelView, makeMenusModelView, makeRecordsModelView, makeTournamentModelView, makePlayersModelView};
}

} // namespace quinx
