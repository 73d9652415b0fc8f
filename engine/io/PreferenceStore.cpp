#include "engine/io/PreferenceStore.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/TextFile.h"

namespace engine {
namespace {

using nlohmann::json;

// File layout: {"format": kFormat, "version": 1, "entries": {key: {type: value}}} with
// type one of "int", "float", "text". A float is written widened to double, which reads
// back to the same float bit for bit; non-finite floats are written as text.
constexpr std::string_view kFormat = "trithuc-preferences";
constexpr int kVersion = 1;

// The class's own Value and entry map, spelled out for the helpers below.
using StoredValue = std::variant<std::int32_t, float, std::string>;
using StoredEntries = std::map<std::string, StoredValue, std::less<>>;

std::string ValidUtf8(std::string_view text) {
  json value = std::string(text);
  try {
    (void)value.dump();
    return value.get<std::string>();
  } catch (const json::type_error&) {
    return json::parse(value.dump(-1, ' ', false, json::error_handler_t::replace))
        .get<std::string>();
  }
}

json EncodeFloat(float value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  return static_cast<double>(value);
}

std::optional<float> DecodeFloat(const json& value) {
  if (value.is_number()) {
    double number = value.get<double>();
    if (std::isfinite(number) && std::fabs(number) > std::numeric_limits<float>::max()) {
      return std::nullopt;
    }
    return static_cast<float>(number);
  }
  if (value == "nan") return std::numeric_limits<float>::quiet_NaN();
  if (value == "inf") return std::numeric_limits<float>::infinity();
  if (value == "-inf") return -std::numeric_limits<float>::infinity();
  return std::nullopt;
}

std::optional<std::int32_t> DecodeInt(const json& value) {
  if (!value.is_number_integer()) return std::nullopt;
  if (value.is_number_unsigned()) {
    auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
      return std::nullopt;
    }
    return static_cast<std::int32_t>(number);
  }
  auto number = value.get<std::int64_t>();
  if (number < std::numeric_limits<std::int32_t>::min() ||
      number > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(number);
}

// A short form of the value for the trace: floats in their shortest exact spelling.
json TraceValue(const StoredValue& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  float number = std::get<float>(value);
  if (!std::isfinite(number)) return EncodeFloat(number);
  char spelled[32];
  auto [end, error] = std::to_chars(spelled, spelled + sizeof spelled - 1, number);
  if (error != std::errc()) return static_cast<double>(number);
  *end = '\0';
  return std::strtod(spelled, nullptr);
}

// The first free "<file>.damaged-<n>"; none when every name is taken.
std::optional<std::filesystem::path> FreeAsideName(const std::filesystem::path& file) {
  for (int n = 1; n < 10000; ++n) {
    std::filesystem::path aside = file;
    aside += ".damaged-" + std::to_string(n);
    std::error_code error;
    if (!std::filesystem::exists(aside, error) && !error) return aside;
  }
  return std::nullopt;
}

// How a damaged store is kept for a look later: moved away, or copied before a rewrite.
enum class Aside { Move, Copy };

// Moves or copies the store to the first free "<file>.damaged-<n>"; the path, or none.
std::optional<std::filesystem::path> PutAside(const std::filesystem::path& file, Aside how) {
  std::optional<std::filesystem::path> aside = FreeAsideName(file);
  if (!aside) return std::nullopt;
  std::error_code error;
  if (how == Aside::Move) {
    std::filesystem::rename(file, *aside, error);
  } else {
    std::filesystem::copy_file(file, *aside, error);
  }
  if (error) return std::nullopt;
  return aside;
}

std::string AsideText(const std::optional<std::filesystem::path>& aside, std::string_view done) {
  return aside ? std::string(done) + " " + aside->string() : "could not keep a copy of it";
}

// The envelope of the layout above, tested without anything that could throw.
bool IsStoreDocument(const json& document) {
  if (!document.is_object()) return false;
  auto format = document.find("format");
  auto version = document.find("version");
  auto entries = document.find("entries");
  return format != document.end() && *format == kFormat && version != document.end() &&
         *version == kVersion && entries != document.end() && entries->is_object();
}

// Same type and same value; floats compare by bits so that -0 and NaN are kept as given.
bool SameValue(const StoredValue& left, const StoredValue& right) {
  if (left.index() != right.index()) return false;
  if (const auto* number = std::get_if<float>(&left)) {
    return std::memcmp(number, &std::get<float>(right), sizeof(float)) == 0;
  }
  return left == right;
}

std::optional<StoredValue> ParseEntry(const json& entry) {
  if (!entry.is_object() || entry.size() != 1) return std::nullopt;
  const std::string& type = entry.begin().key();
  const json& stored = entry.begin().value();
  if (type == "int") return DecodeInt(stored);
  if (type == "float") return DecodeFloat(stored);
  if (type == "text" && stored.is_string()) return stored.get<std::string>();
  return std::nullopt;
}

// What a store file that parsed holds: the good entries, and the keys of the bad ones.
struct ParsedStore {
  StoredEntries entries;
  std::vector<std::string> dropped;
};

// The entries of a store file's content; none, with the reason, when it is damaged whole.
std::optional<ParsedStore> ParseStore(const std::string& content, std::string& reason) {
  json document = json::parse(content, nullptr, false);
  if (document.is_discarded()) {
    reason = "not JSON";
    return std::nullopt;
  }
  if (!IsStoreDocument(document)) {
    reason = "not a preference store";
    return std::nullopt;
  }
  ParsedStore parsed;
  for (const auto& [key, entry] : document["entries"].items()) {
    if (std::optional<StoredValue> value = ParseEntry(entry)) {
      parsed.entries.emplace(key, std::move(*value));
    } else {
      parsed.dropped.push_back(key);
    }
  }
  return parsed;
}

std::string QuotedKeys(const std::vector<std::string>& keys) {
  std::string text;
  for (const std::string& key : keys) text += (text.empty() ? "\"" : ", \"") + key + "\"";
  return text;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file(std::move(file)) { Load(); }

PreferenceStore::~PreferenceStore() {
  try {
    Flush();
  } catch (...) {
    // A destructor must not throw; Flush reports its own failures.
  }
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) { Put(key, value); }

void PreferenceStore::SetFloat(std::string_view key, float value) { Put(key, value); }

void PreferenceStore::SetText(std::string_view key, std::string_view value) {
  Put(key, ValidUtf8(value));
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t fallback) const {
  const Value* value = Find(key);
  if (const auto* number = value ? std::get_if<std::int32_t>(value) : nullptr) return *number;
  return fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  const Value* value = Find(key);
  if (!value) return fallback;
  if (const auto* number = std::get_if<float>(value)) return *number;
  if (const auto* number = std::get_if<std::int32_t>(value)) return static_cast<float>(*number);
  return fallback;
}

std::string PreferenceStore::GetText(std::string_view key, std::string_view fallback) const {
  const Value* value = Find(key);
  if (const auto* text = value ? std::get_if<std::string>(value) : nullptr) return *text;
  return std::string(fallback);
}

bool PreferenceStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void PreferenceStore::DeleteAll() {
  entries.clear();
  dirty = true;
  if (unreadFile) wipedUnread = true;
  if (Trace::IsOn()) Trace::Emit("pref", {{"action", "delete_all"}});
}

bool PreferenceStore::Flush() { return dirty ? Save() : true; }

bool PreferenceStore::Save() {
  if (unreadFile && !RetryRead()) return false;
  json stored = json::object();
  for (const auto& [key, value] : entries) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
      stored[key] = {{"int", *number}};
    } else if (const auto* real = std::get_if<float>(&value)) {
      stored[key] = {{"float", EncodeFloat(*real)}};
    } else {
      stored[key] = {{"text", std::get<std::string>(value)}};
    }
  }
  json document = {{"format", kFormat}, {"version", kVersion}, {"entries", std::move(stored)}};
  std::string content = document.dump(1, '\t', false, json::error_handler_t::replace);
  content += '\n';

