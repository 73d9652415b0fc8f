#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace engine {

// A pool's record with no part read only now and then.
struct NoColdPart {};

// Records of one kind kept by value, each in two parts: the part every update reads
// (Hot) and the part read only now and then (Cold), in arrays of their own so that a
// walk over the hot parts stays in few cache lines. A record is named by its slot
// index; a generation counted per slot tells a reused slot from the record a handle
// saw. The records sit in chunks that never move, so a record stays where it is while
// callbacks take new slots. Growing allocates a chunk; taking and freeing slots
// allocate nothing once the pool has grown. Main thread only.
template <class Hot, class Cold = NoColdPart>
class SlotPool {
 public:
  // No slot.
  static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

  SlotPool() = default;
  SlotPool(const SlotPool&) = delete;
  SlotPool& operator=(const SlotPool&) = delete;

  // A free slot, its parts as default-made; slots freed last are taken first, and a
  // new chunk gives its slots in ascending order.
  std::uint32_t Take() {
    if (free.empty()) Grow();
    const std::uint32_t slot = free.back();
    free.pop_back();
    return slot;
  }

  // Puts the slot's parts back to default-made (their destructors may take slots of
  // this pool), counts a new generation and makes the slot free.
  void Free(std::uint32_t slot) {
    Chunk& chunk = ChunkOf(slot);
    const std::size_t at = slot & kChunkMask;
    chunk.hot[at] = Hot{};
    chunk.cold[at] = Cold{};
    ++chunk.generation[at];
    free.push_back(slot);
  }

  // The parts of a slot that was taken.
  Hot& HotOf(std::uint32_t slot) { return ChunkOf(slot).hot[slot & kChunkMask]; }
  const Hot& HotOf(std::uint32_t slot) const { return ChunkOf(slot).hot[slot & kChunkMask]; }
  Cold& ColdOf(std::uint32_t slot) { return ChunkOf(slot).cold[slot & kChunkMask]; }
  const Cold& ColdOf(std::uint32_t slot) const { return ChunkOf(slot).cold[slot & kChunkMask]; }

  // Counts the times the slot was freed; any value for a slot beyond the pool.
  std::uint32_t Generation(std::uint32_t slot) const {
    return Contains(slot) ? ChunkOf(slot).generation[slot & kChunkMask] : kNone;
  }
  // The slot lies within the chunks grown so far.
  bool Contains(std::uint32_t slot) const { return (slot >> kChunkBits) < chunks.size(); }

 private:
  static constexpr std::uint32_t kChunkBits = 10;
  static constexpr std::size_t kChunkSize = std::size_t{1} << kChunkBits;
  static constexpr std::uint32_t kChunkMask = kChunkSize - 1;

  struct Chunk {
    std::array<Hot, kChunkSize> hot{};
    std::array<Cold, kChunkSize> cold{};
    std::array<std::uint32_t, kChunkSize> generation{};
  };

  Chunk& ChunkOf(std::uint32_t slot) { return *chunks[slot >> kChunkBits]; }
  const Chunk& ChunkOf(std::uint32_t slot) const { return *chunks[slot >> kChunkBits]; }

  void Grow() {
    const auto first = static_cast<std::uint32_t>(chunks.size() << kChunkBits);
    chunks.push_back(std::make_unique<Chunk>());
    free.reserve(chunks.size() * kChunkSize);
    for (std::uint32_t i = kChunkSize; i-- > 0;) free.push_back(first + i);
  }

  std::vector<std::unique_ptr<Chunk>> chunks;
  std::vector<std::uint32_t> free;  // a stack: the next slot taken is at the back
};

}  // namespace engine
