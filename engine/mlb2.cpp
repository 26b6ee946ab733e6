#include "engine/mlb2.h"

#include <cerrno>
#include <utility>

#include "engine/rowstorage.h"

namespace {

const std::string kEmpty;
const std::string kStringType = "STRING";

// Freed row storage beyond twice what is in use and this much is gathered up.
constexpr std::size_t kCompactSlack = std::size_t{4} << 20;

}  // namespace

TMlb2::TMlb2()
    : fieldNames_(std::make_unique<TKStringList>()),
      fieldTypes_(std::make_unique<TKStringList>()),
      rows_(std::make_unique<TKBaseList>()),
      rowStorage_(std::make_unique<TRowStorage>()),
      csvParser_(std::make_unique<TMlb2ParseCSV>()),
      concordances_(std::make_unique<TConcordances>()) {
    // The seek's LIKE is case-insensitive (ASCII only), keeps spaces and takes wildcards.
    concordances_->SetCaseSensitive(false);
    concordances_->SetKeepSpaces(true);
    concordances_->SetWildCards(true);
    Clear();
}

TMlb2::~TMlb2() {
    Clear();
}

void TMlb2::Clear() {
    ClearError();
    fieldNames_->Clear();
    fieldTypes_->Clear();
    // The row list does not own its rows; the table does. Everything a row holds lives in
    // the row storage, so giving that back ends every row with its cells.
    rows_->Clear();
    rowStorage_->Release();
    cursor_ = -1;
    seekStarted_ = false;
    distinct_ = false;
    beginningOfFile_ = true;
    endOfFile_ = true;
}

void TMlb2::ClearError() {
    errorCode_ = 0;
    errorMessage_.clear();
    systemError_.clear();
}

void TMlb2::RaiseFileError(TError error, const std::error_code& reason) {
    RaiseError(error);
    systemError_ = reason;
}

void TMlb2::RaiseError(TError error) {
    struct Entry {
        TError error;
        int code;
        const char* message;
    };
    static constexpr Entry kErrors[] = {
        {TError::OpenForReading, 3, "1-Unable to open the file for reading"},
        {TError::CreateForWriting, 3, "1-Unable to open the file for writing"},
        {TError::MlbOpenForReading, 3, "4-Unable to open file for reading"},
        {TError::MlbSignature, 2, "1-File's Signature must be MLB"},
        {TError::MlbTableCount, 2, "2-number of tables must be at least 1"},
        {TError::MlbFirstBlock, 2, "3-First Block must be a TABLE"},
        {TError::MlbUnexpectedEnd, 2, "5-Unexpected end of file"},
        {TError::MlbNegativeLength, 2, "6-String length must not be negative"},
    };
    for (const Entry& entry : kErrors) {
        if (entry.error == error) {
            errorCode_ = entry.code;
            errorMessage_ = entry.message;
            return;
        }
    }
}

void TMlb2::SwapContent(TMlb2& other) noexcept {
    using std::swap;
    swap(tableName_, other.tableName_);
    swap(cursor_, other.cursor_);
    swap(fieldNames_, other.fieldNames_);
    swap(fieldTypes_, other.fieldTypes_);
    swap(rows_, other.rows_);
    swap(rowStorage_, other.rowStorage_);
    swap(seekStarted_, other.seekStarted_);
    swap(distinct_, other.distinct_);
    swap(beginningOfFile_, other.beginningOfFile_);
    swap(endOfFile_, other.endOfFile_);
}

void TMlb2::SetNameFromFileName(const std::string& path) {
    // "/" is this system's folder separator; "\\" and ":" are kept for names written
    // elsewhere.
    const std::size_t slash = path.find_last_of("/\\:");
    const std::string filePart = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = filePart.rfind('.');
    SetTableName(dot == std::string::npos ? std::string() : filePart.substr(0, dot));
}

