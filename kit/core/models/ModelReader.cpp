/*
 * Turns configuration text into model objects. Each public entry point goes through one template
 * that parses the text, makes a model with its defaults and lets the matching FromJson overload
 * overwrite what the JSON supplies. Readers of derived models first pass the same JSON object to
 * their base's reader, and nested models are reached through ReadField, which leads back to the
 * overload for the field's type. Adding a field to a model therefore needs a line in its reader
 * too, or it keeps its default.
 */
#include "kit/core/models/ModelReader.h"

#include <nlohmann/json.hpp>

#include "engine/io/JsonReader.h"

namespace Pelikit {

// The readers of every model, by field name (see JsonReader): a missing key or a value
// of another JSON type leaves the field at its default. They live here, and only here,
// so that no header of the kit carries the JSON library. JsonReader finds them by
// argument-dependent lookup, so they sit in the models' namespace.

namespace {

// Forwards to JsonReader under a short name; T is deduced from the field, so the model's
// declaration decides which JSON type is accepted.
template <class T>
void ReadField(const nlohmann::json& json, std::string_view key, T& field) {
  engine::JsonReader::ReadField(json, key, field);
}

// Shared path of both file kinds. The caller owns the result, and null means the text as a whole
// was unusable, not that a single field was missing.
template <class Model>
std::unique_ptr<Model> Read(std::string_view text) {
  engine::JsonParseResult parsed = engine::JsonReader::Parse(text);
  // Ok is tested before value is dereferenced. Valid JSON that is not an object, such as [] or 5,
  // is refused as well, while {} gives a model with all defaults.
  if (!parsed.Ok() || !parsed.value->is_object()) return nullptr;
  auto model = std::make_unique<Model>();
  // The call depends on Model, so the overloads defined further down are still found when the
  // template is instantiated.
  engine::JsonReader::ReadValue(*parsed.value, *model);
  return model;
}

}  // namespace

// End of the chain for models with a switch: their readers arrive here with their own JSON object,
// so IsOn is a sibling of their other keys.
void FromJson(const nlohmann::json& json, SBaseModel& model) {
  ReadField(json, "IsOn", model.IsOn);
}

void FromJson(const nlohmann::json& json, IAdsModel& model) {
  // The cast is needed because the plain model would match this same overload and recurse without
  // end.
  FromJson(json, static_cast<SBaseModel&>(model));
  ReadField(json, "TypeID", model.TypeID);
}

void FromJson(const nlohmann::json& json, AdsAdmobModel& model) {
  // Goes one level up, not straight to SBaseModel, or TypeID would be skipped.
  // {"IsOn":1,"TypeID":"a","AppID":"b"} thus fills one field at each of three levels.
  FromJson(json, static_cast<IAdsModel&>(model));
  ReadField(json, "AppID", model.AppID);
  ReadField(json, "BannerID", model.BannerID);
  ReadField(json, "InterstitialID", model.InterstitialID);
  ReadField(json, "RewardedID", model.RewardedID);
}

void FromJson(const nlohmann::json& json, AdsUnityModel& model) {
  FromJson(json, static_cast<IAdsModel&>(model));
  ReadField(json, "GameId", model.GameId);
  ReadField(json, "BannerID", model.BannerID);
  ReadField(json, "IntersitialID", model.IntersitialID);
  ReadField(json, "RewardedID", model.RewardedID);
}

void FromJson(const nlohmann::json& json, AdsModel& model) {
  FromJson(json, static_cast<SBaseModel&>(model));
  ReadField(json, "Admob", model.Admob);
  ReadField(json, "Unity", model.Unity);
  ReadField(json, "BannerOrder", model.BannerOrder);
  ReadField(json, "InterstitialOrder", model.InterstitialOrder);
  ReadField(json, "RewardVideoOrder", model.RewardVideoOrder);
  ReadField(json, "InterstitialFrequency", model.InterstitialFrequency);
  ReadField(json, "BannerPosition", model.BannerPosition);
}

void FromJson(const nlohmann::json& json, AppModel& model) {
  FromJson(json, static_cast<SBaseModel&>(model));
  ReadField(json, "GameID", model.GameID);
  ReadField(json, "IsVertical", model.IsVertical);
  ReadField(json, "GameName", model.GameName);
  ReadField(json, "ApplyLang", model.ApplyLang);
  ReadField(json, "IsClearRate", model.IsClearRate);
  ReadField(json, "IsClearData", model.IsClearData);
}

void FromJson(const nlohmann::json& json, DeveloperModel& model) {
  FromJson(json, static_cast<SBaseModel&>(model));
  ReadField(json, "AppID", model.AppID);
  ReadField(json, "DeveloperID", model.DeveloperID);
  ReadField(json, "AccID", model.AccID);
}

void FromJson(const nlohmann::json& json, ForceUpdateModel& model) {
  FromJson(json, static_cast<SBaseModel&>(model));
  ReadField(json, "AppUrl", model.AppUrl);
}

void FromJson(const nlohmann::json& json, GameCenterModel& model) {
  FromJson(json, static_cast<SBaseModel&>(model));
  ReadField(json, "LeaderboardID", model.LeaderboardID);
}

// Has no base call, so an "IsOn" key inside an item is ignored.
void FromJson(const nlohmann::json& json, PushNotiItemModel& model) {
  ReadField(json, "Content", model.Content);
  ReadField(json, "Title", model.Title);
  ReadField(json, "IconNumber", model.IconNumber);
}

void FromJson(const nlohmann::json& json, PushNotiModel& model) {
  FromJson(json, static_cast<SBaseModel&>(model));
  // The key is spelled as the field is; a list under "Packages" would be ignored here, though the
  // suggestion readers use that key.
  ReadField(json, "Packpages", model.Packpages);
}

void FromJson(const nlohmann::json& json, SocialModel& model) {
  FromJson(json, static_cast<SBaseModel&>(model));
  ReadField(json, "TitleShareVN", model.TitleShareVN);
  ReadField(json, "TitleShareEN", model.TitleShareEN);
  ReadField(json, "ContentShareVN", model.ContentShareVN);
  ReadField(json, "ContentShareEN", model.ContentShareEN);
  ReadField(json, "FanpageUrl", model.FanpageUrl);
}

// Like the notification item, it reads no IsOn.
void FromJson(const nlohmann::json& json, SuggestItemModel& model) {
  ReadField(json, "GameID", model.GameID);
  ReadField(json, "GameName", model.GameName);
  ReadField(json, "AppID", model.AppID);
  ReadField(json, "Type", model.Type);
  ReadField(json, "ApplyLang", model.ApplyLang);
  ReadField(json, "ResUrl", model.ResUrl);
  ReadField(json, "LocalPath", model.LocalPath);
  ReadField(json, "ResH", model.ResH);
  ReadField(json, "ResW", model.ResW);
}

void FromJson(const nlohmann::json& json, SuggestModel& model) {
  FromJson(json, static_cast<SBaseModel&>(model));
  ReadField(json, "ForceID", model.ForceID);
  ReadField(json, "ShowFrequency", model.ShowFrequency);
  ReadField(json, "GlobalURL", model.GlobalURL);
  ReadField(json, "OpenAppCount", model.OpenAppCount);
  ReadField(json, "Packages", model.Packages);
}

// Reads the same "Packages" key as SuggestModel but none of its other settings, such as
// ShowFrequency.
void FromJson(const nlohmann::json& json, SuggestGlobalModel& model) {
  FromJson(json, static_cast<SBaseModel&>(model));
  ReadField(json, "Packages", model.Packages);
}

// Root of the configuration, with no switch of its own; each section carries its own.
// {"App":{"ApplyLang":1}} sets App.ApplyLang to 1 and leaves App.IsVertical at 0 and the other
// sections at their defaults.
void FromJson(const nlohmann::json& json, SDataModel& model) {
  ReadField(json, "ID", model.ID);
  ReadField(json, "IsDownload", model.IsDownload);
  ReadField(json, "ConfigURL", model.ConfigURL);
  ReadField(json, "ForceUpdate", model.ForceUpdate);
  // The key is "AdsModel", unlike the other sections, whose keys have no "Model" suffix.
  ReadField(json, "AdsModel", model.AdsModel);
  ReadField(json, "Social", model.Social);
  ReadField(json, "GameCenter", model.GameCenter);
  ReadField(json, "PushNoti", model.PushNoti);
  ReadField(json, "Developer", model.Developer);
  ReadField(json, "App", model.App);
  ReadField(json, "Suggest", model.Suggest);
}

std::unique_ptr<SDataModel> ModelReader::ReadDataModel(std::string_view text) { return Read<SDataModel>(text); }

std::unique_ptr<SuggestGlobalModel> ModelReader::ReadSuggestGlobal(std::string_view text) {
  return Read<SuggestGlobalModel>(text);
}

}  // namespace Pelikit
