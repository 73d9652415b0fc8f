#pragma once

#include <string>

namespace platform {

// One of the maker's other apps, as a house advert presents it. Plain value.
struct Promotion {
  std::string name;     // shown on the card
  std::string picture;  // resource path of its picture ("Textures/Suggest/x"); empty or missing: initials
};

}  // namespace platform