bool TMlb2::AddField(const std::string& name) {
    if (name.find_first_not_of(' ') == std::string::npos) return false;
    if (fieldNames_->IndexOf(name) >= 0) return false;
    // Every row must take its new cell, or none does: a row with one cell too few would
    // break the table.
    for (int i = 0; i < rows_->Count(); ++i) {
        if (!static_cast<TKStringList*>(rows_->Get(i))->HasRoomFor(0)) TRowBuffer::TooLarge();
    }
    fieldNames_->Add(name);
    fieldTypes_->Add(kStringType);
    for (int i = 0; i < rows_->Count(); ++i) {
        static_cast<TKStringList*>(rows_->Get(i))->Add(kEmpty);
    }
    CompactIfWasteful();
    return true;
}

int TMlb2::FieldCount() const {
    return fieldNames_->Count();
}

std::string TMlb2::GetFieldName(int column) const {
    return fieldNames_->Get(column - 1);
}

std::string TMlb2::GetFieldType(int column) const {
    return fieldTypes_->Get(column - 1);
}

void TMlb2::SetFieldType(int column, const std::string& type) {
    fieldTypes_->Put(column - 1, type);
}

int TMlb2::RowCount() const {
    return rows_->Count();
}

TKStringList* TMlb2::GetRow(int index) const {
    return static_cast<TKStringList*>(rows_->Get(index));
}

bool TMlb2::AddRow() {
    TRowBuffer empty;
    AppendRow(empty);
    return true;
}

void TMlb2::AppendRow(TRowBuffer& row) {
    const int fieldCount = FieldCount();
    const auto cells = static_cast<int>(row.ends.size());
    if (cells > fieldCount) {
        row.bytes.resize(fieldCount == 0 ? 0 : row.ends[static_cast<std::size_t>(fieldCount) - 1]);
        row.ends.resize(static_cast<std::size_t>(fieldCount));
    }
    while (static_cast<int>(row.ends.size()) < fieldCount) row.EndCell();
    // The row and its cells both live in the row storage.
    std::pmr::polymorphic_allocator<TKStringList> storage(rowStorage_.get());
    TKStringList* stored = storage.new_object<TKStringList>(rowStorage_.get());
    stored->Assign(row.bytes, row.ends.data(), fieldCount);
    rows_->Add(stored);
    GoLast();
}

char* TMlb2::RowRoom(std::size_t capacity) {
    return static_cast<char*>(rowStorage_->allocate(capacity, alignof(std::uint32_t)));
}

void TMlb2::DropRowRoom(char* room, std::size_t capacity) {
    rowStorage_->deallocate(room, capacity, alignof(std::uint32_t));
}

void TMlb2::AppendPackedRow(char* room, std::size_t capacity, int count) {
    std::pmr::polymorphic_allocator<TKStringList> storage(rowStorage_.get());
    TKStringList* stored = storage.new_object<TKStringList>(rowStorage_.get());
    stored->Adopt(room, static_cast<std::uint32_t>(capacity), static_cast<std::uint32_t>(count));
    rows_->Add(stored);
    GoLast();
}

void TMlb2::TRowBuffer::TooLarge() {
    throw TMlb2IOError(EOVERFLOW, "a row cannot hold 4 GiB");
}

void TMlb2::DestroyRow(void* row) {
    std::pmr::polymorphic_allocator<TKStringList>(rowStorage_.get())
        .delete_object(static_cast<TKStringList*>(row));
}

bool TMlb2::RemoveRowAt(int row) {
    if (row < 1 || row > RowCount()) return false;
    DestroyRow(rows_->Delete(row - 1));
    if (IsEmpty()) {
        rowStorage_->Release();
    } else {
        CompactIfWasteful();
    }
    return true;
}

std::size_t TMlb2::RowBytesHeld() const {
    return rowStorage_->BytesHeld();
}

std::size_t TMlb2::RowBytesInUse() const {
    return rowStorage_->BytesInUse();
}

