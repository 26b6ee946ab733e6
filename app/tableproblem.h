// A table file refused by CheckTableBytes, worded for the user: the main window and the
// sheet command say it the same way.
#pragma once

#include <QString>

#include "app/texts.h"
#include "country/tablecheck.h"

inline QString TableProblemText(const QString& file, const TTableCheck& check) {
    using TProblem = TTableCheck::TProblem;
    QString found;
    switch (check.problem) {
        case TProblem::Utf8:
            found = Text(texts::kTableUtf8);
            break;
        case TProblem::Comma:
            found = Text(texts::kTableComma);
            break;
        case TProblem::SingleColumn:
            found = Text(texts::kTableSingleColumn);
            break;
        case TProblem::NoPays:
            found = Text(texts::kTableNoPays);
            break;
        case TProblem::Quoted:
            found = Text(texts::kTableQuoted).arg(check.line);
            break;
        case TProblem::Backslash:
            found = Text(texts::kTableBackslash).arg(check.line);
            break;
        case TProblem::FieldCount:
            found = Text(texts::kTableFieldCount)
                        .arg(QString::number(check.line), QString::number(check.values),
                             QString::number(check.names));
            break;
        case TProblem::None:
            return {};
    }
    return Text(texts::kTableRefused).arg(file, found);
}
