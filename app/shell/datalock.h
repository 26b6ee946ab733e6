// TDataLock: one writer per data folder. The window that may change the table holds the
// lock file Kelmorin.lock in the working directory (the data folder) for its whole life; a
// second window on the same folder finds it held and opens the table read only, or quits.
//
// A lock whose process is gone (killed, a power cut) is taken over without a question:
// QLockFile knows it on this machine, where the process no longer runs, runs another
// program under that number, or the machine started again since. A lock from another
// machine (a shared folder), or one whose file names nobody (empty, damaged), is taken over
// only when a person says so: only they can know that machine is off. Never stale by age:
// a window may stay open for days. The lock is released when the object goes.
// User-interface thread only.
#pragma once

#include <QLockFile>
#include <QString>

class TDataLock final {
public:
    static constexpr char kLockFile[] = "Kelmorin.lock";

    enum class TState {
        Held,           // ours: the table may be changed
        HeldByOther,    // another running Kelmorin has it: HeldMessage() says which
        HeldElsewhere,  // a Kelmorin on another machine has it, as far as this one can tell
        Unreadable,     // the lock file is there but names nobody
        Failed,         // no lock file can be made here (a folder that takes no file)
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
    // Returns the message that says who holds the lock (French), for HeldByOther and after
    // a take-over was declined.
    QString HeldMessage() const;
    // Returns the question whether to take the lock over (French), for HeldElsewhere and
    // Unreadable: it names the machine and the user, or says the file names nobody.
    QString TakeOverQuestion() const;
    // Removes the lock file another holds and takes the lock. Returns whether it is ours.
    bool TakeOver();

private:
    QLockFile lock_;
    TOwner owner_;
};
