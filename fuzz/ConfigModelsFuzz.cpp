// The kit's configuration file, shipped or downloaded, read into its models.
#include <cstddef>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/io/JsonReader.h"
#include "fuzz/FuzzCheck.h"
#include "kit/core/models/ModelReader.h"

// The fuzzer calls this once, before the first input, so logging is already off for all of them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  const std::unique_ptr<Pelikit::SDataModel> model = Pelikit::ModelReader::ReadDataModel(text);
  const engine::JsonParseResult parsed = engine::JsonReader::Parse(text);
  // Text such as [1] or 3 parses but is no object, so it must give no model. The value is looked
  // at only once Ok() holds.
  fuzz::Expect((model != nullptr) == (parsed.Ok() && parsed.value->is_object()),
               "a configuration is read exactly when the text is a JSON object");
  return 0;
}
