#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "common/console/console.h"

namespace nmx::install {

// The "distribution disk in drive A:" of this platform: the directory of the installed program,
// which holds the numirax executable next to numirax-install.
std::filesystem::path distribution_directory();

// Why a destination cannot receive a new data base, or an empty text when it can: it must end in
// "/" (the path separator, in the place of the reverse slash) or ":", must not name drive A: nor
// resolve to the distribution directory, and must be an existing directory that can be written.
std::string refusal(std::string_view destination, const std::filesystem::path& distribution);

// The transfer of the program files and the creation of every data file in its empty form, from
// "Transferring program files ..." to the closing line; each line shown goes to `show`. A copy that
// fails is reported and the data files are created all the same.
void transfer_and_create(std::string_view destination, const std::filesystem::path& distribution,
                         const std::function<void(std::string_view)>& show);

// The interactive installation: screen 1 and its question, screen 2 and the destination, the
// check, the transfer and the data files; then back to the shell.
void run(Console& c, const std::filesystem::path& distribution);

}  // namespace nmx::install
