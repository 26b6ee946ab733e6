#include "app/application.h"
#include "app/mainwindow.h"
#include "app/texts.h"

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    // The application's title, which the desktop groups its windows under. Not the display
    // name: Qt would append that to the caption of every other window, message boxes included.
    QApplication::setApplicationName(Text(texts::kTitle));
    TfrmKelmoran frmKelmoran;
    frmKelmoran.show();
    return QApplication::exec();
}
