#include <system_error>

#include "engine/mlb2.h"
#include "formats/stream.h"

std::string TMlb2::GetExtension(const std::string& fileName) {
    if (fileName.size() < 3) return {};
    std::string extension = fileName.substr(fileName.size() - 3);
    for (char& c : extension) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return extension;
}

bool TMlb2::LoadFromFile(const std::string& fileName) {
    ClearError();
    const std::string extension = GetExtension(fileName);
    if (extension == "TXT") return LoadFromTXT(fileName);
    if (extension == "MLB") return LoadFromMLB(fileName);
    return LoadFromCSV(fileName);
}

bool TMlb2::SaveToFile(const std::string& fileName) {
    const std::string extension = GetExtension(fileName);
    if (extension == "TXT") return SaveToTXT(fileName);
    if (extension == "MLB") return SaveToMLB(fileName);
    return SaveToCSV(fileName);
}

bool TMlb2::OpenForLoad(TFileSource& source, const std::string& fileName, TError error) {
    ClearError();
    std::error_code reason;
    if (source.Open(fileName, reason)) return true;
    RaiseFileError(error, reason);
    return false;
}

bool TMlb2::SaveThroughFile(const std::string& fileName, void (TMlb2::*save)(TByteSink&) const) {
    ClearError();
    TFileSink sink;
    std::error_code reason;
    if (!sink.Create(fileName, reason)) {
        RaiseFileError(TError::CreateForWriting, reason);
        return false;
    }
    (this->*save)(sink);
    sink.Commit();
    return true;
}
