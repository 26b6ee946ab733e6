#include "app/application.h"

#include <exception>

#include "app/reason.h"
#include "app/texts.h"
#include "platform/messagebox.h"

void ReportCommandError(QWidget* owner, const std::exception& error) {
    TMessageBox::Show(owner, Text(texts::kCommandError) + ErrorReason(error),
                      Text(texts::kCommandErrorTitle), TMessageBox::TKind::Stop);
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        TMessageBox::Show(activeWindow(), Text(texts::kCommandError) + ErrorReason(error),
                          Text(texts::kCommandErrorTitle), TMessageBox::TKind::Stop);
        return true;
    }
}
