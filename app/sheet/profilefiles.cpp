#include "app/sheet/profilefiles.h"

#include <QStringList>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "app/search/names.h"
#include "app/sheet/freetexttexts.h"
#include "app/sheet/sheettexts.h"
#include "country/tablefile.h"
#include "platform/reason.h"

namespace {

// Reads file and parses it; says in problems what went wrong. Returns whether it was read.
template <class TParsed, class TParse>
bool ReadOne(const char* file, TParse parse, TParsed& parsed, QStringList& problems) {
    std::string bytes;
    if (const std::error_code error = ReadBytesFile(file, bytes)) {
        problems << Text(texts::kProfileFileUnreadable)
                        .arg(QString::fromLatin1(file), SystemReason(error));
        return false;
    }
    parsed = parse(bytes);
    if (parsed.badHeader) {
        problems << Text(texts::kProfileFileBadHeader).arg(QString::fromLatin1(file));
        return false;
    }
    if (!parsed.damagedLines.empty()) {
        QStringList lines;
        for (const int line : parsed.damagedLines) lines << QString::number(line);
        problems << Text(texts::kProfileFileDamaged)
                        .arg(QString::fromLatin1(file), lines.join(QStringLiteral(", ")));
    }
    return true;
}

}  // namespace

TProfileFiles ReadProfileFiles() {
    TProfileFiles files;
    QStringList problems;
    const bool rules = ReadOne(kRulesFile, ParseRules, files.rules, problems);
    const bool schedules = ReadOne(kSchedulesFile, ParseSchedules, files.schedules, problems);
    files.usable = rules && schedules;
    files.problem = problems.join(QLatin1Char('\n'));
    return files;
}

std::map<std::string, std::string> ReadEnglishNames() {
    std::map<std::string, std::string> english;
    // The practitioner's file first; then the shipped one, which the launcher names, for a
    // data folder seeded before the files gave English names: a name the practitioner
    // gives always wins, as the first name a destination is given does.
    std::vector<std::string> files{kOtherNamesFile};
    if (const char* shipped = std::getenv("KELMORIN_SHIPPED_DIR"); shipped && *shipped)
        files.push_back(std::string(shipped) + "/" + kOtherNamesFile);
    for (const std::string& file : files) {
        std::error_code reason;
        const TOtherNames names = LoadOtherNamesFile(file, reason);
        for (const TOtherName& name : names.english) english.emplace(name.pays, name.name);
    }
    return english;
}

TEnglishTextsFile ReadEnglishTexts() {
    TEnglishTextsFile file;
    std::error_code reason;
    bool missing = false;
    file.texts = LoadEnglishTextsFile(kEnglishTextsFile, reason, &missing);
    if (missing) {
        if (const char* shipped = std::getenv("KELMORIN_SHIPPED_DIR"); shipped && *shipped) {
            file.texts = LoadEnglishTextsFile(std::string(shipped) + "/" + kEnglishTextsFile,
                                              reason, &missing);
        }
    }
    if (reason) {
        file.problem = Text(texts::kEnglishTextsUnreadable).arg(SystemReason(reason));
    } else if (missing) {
        return file;
    } else if (file.texts.badHeader) {
        file.problem = Text(texts::kEnglishTextsBadHeader);
    } else if (!file.texts.damagedLines.empty()) {
        QStringList lines;
        for (const int line : file.texts.damagedLines) lines << QString::number(line);
        file.problem = Text(texts::kEnglishTextsDamaged).arg(lines.join(QStringLiteral(", ")));
    }
    return file;
}
