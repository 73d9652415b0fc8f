/*
 * Play opens a decoder, shows one frame on the calling thread and then starts the worker. From
 * there Update advances the play clock by the world's delta time and presents a frame whenever the
 * decoder has one due. An existing decoder is what marks playback, so Stop only has to drop it.
 */
#include "kit/popups/SVideoPlayer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Pelikit {

bool SVideoPlayer::Play() {
  Stop();
  if (!GetGameObject().ActiveInHierarchy()) return false;
  std::string error;
  decoder = VideoDecoder::Open(source, &error);
  if (!decoder) {
    engine::Log::Warning("video " + source.string() + " cannot be played: " + error);
    return false;
  }
  playSeconds = 0.0;
  framesShown = 0;
  // The first picture at once, so that the popup never shows an empty screen.
  if (decoder->DecodeNext(frame)) Present();
  // Started only after the DecodeNext above, since both that call and the worker drive the same
  // codec without a lock.
  decoder->Start();
  return true;
}

void SVideoPlayer::Stop() { decoder.reset(); }

void SVideoPlayer::OnDisable() { Stop(); }

void SVideoPlayer::Update() {
  if (!decoder) return;
  playSeconds += GetWorld().GetTime().deltaTime;
  if (decoder->TakeFrame(playSeconds, frame)) Present();
}

void SVideoPlayer::Present() {
  engine::Image* image = GetGameObject().GetComponent<engine::Image>();
  if (!image) return;
  if (!sprite || sprite->Width() != frame.width || sprite->Height() != frame.height) {
    sprite = engine::Sprite::FromPixels(frame.width, frame.height, frame.rgba);
  } else {
    sprite->SetPixels(frame.rgba);
  }
  if (image->GetSprite() != sprite) image->SetSprite(sprite);
  ++framesShown;
}

}  // namespace Pelikit
