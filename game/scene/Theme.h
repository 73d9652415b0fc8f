#pragma once

#include <string>
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/ui/Color.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

// The game's one look: its colours, type sizes and the drawing helpers every layout
// uses, so that the screens agree. Sizes and positions are in canvas units of the
// 1080 × 1920 portrait canvas, each element placed from its parent's centre.
class Theme {
 public:
  // Colours ------------------------------------------------------------------------
  // The background runs from deep indigo at the top to plum at the bottom.
  static constexpr engine::Color kIndigo = engine::Color{0.086f, 0.063f, 0.243f, 1.0f};
  static constexpr engine::Color kPlum = engine::Color{0.290f, 0.098f, 0.278f, 1.0f};
  // Gold accents: titles, the primary button, the answer letters (#F7B32D).
  static constexpr engine::Color kGold = engine::Color{0.969f, 0.702f, 0.176f, 1.0f};
  static constexpr engine::Color kGoldDark = engine::Color{0.545f, 0.365f, 0.039f, 1.0f};
  // Cards and secondary buttons: a lighter indigo with a soft gold edge.
  static constexpr engine::Color kCard = engine::Color{0.153f, 0.129f, 0.384f, 1.0f};
  static constexpr engine::Color kCardEdge = engine::Color{0.557f, 0.447f, 0.741f, 1.0f};
  // The face of controls laid on a card: darker than the card.
  static constexpr engine::Color kInset = engine::Color{0.098f, 0.071f, 0.259f, 1.0f};
  static constexpr engine::Color kText = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr engine::Color kTextDim = engine::Color{0.769f, 0.741f, 0.863f, 1.0f};
  static constexpr engine::Color kTextOnGold = engine::Color{0.141f, 0.086f, 0.212f, 1.0f};
  // Veil laid over a screen under a dialog.
  static constexpr engine::Color kVeil = engine::Color{0.031f, 0.020f, 0.090f, 0.78f};
  // Answer card states, far apart in lightness as well as hue: the chosen answer is
  // amber with a white outline, the right one green with a check mark.
  static constexpr engine::Color kDefault = kCard;
  static constexpr engine::Color kChoose = engine::Color{0.898f, 0.467f, 0.047f, 1.0f};
  static constexpr engine::Color kRight = engine::Color{0.118f, 0.624f, 0.345f, 1.0f};
  static constexpr engine::Color kDanger = engine::Color{0.792f, 0.196f, 0.259f, 1.0f};

  // Type sizes ----------------------------------------------------------------------
  static constexpr float kTitleSize = 104.0f;
  static constexpr float kHeadingSize = 68.0f;
  static constexpr float kBodySize = 46.0f;
  static constexpr float kCaptionSize = 34.0f;

  // Shapes --------------------------------------------------------------------------
  static constexpr float kCardRadius = 36.0f;
  static constexpr engine::Vector2 kPrimarySize{640.0f, 150.0f};
  static constexpr engine::Vector2 kSecondarySize{560.0f, 120.0f};
  static constexpr float kIconButtonSize = 150.0f;

  // Pictures ------------------------------------------------------------------------
  // The icons drawn by scripts/make-icons: white shapes, tinted by the image that shows them.
  static constexpr std::string_view kIconAdvisory = "Textures/icon_advisory";
  static constexpr std::string_view kIconAudience = "Textures/icon_audience";
  static constexpr std::string_view kIconBack = "Textures/icon_back";
  static constexpr std::string_view kIconCall = "Textures/icon_call";
  static constexpr std::string_view kIconChange = "Textures/icon_change";
  static constexpr std::string_view kIconCheck = "Textures/icon_check";
  static constexpr std::string_view kIconClose = "Textures/icon_close";
  static constexpr std::string_view kIconInfo = "Textures/icon_info";
  static constexpr std::string_view kIconLeaderboard = "Textures/icon_leaderboard";
  static constexpr std::string_view kIconLearn = "Textures/icon_learn";
  static constexpr std::string_view kIconMenu = "Textures/icon_menu";
  static constexpr std::string_view kIconMusicOff = "Textures/icon_music_off";
  static constexpr std::string_view kIconMusicOn = "Textures/icon_music_on";
  static constexpr std::string_view kIconPlay = "Textures/icon_play";
  static constexpr std::string_view kIconRate = "Textures/icon_rate";
  static constexpr std::string_view kIconRule = "Textures/icon_rule";
  static constexpr std::string_view kIconShare = "Textures/icon_share";
  static constexpr std::string_view kIconSoundOff = "Textures/icon_sound_off";
  static constexpr std::string_view kIconSoundOn = "Textures/icon_sound_on";
  static constexpr std::string_view kIconTime = "Textures/icon_time";
  static constexpr std::string_view kIconVideo = "Textures/icon_video";
  // The game's mark in its own colours: a gold peak under a star.
  static constexpr std::string_view kEmblem = "Textures/emblem";

  // Helpers -------------------------------------------------------------------------
  // The full-screen gradient background, stretched over `parent`, behind its other children.
  static engine::Image& Background(engine::GameObject& parent, std::string name = "imgBackground");
  // A rounded card with a thin light edge: the returned image (named `name`) is the edge,
  // its child "Face" the face in `face`'s colour; content goes under the card.
  static engine::Image& Card(engine::GameObject& parent, std::string name, engine::Vector2 size,
                             engine::Vector2 position = {}, engine::Color face = kCard);
  // The face of a card made by Card (the card itself when it has none).
  static engine::Image& CardFace(engine::Image& card);
  // A veil over the whole of `parent` that stops the pointer from reaching what is behind.
  static engine::Image& Veil(engine::GameObject& parent, std::string name = "imgVeil");
  // Text in the game's white, centred in its rectangle.
  static engine::Label& Text(engine::GameObject& parent, std::string name, std::string text, float fontSize,
                             engine::Vector2 size, engine::Vector2 position = {});
  // A gold bold title.
  static engine::Label& Title(engine::GameObject& parent, std::string name, std::string text, float fontSize,
                              engine::Vector2 size, engine::Vector2 position = {});
  // The screen's primary action: a large gold button with dark bold text that Enter presses.
  static engine::Button& PrimaryButton(engine::GameObject& parent, std::string name, std::string text,
                                       engine::Vector2 position = {}, engine::Vector2 size = kPrimarySize);
  // A secondary action: a dark pill with a gold edge and a gold caption.
  static engine::Button& SecondaryButton(engine::GameObject& parent, std::string name, std::string text,
                                         engine::Vector2 position = {}, engine::Vector2 size = kSecondarySize);
  // A round icon button with a light edge, showing the picture at `icon` (one of the
  // kIcon paths) as "Icon", with an optional caption under it ("Caption").
  static engine::Button& IconButton(engine::GameObject& parent, std::string name, std::string_view icon,
                                    std::string caption, engine::Vector2 position = {},
                                    float diameter = kIconButtonSize);
  // A round switch button with two looks, "gEnable" (the `onIcon` in white) and
  // "gDisable" (the `offIcon`, dimmed), both active; the switch's component picks one.
  static engine::Button& SwitchButton(engine::GameObject& parent, std::string name, std::string_view onIcon,
                                      std::string_view offIcon, engine::Vector2 position = {},
                                      float diameter = kIconButtonSize);
  // Lets Enter (and the keypad's) press `button` while it is on screen and reachable.
  static void MakePrimary(engine::Button& button);
};
