#include "engine/io/TextFile.h"

#include <fstream>
#include <iterator>

namespace engine {

std::optional<std::string> TextFile::Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return content;
}

}  // namespace engine
