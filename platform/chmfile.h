// TChmFile: a compiled HTML help file opened for reading: the list of its entries, the bytes
// of one entry, and the texts its #SYSTEM record names (contents file, default topic, title).
//
// Entries are named by absolute paths inside the file, "/" first, as the file stores them
// ("/index.html", "/images/logo.png"); a path is taken as UTF-8 and, as chmlib matches it,
// regardless of the letters' case. chmlib also finds folders ("/"), which read as empty.
//
// Ownership: a TChmFile owns its open file and closes it when destroyed. Returned bytes are
// copies the caller owns.
//
// Threads: not safe for concurrent use, not even for concurrent reads, since chmlib keeps a
// cache of the blocks it read last.
//
// Errors are values: Open gives nullptr for a file it cannot read, Read gives nothing for an
// entry it cannot read whole, the #SYSTEM texts come back empty. Nothing is thrown.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

struct chmFile;

class TChmFile {
public:
    // No help entry comes near this; a damaged directory could claim gigabytes for one.
    static constexpr qint64 kMaxEntrySize = 64 * 1024 * 1024;

    // Returns the open file, or nullptr when path is not a regular file (missing, a folder,
    // a pipe) or not a compiled help file chmlib can read (empty, other content, cut short
    // in its headers). A file cut short further on opens; Read then fails on what is lost.
    static std::unique_ptr<TChmFile> Open(const QString& path);
    ~TChmFile();
    TChmFile(const TChmFile&) = delete;
    TChmFile& operator=(const TChmFile&) = delete;

    // Returns the paths of the ordinary files inside, in the file's own order; the file's
    // internal records ("/#SYSTEM", "::DataSpace/...") are not listed.
    QStringList Entries() const;
    // Returns whether the file has an entry at path. An empty path, one longer than
    // chmlib's 512 bytes or one holding a NUL gives false.
    bool Holds(const QString& path) const;
    // Returns the bytes of the entry at path. A path Holds refuses, an entry larger than
    // kMaxEntrySize, or one that cannot be read whole gives nothing.
    std::optional<QByteArray> Read(const QString& path) const;

    // The texts of the #SYSTEM record, as the file stores them (bytes of the file's code
    // page, "page.html" or "/page.html#part" for a path), up to their first NUL. Each
    // returns the empty text when the file names none, or when the record is missing or
    // damaged before that text.
    QByteArray ContentsFile() const;
    QByteArray DefaultTopic() const;
    QByteArray Title() const;

private:
    struct TClose {
        void operator()(chmFile* handle) const;
    };

    explicit TChmFile(chmFile* handle);
    QByteArray SystemText(quint16 code) const;

    std::unique_ptr<chmFile, TClose> handle_;
};
