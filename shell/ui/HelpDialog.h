#pragma once
// frmAide: renders what HelpWindow tells its view and forwards its clicks and keys.
#include "platform/FormModel.h"
#include "shell/HelpWindow.h"
#include "shell/ui/AideNames.h"

#include <QDialog>

namespace quinx {

class App;
class FormBinder;

// The window's controls as the help's view.
class HelpModelView : public HelpView {
public:
    FormModel model{frmAide::all()}; // frmAide
    void showStart() override;
    void showStrip(const QString &text) override;
    void showBases(bool shown) override;
};

class HelpDialog : public QDialog {
    Q_OBJECT
public:
    explicit HelpDialog(App &app, QWidget *parent = nullptr);
    HelpWindow &logic() { return m_logic; }
    FormModel &model() { return m_view.model; }
    // Outer sizes in twips: the short height leaves the text strip below the visible area.
    static constexpr int Width = 6120;
    static constexpr int ShortHeight = 5400;
    static constexpr int TallHeight = 6100;
    // Client size in pixels for an outer height in twips.
    static QSize clientSizeFor(int outerHeight);
    // Applies the model and the height now.
    void render();

public slots:
    void reject() override; // Esc presses OK

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void build();
    void buildDice();
    void buildScoreSheet();
    void buildBases();
    void after(); // render after an event
    App &a;
    HelpModelView m_view; // made before the logic, which tells it
    HelpWindow m_logic;
    FormBinder *m_binder = nullptr;
    QWidget *m_sheet = nullptr;
    bool m_pressOnBackground = false;
};

} // namespace quinx
