#include "questions/Transaction.h"

#include "questions/Connection.h"

namespace questions {

Transaction::Transaction(Connection& connection) : connection(connection) { connection.Execute("BEGIN"); }

Transaction::~Transaction() {
  if (!open) return;
  try {
    connection.Execute("ROLLBACK");
  } catch (...) {
    // SQLite may already have rolled back on the error that got us here.
  }
}

void Transaction::Commit() {
  connection.Execute("COMMIT");
  open = false;
}

}  // namespace questions
