// TMlb2: an in-memory table of named, typed fields and rows of texts, with one current
// row (the cursor), navigation, a seek, and loading and saving as CSV, TXT or MLB files.
//
// Texts are 8-bit byte strings and are never converted. Columns and rows are numbered
// from 1 at this interface; Cursor() and GetRow() count from 0, and Cursor() is -1 when
// there is no current row.
//
// Ownership: a table owns its field lists, its rows, its CSV encoder and its comparer.
// Rows returned by GetRow stay owned by the table.
//
// Threads: not safe for concurrent use, not even for concurrent reads, since reads move
// the lists' remembered positions.
//
// Errors: no operation raises for a bad argument; an index, name or row out of range gives
// the empty text, false, nullptr or no effect. Loads and saves report with their result
// and the error slots, and a file that cannot be opened or created also with the system's
// reason (SystemError). The one exception is TMlb2IOError (engine/ioerror.h, included here),
// thrown when a read or write fails after the file was opened, or when a row would pass
// 4 GiB (EOVERFLOW; the row is left as it was).
#pragma once

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/ioerror.h"
#include "engine/lists.h"

class TByteSource;
class TByteSink;
class TFileSource;
class TRowStorage;
class TByteFinder;

// The comparer behind the seek's "LIKE": equality or a wildcard match, with options for
// spaces and ASCII letter case. Keeps no state between calls besides its options.
class TConcordances {
public:
    // KeepSpaces true, CaseSensitive true, WildCards false.
    TConcordances() = default;
    TConcordances(const TConcordances&) = delete;
    TConcordances& operator=(const TConcordances&) = delete;

    bool KeepSpaces() const { return keepSpaces_; }
    bool CaseSensitive() const { return caseSensitive_; }
    bool WildCards() const { return wildCards_; }
    void SetKeepSpaces(bool value) { keepSpaces_ = value; }
    void SetCaseSensitive(bool value) { caseSensitive_ = value; }
    void SetWildCards(bool value) { wildCards_ = value; }

    // Returns whether value agrees with pattern under the three options.
    bool Matches(const std::string& pattern, const std::string& value) const;
    // Returns text without its space characters (code 32 only).
    static std::string RemoveSpaces(const std::string& text);
    // Returns whether value matches pattern as a whole, in one pass with no backtracking.
    static bool MatchPattern(const std::string& pattern, const std::string& value);

private:
    bool keepSpaces_ = true;
    bool caseSensitive_ = true;
    bool wildCards_ = false;
};

// The CSV writer's encoder: escapes CR, LF, backslash and the separator of one value.
class TMlb2ParseCSV {
public:
    TMlb2ParseCSV() = default;
    TMlb2ParseCSV(const TMlb2ParseCSV&) = delete;
    TMlb2ParseCSV& operator=(const TMlb2ParseCSV&) = delete;

    const std::string& Separator() const { return separator_; }
    void SetSeparator(const std::string& separator) { separator_ = separator; }
    // Returns value in its escaped form.
    std::string Encode(const std::string& value) const;
    // Appends the escaped form of value to out.
    void EncodeTo(std::string_view value, std::string& out) const;

private:
    std::string separator_ = ";";
};

class TMlb2 {
public:
    TMlb2();
    ~TMlb2();
    TMlb2(const TMlb2&) = delete;
    TMlb2& operator=(const TMlb2&) = delete;

    // Empties fields and rows and resets the cursor, flags, error and Distinct; keeps the
    // table name, both separators, the seek direction and the comparer's options.
    void Clear();
    // Empties the error slots and SystemError.
    void ClearError();

    const std::string& GetTableName() const { return tableName_; }
    void SetTableName(const std::string& name) { tableName_ = name; }
    // Sets the table name to the file part of path before its last dot (empty without one).
    void SetNameFromFileName(const std::string& path);

    // Appends a field of type "STRING" and an empty cell to every row. A name that is empty
    // after its leading spaces, or already present exactly, gives false.
    bool AddField(const std::string& name);
    int FieldCount() const;
    // Out of range gives the empty text.
    std::string GetFieldName(int column) const;
    std::string GetFieldType(int column) const;
    // Stores any text; out of range does nothing.
    void SetFieldType(int column, const std::string& type);

    int RowCount() const;
    bool IsEmpty() const { return RowCount() == 0; }
    // Appends a row of empty cells and makes it current. Returns true.
    bool AddRow();
    // Removes the current row; see the navigation rules in the implementation.
    bool RemoveRow();
    // Removes row (1-based) and leaves the cursor number as it was, even beyond the last
    // row. Out of range gives false.
    bool RemoveRowAt(int row);

