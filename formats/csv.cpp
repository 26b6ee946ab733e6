// The CSV format: one header line of names, one line per row, values separated by the
// table's separator. No quoting: a backslash escapes the separator, itself and line breaks.
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/mlb2.h"
#include "formats/bytefinder.h"
#include "formats/stream.h"

namespace {

constexpr char kCR = '\r';
constexpr char kLF = '\n';
constexpr char kCtrlZ = '\x1A';
constexpr char kBackslash = '\\';
constexpr std::size_t kWriteChunk = 1 << 16;

// Hands out the lines of a text: a line ends at LF, every CR is left out (the one of a
// CR LF pair ends the line with its LF; a lone CR belongs to no line), and Ctrl-Z ends the
// file at the start of a line and the line's text elsewhere.
class TLineReader {
public:
    explicit TLineReader(TByteSource& source)
        : source_(source), buffer_(std::make_unique_for_overwrite<char[]>(kBufferSize)) {}

    // Returns false when no line is left. The line stays valid until the next call.
    bool NextLine(std::string_view& line) {
        scratch_.clear();
        bool atStart = true;
        bool cut = false;
        for (;;) {
            if (pos_ == count_ && !Fill()) {
                if (atStart) return false;
                line = scratch_;
                return true;
            }
            const char* begin = buffer_.get() + pos_;
            const std::size_t available = count_ - pos_;
            if (atStart && *begin == kCtrlZ) {
                ended_ = true;
                return false;
            }
            const auto* lf = static_cast<const char*>(std::memchr(begin, kLF, available));
            const std::size_t length =
                lf != nullptr ? static_cast<std::size_t>(lf - begin) : available;
            pos_ += lf != nullptr ? length + 1 : length;
            if (!cut) {
                std::string_view text(begin, length);
                const std::size_t ctrlZ = text.find(kCtrlZ);
                if (ctrlZ != std::string_view::npos) {
                    text = text.substr(0, ctrlZ);
                    cut = true;
                }
                // Most lines lie whole in the buffer with at most the CR of their CR LF.
                if (atStart && lf != nullptr) {
                    std::string_view bare = text;
                    if (!bare.empty() && bare.back() == kCR) bare.remove_suffix(1);
                    if (bare.find(kCR) == std::string_view::npos) {
                        line = bare;
                        return true;
                    }
                }
                for (const char c : text) {
                    if (c != kCR) scratch_.push_back(c);
                }
            }
            atStart = false;
            if (lf != nullptr) {
                line = scratch_;
                return true;
            }
        }
    }

    // Splits the next line into cells as NextLine and then SplitLine would, when the line
    // lies whole in the buffer and is plain: its only CR just before its LF, no Ctrl-Z, no
    // backslash before a CR, LF or Ctrl-Z. Returns false, having used nothing, for any
    // other line (or none), which NextLine then takes. blank says the line held only
    // spaces, or nothing.
    template <typename Cells>
    bool SplitPlainLine(const TByteFinder& finder, char separator, std::size_t limit, Cells& cells,
                        bool& blank) {
        const char* const begin = buffer_.get() + pos_;
        const char* const end = buffer_.get() + count_;
        if (begin == end || *begin == kCtrlZ) return false;
        cells.Clear();
        bool escaped = false;
        const char* run = begin;  // the plain bytes not yet copied start here
        const char* p = begin;
        for (;;) {
            const char* q = finder.Find(p, end);
            if (q == end) return false;
            const char c = *q;
            if (c == separator) {
                cells.bytes.append(run, q);
                cells.EndCell();
                p = run = q + 1;
                if (cells.ends.size() == limit) {
                    // The rest of the line is dropped, whatever it holds.
                    const auto* lf = static_cast<const char*>(std::memchr(p, kLF, end - p));
                    if (lf == nullptr) return false;
                    pos_ += lf + 1 - begin;
                    blank = false;
                    return true;
                }
            } else if (c == kBackslash) {
                if (q + 1 == end) return false;
                const char next = q[1];
                if (next == kCR || next == kLF || next == kCtrlZ) return false;
                cells.bytes.append(run, q);
                if (next == 'n' || next == 'N') {
                    cells.bytes += "\r\n";
                } else {
                    cells.bytes.push_back(next);
                }
                escaped = true;
                p = run = q + 2;
            } else if (c == kLF || (c == kCR && q + 1 < end && q[1] == kLF)) {
                cells.bytes.append(run, q);
                cells.EndCell();
                blank = !escaped && std::all_of(begin, q, [](char b) { return b == ' '; });
                pos_ += (c == kLF ? q + 1 : q + 2) - begin;
                return true;
            } else {
                return false;  // a lone CR, or Ctrl-Z
            }
        }
    }

private:
    bool Fill() {
        if (ended_) return false;
        count_ = source_.Read(buffer_.get(), kBufferSize);
        pos_ = 0;
        ended_ = count_ == 0;
        return !ended_;
    }

    static constexpr std::size_t kBufferSize = 1 << 16;

