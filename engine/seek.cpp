#include <string>

#include "engine/mlb2.h"

namespace {

enum class TSeekOperator { Less, Greater, Equal, LessOrEqual, GreaterOrEqual, Like, Unknown };

// The comparison operators are taken byte for byte; only "LIKE" is accepted in any case.
TSeekOperator ParseOperator(const std::string& op) {
    if (op == "<") return TSeekOperator::Less;
    if (op == ">") return TSeekOperator::Greater;
    if (op == "=") return TSeekOperator::Equal;
    if (op == "<=") return TSeekOperator::LessOrEqual;
    if (op == ">=") return TSeekOperator::GreaterOrEqual;
    std::string upper = op;
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper == "LIKE" ? TSeekOperator::Like : TSeekOperator::Unknown;
}

// std::string::compare goes through char_traits<char>, which orders bytes as unsigned
// char: Windows-1252 accented letters sort after every ASCII letter, as the data expects.
bool Satisfies(TSeekOperator op, std::string_view cell, const std::string& value,
               const TConcordances& concordances) {
    switch (op) {
        case TSeekOperator::Less:
            return cell.compare(value) < 0;
        case TSeekOperator::Greater:
            return cell.compare(value) > 0;
        case TSeekOperator::Equal:
            return cell == value;
        case TSeekOperator::LessOrEqual:
            return cell.compare(value) <= 0;
        case TSeekOperator::GreaterOrEqual:
            return cell.compare(value) >= 0;
        case TSeekOperator::Like:
            return concordances.Matches(value, std::string(cell));
        case TSeekOperator::Unknown:
            break;
    }
    return false;
}

}  // namespace

bool TMlb2::InitSeek(bool forward) {
    seekForward_ = forward;
    if (IsEmpty()) return false;
    seekStarted_ = true;
    return true;
}

bool TMlb2::SeekData(const std::string& fieldName, const std::string& op,
                     const std::string& value) {
    const int step = seekForward_ ? 1 : -1;
    if (IsEmpty()) return false;
    const int start = GetPosition();

    if (cursor_ < 0) {
        cursor_ = 0;
    } else if (!seekStarted_) {
        cursor_ += step;
    }

    // The field is looked up once and the rows are walked in order, so each step is one
    // move of the row list's remembered position: the scan stays linear in the row count.
    // Reading a cell this way gives what GetData would give at each place, the empty text
    // included where RemoveRowAt left the cursor past the last row (GetRow gives nullptr).
    const TSeekOperator oper = ParseOperator(op);
    const int column = fieldNames_->IndexOf(fieldName);
    const int rowCount = RowCount();
    bool found = false;
    const auto cellAt = [&](int index) {
        const auto* row = static_cast<const TKStringList*>(rows_->Get(index));
        return row == nullptr ? std::string_view() : row->View(column);
    };
    if (oper == TSeekOperator::Equal && column >= 0) {
        // The most common seek, on its own so that each row costs a walk step and a
        // length comparison.
        while (!found && (seekForward_ ? cursor_ < rowCount : cursor_ >= 0)) {
            found = cellAt(cursor_) == value;
            if (!found) cursor_ += step;
        }
    }
    while (!found && (seekForward_ ? cursor_ < rowCount : cursor_ >= 0)) {
        const std::string_view cell = column < 0 ? std::string_view() : cellAt(cursor_);
        found = Satisfies(oper, cell, value, *concordances_);
        if (!found) cursor_ += step;
    }

    seekStarted_ = false;
    if (found) return true;
    // Back to the starting row; without one, Go fails and leaves the cursor outside the
    // rows with both flags set, for EndSeek to mend.
    Go(start);
    return false;
}

bool TMlb2::EndSeek() {
    if (IsEmpty()) return false;
    if (cursor_ < 0 || cursor_ >= RowCount()) GoLast();
    seekStarted_ = false;
    return true;
}
