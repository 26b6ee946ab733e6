// The MLB format: the table's own binary file. Integers are written in the machine's byte
// order, which the file's byte-order byte records; a reader of the other order swaps them.
// See docs/formats/mlb.md for the layout.

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/mlb2.h"
#include "formats/stream.h"

namespace {

constexpr char kSignature[3] = {'M', 'L', 'B'};
constexpr std::uint8_t kTypeString = 0;
constexpr std::uint8_t kTypeFloat = 1;
constexpr std::uint16_t kBlockTable = 0;
constexpr std::int64_t kLongMax = std::numeric_limits<std::int32_t>::max();
// Bytes that may be read past a string in the reader's buffer (see CopyUpToZero).
constexpr std::size_t kPadding = 32;

// ---- Writing -------------------------------------------------------------------------

// Returns value as a long, or throws: a length the format cannot hold must not be
// written as a wrong one.
std::int32_t CheckedLong(std::int64_t value) {
    if (value > kLongMax) throw TMlb2IOError(EOVERFLOW, "Too large for an MLB file");
    return static_cast<std::int32_t>(value);
}

template <typename T>
void WriteNative(TByteSink& sink, T value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    sink.Write(bytes, sizeof bytes);
}

void WriteWord(TByteSink& sink, std::uint16_t value) {
    WriteNative(sink, value);
}
void WriteLong(TByteSink& sink, std::int32_t value) {
    WriteNative(sink, value);
}

void PatchLong(TByteSink& sink, std::int64_t offset, std::int32_t value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    sink.WriteAt(offset, bytes, sizeof bytes);
}

// Writes text as a string and returns the bytes it took.
std::int64_t WriteMlbString(TByteSink& sink, const std::string& text) {
    WriteLong(sink, CheckedLong(static_cast<std::int64_t>(text.size())));
    sink.Write(text);
    return 4 + static_cast<std::int64_t>(text.size());
}

// ---- Reading -------------------------------------------------------------------------

// Why a load stopped on a damaged file; mapped to the error slots by LoadFromMLB.
enum class TDamage { UnexpectedEnd, NegativeLength };
struct TMlbDamaged {
    TDamage damage;
};

// Reads an MLB file through a fixed buffer. Every length is trusted only as far as the
// bytes actually arrive: nothing is sized from a declared length or count.
class TMlbReader {
public:
    // The buffer has kPadding zero bytes more, so that words may be read past the last
    // byte of a string that Peek returned.
    explicit TMlbReader(TByteSource& source) : source_(source), buffer_(kBufferSize + kPadding) {}

    // Reads up to size bytes; returns how many arrived before the end of the file.
    std::size_t ReadUpTo(char* out, std::size_t size) {
        std::size_t done = 0;
        while (done < size && Available()) {
            const std::size_t take = std::min(size - done, count_ - pos_);
            std::memcpy(out + done, buffer_.data() + pos_, take);
            pos_ += take;
            done += take;
        }
        return done;
    }

    void SetSwapped(bool swapped) { swapped_ = swapped; }

    // Returns the next size bytes where they lie together in the buffer, reading more as
    // needed, without using them; nullptr when the file ends first or they would not fit.
    const char* Peek(std::size_t size) {
        if (count_ - pos_ >= size) return buffer_.data() + pos_;
        if (size > kBufferSize) return nullptr;
        std::memmove(buffer_.data(), buffer_.data() + pos_, count_ - pos_);
        count_ -= pos_;
        pos_ = 0;
        while (count_ < size) {
            const std::size_t got = source_.Read(buffer_.data() + count_, kBufferSize - count_);
            if (got == 0) return nullptr;
            count_ += got;
        }
        return buffer_.data();
    }
    // Uses size bytes that Peek returned.
    void Skip(std::size_t size) { pos_ += size; }

