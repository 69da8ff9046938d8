// The reference for the startup benchmark: a bare Qt window of the selection window's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("Une petite partie de QUINX ?"));
    w.setFixedSize(539, 381);
    w.show();
    return QApplication::exec();
}
