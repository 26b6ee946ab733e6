// The reason a file could not be read or written, in French, for the messages a user
// reads after a colon: "Impossible d'écrire le fichier Kelmorin.csv : plus de place sur le
// disque." The texts are UTF-8, as the application's own texts are.
#pragma once

#include <string>
#include <system_error>

// Returns the reason for error in French, in UTF-8, in lower case and without a final
// stop. The reasons a user meets when a file is read or saved (no space, permission, a
// read-only disk, quota, a missing file or folder, too large, an input/output error and a
// few more) have a text of their own; any other error gives the system's own text
// (error.message()), and no error the empty text. The error's category is looked through:
// a system error and its generic condition give the same text.
std::string FrenchReason(const std::error_code& error);
