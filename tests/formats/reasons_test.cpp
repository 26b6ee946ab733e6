#include "formats/reasons.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <future>
#include <string>
#include <system_error>

namespace {

std::string Utf8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

TEST(FrenchReason, SaysTheReasonsAUserMeetsInFrench) {
    const std::pair<int, const char8_t*> cases[] = {
        {ENOSPC, u8"plus de place sur le disque"},
        {EDQUOT, u8"quota d'espace disque dépassé"},
        {EACCES, u8"permission refusée"},
        {EPERM, u8"permission refusée"},
        {EROFS, u8"le disque est en lecture seule"},
        {ENOENT, u8"fichier ou dossier introuvable"},
        {ENOTDIR, u8"un élément du chemin n'est pas un dossier"},
        {EISDIR, u8"c'est un dossier"},
        {EFBIG, u8"fichier trop volumineux"},
        {EOVERFLOW, u8"fichier trop volumineux"},
        {EIO, u8"erreur d'entrée-sortie sur le disque"},
        {ELOOP, u8"trop de liens symboliques"},
        {ENAMETOOLONG, u8"nom de fichier trop long"},
        {ENOMEM, u8"mémoire insuffisante"},
        {EMFILE, u8"trop de fichiers ouverts"},
    };
    for (const auto& [errorNumber, text] : cases) {
        SCOPED_TRACE(errorNumber);
        // Whichever category the error comes in.
        EXPECT_EQ(FrenchReason(std::error_code(errorNumber, std::generic_category())), Utf8(text));
        EXPECT_EQ(FrenchReason(std::error_code(errorNumber, std::system_category())), Utf8(text));
    }
    // UTF-8: é is two bytes.
    EXPECT_EQ(FrenchReason(std::make_error_code(std::errc::permission_denied)),
              "permission refus\xC3\xA9"
              "e");
}

TEST(FrenchReason, OtherErrorsGiveTheSystemsText) {
    const std::error_code others[] = {
        std::error_code(ECHILD, std::generic_category()),
        std::error_code(EDOM, std::system_category()),
        std::make_error_code(std::future_errc::broken_promise),
    };
    for (const std::error_code& error : others) EXPECT_EQ(FrenchReason(error), error.message());
    EXPECT_EQ(FrenchReason(std::error_code()), "");
}

}  // namespace
