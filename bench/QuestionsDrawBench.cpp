// The question draw (DataManager::GetQuestionByOrder) on the shipped database and on a
// generated 100,000-question database, each against a raw sqlite3 loop in the same run:
// the ids of the level from one prepared select, the same uniform draw over them with
// the same random source, then the one drawn row from a second prepared select, and its
// answer A deciphered. Both run on the working copies as the game leaves them once it
// has opened them. Beside it, the mapper's select of a whole level against its
// hand-written twin.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "MedianRatioReporter.h"
#include "engine/core/Random.h"
#include "questions/AES.h"
#include "questions/CipherSettings.h"
#include "questions/DataManager.h"
#include "engine/core/World.h"
#include "questions/DataService.h"

namespace {

namespace fs = std::filesystem;

// Filled in by main before the benchmarks run; they only read it.
struct Databases {
  fs::path folder;
  fs::path shippedFolder;  // holds a working copy of the shipped database
  fs::path largeFolder;    // holds a generated 100,000-question database
};

// Benchmark functions receive nothing but their state, so the paths reach them through this one
// shared object, returned by reference so that main can fill it.
Databases& Setup() {
  static Databases databases;
  return databases;
}

// The shipped keys, read once.
const questions::AES& Shipped() {
  static const questions::AES cipher(questions::CipherSettings::LoadFile(fs::path(TRITHUC_ASSETS_DIR) / "settings.json"));
  return cipher;
}

// Fixed seeding gives the same levels on each run with the same library. Spread over 15 levels,
// the 100,000 rows come to about 6,667 a level, which is the number of ids a raw draw has to read.
void MakeLargeDatabase(const fs::path& file) {
  std::mt19937 generator(15);
  std::uniform_int_distribution<int> level(1, 15);
  std::vector<questions::question> rows;
  rows.reserve(100000);
  for (int i = 0; i < 100000; ++i) {
    questions::question q;
    q.Question = "Câu hỏi số " + std::to_string(i) + ": thành phố nào là thủ đô của quốc gia này?";
    // Only answer A is enciphered, which matches the raw draw, where it is the one field
    // deciphered.
    q.CaseA = Shipped().encrypt("Đáp án A số " + std::to_string(i));
    q.CaseB = "Đáp án B của câu " + std::to_string(i);
    q.CaseC = "Đáp án C của câu " + std::to_string(i);
    q.CaseD = "Đáp án D của câu " + std::to_string(i);
    q.TrueCase = 1 + i % 4;
    q.q = level(generator);
    rows.push_back(std::move(q));
  }
  // The service is a temporary that is gone when the statement ends, before main opens the same
  // file again.
  questions::DataService::OpenFile(file).CreateDB(rows);
}

// Copies the column, because SQLite's pointer holds only until the statement is stepped, reset or
// finalized. A NULL column becomes an empty string. The text is asked for before the byte count,
// so that the count is that of the UTF-8 form.
std::string Text(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// The row a select of every column has stepped onto.
questions::question ReadRow(sqlite3_stmt* statement) {
  // The column numbers follow the order of the select lists in RawDraw and HandWrittenSelect; a
  // change to either list has to be made here as well.
  questions::question q;
  q.id = sqlite3_column_int(statement, 0);
  q.Question = Text(statement, 1);
  q.CaseA = Text(statement, 2);
  q.CaseB = Text(statement, 3);
  q.CaseC = Text(statement, 4);
  q.CaseD = Text(statement, 5);
  q.TrueCase = sqlite3_column_int(statement, 6);
  q.q = sqlite3_column_int(statement, 7);
  return q;
}

// The baseline draw on the sqlite3 interface: ids of the level, then the one row.
class RawDraw {
 public:
  // Both statements are prepared once here, outside the timed loop, so a draw pays only for
  // binding, stepping and resetting them.
  explicit RawDraw(const fs::path& file) {
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_prepare_v2(db, "SELECT \"id\" FROM \"question\" WHERE \"q\" = ?", -1, &ids, nullptr);
    sqlite3_prepare_v2(db,
                       "SELECT \"id\", \"Question\", \"CaseA\", \"CaseB\", \"CaseC\", \"CaseD\", \"TrueCase\", \"q\" "
                       "FROM \"question\" WHERE \"id\" = ?",
                       -1, &row, nullptr);
  }
  // The statements go first: sqlite3_close refuses to close a connection that still has
  // unfinalized ones.
  ~RawDraw() {
    sqlite3_finalize(ids);
    sqlite3_finalize(row);
    sqlite3_close(db);
  }
  // A copy would finalize the same statements and close the same connection a second time.
  RawDraw(const RawDraw&) = delete;
  RawDraw& operator=(const RawDraw&) = delete;

  questions::question Draw(int level, engine::Random& random) {
    // Clearing keeps the capacity, so once the largest level has been read, later draws don't
    // allocate for the ids.
    levelIds.clear();
    sqlite3_bind_int(ids, 1, level);
    while (sqlite3_step(ids) == SQLITE_ROW) levelIds.push_back(sqlite3_column_int(ids, 0));
    // A statement must be reset before it can be bound again; without this the next draw's bind
    // would fail.
    sqlite3_reset(ids);
    // The upper bound is exclusive: with three ids, Range(0, 3) picks index 0, 1 or 2.
    const int picked = levelIds[static_cast<std::size_t>(random.Range(0, static_cast<int>(levelIds.size())))];
    questions::question q;
    sqlite3_bind_int(row, 1, picked);
    if (sqlite3_step(row) == SQLITE_ROW) q = ReadRow(row);
    // Safe only after ReadRow has copied the texts, since the reset ends the life of SQLite's
    // pointers.
    sqlite3_reset(row);
    q.CaseA = Shipped().decrypt(q.CaseA);
    return q;
  }

 private:
  sqlite3* db = nullptr;
  sqlite3_stmt* ids = nullptr;
  sqlite3_stmt* row = nullptr;
  std::vector<int> levelIds;
};

// The mapper's level select, hand-written on the sqlite3 interface.
class HandWrittenSelect {
 public:
  explicit HandWrittenSelect(const fs::path& file) {
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_prepare_v2(db,
                       "SELECT \"id\", \"Question\", \"CaseA\", \"CaseB\", \"CaseC\", \"CaseD\", \"TrueCase\", \"q\" "
                       "FROM \"question\" WHERE \"q\" = ?",
                       -1, &statement, nullptr);
  }
  ~HandWrittenSelect() {
    sqlite3_finalize(statement);
    sqlite3_close(db);
  }

  // Returns each row of the level with answer A as stored, not deciphered. The vector is built
  // anew on each call, so its growth is part of the measured cost.
  std::vector<questions::question> Level(int level) {
    std::vector<questions::question> rows;
    sqlite3_bind_int(statement, 1, level);
    while (sqlite3_step(statement) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    sqlite3_reset(statement);
    return rows;
  }

 private:
  sqlite3* db = nullptr;
  sqlite3_stmt* statement = nullptr;
};

// Sets the storage, random source and cipher first and chooses the data source last, so the
// manager has all three by then. The random function holds the world by reference, so it must not
// be called once the world is gone.
DataManager* Manager(engine::World& world, const fs::path& folder) {
  auto* manager = world.CreateObject("DataManager")->AddComponent<DataManager>();
  manager->SetStorage({folder, {}, {}});
  manager->SetRandom([&world](int lo, int hiExclusive) { return world.GetRandom().Range(lo, hiExclusive); });
  manager->SetCipher(Shipped());
  manager->ChooseQuestionDataSource();
  return manager;
}

// Times the draw through the manager; making the world and opening the data source stay outside
// the loop. The level runs from 1 to 15 and round again: counts 0, 14 and 15 give levels 1, 15 and
// 1. The other three loops step in the same way, so both sides of a pair meet the same levels.
void Draw(benchmark::State& state, const fs::path& folder) {
  engine::World world(1);
  DataManager* manager = Manager(world, folder);
  int level = 0;
  for (auto _ : state) benchmark::DoNotOptimize(manager->GetQuestionByOrder(level++ % 15 + 1));
}

// The baseline for Draw, reading the same file name in the same folder, with its connection and
// statements also made before timing starts.
void RawLoopDraw(benchmark::State& state, const fs::path& folder) {
  engine::Random random(1);
  RawDraw draw(folder / DataManager::DATA_FILE_PATH);
  int level = 0;
  for (auto _ : state) benchmark::DoNotOptimize(draw.Draw(level++ % 15 + 1, random));
}

// Calls the service directly, leaving out the manager and its random pick, so that the loop
// measures the level select.
void Select(benchmark::State& state, const fs::path& folder) {
  questions::DataService service = questions::DataService::OpenFile(folder / DataManager::DATA_FILE_PATH);
  int level = 0;
  for (auto _ : state) benchmark::DoNotOptimize(service.GetQuestionByOrder(level++ % 15 + 1));
}

void HandWrittenSelectLevel(benchmark::State& state, const fs::path& folder) {
  HandWrittenSelect select(folder / DataManager::DATA_FILE_PATH);
  int level = 0;
  for (auto _ : state) benchmark::DoNotOptimize(select.Level(level++ % 15 + 1));
}

// These function names are also the keys of the reporter's pairs in main. After a rename on one
// side only, the pair finds no median and its ratio is left out without a message.
void BM_Draw_Shipped(benchmark::State& state) { Draw(state, Setup().shippedFolder); }
void BM_Draw_Shipped_RawLoop(benchmark::State& state) { RawLoopDraw(state, Setup().shippedFolder); }
void BM_Select_Shipped(benchmark::State& state) { Select(state, Setup().shippedFolder); }
void BM_Select_Shipped_HandWritten(benchmark::State& state) { HandWrittenSelectLevel(state, Setup().shippedFolder); }
void BM_Draw_100k(benchmark::State& state) { Draw(state, Setup().largeFolder); }
void BM_Draw_100k_RawLoop(benchmark::State& state) { RawLoopDraw(state, Setup().largeFolder); }

// Repetitions are what produce the median that the ratios use. Both sides of a pair need the same
// unit, because the reporter divides the times as adjusted to it: microseconds against
// milliseconds would be out by a factor of 1,000.
BENCHMARK(BM_Draw_Shipped)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_Draw_Shipped_RawLoop)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_Select_Shipped)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_Select_Shipped_HandWritten)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_Draw_100k)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Draw_100k_RawLoop)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  Databases& databases = Setup();
  // The random suffix keeps runs going on at the same time out of each other's folders.
  databases.folder = fs::temp_directory_path() / ("trithuc-draw-bench-" + std::to_string(std::random_device{}()));
  databases.shippedFolder = databases.folder / "shipped";
  databases.largeFolder = databases.folder / "large";
  fs::create_directories(databases.shippedFolder);
  fs::create_directories(databases.largeFolder);
  // The benchmarks open the database for writing, so they get a copy and the shipped file stays as
  // it is. Both databases bear the same file name in separate folders, which lets the same
  // functions serve either.
  fs::copy_file(TRITHUC_SHIPPED_DATABASE, databases.shippedFolder / DataManager::DATA_FILE_PATH);
  MakeLargeDatabase(databases.largeFolder / DataManager::DATA_FILE_PATH);
  // Opened once as the game opens them, so that every run finds the working copies alike.
  for (const fs::path& folder : {databases.shippedFolder, databases.largeFolder}) {
    // Closed again at the end of each pass, so no connection from here is open while the
    // benchmarks run.
    questions::DataService opened(DataManager::DATA_FILE_PATH, {folder, {}, {}});
  }

  bench_support::MedianRatioReporter reporter({
      {"BM_Draw_Shipped", "BM_Draw_Shipped_RawLoop", "at most 1.1"},
      {"BM_Select_Shipped", "BM_Select_Shipped_HandWritten", "at most 1.2"},
      {"BM_Draw_100k", "BM_Draw_100k_RawLoop", "at most 1.1"},
  });
  // The result is kept so that the folder can be removed before returning, when the benchmarks
  // have closed their connections.
  const int result = bench_support::RunWithReporter(argc, argv, reporter);
  fs::remove_all(databases.folder);
  return result;
}
