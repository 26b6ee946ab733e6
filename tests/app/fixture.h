// What the window tests share: each test runs a window in a folder of its own, answers
// the message boxes through the seam and reads the window through its controls' names.
#pragma once

#include <QAction>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>
#include <deque>
#include <memory>
#include <vector>

#include "app/shell/mainwindow.h"
#include "platform/choicebox.h"
#include "platform/messagebox.h"
#include "tests/support/support.h"

namespace fixture {

inline QByteArray WithCrLf(QByteArray bytes) {
    return bytes.replace("\n", "\r\n");
}

inline void Write(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray Read(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Delivers text as typed keys, one character each.
inline void Type(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
    }
}

}  // namespace fixture

// A base for test classes; it declares no slots of its own.
class TWindowFixture : public QObject {
protected:
    // For init(): a fresh working folder (inside base when given), message boxes answered
    // from answers_ (Yes when it is empty) and kept in messages_, choice boxes answered
    // from choiceAnswers_ and kept in choices_.
    void EnterFolder(const QString& base = {}) {
        folder_ = std::make_unique<support::TWorkingFolder>(base.toStdString());
        messages_.clear();
        answers_.clear();
        choices_.clear();
        choiceAnswers_.clear();
        TChoiceBox::SetHook([this](const TChoiceBox::TRequest& request) {
            choices_.push_back(request);
            if (choiceAnswers_.empty()) return -1;
            const int answer = choiceAnswers_.front();
            choiceAnswers_.pop_front();
            return answer;
        });
        TMessageBox::SetHook([this](const TMessageBox::TRequest& request) {
            messages_.push_back(request);
            if (request.kind != TMessageBox::TKind::Question) return TMessageBox::TAnswer::Ok;
            if (answers_.empty()) return TMessageBox::TAnswer::Yes;
            const TMessageBox::TAnswer answer = answers_.front();
            answers_.pop_front();
            return answer;
        });
    }
    // For cleanup().
    void LeaveFolder() {
        window_.reset();
        TMessageBox::SetHook({});
        TChoiceBox::SetHook({});
        folder_.reset();
    }

    void Start(const TCountryTable& model = TCountryTable::Standard()) {
        window_ = std::make_unique<TfrmKelmoran>(nullptr, model);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        // What the window's first frame sets off, at once: the backup, the update's offer.
        window_->FinishStart();
    }

    template <class T>
    T* Find(const char* name) const {
        T* child = window_->findChild<T*>(QString::fromLatin1(name));
        if (!child) qFatal("no %s in the window", name);
        return child;
    }

    // Clicks a toolbar button, or triggers a menu item.
    void Run(const char* command) {
        if (auto* button = window_->findChild<QToolButton*>(QString::fromLatin1(command))) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            Find<QAction>(command)->trigger();
        }
    }

    QString Field(const char* edit) const { return Find<QLineEdit>(edit)->text(); }
    QString Counter() const { return Find<QLabel>("StatusPanel0")->text(); }
    QString Hint() const { return Find<QLabel>("StatusPanel1")->text(); }

    static constexpr const char* kResultEdits[] = {
        "edPays",     "edJaune", "edDTP",       "edHVA",          "edHVB",
        "edTyphoide", "edRage",  "edMeningite", "edEncJaponaise",
    };

    std::unique_ptr<support::TWorkingFolder> folder_;
    std::unique_ptr<TfrmKelmoran> window_;
    std::vector<TMessageBox::TRequest> messages_;
    std::deque<TMessageBox::TAnswer> answers_;
    // The boxes that offered a choice, and their answers (cancel when empty).
    std::vector<TChoiceBox::TRequest> choices_;
    std::deque<int> choiceAnswers_;
};
