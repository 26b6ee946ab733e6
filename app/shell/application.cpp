#include "app/shell/application.h"

#include <exception>

#include "app/shell/texts.h"
#include "platform/messagebox.h"
#include "platform/reason.h"

void ReportCommandError(QWidget* owner, const std::exception& error) {
    TMessageBox::Show(owner, Text(texts::kCommandError).arg(ErrorReason(error)),
                      Text(texts::kCommandErrorTitle), TMessageBox::TKind::Stop);
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ReportCommandError(activeWindow(), error);
        return true;
    }
}
