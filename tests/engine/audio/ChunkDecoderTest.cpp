// The effect decoder's worker: preloaded files decode off the caller's thread, each once,
// and a file asked for before its turn is decoded at once instead of waited for.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/audio/ChunkDecoder.h"

namespace engine {
namespace {

std::atomic<int> freed{0};
// Stand-ins for decoded chunks: the decoder only holds and frees them.
std::byte slots[16];
std::atomic<int> nextSlot{0};

// A decode that notes where each file was decoded; the file "first" can be held at a gate.
class FakeDecode {
 public:
  ChunkDecoder::Chunk operator()(const std::string& file) {
    std::unique_lock guard(lock);
    ++calls[file];
    threads[file] = std::this_thread::get_id();
    started = file;
    changed.notify_all();
    changed.wait(guard, [&] { return open || file != "first"; });
    if (file == "broken") return {nullptr, &Free};
    return {reinterpret_cast<Mix_Chunk*>(&slots[nextSlot++ % 16]), &Free};
  }
  void Close() { std::lock_guard guard(lock); open = false; }
  void Open() {
    { std::lock_guard guard(lock); open = true; }
    changed.notify_all();
  }
  void WaitStarted(const std::string& file) {
    std::unique_lock guard(lock);
    changed.wait(guard, [&] { return started == file; });
  }
  int Calls(const std::string& file) { std::lock_guard guard(lock); return calls[file]; }
  std::thread::id Thread(const std::string& file) { std::lock_guard guard(lock); return threads[file]; }

 private:
  static void Free(Mix_Chunk* /*chunk*/) { ++freed; }
  std::mutex lock;
  std::condition_variable changed;
  std::map<std::string, int> calls;
  std::map<std::string, std::thread::id> threads;
  std::string started;
  bool open = true;
};

TEST(ChunkDecoder, QueuedFilesDecodeOnceOnTheWorkerAndAreHandedOverOnce) {
  FakeDecode fake;
  ChunkDecoder decoder([&fake](const std::string& file) { return fake(file); });
  decoder.Queue("a");
  decoder.Queue("a");
  decoder.Queue("broken");
  fake.WaitStarted("broken");
  std::optional<ChunkDecoder::Chunk> a = decoder.Take("a");
  ASSERT_TRUE(a.has_value());
  EXPECT_NE(a->get(), nullptr);
  EXPECT_NE(fake.Thread("a"), std::this_thread::get_id());
  EXPECT_EQ(fake.Calls("a"), 1);
  // A file that does not decode gives an empty chunk, not "never queued".
  std::optional<ChunkDecoder::Chunk> broken = decoder.Take("broken");
  ASSERT_TRUE(broken.has_value());
  EXPECT_EQ(broken->get(), nullptr);
  EXPECT_FALSE(decoder.Take("a").has_value()) << "already handed over";
  EXPECT_FALSE(decoder.Take("never").has_value());
}

TEST(ChunkDecoder, AFileAskedForBeforeItsTurnDecodesAtOnceAndOneInHandIsWaitedFor) {
  FakeDecode fake;
  ChunkDecoder decoder([&fake](const std::string& file) { return fake(file); });
  fake.Close();
  decoder.Queue("first");
  decoder.Queue("second");
  fake.WaitStarted("first");
  // "second" still waits behind the held "first": decoded here, on this thread.
  std::optional<ChunkDecoder::Chunk> second = decoder.Take("second");
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(fake.Thread("second"), std::this_thread::get_id());
  // "first" is the worker's: taken once the worker is done with it, never decoded twice.
  std::thread opener([&fake] { fake.Open(); });
  std::optional<ChunkDecoder::Chunk> first = decoder.Take("first");
  opener.join();
  ASSERT_TRUE(first.has_value());
  EXPECT_NE(first->get(), nullptr);
  EXPECT_EQ(fake.Calls("first"), 1);
  EXPECT_EQ(fake.Calls("second"), 1);
}

TEST(ChunkDecoder, ResultsNotTakenAreFreedWithTheDecoder) {
  FakeDecode fake;
  const int before = freed.load();
  {
    ChunkDecoder decoder([&fake](const std::string& file) { return fake(file); });
    decoder.Queue("x");
    decoder.Queue("y");
    fake.WaitStarted("y");
  }
  EXPECT_EQ(freed.load() - before, 2);
}

}  // namespace
}  // namespace engine
