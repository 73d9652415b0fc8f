#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

struct Mix_Chunk;

namespace engine {

// Decodes sound files for effect play on a worker thread of its own, so that readying a
// whole catalogue holds no frame back. The main thread queues files and later takes each
// one's result: a file still waiting in the queue is decoded on the spot, one the worker
// is decoding is waited for. Queue and Take belong to one thread (the main one); the
// worker only decodes. Destroying the decoder stops the worker after the file in hand
// and frees every result not taken.
class ChunkDecoder {
 public:
  // What decoding gives: the chunk, or none when the file does not decode.
  using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;
  // Turns a file into its chunk; called on the worker and on the main thread.
  using Decode = std::function<Chunk(const std::string& file)>;

  explicit ChunkDecoder(Decode decode);
  ChunkDecoder(const ChunkDecoder&) = delete;
  ChunkDecoder& operator=(const ChunkDecoder&) = delete;
  ~ChunkDecoder();

  // Queues `file` for the worker; a file queued before and not taken yet is not queued again.
  void Queue(const std::string& file);
  // Blocks until every file queued so far has been decoded (or taken).
  void WaitIdle();
  // The result for `file`, handed over: waits while the worker decodes it, decodes it here
  // when it is still queued. Nothing when `file` was never queued (or already taken).
  std::optional<Chunk> Take(const std::string& file);

 private:
  void Work();

  Decode decode;
  std::mutex lock;
  std::condition_variable changed;
  std::deque<std::string> waiting;
  std::string inHand;  // the file the worker decodes now; empty when none
  std::map<std::string, Chunk> done;
  bool stopping = false;
  std::thread worker;
};

}  // namespace engine
