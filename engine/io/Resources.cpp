/*
 * Turns an extensionless resource path into one regular file under the root and reads it. Find
 * first rejects paths that could leave the root, then either tries the given extensions in order
 * or searches the folder for a matching stem. ReadBytes goes through ReadText, which calls Find
 * without extensions, so both choose the same file.
 */
#include "engine/io/Resources.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/TextFile.h"

namespace engine {
namespace {

// A resource path stays inside the root: relative, no "." or ".." parts, no empty name.
bool IsContained(const std::filesystem::path& relative) {
  // Joining an absolute path to the root would discard the root, so such paths stop here.
  if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
  for (const std::filesystem::path& part : relative) {
    // Any dot part is refused, even in "a/../b", which would end up inside the root.
    if (part == ".." || part == ".") return false;
  }
  // A path ending in a slash, such as "a/b/", has an empty last name.
  return !relative.filename().empty();
}

bool IsRegularFile(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file, error);
}

std::vector<std::filesystem::path> CandidatesByName(const std::filesystem::path& folder,
                                                    const std::string& stem) {
  std::vector<std::filesystem::path> candidates;
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) return candidates;
  for (const std::filesystem::directory_entry& entry : entries) {
    const std::filesystem::path& file = entry.path();
    // Only the last extension is cut: "a.b.json" has the stem "a.b", so it answers to "a.b" and
    // not to "a".
    if (!file.has_extension() || file.stem() != stem) continue;
    if (IsRegularFile(file)) candidates.push_back(file);
  }
  // Directory order is unspecified; sorting makes the choice among several files repeatable.
  std::sort(candidates.begin(), candidates.end());
  return candidates;
}


}  // namespace

Resources::Resources(std::filesystem::path root) : root(std::move(root)) {}

std::optional<std::filesystem::path> Resources::Find(
    std::string_view resourcePath, std::initializer_list<std::string_view> extensions) const {
  std::filesystem::path relative(resourcePath);
  if (!IsContained(relative)) return std::nullopt;
  std::filesystem::path base = root / relative;
  for (std::string_view extension : extensions) {
    std::filesystem::path file = base;
    // Appends rather than replaces, so "v1.2" with ".ogg" becomes "v1.2.ogg".
    file += extension;
    if (IsRegularFile(file)) return file;
  }
  if (extensions.size() > 0) return std::nullopt;

  std::vector<std::filesystem::path> candidates =
      CandidatesByName(base.parent_path(), base.filename().string());
  if (candidates.empty()) return std::nullopt;
  if (candidates.size() > 1) {
    Log::Warning("resource " + std::string(resourcePath) + " has several files; using " +
                 candidates.front().filename().string());
  }
  return candidates.front();
}

std::optional<std::string> Resources::ReadText(std::string_view resourcePath) const {
  std::optional<std::filesystem::path> file = Find(resourcePath);
  if (!file) return std::nullopt;
  return TextFile::Read(*file);
}

std::optional<std::vector<std::uint8_t>> Resources::ReadBytes(std::string_view resourcePath) const {
  std::optional<std::string> content = ReadText(resourcePath);
  if (!content) return std::nullopt;
  return std::vector<std::uint8_t>(content->begin(), content->end());
}

}  // namespace engine
