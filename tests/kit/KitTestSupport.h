#pragma once

// The fixtures of KitCoreSupport.h with the kit manager: every kit test starts from a kit
// whose singletons and queued work are all forgotten.

#include "KitCoreSupport.h"
#include "kit/ads/SAdsManager.h"
#include "kit/manager/SManager.h"

namespace kittest {

// Forgets every kit singleton and the queued work, as at process start.
inline void ResetKit() {
  Pelikit::SManager::ResetForTests();
  Pelikit::SAdsManager::ResetForTests();
  ResetKitCore();
}

using KitReset = BasicKitReset<ResetKit>;
using KitWorld = BasicKitWorld<KitReset>;

}  // namespace kittest