    // A long as stored at p, in the file's byte order.
    std::int32_t LongAt(const char* p) const {
        std::uint32_t value;
        std::memcpy(&value, p, sizeof value);
        if (swapped_) {
            value =
                (value >> 24) | ((value >> 8) & 0xFF00) | ((value << 8) & 0xFF0000) | (value << 24);
        }
        return static_cast<std::int32_t>(value);
    }

    std::uint8_t ReadByte() {
        char c;
        ReadExactly(&c, 1);
        return static_cast<std::uint8_t>(c);
    }
    std::uint16_t ReadWord() {
        return swapped_ ? ReadWordSwapped() : ReadAsStored<std::uint16_t>();
    }
    std::int32_t ReadLong() {
        return static_cast<std::int32_t>(swapped_ ? ReadLongSwapped()
                                                  : ReadAsStored<std::uint32_t>());
    }

    // A zero byte ends the text; the rest of its declared bytes is passed over.
    std::string ReadMlbString() {
        std::string text;
        AppendMlbString(text);
        return text;
    }

    // Reads a string onto the end of text, so that a row's cells can be read in place.
    void AppendMlbString(std::string& text) {
        const std::int32_t length = ReadLong();
        if (length < 0) throw TMlbDamaged{TDamage::NegativeLength};
        std::size_t left = static_cast<std::size_t>(length);
        bool cut = false;
        while (left > 0) {
            if (!Available()) throw TMlbDamaged{TDamage::UnexpectedEnd};
            const std::size_t take = std::min(left, count_ - pos_);
            if (!cut) {
                const char* begin = buffer_.data() + pos_;
                const void* zero = std::memchr(begin, 0, take);
                const char* end = zero ? static_cast<const char*>(zero) : begin + take;
                text.append(begin, end);
                cut = zero != nullptr;
            }
            pos_ += take;
            left -= take;
        }
    }

private:
    static constexpr std::size_t kBufferSize = 64 * 1024;

    // Returns whether unread bytes are in the buffer, refilling it when it is used up.
    bool Available() {
        if (pos_ < count_) return true;
        count_ = source_.Read(buffer_.data(), kBufferSize);
        pos_ = 0;
        return count_ > 0;
    }

    void ReadExactly(char* out, std::size_t size) {
        if (ReadUpTo(out, size) != size) throw TMlbDamaged{TDamage::UnexpectedEnd};
    }

    template <typename T>
    T ReadAsStored() {
        char bytes[sizeof(T)];
        ReadExactly(bytes, sizeof bytes);
        T value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

    template <typename T>
    T ReadReversed() {
        char bytes[sizeof(T)];
        ReadExactly(bytes, sizeof bytes);
        std::reverse(bytes, bytes + sizeof bytes);
        T value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

    std::uint16_t ReadWordSwapped() { return ReadReversed<std::uint16_t>(); }
    std::uint32_t ReadLongSwapped() { return ReadReversed<std::uint32_t>(); }

    TByteSource& source_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t count_ = 0;
    bool swapped_ = false;
};

// Copies the string of size bytes at from to to, up to its first zero byte, and returns
// the bytes copied. It reads up to kPadding bytes from the string's start, past its end,
// which the caller must allow. Where room (the bytes that may be written at to) holds
// what is read, each word is stored as it is checked, in the same pass: what lands past
// the bytes copied is written over later.
std::size_t CopyUpToZero(char* to, const char* from, std::size_t size, std::size_t room) {
#if defined(__SSE2__)
    // Most values are short: 32 bytes are moved and checked without a branch on where
    // the zero lies, which a loop would mispredict at nearly every value.
    if (size <= 32 && room >= 32) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 16));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 16), high);
        const __m128i zero = _mm_setzero_si128();
        const auto zeros =
            static_cast<std::uint64_t>(
                static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(low, zero)))) |
            static_cast<std::uint64_t>(
                static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(high, zero))))
                << 16;
        // The bit at size stands for the string's end; zeros past it do not count.
        return static_cast<std::size_t>(std::countr_zero(zeros | std::uint64_t{1} << size));
    }
