#pragma once

namespace questions {

class Connection;

// A transaction on a connection (RAII): rolled back when it goes without Commit.
class Transaction {
 public:
  explicit Transaction(Connection& connection);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void Commit();

 private:
  Connection& connection;
  bool open = true;
};

}  // namespace questions
