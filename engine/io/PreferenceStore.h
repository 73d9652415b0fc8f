#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The key-value preference store: 32-bit integers, 32-bit floats and texts by key, kept
// in one file. Writes are durable and atomic: the whole store is written to a temporary
// file, synced, renamed over the store file and the folder synced, so a process killed
// at any moment leaves either the previous or the new store, never a broken one.
// Set* only marks the store dirty; Flush (the frame loop calls it at the end of every
// frame) writes a dirty store, Save writes at once. Main thread only.
class PreferenceStore {
 public:
  // Opens the store kept in `file` (created on the first write, with its folder). A
  // missing file is an empty store. A file that was read and does not parse is damaged:
  // it is renamed to "<file>.damaged-<n>" with an engine log warning and the store starts
  // empty. When only some entries are bad, every entry that parses is kept, the original
  // is copied to "<file>.damaged-<n>" and rewritten without them, and the dropped keys
  // are logged. A file that cannot be read (a folder, no permission, too many open files)
  // is not damage: the store starts empty with a warning and leaves the file alone; every
  // write tries the read again, and nothing is written over the file until it succeeds.
  explicit PreferenceStore(std::filesystem::path file);
  // Writes what is still dirty.
  ~PreferenceStore();

  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // Writes a value (replacing any value of any type under the key) and traces it.
  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  // Text is UTF-8; invalid sequences are stored as U+FFFD.
  void SetText(std::string_view key, std::string_view value);

  // The integer under `key`; `fallback` when absent or not an integer.
  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
  // The float under `key`, or an integer entry's value as a float; `fallback` otherwise.
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  // The text under `key`; `fallback` when absent or not a text.
  std::string GetText(std::string_view key, std::string_view fallback = {}) const;

  // Whether any value is stored under `key`.
  bool HasKey(std::string_view key) const;
  // Removes every key (written like any other change) and traces {"action":"delete_all"}.
  // A file not read yet counts as wiped too: its entries do not come back once it is read.
  void DeleteAll();

  // Writes the store now. False when the write failed (with an engine log error) or the
  // file could still not be read; the store then stays dirty and the next Flush or Save
  // tries again. A file read at last brings back its entries under the values written
  // since.
  bool Save();
  // Writes the store when a change is not yet on disk; true when nothing is left unwritten.
  bool Flush();
  // Whether a change is not yet on disk.
  bool IsDirty() const { return dirty; }

  // The store file.
  const std::filesystem::path& File() const { return file; }

 private:
  using Value = std::variant<std::int32_t, float, std::string>;

  using Entries = std::map<std::string, Value, std::less<>>;

  void Load();
  // Reads the file that could not be read so far; true once it has been.
  bool RetryRead();
  // The entries of a file's content; damage is set aside and logged.
  Entries FromFile(const std::string& content);
  void Put(std::string_view key, Value value);
  const Value* Find(std::string_view key) const;

  std::filesystem::path file;
  Entries entries;
  bool dirty = false;
  // The file is there but has not been read: nothing may be written over it yet.
  bool unreadFile = false;
  // DeleteAll ran while the file was unread, so its entries stay gone once it is read.
  bool wipedUnread = false;
  // Repeated failures of the same write are logged once, not every frame.
  bool lastWriteFailed = false;
};

}  // namespace engine