#endif
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHigh = 0x8080808080808080;
    const bool wide = room >= ((size + 7) & ~std::size_t{7});
    std::size_t copied = size;
    for (std::size_t i = 0; i < size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, from + i, sizeof word);
        if (wide) std::memcpy(to + i, &word, sizeof word);
        // Exact for the first zero byte of the word, which is all that is used.
        const std::uint64_t zeros = (word - kOnes) & ~word & kHigh;
        if (zeros != 0) {
            const std::size_t at =
                i + static_cast<std::size_t>(std::endian::native == std::endian::little
                                                 ? std::countr_zero(zeros)
                                                 : std::countl_zero(zeros)) /
                        8;
            copied = std::min(at, size);
            break;
        }
    }
    if (!wide) std::memcpy(to, from, copied);
    return copied;
}

}  // namespace

bool TMlb2::IsLittleEndian() {
    const std::uint16_t probe = 0xFF00;
    unsigned char bytes[sizeof probe];
    std::memcpy(bytes, &probe, sizeof probe);
    return bytes[1] == 0xFF;
}

bool TMlb2::SameByteOrder(std::uint8_t byteOrder) {
    return IsLittleEndian() ? byteOrder == 1 : byteOrder == 0;
}

bool TMlb2::LoadFromMLB(const std::string& fileName) {
    TFileSource source;
    if (!OpenForLoad(source, fileName, TError::MlbOpenForReading)) return false;
    return LoadFromMLB(source);
}

bool TMlb2::LoadFromMLB(TByteSource& source) {
    ClearError();
    TMlbReader reader(source);

    char signature[sizeof kSignature];
    if (reader.ReadUpTo(signature, sizeof signature) != sizeof signature ||
        std::memcmp(signature, kSignature, sizeof signature) != 0) {
        RaiseError(TError::MlbSignature);
        return false;
    }

    // The table is built aside and takes this one's place only when the whole file read
    // well, so a damaged file leaves the table exactly as it was.
    TMlb2 loaded;
    std::string name;
    try {
        reader.ReadByte();  // two format bytes, not used
        reader.ReadByte();
        reader.SetSwapped(!SameByteOrder(reader.ReadByte()));
        if (reader.ReadWord() == 0) {
            RaiseError(TError::MlbTableCount);
            return false;
        }
        reader.ReadWord();  // reserved
        if (reader.ReadWord() != kBlockTable) {
            RaiseError(TError::MlbFirstBlock);
            return false;
        }
        reader.ReadLong();  // block length, not needed for reading
        reader.ReadWord();  // reserved
        name = reader.ReadMlbString();
        const std::int32_t fields = reader.ReadLong();
        const std::int32_t rows = reader.ReadLong();

        // Columns are addressed by descriptor number, so a refused name shifts the values
        // of later descriptors one column to the left and drops the last ones.
        for (std::int32_t column = 1; column <= fields; ++column) {
            const std::uint8_t type = reader.ReadByte();
            loaded.AddField(reader.ReadMlbString());
            loaded.SetFieldType(column, type == kTypeFloat ? "FLOAT" : "STRING");
        }
        // Each row is read whole and stored at once, as AddRow and a SetDataByIndex per
        // value would store it: values beyond the fields there are dropped.
        TRowBuffer cells;
        // A row that lies whole in the buffer, with a row length that agrees with its
        // strings, is written straight into the table's storage in one pass. Any other row,
        // a damaged one included, is read by the general path below, from its start.
        const auto readDirect = [&]() {
            const char* head = reader.Peek(4);
            if (head == nullptr) return false;
            const std::int32_t length = reader.LongAt(head);
            if (length < 4 * fields) return false;
            const auto capacity = static_cast<std::size_t>(length);
            const char* p = reader.Peek(4 + capacity);
            if (p == nullptr) return false;
            p += 4;
            const char* const end = p + capacity;
            // The strings take at most their length less the four bytes of each length,
            // which leaves room behind them for the ends, as TKStringList packs a row.
            char* room = loaded.RowRoom(capacity);
            // The ends go behind the strings once all are copied, since a string's last
            // word may spill over where they go.
            std::uint32_t cellEnds[TKStringList::kPackedCells];
            std::size_t text = 0;
            for (std::int32_t column = 0; column < fields; ++column) {
                const std::int32_t size = end - p >= 4 ? reader.LongAt(p) : -1;
                if (size < 0 || size > end - p - 4) {
                    loaded.DropRowRoom(room, capacity);
                    return false;
                }
                p += 4;
                text +=
                    CopyUpToZero(room + text, p, static_cast<std::size_t>(size), capacity - text);
                p += size;
                cellEnds[column] = static_cast<std::uint32_t>(text);
            }
            if (p != end) {
                loaded.DropRowRoom(room, capacity);
                return false;
            }
            char* const ends = room + capacity;
            for (std::int32_t column = 0; column < fields; ++column) {
                std::memcpy(ends - 4 * (column + 1), &cellEnds[column], sizeof cellEnds[column]);
            }
            reader.Skip(4 + capacity);
            loaded.AppendPackedRow(room, capacity, fields);
            return true;
        };
        const bool direct = fields > 0 && loaded.FieldCount() == fields &&
                            fields <= static_cast<std::int32_t>(TKStringList::kPackedCells);
        for (std::int32_t row = 1; row <= rows; ++row) {
            if (direct && readDirect()) continue;
            reader.ReadLong();  // row length, not needed for reading
            cells.Clear();
            for (std::int32_t column = 1; column <= fields; ++column) {
                reader.AppendMlbString(cells.bytes);
                cells.EndCell();
            }
            loaded.AppendRow(cells);
        }
    } catch (const TMlbDamaged& damaged) {
        RaiseError(damaged.damage == TDamage::NegativeLength ? TError::MlbNegativeLength
                                                             : TError::MlbUnexpectedEnd);
        return false;
    }

    SwapContent(loaded);
    SetTableName(name);
    return true;
}

