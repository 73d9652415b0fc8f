#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

// What a tween of up to four floats drives (a fill, a volume, a size, a colour): read
// through a getter when the tween begins, written through a setter at every update.
// For one float they take a plain float, otherwise a std::array<float, N>. A getter or
// setter that is trivially copyable and no larger than a pointer (a lambda holding a
// pointer or a reference) is kept inside the track, so that a track is one plain value
// in its pool; a larger one is kept in a block of its own. Move-only.
class FloatTrack {
 public:
  // The widest value a track holds (a colour).
  static constexpr std::size_t kMaxValues = 4;

  // Moves what `getter` reads to `end` through `setter`.
  template <class Get, class Set, std::size_t N>
    requires(N >= 1 && N <= kMaxValues)
  FloatTrack(Get getter, Set setter, std::array<float, N> end)
      : ops(&kOps<N, Get, Set>), to(Widen(end)), get(Put(std::move(getter))), set(Put(std::move(setter))) {}

  // No track: an empty slot of a pool (Begin does nothing, Apply must not be called).
  FloatTrack() = default;
  FloatTrack(FloatTrack&& other) noexcept { Take(other); }
  FloatTrack& operator=(FloatTrack&& other) noexcept {
    if (this != &other) {
      Release();
      Take(other);
    }
    return *this;
  }
  FloatTrack(const FloatTrack&) = delete;
  FloatTrack& operator=(const FloatTrack&) = delete;
  ~FloatTrack() { Release(); }

  // Takes the start values from the getter.
  void Begin() {
    if (ops) ops->begin(*this);
  }
  // Writes the values for the eased progress `t`: exactly the end values at 1. Only
  // on a track made by Of.
  void Apply(double t) { ops->apply(*this, t); }

 private:
  // Room for a callable kept inside the track, or for the address of one kept apart.
  struct alignas(8) Storage {
    std::byte bytes[8];
  };
  struct Ops {
    void (*begin)(FloatTrack&);
    void (*apply)(FloatTrack&, double);
    void (*destroy)(FloatTrack&);
  };

  template <class F>
  static constexpr bool kInline =
      sizeof(F) <= sizeof(Storage) && alignof(F) <= alignof(Storage) && std::is_trivially_copyable_v<F>;

  // The end values as the track keeps them, made whole so that they are written at once
  // (a move soon after reads them back whole).
  template <std::size_t N>
  static std::array<float, kMaxValues> Widen(const std::array<float, N>& values) {
    std::array<float, kMaxValues> wide{};
    std::copy(values.begin(), values.end(), wide.begin());
    return wide;
  }

  template <class F>
  static Storage Put(F&& function) {
    using Stored = std::decay_t<F>;
    Storage storage{};
    if constexpr (kInline<Stored>) {
      ::new (static_cast<void*>(storage.bytes)) Stored(std::forward<F>(function));
    } else {
      Stored* boxed = new Stored(std::forward<F>(function));
      std::memcpy(storage.bytes, &boxed, sizeof(boxed));
    }
    return storage;
  }

  template <class F>
  static F& Access(Storage& storage) {
    if constexpr (kInline<F>) {
      return *std::launder(reinterpret_cast<F*>(storage.bytes));
    } else {
      F* boxed = nullptr;
      std::memcpy(&boxed, storage.bytes, sizeof(boxed));
      return *boxed;
    }
  }

  template <class F>
  static void Destroy(Storage& storage) {
    if constexpr (!kInline<F>) delete &Access<F>(storage);
  }

  template <std::size_t N, class Get, class Set>
  static void BeginWith(FloatTrack& track) {
    Get& get = Access<Get>(track.get);
    if constexpr (N == 1) {
      track.from[0] = static_cast<float>(get());
    } else {
      const std::array<float, N> values = get();
      std::copy(values.begin(), values.end(), track.from.begin());
    }
  }

  template <std::size_t N, class Get, class Set>
  static void ApplyWith(FloatTrack& track, double t) {
    std::array<float, N> now;
    for (std::size_t i = 0; i < N; ++i) {
      // The exact end value at 1, free of rounding.
      now[i] = t == 1.0 ? track.to[i]
                        : static_cast<float>(track.from[i] + (static_cast<double>(track.to[i]) - track.from[i]) * t);
    }
    Set& set = Access<Set>(track.set);
    if constexpr (N == 1) {
      set(now[0]);
    } else {
      set(now);
    }
  }

  template <std::size_t N, class Get, class Set>
  static void DestroyWith(FloatTrack& track) {
    Destroy<Get>(track.get);
    Destroy<Set>(track.set);
  }

  template <std::size_t N, class Get, class Set>
  static constexpr Ops kOps{&BeginWith<N, Get, Set>, &ApplyWith<N, Get, Set>, &DestroyWith<N, Get, Set>};

  // Both kinds of storage move as plain bytes: a trivially copyable callable, or the
  // address of one kept apart, which the moved-from track no longer frees.
  void Take(FloatTrack& other) {
    ops = std::exchange(other.ops, nullptr);
    from = other.from;
    to = other.to;
    get = other.get;
    set = other.set;
  }

  void Release() {
    if (ops) ops->destroy(*this);
    ops = nullptr;
  }

  const Ops* ops = nullptr;
  std::array<float, kMaxValues> from{};
  std::array<float, kMaxValues> to{};
  Storage get{};
  Storage set{};
};

}  // namespace engine
