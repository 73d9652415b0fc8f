/*
 * Turns JSON text into a value or an error message, keeping the library's parse exceptions from
 * callers.
 */
#include "engine/io/JsonReader.h"

namespace engine {

JsonParseResult JsonReader::Parse(std::string_view text) {
  JsonParseResult result;
  try {
    result.value = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    result.error = error.what();
  }
  return result;
}

bool JsonReader::IsJson(std::string_view text) {
  // With exceptions off, bad text yields a discarded value.
  nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  return !value.is_discarded() && !value.is_null();
}

}  // namespace engine
