#include "app/application.h"

#include <exception>

#include "app/texts.h"
#include "platform/messagebox.h"

void ReportCommandError(QWidget* owner, const std::exception& error) {
    TMessageBox::Show(
        owner, Text(texts::kCommandError) + QString::fromLocal8Bit(error.what()),
        Text(texts::kCommandErrorTitle), TMessageBox::TKind::Stop);
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        TMessageBox::Show(
            activeWindow(),
            Text(texts::kCommandError) + QString::fromLocal8Bit(error.what()),
            Text(texts::kCommandErrorTitle), TMessageBox::TKind::Stop);
        return true;
    }
}
