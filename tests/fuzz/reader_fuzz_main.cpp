// libFuzzer target of the data file readers: the first byte picks the file, the rest is its
// content. Any fault aborts, so that libFuzzer keeps the input.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "tests/fuzz/damaged_files.h"

namespace {

nmx::fuzz::DamagedFiles& files() {
  static const std::filesystem::path dir =
      (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                 : std::filesystem::temp_directory_path()) /
      ("numirax-fuzz-" + std::to_string(::getpid()));
  static std::unique_ptr<nmx::fuzz::DamagedFiles> files = [] {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::atexit([] { std::filesystem::remove_all(dir); });
    return std::make_unique<nmx::fuzz::DamagedFiles>(dir);
  }();
  return *files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  nmx::fuzz::DamagedFiles& f = files();
  const std::size_t file = data[0] % f.names().size();
  const std::string fault = f.check(file, {reinterpret_cast<const char*>(data) + 1, size - 1});
  if (!fault.empty()) {
    std::fprintf(stderr, "%s: %s\n", f.names()[file].c_str(), fault.c_str());
    std::abort();
  }
  return 0;
}

// An empty corpus directory, the last argument, gets the valid files and some damaged forms of
// them as its seeds.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  if (*argc < 2) return 0;
  const std::filesystem::path corpus = (*argv)[*argc - 1];
  std::error_code ec;
  if (!std::filesystem::is_directory(corpus, ec) || !std::filesystem::is_empty(corpus, ec))
    return 0;
  nmx::fuzz::DamagedFiles& f = files();
  int n = 0;
  for (std::size_t file = 0; file < f.names().size(); ++file) {
    const std::vector<std::string> forms = nmx::fuzz::damaged_forms(f.valid(file));
    for (std::size_t i = 0; i < forms.size(); i += forms.size() / 20 + 1) {
      std::ofstream out(corpus / ("seed-" + std::to_string(n++)), std::ios::binary);
      out.put(static_cast<char>(file));
      out << (i == 0 ? f.valid(file) : forms[i]);
    }
  }
  return 0;
}
