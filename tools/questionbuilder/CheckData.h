#pragma once

#include <filesystem>
#include <string>

namespace questionbuilder {

// Loads the authors' CSV file of questions into memory for checking by eye; nothing
// parses it further.
class CheckData {
 public:
  // `dataFolder` is the application's data folder; the file lies under it at
  // Editor/CheckData/CSV/data.csv.
  explicit CheckData(std::filesystem::path dataFolder);

  // The CSV file's whole content once loaded; unchanged when the file is missing.
  std::string file;

  // LoadFile.
  void LoadCSV();
  // Reads the file into `file`, holding an exclusive lock on it while reading; a missing
  // file is reported as an engine log error.
  void LoadFile();

  std::filesystem::path Path() const;

 private:
  std::filesystem::path dataFolder;
};

}  // namespace questionbuilder
