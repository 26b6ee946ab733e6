// The TXT format: delimited text with quoting. The reader works a byte at a time from the
// table's 1000-byte buffer with one byte of look-ahead; the writer quotes every name and
// every value of a "STRING" field and writes other values bare.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/mlb2.h"
#include "formats/bytefinder.h"
#include "formats/stream.h"

namespace {

constexpr char kCR = '\r';
constexpr char kLF = '\n';
constexpr char kSpace = ' ';
const std::string kLineEnd = "\r\n";

// Whether c is the quote: only a quote text of exactly one character ever matches.
bool IsQuote(const std::string& quote, char c) {
    return quote.size() == 1 && quote[0] == c;
}

// How a column's stored values were written, for choosing its type after the load.
enum class TSeen { Nothing, BareOnly, Quoted };

// Hands out the bytes of a source from a buffer of its own, so that the reader's small
// reads cost no system call each. Reads and their failures reach the reader in the same
// order and at the same bytes as without it.
class TReadAhead final : public TByteSource {
public:
    explicit TReadAhead(TByteSource& source)
        : source_(source), buffer_(std::make_unique_for_overwrite<char[]>(kSize)) {}

    std::size_t Read(char* buffer, std::size_t size) override {
        if (pos_ == count_) {
            count_ = source_.Read(buffer_.get(), kSize);
            pos_ = 0;
        }
        const std::size_t n = std::min(size, count_ - pos_);
        std::memcpy(buffer, buffer_.get() + pos_, n);
        pos_ += n;
        return n;
    }

private:
    static constexpr std::size_t kSize = 1 << 16;

    TByteSource& source_;
    std::unique_ptr<char[]> buffer_;
    std::size_t pos_ = 0;
    std::size_t count_ = 0;
};

}  // namespace

bool TMlb2::LoadFromTXT(const std::string& fileName) {
    TFileSource source;
    if (!OpenForLoad(source, fileName, TError::OpenForReading)) return false;
    SetNameFromFileName(fileName);
    LoadFromTXT(source);
    return true;
}

void TMlb2::LoadFromTXT(TByteSource& source) {
    Clear();
    bufferPos_ = 0;
    bufferCount_ = 0;
    fieldEnd_ = kSpace;
    bool atEnd = false;

    // A field that lies whole in the read buffer is read in one scan; any other goes
    // through ReadField a byte at a time, which reads the next block when it needs to.
    TReadAhead ahead(source);
    std::string specials = {kCR, kLF, kSpace};
    if (quoteSeparator_.size() == 1) specials += quoteSeparator_;
    if (csvSeparator_.size() == 1) specials += csvSeparator_;
    const TByteFinder finder(specials);
    const TByteFinder quotes(quoteSeparator_.size() == 1 ? quoteSeparator_ : std::string());
    // Reads a field onto the end of text (fieldText_ or the row's bytes, where the slow way
    // leaves it in fieldText_ too); returns false as ReadField does.
    const auto readField = [&](std::string& text) {
        const std::size_t before = text.size();
        if (ReadFieldInBuffer(finder, quotes, text)) return true;
        text.resize(before);
        const bool read = ReadField(ahead);
        if (&text != &fieldText_) text += fieldText_;
        return read;
    };

    // The field during which the file ends still names a column.
    while (fieldEnd_ != kCR && !atEnd) {
        fieldText_.clear();
        atEnd = !readField(fieldText_);
        if (!fieldText_.empty()) AddField(fieldText_);
    }

    // Type rule, applied to every column over all rows: a column is "STRING" once any of
    // its stored values held a quoted part, "FLOAT" when every stored value was bare (empty
    // ones included), and stays "STRING" when no row reached it. That is exactly how
    // SaveToTXT tells the two apart (it quotes "STRING" values, empty ones too, and writes
    // the others bare), so a saved table reads back with its types.
    std::vector<TSeen> seen(static_cast<std::size_t>(FieldCount()), TSeen::Nothing);

    // A record's values are gathered and its row stored at once, as AddRow and a
    // SetDataByIndex per value would store it.
    TRowBuffer cells;
    const int fieldCount = FieldCount();
    while (!atEnd) {
        fieldEnd_ = kSpace;
        int column = 1;
        bool started = false;
        cells.Clear();
        while (fieldEnd_ != kCR && !atEnd) {
            // Surplus fields are read and dropped.
            const bool stored = column <= fieldCount;
            if (!stored) fieldText_.clear();
            const std::size_t before = cells.bytes.size();
            atEnd = !readField(stored ? cells.bytes : fieldText_);
            // A field that only the end of the file completed is not stored.
            if (atEnd) {
                cells.bytes.resize(before);
                break;
            }
            started = true;
            if (!stored) continue;
            cells.EndCell();
            TSeen& state = seen[static_cast<std::size_t>(column - 1)];
            if (fieldQuoted_ && state != TSeen::Quoted) {
                state = TSeen::Quoted;
                SetFieldType(column, "STRING");
            } else if (!fieldQuoted_ && state == TSeen::Nothing) {
                state = TSeen::BareOnly;
                SetFieldType(column, "FLOAT");
            }
            ++column;
        }
        if (started) AppendRow(cells);
    }
}

