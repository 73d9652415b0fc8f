#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// What a non-throwing parse gives: the value, or why there is none.
struct JsonParseResult {
  std::optional<nlohmann::json> value;
  // Empty when parsing succeeded.
  std::string error;
  // Whether the text parsed.
  bool Ok() const { return value.has_value(); }
};

// Fills records by field name from JSON, the way the configuration and the question
// builder read their files: a missing key or a value of the wrong JSON type leaves the
// field as it was (its default), unknown keys are ignored, keys match exactly (case
// counts). Supported fields: bool, integers (whole JSON numbers that fit; a float with a
// whole value such as 2.0 counts), float, double, std::string, std::vector and
// std::optional of these, and records. A record type R joins by declaring, next to R,
//   void FromJson(const nlohmann::json& json, R& record);
// (found by argument-dependent lookup), usually a list of ReadField calls. Nothing here
// throws.
class JsonReader {
 public:
  // Parses `text` without throwing; the error names the position of the fault.
  static JsonParseResult Parse(std::string_view text);

  // Whether `text` parses as JSON with a non-null value (the download validity test).
  static bool IsJson(std::string_view text);

  // Reads json[key] into `field` when `json` is an object holding the key with a value
  // of a fitting type; otherwise leaves `field` unchanged. True when the field was set.
  template <class T>
  static bool ReadField(const nlohmann::json& json, std::string_view key, T& field) {
    if (!json.is_object()) return false;
    auto found = json.find(key);
    if (found == json.end()) return false;
    return ReadValue(*found, field);
  }

  // Reads `json` into `field` when its type fits; otherwise leaves `field` unchanged.
  // A vector is replaced by the array's elements that fit (the others are skipped); an
  // optional is set when the value fits its type; a record is filled by its FromJson
  // when `json` is an object.
  template <class T>
  static bool ReadValue(const nlohmann::json& json, T& field) {
    if constexpr (std::is_same_v<T, bool>) {
      if (!json.is_boolean()) return false;
      field = json.get<bool>();
      return true;
    } else if constexpr (std::is_integral_v<T>) {
      std::optional<T> number = WholeNumber<T>(json);
      if (!number) return false;
      field = *number;
      return true;
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!json.is_number()) return false;
      field = static_cast<T>(json.get<double>());
      return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!json.is_string()) return false;
      field = json.get<std::string>();
      return true;
    } else if constexpr (IsVector<T>::value) {
      return ReadArray(json, field);
    } else if constexpr (IsOptional<T>::value) {
      typename T::value_type value{};
      if (!ReadValue(json, value)) return false;
      field = std::move(value);
      return true;
    } else {
      static_assert(HasFromJson<T>, "declare void FromJson(const nlohmann::json&, T&)");
      if (!json.is_object()) return false;
      FromJson(json, field);
      return true;
    }
  }

  // Parses `text` and fills `record` by its FromJson; fields stay at their defaults when
  // the text is not JSON (the result then carries the error) or not an object.
  template <class T>
  static JsonParseResult ReadRecord(std::string_view text, T& record) {
    JsonParseResult result = Parse(text);
    if (result.Ok()) ReadValue(*result.value, record);
    return result;
  }

 private:
  template <class T>
  struct IsVector : std::false_type {};
  template <class T, class A>
  struct IsVector<std::vector<T, A>> : std::true_type {};
  template <class T>
  struct IsOptional : std::false_type {};
  template <class T>
  struct IsOptional<std::optional<T>> : std::true_type {};

  template <class T>
  static constexpr bool HasFromJson = requires(const nlohmann::json& json, T& record) {
    FromJson(json, record);
  };

  template <class T>
  static std::optional<T> WholeNumber(const nlohmann::json& json) {
    if (json.is_number_unsigned()) {
      auto number = json.get<std::uint64_t>();
      if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
      return static_cast<T>(number);
    }
    if (json.is_number_integer()) {
      auto number = json.get<std::int64_t>();
      if (!std::in_range<T>(number)) return std::nullopt;
      return static_cast<T>(number);
    }
    if (json.is_number_float()) {
      double number = json.get<double>();
      if (!std::isfinite(number) || std::trunc(number) != number) return std::nullopt;
      // T holds exactly the whole numbers in [lower, 2^digits).
      const double upper = std::ldexp(1.0, std::numeric_limits<T>::digits);
      const double lower = std::is_signed_v<T> ? -upper : 0.0;
      if (number < lower || number >= upper) return std::nullopt;
      return static_cast<T>(number);
    }
    return std::nullopt;
  }

  template <class T, class A>
  static bool ReadArray(const nlohmann::json& json, std::vector<T, A>& field) {
    if (!json.is_array()) return false;
    std::vector<T, A> elements;
    elements.reserve(json.size());
    for (const nlohmann::json& element : json) {
      T value{};
      if (ReadValue(element, value)) elements.push_back(std::move(value));
    }
    field = std::move(elements);
    return true;
  }
};

}  // namespace engine
