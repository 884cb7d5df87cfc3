#pragma once
// The real-world corpus: palette files written by other programs, which the repository does not
// hold. Its folder is SWATCHCRAFT_FIXTURES_DIR: the environment variable when set, else the CMake
// cache variable of that name (default ../shared/fixtures beside the repository). Every other
// test reads only what the repository holds or makes at test time.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace swatchcraft::testcorpus {

inline std::filesystem::path Folder() {
  const char* set = std::getenv("SWATCHCRAFT_FIXTURES_DIR");
  return std::filesystem::path(set != nullptr && *set != '\0' ? set : SWATCHCRAFT_FIXTURES_DIR);
}

// Why a corpus test skipped, naming the variable that finds the corpus.
inline std::string SkipNote(const std::filesystem::path& missing) {
  return "no real-world corpus at " + missing.string() +
         ": set SWATCHCRAFT_FIXTURES_DIR to the folder of palette files written by other programs";
}

}  // namespace swatchcraft::testcorpus
