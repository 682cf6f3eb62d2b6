#pragma once
// Files that belong together, rewritten as one: after a crash at any instant the next start finds
// them all old or all new. Each new content is written whole and flushed under NAME.NEW; then the
// journal JOURNAL.DAT, which lists the names, is put in place (the instant the change counts as
// made); then each NAME.NEW is renamed over NAME and the journal is removed. The next start calls
// finish_interrupted_file_set, which completes the renames of a journal left behind, or removes
// NAME.NEW files that no journal claims (the change never counted).
#include <string>
#include <utility>
#include <vector>

#include "common/data/data_dir.h"

namespace nmx {

constexpr const char* kFileSetJournal = "JOURNAL.DAT";
constexpr const char* kFileSetSuffix = ".NEW";

// Each pair is a file name of the data base and its new, whole content.
using FileContents = std::vector<std::pair<std::string, std::string>>;

void write_file_set(const DataDir& dir, const FileContents& files);

// True when an interrupted change was finished or rolled back.
bool finish_interrupted_file_set(const DataDir& dir);

}  // namespace nmx
