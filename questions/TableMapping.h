#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace questions {

// How a record type lies in a table: the table name, and one column per property in
// table order, each bound to the record's member. The first column marked as the row
// identity is left out of inserts and receives SQLite's row id. All SQL the mapper runs
// is made here, once, from these names: no value is ever spliced into a statement.
template <typename Record>
class TableMapping {
 public:
  using Member = std::variant<std::int32_t Record::*, std::string Record::*>;

  struct Column {
    std::string_view name;
    std::string_view declaration;  // e.g. "integer primary key autoincrement not null"
    Member member;
    bool rowIdentity = false;
  };

  TableMapping(std::string_view table, std::vector<Column> columns) : table(table), columns(std::move(columns)) {
    MakeStatements();
  }

  std::string_view Table() const { return table; }
  const std::vector<Column>& Columns() const { return columns; }

  const std::string& SelectAllSql() const { return selectAll; }
  const std::string& DropSql() const { return drop; }
  const std::string& CreateSql() const { return create; }
  const std::string& InsertSql() const { return insert; }

  // The select with the one condition "column = ?" on the column bound to `member`.
  const std::string& SelectWhereSql(std::int32_t Record::* member) const {
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const auto* candidate = std::get_if<std::int32_t Record::*>(&columns[i].member);
      if (candidate != nullptr && *candidate == member) return selectWhere[i];
    }
    throw std::logic_error("no column of table " + table + " is bound to that member");
  }

 private:
  static std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

  void MakeStatements() {
    std::string all;
    std::string inserted;
    std::string parameters;
    std::string declared;
    for (const Column& column : columns) {
      const std::string name = Quoted(column.name);
      all += (all.empty() ? "" : ", ") + name;
      declared += (declared.empty() ? "" : ", ") + name + " " + std::string(column.declaration);
      if (column.rowIdentity) continue;
      inserted += (inserted.empty() ? "" : ", ") + name;
      parameters += parameters.empty() ? "?" : ", ?";
    }
    const std::string from = " FROM " + Quoted(table);
    selectAll = "SELECT " + all + from;
    for (const Column& column : columns) selectWhere.push_back(selectAll + " WHERE " + Quoted(column.name) + " = ?");
    drop = "DROP TABLE IF EXISTS " + Quoted(table);
    create = "CREATE TABLE IF NOT EXISTS " + Quoted(table) + " (" + declared + ")";
    insert = "INSERT INTO " + Quoted(table) + " (" + inserted + ") VALUES (" + parameters + ")";
  }

  std::string table;
  std::vector<Column> columns;
  std::string selectAll;
  std::vector<std::string> selectWhere;  // one per column, same order
  std::string drop;
  std::string create;
  std::string insert;
};

}  // namespace questions
