// TDataLock: one writer per data folder. The window that may change the table holds the
// lock file Kelmorin.lock in the working directory (the data folder) for its whole life; a
// second window on the same folder finds it held and opens the table read only, or quits.
//
// A lock whose process is gone (killed, a power cut) is taken over without a question:
// QLockFile knows it on this machine, where the process no longer runs, runs another
// program under that number, or the machine started again since. A lock from another
// machine (a shared folder) is never taken over: only its owner, or a person who knows that
// machine is off, can say it is free. Never stale by age: a window may stay open for days.
// The lock is released when the object goes. User-interface thread only.
#pragma once

#include <QLockFile>
#include <QString>

class TDataLock final {
public:
    static constexpr char kLockFile[] = "Kelmorin.lock";

    enum class TState {
        Held,         // ours: the table may be changed
        HeldByOther,  // another running Kelmorin has it: HeldMessage() says which
        Failed,       // no lock file can be made here (a folder that takes no file)
    };

    // Who holds a lock, as far as its file says.
    struct TOwner {
        qint64 pid = 0;
        QString machine;
        QString user;
    };

    TDataLock();

    // Takes the lock, taking over one whose process is gone. Returns what became of it.
    TState Acquire();
    // Returns the message that says who holds the lock (French), for HeldByOther.
    QString HeldMessage() const;

private:
    QLockFile lock_;
    TOwner owner_;
};
