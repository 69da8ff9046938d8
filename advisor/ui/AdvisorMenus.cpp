/*
 * Builds the advice command and the game analysis command for the game window, and gives each an
 * object name by which it can be found.
 */
#include "AdvisorMenus.h"

#include "advisor/ui/AdvicePanel.h"
#include "advisor/ui/AnalysisWindow.h"

namespace quinx {

void attachAdvisor(GameWindowHost &w, Core &core, advisor::Advisor &advisor)
{
    auto *advice = new AdviceCommand(w, core, advisor);
    advice->setObjectName(QStringLiteral("adviceCommand"));
    auto *analysis = new AnalysisCommand(w, core, advisor);
    analysis->setObjectName(QStringLiteral("analysisCommand"));
}

} // namespace quinx
