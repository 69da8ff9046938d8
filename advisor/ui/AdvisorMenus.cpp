#include "shell/ui/Attach.h"

#include "advisor/ui/AdvicePanel.h"
#include "advisor/ui/AnalysisWindow.h"
#include "shell/ui/MainWindow.h"

namespace quinx {

void attachAdvisor(MainWindow &w, App &a)
{
    auto *advice = new AdviceCommand(w, a);
    advice->setObjectName(QStringLiteral("adviceCommand"));
    auto *analysis = new AnalysisCommand(w, a);
    analysis->setObjectName(QStringLiteral("analysisCommand"));
}

} // namespace quinx
