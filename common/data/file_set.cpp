#include "common/data/file_set.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "common/data_error.h"
#include "common/text/file_forms.h"

namespace nmx {
namespace {

std::string new_name(const std::string& name) {
  return name + kFileSetSuffix;
}

// A journal lists plain file names of the directory only, so that a damaged one can never rename
// anything outside the data base.
bool plain_file_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

std::vector<std::string> read_journal(const DataDir& dir) {
  PrintReader in(dir.read(kFileSetJournal), kFileSetJournal);
  std::vector<std::string> names;
  while (!in.at_end()) {
    std::string name = in.line();
    if (!plain_file_name(name))
      throw DataError(kFileSetJournal,
                      "names " + quoted_item(name) + ", not a file of the data base");
    names.push_back(std::move(name));
  }
  return names;
}

}  // namespace

void write_file_set(const DataDir& dir, const FileContents& files) {
  PrintWriter journal;
  std::vector<std::string> written;
  try {
    for (const auto& [name, content] : files) {
      dir.write_temp(new_name(name), content);
      written.push_back(new_name(name));
      journal.text_line(name);
    }
  } catch (const DataError&) {
    for (const std::string& temp : written) dir.remove(temp);
    throw;
  }
  dir.write(kFileSetJournal, journal.content());
  for (const auto& [name, content] : files) dir.commit(new_name(name), name);
  dir.remove(kFileSetJournal);
}

bool finish_interrupted_file_set(const DataDir& dir) {
  if (dir.exists(kFileSetJournal)) {
    for (const std::string& name : read_journal(dir))
      if (dir.exists(new_name(name))) dir.commit(new_name(name), name);
    dir.remove(kFileSetJournal);
    return true;
  }
  bool rolled_back = false;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path(), ec)) {
    const std::string name = entry.path().filename().string();
    if (name.size() > std::string_view(kFileSetSuffix).size() && name.ends_with(kFileSetSuffix) &&
        entry.is_regular_file(ec)) {
      dir.remove(name);
      rolled_back = true;
    }
  }
  return rolled_back;
}

}  // namespace nmx
