#pragma once
// The records panel's controls on the game window as the panel's view (stats/RecordsPanel): what
// the panel tells is written onto the game window's model under the names of RecordsNames.h,
// with the Part's colours, captions and pictures.
#include "stats/RecordsPanel.h"

namespace quinx {

class RecordsModelView : public RecordsView {
public:
    // Adds the panel's names to the game window's model.
    explicit RecordsModelView(FormModel &window);

    void showStart() override;
    void showTable(const RecordsState &st, bool opening) override;
    void showHighlight(int row) override;
    void showSmiley(int index) override;
    void showPanel(bool shown) override;
    void showSeriesBox(bool shown) override;
    void showSeriesButton(bool enabled) override;
    void showSeries(const RecordsState &st, int count, bool gameInProgress) override;
    void showStartAverage(const QString &text, bool shown) override;
    void showOffers(bool shown) override;
    void showEyeOffersTable(bool table) override;
    void showAverageLine(const QString &text, bool shown) override;
    void clearTables() override;
    void focusOk() override;
    void focusNewGameOffer() override;

private:
    FormModel &m;
};

// The RecordsViewMaker of the program and of the tests.
std::unique_ptr<RecordsView> makeRecordsModelView(FormModel &window);

} // namespace quinx
