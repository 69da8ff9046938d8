#pragma once
// frmTableau's controls as the ranking's view: the state (stats/Ranking) written onto the window's
// model under the controls' names, colours and captions.
#include "platform/Colours.h"
#include "platform/FormModel.h"
#include "stats/Ranking.h"
#include "stats/ui/TableauNames.h"

namespace quinx {

class RankingModelView : public RankingView {
public:
    static constexpr int WindowText = colour::WindowText;
    static constexpr int Blue = colour::Blue;
    static constexpr int Red = colour::Red;
    static constexpr int Back = colour::Peach; // the window's ground

    FormModel model{frmTableau::all()}; // frmTableau

    void showStart() override;
    void show(const RankingState &st) override;
};

} // namespace quinx
