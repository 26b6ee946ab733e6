#include "platform/chmfile.h"

#include <chm_lib.h>

#include <QFile>
#include <QFileInfo>

namespace {

// The codes of the #SYSTEM entries we read.
constexpr quint16 kContentsFileCode = 0;
constexpr quint16 kDefaultTopicCode = 2;
constexpr quint16 kTitleCode = 3;

bool Resolve(chmFile* handle, const QString& path, chmUnitInfo& unit) {
    const QByteArray name = path.toUtf8();
    // chmlib takes a C string: a NUL would cut the path short and find another entry.
    if (name.isEmpty() || name.size() > CHM_MAX_PATHLEN || name.contains('\0')) return false;
    return chm_resolve_object(handle, name.constData(), &unit) == CHM_RESOLVE_SUCCESS;
}

}  // namespace

void TChmFile::TClose::operator()(chmFile* handle) const {
    chm_close(handle);
}

TChmFile::TChmFile(chmFile* handle) : handle_(handle) {}

TChmFile::~TChmFile() = default;

std::unique_ptr<TChmFile> TChmFile::Open(const QString& path) {
    // chm_open would wait forever on a pipe, and a folder is no help file.
    if (!QFileInfo(path).isFile()) return nullptr;
    chmFile* handle = chm_open(QFile::encodeName(path).constData());
    if (!handle) return nullptr;
    return std::unique_ptr<TChmFile>(new TChmFile(handle));
}

QStringList TChmFile::Entries() const {
    QStringList paths;
    chm_enumerate(
        handle_.get(), CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES,
        [](chmFile*, chmUnitInfo* unit, void* context) {
            static_cast<QStringList*>(context)->append(QString::fromUtf8(unit->path));
            return CHM_ENUMERATOR_CONTINUE;
        },
        &paths);
    return paths;
}

bool TChmFile::Holds(const QString& path) const {
    chmUnitInfo unit{};
    return Resolve(handle_.get(), path, unit);
}

std::optional<QByteArray> TChmFile::Read(const QString& path) const {
    chmUnitInfo unit{};
    if (!Resolve(handle_.get(), path, unit) ||
        unit.length > static_cast<LONGUINT64>(kMaxEntrySize)) {
        return std::nullopt;
    }
    QByteArray bytes(static_cast<qsizetype>(unit.length), Qt::Uninitialized);
    if (unit.length == 0) return bytes;
    const LONGINT64 read =
        chm_retrieve_object(handle_.get(), &unit, reinterpret_cast<unsigned char*>(bytes.data()), 0,
                            static_cast<LONGINT64>(unit.length));
    if (read != static_cast<LONGINT64>(unit.length)) return std::nullopt;
    return bytes;
}

QByteArray TChmFile::ContentsFile() const {
    return SystemText(kContentsFileCode);
}

QByteArray TChmFile::DefaultTopic() const {
    return SystemText(kDefaultTopicCode);
}

QByteArray TChmFile::Title() const {
    return SystemText(kTitleCode);
}

QByteArray TChmFile::SystemText(quint16 code) const {
    const std::optional<QByteArray> system = Read(QStringLiteral("/#SYSTEM"));
    if (!system) return {};
    const auto* bytes = reinterpret_cast<const unsigned char*>(system->constData());
    const qsizetype size = system->size();
    // A version word, then entries of a code word, a length word and the data.
    for (qsizetype at = 4; at + 4 <= size;) {
        const auto entryCode = static_cast<quint16>(bytes[at] | bytes[at + 1] << 8);
        const qsizetype length = bytes[at + 2] | bytes[at + 3] << 8;
        at += 4;
        if (at + length > size) break;
        if (entryCode == code) {
            QByteArray text = system->mid(at, length);
            const qsizetype end = text.indexOf('\0');
            return end < 0 ? text : text.left(end);
        }
        at += length;
    }
    return {};
}
