#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

// The picture shown when the game starts: scaled to the camera's view, it fades in, stays
// and fades out, then shows the game's interface and destroys its own object. Its
// creation hides the interface and starts the game's bootstrap. Each frame the time of
// the frame goes to the current phase; time left over at a phase's end carries into the
// next, so one long frame can pass through several phases. Sits on an object that carries
// the picture's SpriteRenderer.
class SplashScreen : public engine::Component {
 public:
  // What the scene gives the splash.
  struct Setup {
    engine::GameObject* containerUI = nullptr;  // the game's interface, hidden meanwhile
    float fadeInDuration = 1.0f;                // seconds of each phase
    float stayDuration = 1.0f;
    float fadeOutDuration = 1.0f;
    bool scaleToFill = false;  // true: stretch over the view; false: fit inside it, in proportion
  };
  // A phase: called once a frame, after the timer has grown.
  using FadeAction = void (SplashScreen::*)();

  explicit SplashScreen(const Setup& setup);

  // The camera's view in world units: twice its orthographic size high, as wide as the
  // screen's proportions give.
  engine::Vector2 getSize();
  // The picture's colour with opacity `a`.
  void colorWithAlpha(float a);

  // The phases.
  void updateFadeIn();
  void updateStay();
  void updateFadeOut();
  // Shows the interface and destroys the splash object.
  void OnFinished();

  // Time spent in the current phase, and the phase (none before the first frame).
  float Timer() const { return timer; }
  FadeAction Handler() const { return handler; }

 protected:
  // Scales the picture, hides the interface and starts the game's bootstrap.
  void OnCreate() override;
  void Start() override;
  void Update() override;

 private:
  void Scale();

  engine::Ref<engine::GameObject> containerUI;
  float fadeInDuration;
  float stayDuration;
  float fadeOutDuration;
  bool scaleToFill;
  float timer = 0.0f;
  engine::Ref<engine::SpriteRenderer> spRend;
  FadeAction handler = nullptr;
};