    bool GoFirst();
    bool GoLast();
    bool GoNext();
    bool GoPrevious();
    // Moves to row (1-based). Out of range gives false, sets both flags, keeps the cursor.
    bool Go(int row);
    // Returns the 1-based number of the current row, 0 when there is none.
    int GetPosition() const { return cursor_ + 1; }

    // Returns the named field of the current row; the empty text without such a field or
    // without a current row.
    std::string GetData(const std::string& fieldName) const;
    bool SetData(const std::string& fieldName, const std::string& value);
    // Returns the value at column and row (both 1-based), whatever the cursor.
    std::string GetDataByIndex(int column, int row) const;
    // Sets column (1-based) of the current row.
    bool SetDataByIndex(int column, const std::string& value);
    // Returns the row at index (0-based), owned by the table; nullptr out of range. The row
    // stays valid until a row is removed or a value or field is set through the table,
    // which may move the rows to gather up freed memory.
    TKStringList* GetRow(int index) const;
    TKStringList* GetLastRow() const { return GetRow(RowCount() - 1); }

    // Loads or saves with the format the name's last three characters select: TXT, MLB,
    // and CSV for CSV and every other name. A file that cannot be opened or created gives
    // false, the error slots and SystemError().
    bool LoadFromFile(const std::string& fileName);
    bool SaveToFile(const std::string& fileName);
    // Returns the last three characters upper-cased (ASCII only); empty for shorter names.
    static std::string GetExtension(const std::string& fileName);

    bool LoadFromCSV(const std::string& fileName);
    bool SaveToCSV(const std::string& fileName);
    // Replace the content with what source holds; the table name is left alone.
    void LoadFromCSV(TByteSource& source);
    // Write the table; the sink is committed by the caller.
    void SaveToCSV(TByteSink& sink) const;

    bool LoadFromTXT(const std::string& fileName);
    bool SaveToTXT(const std::string& fileName);
    void LoadFromTXT(TByteSource& source);
    void SaveToTXT(TByteSink& sink) const;

    bool LoadFromMLB(const std::string& fileName);
    bool SaveToMLB(const std::string& fileName);
    // Returns false and sets the error slots on bad or damaged content; the table is then
    // left exactly as it was.
    bool LoadFromMLB(TByteSource& source);
    void SaveToMLB(TByteSink& sink) const;
    static bool IsLittleEndian();
    static bool SameByteOrder(std::uint8_t byteOrder);

    // Sets the direction; returns false on an empty table.
    bool InitSeek(bool forward);
    // Moves to the next row whose field compares with value by op ("<", ">", "=", "<=",
    // ">=", or "LIKE" in any case). Without a match, returns to the starting row.
    bool SeekData(const std::string& fieldName, const std::string& op, const std::string& value);
    // Puts the cursor back on the last row if a seek left it outside; false when empty.
    bool EndSeek();

    int Cursor() const { return cursor_; }
    bool BeginningOfFile() const { return beginningOfFile_; }
    bool EndOfFile() const { return endOfFile_; }
    void SetBeginningOfFile(bool value) { beginningOfFile_ = value; }
    void SetEndOfFile(bool value) { endOfFile_ = value; }
    int ErrorCode() const { return errorCode_; }
    const std::string& ErrorMessage() const { return errorMessage_; }
    // Returns the system's reason for the last failed open or create of a file; empty
    // (a default std::error_code) after a load or save that opened its file.
    const std::error_code& SystemError() const { return systemError_; }
    const std::string& CSVSeparator() const { return csvSeparator_; }
    void SetCSVSeparator(const std::string& separator) { csvSeparator_ = separator; }
    const std::string& QuoteSeparator() const { return quoteSeparator_; }
    void SetQuoteSeparator(const std::string& quote) { quoteSeparator_ = quote; }
    bool Distinct() const { return distinct_; }
    void SetDistinct(bool value) { distinct_ = value; }
    bool SeekForward() const { return seekForward_; }
    bool SeekStarted() const { return seekStarted_; }
    const TConcordances& Concordances() const { return *concordances_; }

    // Returns the bytes that the rows and their cells take from the system, in use or kept
    // for reuse. Removed rows and replaced values are reused, and the storage is gathered
    // up when it holds more than twice what is in use and 4 MiB, so this stays within
    // that of RowBytesInUse. An empty table holds nothing.
    std::size_t RowBytesHeld() const;
    // Returns the bytes of rows and cells in use, each allocation at its rounded size.
    std::size_t RowBytesInUse() const;

private:
    // Every error a load or save reports; the codes and messages stand in one table.
    enum class TError {
        OpenForReading,
        CreateForWriting,
        MlbOpenForReading,
        MlbSignature,
        MlbTableCount,
        MlbFirstBlock,
        MlbUnexpectedEnd,
        MlbNegativeLength,
    };
    void RaiseError(TError error);
    // RaiseError for a file that could not be opened or created, keeping the system's reason.
    void RaiseFileError(TError error, const std::error_code& reason);

