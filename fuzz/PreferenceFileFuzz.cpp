// The preference store's file as the store loads it at start: whatever is on disk, damaged
// or not, the store opens, sets damage aside, and leaves behind a file it reads back clean.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/PreferenceStore.h"
#include "fuzz/FuzzCheck.h"

namespace {

namespace fs = std::filesystem;

// A folder of this process's own under the temporary folder (TMPDIR).
const fs::path& Folder() {
  static const fs::path folder = fs::temp_directory_path() / ("trithuc-preferences-fuzz-" + std::to_string(getpid()));
  return folder;
}

std::size_t FilesInFolder() {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()));
}

void ExpectSameValue(const engine::PreferenceStore& a, const engine::PreferenceStore& b, const std::string& key) {
  fuzz::Expect(a.HasKey(key) == b.HasKey(key), "a key read once is read again");
  fuzz::Expect(a.GetInt(key, -7) == b.GetInt(key, -7), "an integer reads back the same");
  fuzz::Expect(a.GetText(key, "-") == b.GetText(key, "-"), "a text reads back the same");
  // Not-a-number is kept as such; its payload bits are not part of the value.
  const float left = a.GetFloat(key, 0.5f);
  const float right = b.GetFloat(key, 0.5f);
  fuzz::Expect(std::isnan(left) ? std::isnan(right) : std::memcmp(&left, &right, sizeof left) == 0,
               "a float reads back bit for bit");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEnabled(false);
  fs::remove_all(Folder());
  fs::create_directories(Folder());
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(Folder(), ignored);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  for (const fs::directory_entry& entry : fs::directory_iterator(Folder())) fs::remove_all(entry.path());
  const fs::path file = Folder() / "preferences.json";
  std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));

  engine::PreferenceStore first(file);
  const std::size_t filesAfterLoad = FilesInFolder();
  {
    engine::PreferenceStore again(file);
    fuzz::Expect(FilesInFolder() == filesAfterLoad, "what the store leaves on disk loads without damage");
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    const auto entries = document.is_object() ? document.find("entries") : document.end();
    if (document.is_object() && entries != document.end() && entries->is_object()) {
      for (const auto& [key, value] : entries->items()) ExpectSameValue(first, again, key);
    }
  }

  // Any text written, the fuzzer's own input among it, comes back as it was stored.
  first.SetText("fuzz", text);
  float number = 0.25f;
  if (size >= sizeof number) std::memcpy(&number, data, sizeof number);
  first.SetFloat("fuzzFloat", number);
  fuzz::Expect(first.Save(), "the store saves into its folder");
  engine::PreferenceStore written(file);
  ExpectSameValue(first, written, "fuzz");
  ExpectSameValue(first, written, "fuzzFloat");
  return 0;
}
