/*
 * Moves file names through three states under one mutex: waiting in the queue, in hand at the
 * worker, and done with a result. Queue adds names, Work moves them on and Take removes them. One
 * condition variable serves both threads, so each wait tests its own condition.
 */
#include "engine/audio/ChunkDecoder.h"

#include <algorithm>
#include <utility>

namespace engine {

// worker is the last member, so the lock and queue it uses exist before the thread starts.
ChunkDecoder::ChunkDecoder(Decode decode) : decode(std::move(decode)), worker([this] { Work(); }) {}

ChunkDecoder::~ChunkDecoder() {
  {
    std::lock_guard guard(lock);
    stopping = true;
  }
  changed.notify_all();
  worker.join();
}

void ChunkDecoder::Queue(const std::string& file) {
  {
    std::lock_guard guard(lock);
    if (file == inHand || done.contains(file)) return;
    if (std::find(waiting.begin(), waiting.end(), file) != waiting.end()) return;
    waiting.push_back(file);
  }
  changed.notify_all();
}

std::optional<ChunkDecoder::Chunk> ChunkDecoder::Take(const std::string& file) {
  std::unique_lock guard(lock);
  if (const auto queued = std::find(waiting.begin(), waiting.end(), file); queued != waiting.end()) {
    waiting.erase(queued);
    // Decoding runs unlocked so that the worker can go on with other files.
    guard.unlock();
    return decode(file);
  }
  changed.wait(guard, [&] { return inHand != file; });
  const auto found = done.find(file);
  // A file that failed to decode is still found, with a null chunk.
  if (found == done.end()) return std::nullopt;
  Chunk chunk = std::move(found->second);
  done.erase(found);
  return chunk;
}

void ChunkDecoder::WaitIdle() {
  std::unique_lock guard(lock);
  changed.wait(guard, [this] { return waiting.empty() && inHand.empty(); });
}

void ChunkDecoder::Work() {
  std::unique_lock guard(lock);
  for (;;) {
    changed.wait(guard, [this] { return stopping || !waiting.empty(); });
    if (stopping) return;
    inHand = std::move(waiting.front());
    waiting.pop_front();
    guard.unlock();
    // Reading inHand unlocked works because only this thread writes it.
    Chunk chunk = decode(inHand);
    guard.lock();
    done.emplace(inHand, std::move(chunk));
    inHand.clear();
    changed.notify_all();
  }
}

}  // namespace engine