void TMlb2::CompactIfWasteful() {
    const std::size_t inUse = rowStorage_->BytesInUse();
    if (rowStorage_->BytesHeld() <= 2 * inUse + kCompactSlack) return;
    // Every row is copied into fresh storage, in order, and the old storage goes whole.
    auto storage = std::make_unique<TRowStorage>();
    auto rows = std::make_unique<TKBaseList>();
    std::pmr::polymorphic_allocator<TKStringList> allocator(storage.get());
    TRowBuffer cells;
    for (int i = 0; i < RowCount(); ++i) {
        const TKStringList& row = *GetRow(i);
        cells.Clear();
        for (int cell = 0; cell < row.Count(); ++cell) {
            cells.bytes += row.View(cell);
            cells.EndCell();
        }
        TKStringList* copy = allocator.new_object<TKStringList>(storage.get());
        rows->Add(copy);
        copy->Assign(cells.bytes, cells.ends.data(), static_cast<int>(cells.ends.size()));
    }
    rows_.swap(rows);
    rowStorage_.swap(storage);
    // The old rows end with their storage, as in Clear.
    rows->Clear();
}

bool TMlb2::RemoveRow() {
    const bool removed = RemoveRowAt(GetPosition());
    if (GetPosition() == 0 || GetPosition() > RowCount()) GoLast();
    return removed;
}

bool TMlb2::GoFirst() {
    if (IsEmpty()) {
        cursor_ = -1;
        beginningOfFile_ = endOfFile_ = true;
        return false;
    }
    cursor_ = 0;
    beginningOfFile_ = endOfFile_ = false;
    return true;
}

bool TMlb2::GoLast() {
    if (IsEmpty()) {
        cursor_ = -1;
        beginningOfFile_ = endOfFile_ = true;
        return false;
    }
    cursor_ = RowCount() - 1;
    beginningOfFile_ = endOfFile_ = false;
    return true;
}

bool TMlb2::GoNext() {
    if (IsEmpty() || cursor_ >= RowCount() - 1) {
        beginningOfFile_ = IsEmpty();
        endOfFile_ = true;
        return false;
    }
    ++cursor_;
    beginningOfFile_ = endOfFile_ = false;
    return true;
}

bool TMlb2::GoPrevious() {
    if (IsEmpty() || cursor_ <= 0) {
        beginningOfFile_ = true;
        endOfFile_ = IsEmpty();
        return false;
    }
    --cursor_;
    beginningOfFile_ = endOfFile_ = false;
    return true;
}

bool TMlb2::Go(int row) {
    if (row < 1 || row > RowCount()) {
        beginningOfFile_ = endOfFile_ = true;
        return false;
    }
    cursor_ = row - 1;
    beginningOfFile_ = endOfFile_ = false;
    return true;
}

std::string TMlb2::GetData(const std::string& fieldName) const {
    const int column = fieldNames_->IndexOf(fieldName);
    if (column < 0 || !HasCurrentRow()) return {};
    return GetRow(cursor_)->Get(column);
}

bool TMlb2::SetData(const std::string& fieldName, const std::string& value) {
    const int column = fieldNames_->IndexOf(fieldName);
    if (column < 0 || !HasCurrentRow()) return false;
    GetRow(cursor_)->Put(column, value);
    CompactIfWasteful();
    return true;
}

std::string TMlb2::GetDataByIndex(int column, int row) const {
    return std::string(CellView(column, row));
}

std::string_view TMlb2::CellView(int column, int row) const {
    if (column < 1 || column > FieldCount()) return {};
    const TKStringList* cells = GetRow(row - 1);
    return cells == nullptr ? std::string_view() : cells->View(column - 1);
}

bool TMlb2::SetDataByIndex(int column, const std::string& value) {
    if (column < 1 || column > FieldCount() || !HasCurrentRow()) return false;
    GetRow(cursor_)->Put(column - 1, value);
    CompactIfWasteful();
    return true;
}
