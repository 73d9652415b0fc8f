#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "questions/Connection.h"
#include "questions/PackageFile.h"
#include "questions/orvosql.h"
#include "questions/question.h"

namespace questions {

// The access object over one question database file: putting the file in place,
// opening it, the queries and the rebuild. The connection stays open for the
// object's life. Errors of SQLite are raised as DatabaseError.
class DataService {
 public:
  // Where the game's working copy lives and how the packaged original is read.
  struct Storage {
    std::filesystem::path privateFolder;  // persistent data folder: the working copy
    std::filesystem::path packagePath;    // the installed package folder
    PackageReader readPackage;            // reads "jar:file://…!/assets/NAME" addresses
  };

  // Opens the working copy of `DatabaseName` in the private folder. When it is absent
  // the packaged file is copied there first; a copy that fails leaves no file and raises
  // DatabaseError, so that the next start tries again. An existing working copy that
  // passes WorkingCopyCheck is used as it is; one that fails it is set aside as
  // "<name>.damaged-<n>" with a logged warning and copied again from the package.
  DataService(std::string_view DatabaseName, const Storage& storage);

  // Opens (and creates when absent) the database at `file`, with no package copy: the
  // builder's output and tools.
  static DataService OpenFile(const std::filesystem::path& file);

  const std::filesystem::path& Path() const { return _connection.Path(); }

  // Every row of "question".
  std::vector<question> GetAllQuestions();
  // The rows of "question" whose level q equals `value`, in SQLite's natural order.
  std::vector<question> GetQuestionByOrder(std::int32_t value);
  // The ids of those same rows, in the same order: what a draw picks from.
  std::vector<std::int32_t> GetQuestionIdsByOrder(std::int32_t value);
  // The row of "question" whose id is `id`, or none.
  std::optional<question> GetQuestionById(std::int32_t id);
  // Gives "question" an index on its level q unless it has one, so that a level's rows
  // are found without reading the whole table. The table and its stored CREATE text
  // stay as they are. A database that refuses the index (read-only, no such table) is
  // logged and read without it.
  void IndexLevels();
  // Every row of "orvosql".
  std::vector<orvosql> GetAllQuestions_2();
  // Replaces the table "question" by exactly `objects`; their ids become 1, 2, 3 …
  void CreateDB(std::vector<question>& objects);
  // The same for "orvosql".
  void CreateDB_2(std::vector<orvosql>& objects);

 private:
  explicit DataService(Connection connection);

  Connection _connection;
};

}  // namespace questions