bool TMlb2::SaveToMLB(const std::string& fileName) {
    return SaveThroughFile(fileName, &TMlb2::SaveToMLB);
}

void TMlb2::SaveToMLB(TByteSink& sink) const {
    const char header[] = {kSignature[0], kSignature[1], kSignature[2],
                           0x02,          0x01,          IsLittleEndian() ? char{1} : char{0}};
    sink.Write(header, sizeof header);
    WriteWord(sink, 1);  // number of tables
    WriteWord(sink, 0);  // reserved
    WriteWord(sink, kBlockTable);

    const std::int64_t blockLengthAt = sink.Position();
    WriteLong(sink, 0);  // block length, filled in at the end
    WriteWord(sink, 0);  // reserved
    std::int64_t blockLength = 2;

    blockLength += WriteMlbString(sink, GetTableName());
    const int fields = FieldCount();
    const int rows = RowCount();
    WriteLong(sink, fields);
    WriteLong(sink, rows);
    blockLength += 8;

    for (int column = 1; column <= fields; ++column) {
        const char type =
            static_cast<char>(GetFieldType(column) == "FLOAT" ? kTypeFloat : kTypeString);
        sink.Write(&type, 1);
        blockLength += 1 + WriteMlbString(sink, GetFieldName(column));
    }

    for (int index = 0; index < rows; ++index) {
        const TKStringList* row = GetRow(index);
        const std::int64_t rowLengthAt = sink.Position();
        WriteLong(sink, 0);  // row length, filled in below
        std::int64_t rowLength = 0;
        for (int column = 0; column < fields; ++column) {
            rowLength += WriteMlbString(sink, row->Get(column));
        }
        PatchLong(sink, rowLengthAt, CheckedLong(rowLength));
        blockLength += 4 + rowLength;
    }
    PatchLong(sink, blockLengthAt, CheckedLong(blockLength));
}
