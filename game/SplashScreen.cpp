/*
 * Runs a timed fade as a small state machine: handler points at the current phase, and Update
 * calls it after adding the frame's time to timer. A phase that ends subtracts its duration,
 * switches handler and calls its successor directly. With one second per phase, a single 2.5 s
 * frame leaves 1.5, then 0.5, and draws the picture at opacity 0.5. The picture must be looked up
 * before it can be scaled, so OnCreate does that first.
 */
#include "game/SplashScreen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/GameManager.h"

SplashScreen::SplashScreen(const Setup& setup)
    : containerUI(setup.containerUI),
      fadeInDuration(setup.fadeInDuration),
      stayDuration(setup.stayDuration),
      fadeOutDuration(setup.fadeOutDuration),
      scaleToFill(setup.scaleToFill) {}

void SplashScreen::OnCreate() {
  spRend = GetGameObject().GetComponent<engine::SpriteRenderer>();
  Scale();
  if (engine::GameObject* container = containerUI.Get()) container->SetActive(false);
  if (GameManager* game = GameManager::Instance()) game->Init(false);
}

void SplashScreen::Scale() {
  const engine::SpriteRenderer* picture = spRend.Get();
  if (!picture) return;
  const engine::Vector2 view = getSize();
  const engine::Vector2 bounds = picture->BoundsSize();
  // An empty picture keeps its scale, as the factors below divide by its size.
  if (bounds.x <= 0.0f || bounds.y <= 0.0f) return;
  float fx = view.x / bounds.x;
  float fy = view.y / bounds.y;
  // The smaller factor on both axes keeps the proportions: a 5 by 5 picture in a 10 by 20 view
  // gets 2 and 2, not 2 and 4.
  if (!scaleToFill) fx = fy = std::min(fx, fy);
  engine::Vector3& scale = GetGameObject().GetTransform().localScale;
  scale.x *= fx;
  scale.y *= fy;
}

engine::Vector2 SplashScreen::getSize() {
  engine::World& world = GetWorld();
  const engine::Camera* camera = engine::Camera::Main(world);
  const engine::Screen& screen = world.GetScreen();
  const float height = 2.0f * (camera ? camera->OrthographicSize() : 0.0f);
  // Orthographic size 5 on a 1080 by 1920 screen gives a view 5.625 wide and 10 high.
  return {height / static_cast<float>(screen.Height()) * static_cast<float>(screen.Width()), height};
}

void SplashScreen::colorWithAlpha(float a) {
  engine::SpriteRenderer* picture = spRend.Get();
  if (!picture) return;
  picture->SetColor(picture->GetColor().WithAlpha(a));
}

void SplashScreen::Start() { handler = &SplashScreen::updateFadeIn; }

void SplashScreen::Update() {
  timer += static_cast<float>(GetWorld().GetTime().deltaTime);
  if (handler) (this->*handler)();
}

void SplashScreen::updateFadeIn() {
  // A zero duration fails this test at once, so the phase is passed over without dividing by zero.
  if (timer < fadeInDuration) {
    colorWithAlpha(timer / fadeInDuration);
    return;
  }
  colorWithAlpha(1.0f);
  timer -= fadeInDuration;
  handler = &SplashScreen::updateStay;
  updateStay();
}

void SplashScreen::updateStay() {
  if (!(timer > stayDuration)) return;
  timer -= stayDuration;
  handler = &SplashScreen::updateFadeOut;
  updateFadeOut();
}

void SplashScreen::updateFadeOut() {
  if (timer < fadeOutDuration) {
    colorWithAlpha(1.0f - timer / fadeOutDuration);
    return;
  }
  colorWithAlpha(0.0f);
  OnFinished();
}

void SplashScreen::OnFinished() {
  // Cleared first, so an Update that still reaches this object runs no phase and cannot finish
  // twice.
  handler = nullptr;
  if (engine::GameObject* container = containerUI.Get()) container->SetActive(true);
  GetWorld().Destroy(&GetGameObject());
}
