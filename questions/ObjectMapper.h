#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "questions/Connection.h"
#include "questions/Statement.h"
#include "questions/TableMapping.h"
#include "questions/Transaction.h"

namespace questions {

// A record the mapper can store: it describes its table with a static Table().
template <typename Record>
concept MappedRecord = std::default_initializable<Record> && requires {
  { Record::Table() } -> std::same_as<const TableMapping<Record>&>;
};

// Turns record types into tables and back over a Connection, with prepared statements
// and bound parameters only. Rows come in SQLite's natural order.
class ObjectMapper {
 public:
  ObjectMapper() = delete;

  // Every row of the record's table.
  template <MappedRecord Record>
  static std::vector<Record> SelectAll(Connection& connection) {
    Statement& statement = connection.Prepared(Record::Table().SelectAllSql());
    ResetOnExit reset{statement};
    return Collect<Record>(statement);
  }

  // The rows whose column bound to `member` equals `value`.
  template <MappedRecord Record>
  static std::vector<Record> SelectWhere(Connection& connection, std::int32_t Record::* member, std::int32_t value) {
    Statement& statement = connection.Prepared(Record::Table().SelectWhereSql(member));
    ResetOnExit reset{statement};
    statement.Bind(1, value);
    return Collect<Record>(statement);
  }

  // Replaces the table by exactly `records`, in their order, in one transaction: drop,
  // create, insert. The row ids SQLite assigns are written back into the records. On
  // failure the old table stays as it was.
  template <MappedRecord Record>
  static void Rebuild(Connection& connection, std::vector<Record>& records) {
    const TableMapping<Record>& table = Record::Table();
    Transaction transaction(connection);
    connection.Execute(table.DropSql());
    connection.Execute(table.CreateSql());
    // Prepared fresh: the table it names has just been made again.
    Statement insert = connection.Prepare(table.InsertSql());
    for (Record& record : records) {
      Insert(insert, table, record);
      WriteRowId(record, table, connection.LastInsertRowId());
    }
    transaction.Commit();
  }

 private:
  // Resets a cached statement on every way out, so no read stays open on it and no
  // binding is left for the next use.
  struct ResetOnExit {
    Statement& statement;
    ~ResetOnExit() { statement.Reset(); }
  };

  template <typename Record>
  static std::vector<Record> Collect(Statement& statement) {
    const auto& columns = Record::Table().Columns();
    std::vector<Record> records;
    while (statement.Step()) {
      Record& record = records.emplace_back();
      for (std::size_t i = 0; i < columns.size(); ++i) Read(statement, static_cast<int>(i), columns[i].member, record);
    }
    return records;
  }

  template <typename Record>
  static void Read(const Statement& statement, int index, const typename TableMapping<Record>::Member& member,
                   Record& record) {
    if (const auto* number = std::get_if<std::int32_t Record::*>(&member)) {
      record.*(*number) = static_cast<std::int32_t>(statement.ColumnInt(index));
      return;
    }
    const std::string_view text = statement.ColumnText(index);
    (record.*std::get<std::string Record::*>(member)).assign(text.data(), text.size());
  }

  template <typename Record>
  static void Insert(Statement& insert, const TableMapping<Record>& table, const Record& record) {
    int parameter = 1;
    for (const auto& column : table.Columns()) {
      if (column.rowIdentity) continue;
      if (const auto* number = std::get_if<std::int32_t Record::*>(&column.member)) {
        insert.Bind(parameter++, static_cast<std::int64_t>(record.*(*number)));
      } else {
        insert.Bind(parameter++, std::string_view(record.*std::get<std::string Record::*>(column.member)));
      }
    }
    insert.Step();
    insert.Reset();
  }

  template <typename Record>
  static void WriteRowId(Record& record, const TableMapping<Record>& table, std::int64_t rowId) {
    for (const auto& column : table.Columns()) {
      if (!column.rowIdentity) continue;
      record.*std::get<std::int32_t Record::*>(column.member) = static_cast<std::int32_t>(rowId);
      return;
    }
  }
};

}  // namespace questions