    TByteSource& source_;
    std::unique_ptr<char[]> buffer_;
    std::string scratch_;
    std::size_t pos_ = 0;
    std::size_t count_ = 0;
    bool ended_ = false;
};

std::string TrimSpaces(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(' ') == std::string_view::npos;
}

// Splits line into its unescaped pieces, each ended in cells; after limit pieces the rest
// of the line is dropped.
template <typename Cells>
void SplitLine(std::string_view line, const std::string& separator, std::size_t limit,
               Cells& cells) {
    // A separator of any other length never splits a line.
    const bool splits = separator.size() == 1;
    // The bytes that stop the scan of plain text: the backslash, and the separator.
    std::array<bool, 256> special{};
    special[static_cast<unsigned char>(kBackslash)] = true;
    if (splits) special[static_cast<unsigned char>(separator[0])] = true;

    const char* const data = line.data();
    const std::size_t size = line.size();
    std::size_t run = 0;  // start of the plain bytes not yet copied
    std::size_t i = 0;
    for (;;) {
        while (i < size && !special[static_cast<unsigned char>(data[i])]) ++i;
        if (i >= size) break;
        cells.bytes.append(data + run, i - run);
        if (data[i] == kBackslash) {
            if (i + 1 == size) {
                // A backslash that ends the line stands for itself.
                run = i++;
                continue;
            }
            const char next = data[i + 1];
            if (next == 'n' || next == 'N') {
                cells.bytes += "\r\n";
            } else {
                cells.bytes.push_back(next);
            }
            i += 2;
        } else {
            cells.EndCell();
            if (cells.ends.size() == limit) return;
            ++i;
        }
        run = i;
    }
    cells.bytes.append(data + run, size - run);
    cells.EndCell();
}

// What a value's escaping looks for: the line breaks, the backslash and a separator of one
// byte (a longer one is not escaped).
class TEscapes {
public:
    explicit TEscapes(const std::string& separator)
        : finder_(std::string{kCR, kLF, kBackslash, separator.size() == 1 ? separator[0] : kCR}) {}

    // Appends the escaped form of value to out: the plain runs between the bytes to escape
    // are found eight bytes at a time and copied whole.
    void EncodeTo(std::string_view value, std::string& out) const {
        const char* const begin = value.data();
        const char* const end = begin + value.size();
        const char* run = begin;  // start of the plain bytes not yet copied
        for (const char* p = finder_.Find(begin, end); p != end; p = finder_.Find(p + 1, end)) {
            out.append(run, static_cast<std::size_t>(p - run));
            run = p + 1;
            if (*p == kCR) {
                out += "\\n";
            } else if (*p == kLF) {
                // A lone LF is dropped; the one of a CR LF pair is carried by the \n.
            } else {
                out.push_back(kBackslash);
                out.push_back(*p);
            }
        }
        out.append(run, static_cast<std::size_t>(end - run));
    }

private:
    TByteFinder finder_;
};

}  // namespace

void TMlb2ParseCSV::EncodeTo(std::string_view value, std::string& out) const {
    TEscapes(separator_).EncodeTo(value, out);
}

std::string TMlb2ParseCSV::Encode(const std::string& value) const {
    std::string out;
    EncodeTo(value, out);
    return out;
}

bool TMlb2::LoadFromCSV(const std::string& fileName) {
    TFileSource source;
    // A name of spaces only is not looked for: like the empty name, it names no file.
    const bool blank = TrimSpaces(fileName).empty();
    if (!OpenForLoad(source, blank ? std::string() : fileName, TError::OpenForReading)) {
        return false;
    }
    SetNameFromFileName(fileName);
    LoadFromCSV(source);
    return true;
}

void TMlb2::LoadFromCSV(TByteSource& source) {
    Clear();
    TLineReader reader(source);
    std::string_view line;
    TRowBuffer cells;
    if (!reader.NextLine(line)) return;
    SplitLine(line, csvSeparator_, std::string_view::npos, cells);
    // A refused name adds no field but still takes its piece's number.
    for (std::size_t i = 0, begin = 0; i < cells.ends.size(); begin = cells.ends[i++]) {
        AddField(cells.bytes.substr(begin, cells.ends[i] - begin));
    }

    const auto fieldCount = static_cast<std::size_t>(FieldCount());
    // Most lines take the plain path, which finds their separators, escapes and end in one
    // pass. It is not taken with a separator that line breaks, Ctrl-Z or the backslash
    // would hide, nor with a space, which would leave blank lines holding separators.
    const bool plain = csvSeparator_.size() == 1 && csvSeparator_[0] != kBackslash &&
                       csvSeparator_[0] != kCR && csvSeparator_[0] != kLF &&
                       csvSeparator_[0] != kCtrlZ && csvSeparator_[0] != ' ';
    const char separator = plain ? csvSeparator_[0] : kLF;
    const TByteFinder finder(std::string{separator, kBackslash, kCR, kLF, kCtrlZ});
    for (;;) {
        bool blank = false;
        if (plain && reader.SplitPlainLine(finder, separator, fieldCount, cells, blank)) {
            if (!blank) AppendRow(cells);
            continue;
        }
        if (!reader.NextLine(line)) break;
        if (IsBlank(line)) continue;
        cells.Clear();
        SplitLine(line, csvSeparator_, fieldCount, cells);
        AppendRow(cells);
    }
}

bool TMlb2::SaveToCSV(const std::string& fileName) {
    return SaveThroughFile(fileName, &TMlb2::SaveToCSV);
}

void TMlb2::SaveToCSV(TByteSink& sink) const {
    csvParser_->SetSeparator(csvSeparator_);
    // The parser's escaping, set up once for the whole table.
    const TEscapes escapes(csvSeparator_);
    const int fieldCount = FieldCount();
    std::string chunk;
    if (fieldCount >= 1) {
        for (int column = 1; column <= fieldCount; ++column) {
            if (column > 1) chunk += csvSeparator_;
            chunk += GetFieldName(column);
        }
        chunk += "\r\n";
    }
    for (int index = 0; index < RowCount(); ++index) {
        const TKStringList& row = *GetRow(index);
        for (int cell = 0; cell < fieldCount; ++cell) {
            if (cell > 0) chunk += csvSeparator_;
            escapes.EncodeTo(row.View(cell), chunk);
        }
        chunk += "\r\n";
        // Lines are gathered into large writes.
        if (chunk.size() >= kWriteChunk) {
            sink.Write(chunk);
            chunk.clear();
        }
    }
    sink.Write(chunk);
}
