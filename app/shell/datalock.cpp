#include "app/shell/datalock.h"

#include <QFileInfo>

#include "app/shell/texts.h"

TDataLock::TDataLock() : lock_(QString::fromLatin1(kLockFile)) {
    lock_.setStaleLockTime(0);
}

TDataLock::TState TDataLock::Acquire() {
    if (lock_.tryLock(0)) return TState::Held;
    if (lock_.error() != QLockFile::LockFailedError) return TState::Failed;
    owner_ = {};
    QString application;
    // A lock file that cannot be read, or is being written this very moment, names nobody.
    lock_.getLockInfo(&owner_.pid, &owner_.machine, &application);
    owner_.user = QFileInfo(QString::fromLatin1(kLockFile)).owner();
    return TState::HeldByOther;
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
