// The text floor of the startup benchmark: a bare Qt window of the selection window's size that
// holds one push button with a caption. The first text drawn loads and shapes the fonts, which any
// window with text pays; the game is measured against this floor as well as against the bare window.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("Une petite partie de QUINX ?"));
    w.setFixedSize(539, 381);
    auto *b = new QPushButton(QStringLiteral("Nouveau Joueur"), &w);
    b->setGeometry(352, 296, 153, 33);
    w.show();
    return QApplication::exec();
}
