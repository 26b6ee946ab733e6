#include "app/shell/datalock.h"

#include <QFileInfo>
#include <QSysInfo>

#include "app/shell/texts.h"

TDataLock::TDataLock() : lock_(QString::fromLatin1(kLockFile)) {
    lock_.setStaleLockTime(0);
}

TDataLock::TState TDataLock::Acquire() {
    if (lock_.tryLock(0)) return TState::Held;
    if (lock_.error() != QLockFile::LockFailedError) return TState::Failed;
    owner_ = {};
    QString application;
    // A lock file that cannot be read, or is being written this very moment, names nobody:
    // its file's owner is no more than who made the folder's last lock.
    if (!lock_.getLockInfo(&owner_.pid, &owner_.machine, &application)) return TState::Unreadable;
    owner_.user = QFileInfo(QString::fromLatin1(kLockFile)).owner();
    if (!owner_.machine.isEmpty() && owner_.machine != QSysInfo::machineHostName())
        return TState::HeldElsewhere;
    return TState::HeldByOther;
}

bool TDataLock::TakeOver() {
    return lock_.removeStaleLockFile() && lock_.tryLock(0);
}

QString TDataLock::TakeOverQuestion() const {
    if (owner_.machine.isEmpty()) return Text(texts::kLockUnreadable);
    return Text(texts::kLockElsewhere)
        .arg(owner_.machine, owner_.user.isEmpty() ? Text(texts::kLockNobody) : owner_.user);
}

QString TDataLock::HeldMessage() const {
    QStringList who;
    if (!owner_.user.isEmpty()) who << Text(texts::kLockUser).arg(owner_.user);
    if (!owner_.machine.isEmpty()) who << Text(texts::kLockMachine).arg(owner_.machine);
    if (owner_.pid > 0) who << Text(texts::kLockProcess).arg(owner_.pid);
    return Text(texts::kLockHeld)
        .arg(who.isEmpty()
                 ? QString()
                 : QStringLiteral(" (") + who.join(QStringLiteral(", ")) + QLatin1Char(')'));
}
