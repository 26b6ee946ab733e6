// The help sources in help/ and the committed help file, for the tests that check the file
// and the viewer against them rather than against copies of their text.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <string_view>

#include "platform/win1252.h"

// KELMORIN_SOURCE_DIR is the repository's root, defined by the test's target.
inline QString SourcePath(const QString& relative) {
    return QStringLiteral(KELMORIN_SOURCE_DIR "/") + relative;
}

inline QByteArray ReadSource(const QString& relative) {
    QFile file(SourcePath(relative));
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(file.fileName()));
    return file.readAll();
}

inline QString Decoded(const QByteArray& bytes) {
    return win1252::ToUnicode(std::string_view(bytes.constData(), bytes.size()));
}

// What help/kelmorin.hhp asks the compiler for.
struct THelpProject {
    QStringList files;  // [FILES] with the contents and the index
    QString defaultTopic;
    QString contents;
    QString title;
};

inline THelpProject ReadProject() {
    THelpProject project;
    QString section;
    for (const QString& raw :
         Decoded(ReadSource(QStringLiteral("help/kelmorin.hhp"))).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';')) continue;
        if (line.startsWith(u'[')) {
            section = line;
        } else if (section == QStringLiteral("[FILES]")) {
            project.files << line;
        } else if (section == QStringLiteral("[OPTIONS]")) {
            const QString key = line.section(u'=', 0, 0).trimmed();
            const QString value = line.section(u'=', 1).trimmed();
            if (key == QStringLiteral("Default topic")) project.defaultTopic = value;
            if (key == QStringLiteral("Title")) project.title = value;
            if (key == QStringLiteral("Contents file") || key == QStringLiteral("Index file")) {
                project.files << value;
                if (key == QStringLiteral("Contents file")) project.contents = value;
            }
        }
    }
    return project;
}
