#include "platform/messagebox.h"

#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace {

TMessageBox::THook& Hook() {
    static TMessageBox::THook hook;
    return hook;
}

}  // namespace

TMessageBox::TAnswer TMessageBox::Show(QWidget* owner, const QString& text, const QString& title,
                                       TKind kind, TAnswer byDefault) {
    if (Hook()) return Hook()(TRequest{text, title, kind, {}, {}, byDefault});
    const bool stop = kind != TKind::Question;
    QMessageBox box(kind == TKind::Stop       ? QMessageBox::Critical
                    : kind == TKind::Question ? QMessageBox::Question
                                              : QMessageBox::Information,
                    title, text,
                    stop ? QMessageBox::StandardButtons(QMessageBox::Ok)
                         : QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No),
                    owner);
    // Names typed by the user and the system's words are not markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(stop                       ? QMessageBox::Ok
                         : byDefault == TAnswer::No ? QMessageBox::No
                                                    : QMessageBox::Yes);
    if (stop) {
        box.exec();
        return TAnswer::Ok;
    }
    return box.exec() == QMessageBox::Yes ? TAnswer::Yes : TAnswer::No;
}

TMessageBox::TAnswer TMessageBox::Ask(QWidget* owner, const QString& text, const QString& title,
                                      const QString& yes, const QString& no, TAnswer byDefault) {
    if (Hook()) return Hook()(TRequest{text, title, TKind::Question, yes, no, byDefault});
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, owner);
    box.setTextFormat(Qt::PlainText);
    QPushButton* yesButton = box.addButton(yes, QMessageBox::YesRole);
    QPushButton* noButton = box.addButton(no, QMessageBox::NoRole);
    box.setDefaultButton(byDefault == TAnswer::No ? noButton : yesButton);
    box.setEscapeButton(noButton);
    box.exec();
    return box.clickedButton() == yesButton ? TAnswer::Yes : TAnswer::No;
}

void TMessageBox::SetHook(THook hook) {
    Hook() = std::move(hook);
}
