#include "country/englishtexts.h"

#include <filesystem>
#include <set>
#include <tuple>

#include "country/tablefile.h"
#include "country/textlines.h"

namespace {

using textlines::Fields;
using textlines::Trimmed;

bool ReadText(std::string_view line, TEnglishText& text) {
    const std::vector<std::string_view> fields = Fields(line);
    if (fields.size() != 4) return false;
    for (const std::string_view field : fields) {
        if (field.empty()) return false;
    }
    text = {std::string(fields[0]), std::string(fields[1]), std::string(fields[2]),
            std::string(fields[3]), 0};
    return true;
}

}  // namespace

const std::string* TEnglishTexts::Find(std::string_view pays, std::string_view field,
                                       std::string_view french) const {
    const std::string_view wanted = Trimmed(french);
    if (wanted.empty()) return nullptr;
    for (const TEnglishText& text : texts) {
        if (text.pays == pays && text.field == field && text.french == wanted) return &text.english;
    }
    return nullptr;
}

TEnglishTexts ParseEnglishTexts(std::string_view bytes) {
    TEnglishTexts result;
    const std::vector<std::string_view> lines = textlines::LineViews(bytes);
    std::string header;
    if (!lines.empty()) {
        for (const std::string_view field : Fields(lines.front())) {
            if (!header.empty()) header += ';';
            header += field;
        }
    }
    // An empty file has no header either.
    if (header != kEnglishTextsHeader) {
        result.badHeader = true;
        return result;
    }
    std::set<std::tuple<std::string, std::string, std::string>> keys;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const std::string_view content = Trimmed(lines[i]);
        if (content.starts_with("#VERSION;")) {
            result.version = Trimmed(content.substr(9));
            continue;
        }
        if (content.empty() || content.front() == '#') continue;
        TEnglishText text;
        // A key met twice names the second line: the first one stays, as the update keeps it.
        if (!ReadText(lines[i], text) || !keys.emplace(text.pays, text.field, text.french).second) {
            result.damagedLines.push_back(number);
            continue;
        }
        text.line = number;
        result.texts.push_back(std::move(text));
    }
    return result;
}

TEnglishTexts LoadEnglishTextsFile(const std::string& file, std::error_code& reason,
                                   bool* missing) {
    reason.clear();
    std::error_code ignored;
    const bool absent = !std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
    if (missing != nullptr) *missing = absent;
    if (absent) return {};
    std::string bytes;
    if ((reason = ReadBytesFile(file, bytes))) return {};
    return ParseEnglishTexts(bytes);
}