  std::optional<std::string> failure = AtomicFile::Write(file, content);
  if (failure) {
    if (!lastWriteFailed) {
      Log::Error("preference store " + file.string() + " not saved: " + *failure);
    }
    lastWriteFailed = true;
    dirty = true;
    return false;
  }
  lastWriteFailed = false;
  dirty = false;
  return true;
}

void PreferenceStore::Load() {
  std::error_code error;
  // A temporary left by a writer that was killed holds nothing the store file lacks.
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  std::filesystem::remove(temporary, error);

  TextFile::Outcome read = TextFile::Load(file);
  if (read.failure == TextFile::Failure::Missing) return;
  if (!read.content) {
    unreadFile = true;
    Log::Warning("preference store " + file.string() + " cannot be read (" + read.reason +
                 "); starting empty, and nothing is written over it until it can be read");
    return;
  }
  entries = FromFile(*read.content);
  // The entries kept from a partly bad file replace it at once, not at the next write.
  if (dirty) Save();
}

bool PreferenceStore::RetryRead() {
  TextFile::Outcome read = TextFile::Load(file);
  if (read.failure == TextFile::Failure::Unreadable) return false;
  unreadFile = false;
  Entries fromFile = read.content ? FromFile(*read.content) : Entries();
  const std::size_t written = entries.size();
  // The values written meanwhile are the newer ones: the file's own fill in the rest.
  if (!wipedUnread) entries.merge(fromFile);
  wipedUnread = false;
  Log::Warning("preference store " + file.string() + " can be read again; its " +
               std::to_string(entries.size() - written) + " other entries join the " + std::to_string(written) +
               " written meanwhile");
  return true;
}

PreferenceStore::Entries PreferenceStore::FromFile(const std::string& content) {
  std::string reason;
  std::optional<ParsedStore> parsed = ParseStore(content, reason);
  if (!parsed) {
    Log::Warning("preference store " + file.string() + " is damaged (" + reason + "); " +
                 AsideText(PutAside(file, Aside::Move), "moved to") + "; starting empty");
    return {};
  }
  if (!parsed->dropped.empty()) {
    Log::Warning("preference store " + file.string() + " has bad entries; dropped " + QuotedKeys(parsed->dropped) +
                 ", kept " + std::to_string(parsed->entries.size()) + "; " +
                 AsideText(PutAside(file, Aside::Copy), "the original is kept as"));
    dirty = true;
  }
  return std::move(parsed->entries);
}

void PreferenceStore::Put(std::string_view key, Value value) {
  std::string validKey = ValidUtf8(key);
  if (Trace::IsOn()) Trace::Emit("pref", {{"key", validKey}, {"value", TraceValue(value)}});
  auto found = entries.find(validKey);
  if (found == entries.end()) {
    entries.emplace(std::move(validKey), std::move(value));
    dirty = true;
    return;
  }
  if (SameValue(found->second, value)) return;
  found->second = std::move(value);
  dirty = true;
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
  auto found = entries.find(key);
  return found == entries.end() ? nullptr : &found->second;
}

}  // namespace engine
