#pragma once

namespace engine {
class World;
}

namespace Pelikit {

// The templates of the rate, force-update and info popups, each in English ("-en") and
// Vietnamese ("-vn"): "Pelikit/Prefabs/pRate-en", "pForce-vn", "pInfo-en" and so on.
class ServicePopupTemplates {
 public:
  // Registers the six templates in `world`, keeping any path that already has one.
  static void Register(engine::World& world);
};

}  // namespace Pelikit