int TMlb2::ReadNextChar(TByteSource& source) {
    constexpr std::size_t kSize = sizeof readBuffer_;
    ++bufferPos_;
    if (bufferPos_ > bufferCount_) {
        bufferCount_ = static_cast<int>(source.Read(readBuffer_, kSize));
        if (bufferCount_ == 0) {
            bufferPos_ = 0;
            return 1;
        }
        bufferPos_ = 1;
    }
    curChar_ = readBuffer_[bufferPos_ - 1];
    if (bufferPos_ == bufferCount_) {
        // curChar_ is already copied out, so the whole buffer can take the next block.
        bufferCount_ = static_cast<int>(source.Read(readBuffer_, kSize));
        bufferPos_ = 0;
        if (bufferCount_ == 0) return 2;
    }
    peekChar_ = readBuffer_[bufferPos_];
    return 0;
}

bool TMlb2::IsSeparator(char c) const {
    return c == kCR || (csvSeparator_.size() == 1 && csvSeparator_[0] == c);
}

bool TMlb2::ReadField(TByteSource& source) {
    fieldText_.clear();
    inQuotes_ = false;
    fieldQuoted_ = false;
    fieldEnd_ = kSpace;
    int outcome = 0;
    for (;;) {
        outcome = ReadNextChar(source);
        if (outcome == 1) break;
        const char c = curChar_;
        if (inQuotes_) {
            if (!IsQuote(quoteSeparator_, c)) {
                fieldText_ += c;
            } else if (outcome == 0 && IsQuote(quoteSeparator_, peekChar_)) {
                fieldText_ += c;
                outcome = ReadNextChar(source);  // passes over the second quote
            } else {
                inQuotes_ = false;
            }
        } else if (IsQuote(quoteSeparator_, c)) {
            inQuotes_ = true;
            fieldQuoted_ = true;
        } else if (c == kSpace || c == kLF) {
            // dropped outside quotes
        } else if (IsSeparator(c)) {
            fieldEnd_ = c;
            break;
        } else {
            fieldText_ += c;
        }
        if (outcome != 0) break;
    }
    return outcome == 0;
}

bool TMlb2::ReadFieldInBuffer(const TByteFinder& specials, const TByteFinder& quotes,
                              std::string& text) {
    // The field's end must come before the buffer's last byte, so that ReadField would
    // find a byte after it too: only that tells it from the end of the file.
    if (bufferPos_ >= bufferCount_) return false;
    const char* const end = readBuffer_ + bufferCount_;
    const char* const last = end - 1;
    const bool quoting = quoteSeparator_.size() == 1;
    const char quote = quoting ? quoteSeparator_[0] : kSpace;
    bool quoted = false;
    const char* p = readBuffer_ + bufferPos_;
    for (;;) {
        // Values are mostly quoted, and most fields start or end at once.
        const char* q = specials.Is(*p) ? p : specials.Find(p, end);
        if (q >= last) return false;
        if (q != p) text.append(p, q);
        const char c = *q;
        p = q + 1;
        if (quoting && c == quote) {
            quoted = true;
            // Up to the closing quote; a doubled quote stands for one.
            for (;;) {
                const char* r = quotes.Find(p, end);
                if (r + 1 >= last) return false;
                text.append(p, r);
                p = r + 1;
                if (*p != quote) break;
                text += quote;
                ++p;
            }
        } else if (c != kSpace && c != kLF) {
            // CR or the separator ends the field, as ReadField leaves it.
            fieldEnd_ = c;
            fieldQuoted_ = quoted;
            inQuotes_ = false;
            curChar_ = c;
            peekChar_ = *p;
            bufferPos_ = static_cast<int>(p - readBuffer_);
            return true;
        }
    }
}

bool TMlb2::SaveToTXT(const std::string& fileName) {
    return SaveThroughFile(fileName, &TMlb2::SaveToTXT);
}

void TMlb2::SaveToTXT(TByteSink& sink) const {
    const int fields = FieldCount();
    std::string line;
    if (fields > 0) {
        for (int column = 1; column <= fields; ++column) {
            if (column > 1) line += csvSeparator_;
            line += quoteSeparator_;
            line += GetFieldName(column);
            line += quoteSeparator_;
        }
        line += kLineEnd;
        sink.Write(line);
    }

    std::vector<bool> quoted;
    quoted.reserve(static_cast<std::size_t>(fields));
    for (int column = 1; column <= fields; ++column) {
        quoted.push_back(GetFieldType(column) == "STRING");
    }
    const int rows = RowCount();
    for (int index = 0; index < rows; ++index) {
        const TKStringList* row = GetRow(index);
        line.clear();
        for (int column = 1; column <= fields; ++column) {
            if (column > 1) line += csvSeparator_;
            const std::string& value = row->Get(column - 1);
            if (quoted[static_cast<std::size_t>(column - 1)]) {
                line += quoteSeparator_;
                line += DoubleQuotes(value);
                line += quoteSeparator_;
            } else {
                line += value;
            }
        }
        line += kLineEnd;
        sink.Write(line);
    }
}

std::string TMlb2::DoubleQuotes(const std::string& value) const {
    if (quoteSeparator_.size() != 1) return value;
    const char quote = quoteSeparator_[0];
    std::string result;
    result.reserve(value.size());
    for (const char c : value) {
        result += c;
        if (c == quote) result += c;
    }
    return result;
}
