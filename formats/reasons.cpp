#include "formats/reasons.h"

#include <cerrno>

namespace {

struct TReason {
    int errorNumber;
    const char8_t* text;
};

// The errors a read or a save can end with, as a user would say them.
constexpr TReason kReasons[] = {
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
    {ENFILE, u8"trop de fichiers ouverts"},
    // What our readers give for a pipe or a device in a file's place.
    {EINVAL, u8"ce n'est pas un fichier ordinaire (un tube ou un périphérique)"},
};

}  // namespace

std::string FrenchReason(const std::error_code& error) {
    if (!error) return {};
    // Here a system error is an errno value, whether or not the library maps it to a
    // generic condition (it does not for EDQUOT).
    int errorNumber = 0;
    if (error.category() == std::generic_category() || error.category() == std::system_category()) {
        errorNumber = error.value();
    } else if (const std::error_condition condition = error.default_error_condition();
               condition.category() == std::generic_category()) {
        errorNumber = condition.value();
    }
    for (const TReason& reason : kReasons) {
        if (reason.errorNumber == errorNumber) return reinterpret_cast<const char*>(reason.text);
    }
    return error.message();
}
