// barewindow: the least a Qt Widgets program does before its window is on screen, for
// start.sh to time Kelmorin's start against: an application, one empty main window, shown.
// Its title is the first argument ("Fen\xEAtre nue" otherwise).
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(argc > 1 ? QString::fromLocal8Bit(argv[1])
                                   : QStringLiteral("Fen\u00EAtre nue"));
    window.show();
    return QApplication::exec();
}