    // A row being read: its cells' bytes end to end and where each ends.
    struct TRowBuffer {
        std::string bytes;
        std::vector<std::uint32_t> ends;
        void Clear() {
            bytes.clear();
            ends.clear();
        }
        void EndCell() {
            if (bytes.size() > TKStringList::kMaxBytes) TooLarge();
            ends.push_back(static_cast<std::uint32_t>(bytes.size()));
        }
        // Throws TMlb2IOError (EOVERFLOW): a row's offsets are 32 bits.
        [[noreturn]] static void TooLarge();
    };
    // Appends row, cut or padded with empty cells to FieldCount, and makes it current,
    // as AddRow and a SetDataByIndex per cell would.
    void AppendRow(TRowBuffer& row);
    // For loaders that write a row straight into the row storage, in the packed layout of
    // TKStringList: RowRoom returns capacity bytes of it; AppendPackedRow makes them, with
    // count cells (FieldCount), the new last row and makes it current, as AppendRow would;
    // DropRowRoom gives them back unused.
    char* RowRoom(std::size_t capacity);
    void AppendPackedRow(char* room, std::size_t capacity, int count);
    void DropRowRoom(char* room, std::size_t capacity);
    // TXT reader steps, a byte at a time. ReadNextChar returns 0 (a character and a
    // look-ahead), 1 (no character left) or 2 (the last character, no look-ahead).
    // ReadField reads the next field into fieldText_ and returns false when the source
    // ended with it. DoubleQuotes is the writer's: value with every quote doubled.
    int ReadNextChar(TByteSource& source);
    bool IsSeparator(char c) const;
    bool ReadField(TByteSource& source);
    std::string DoubleQuotes(const std::string& value) const;
    // Reads the next field as ReadField would, in one scan, onto the end of text, when it
    // lies whole in the read buffer with a byte after its end; otherwise returns false,
    // having read nothing but perhaps added to text. specials finds CR, LF, the space, and
    // the quote and separator of one byte; quotes finds the quote.
    bool ReadFieldInBuffer(const TByteFinder& specials, const TByteFinder& quotes,
                           std::string& text);
    // Destroys a row taken from the row list; its storage is reused.
    void DestroyRow(void* row);
    // Copies the rows into fresh storage when the old one holds more than twice what is
    // in use and kCompactSlack; rows move, so GetRow's results become invalid.
    void CompactIfWasteful();
    // The bytes of a cell without copying them; valid until the row changes.
    std::string_view CellView(int column, int row) const;

    // Swaps fields, rows, cursor and flags with other, so that a load can be built aside
    // and take effect only once it succeeded.
    void SwapContent(TMlb2& other) noexcept;
    // Whether cursor_ stands on a row.
    bool HasCurrentRow() const { return cursor_ >= 0 && cursor_ < RowCount(); }
    // Clears the error slots and opens fileName into source. A file that cannot be opened
    // gives false, the error slots of error and SystemError.
    bool OpenForLoad(TFileSource& source, const std::string& fileName, TError error);
    // Clears the error slots, creates fileName and runs save into it; the file is replaced
    // whole or not at all. A file that cannot be created gives false and the error slots.
    bool SaveThroughFile(const std::string& fileName, void (TMlb2::*save)(TByteSink&) const);

    std::string tableName_;
    int cursor_ = -1;
    std::unique_ptr<TKStringList> fieldNames_;
    std::unique_ptr<TKStringList> fieldTypes_;
    std::unique_ptr<TKBaseList> rows_;
    // Where the rows and their cells live; see TRowStorage.
    std::unique_ptr<TRowStorage> rowStorage_;
    std::unique_ptr<TMlb2ParseCSV> csvParser_;
    bool seekStarted_ = false;

    // TXT reader state, kept between loads.
    char readBuffer_[1000] = {};
    int bufferPos_ = 0;
    int bufferCount_ = 0;
    char curChar_ = 0;
    char peekChar_ = 0;
    char fieldEnd_ = ' ';
    bool inQuotes_ = false;
    bool fieldQuoted_ = false;
    std::string fieldText_;

    std::unique_ptr<TConcordances> concordances_;
    bool seekForward_ = true;
    bool distinct_ = false;
    std::string quoteSeparator_ = "\"";
    std::string csvSeparator_ = ";";
    bool beginningOfFile_ = true;
    bool endOfFile_ = true;
    int errorCode_ = 0;
    std::string errorMessage_;
    std::error_code systemError_;
};
