/*
 * Checks how JSON text is read into plain records, and what happens to a field when its key is
 * missing, miscased or of the wrong type. ReadRecord parses the text and hands the result to the
 * record's FromJson, which makes one ReadField call per key; nested records and list elements go
 * through their own FromJson. A value that does not fit leaves the field's default and is still a
 * success, while text that does not parse is reported in the result and not thrown.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/JsonReader.h"

namespace engine {
namespace {

// Records shaped like the configuration's models: defaults that are not zero, so that
// "kept its default" cannot be mistaken for "read a zero".
struct Ids {
  std::string BannerID = "banner-default";
  int IsOn = -1;
};

struct Item {
  std::string GameID = "none";
  int ResW = -1;
};

struct Model {
  int IsOn = -1;
  std::int64_t Stamp = -2;
  std::uint8_t Small = 9;
  float Volume = -1.5f;
  double Ratio = -2.5;
  bool IsDownload = true;
  std::string ConfigURL = "default-url";
  std::vector<int> Order = {9, 9};
  std::vector<std::string> Names = {"default"};
  std::vector<Item> Packpages;
  std::optional<std::string> Note;
  Ids Network;
};

// Found by argument-dependent lookup when a field or list element has this type, so it must stay
// in the record's own namespace.
void FromJson(const nlohmann::json& json, Ids& ids) {
  JsonReader::ReadField(json, "BannerID", ids.BannerID);
  JsonReader::ReadField(json, "IsOn", ids.IsOn);
}

void FromJson(const nlohmann::json& json, Item& item) {
  JsonReader::ReadField(json, "GameID", item.GameID);
  JsonReader::ReadField(json, "ResW", item.ResW);
}

// Each key is matched exactly, case included. A new member needs its own line here, or it silently
// keeps its default.
void FromJson(const nlohmann::json& json, Model& model) {
  JsonReader::ReadField(json, "IsOn", model.IsOn);
  JsonReader::ReadField(json, "Stamp", model.Stamp);
  JsonReader::ReadField(json, "Small", model.Small);
  JsonReader::ReadField(json, "Volume", model.Volume);
  JsonReader::ReadField(json, "Ratio", model.Ratio);
  JsonReader::ReadField(json, "IsDownload", model.IsDownload);
  JsonReader::ReadField(json, "ConfigURL", model.ConfigURL);
  JsonReader::ReadField(json, "Order", model.Order);
  JsonReader::ReadField(json, "Names", model.Names);
  JsonReader::ReadField(json, "Packpages", model.Packpages);
  JsonReader::ReadField(json, "Note", model.Note);
  JsonReader::ReadField(json, "Network", model.Network);
}

TEST(JsonReaderTest, FillsEveryKindOfFieldByName) {
  Model model;
  auto result = JsonReader::ReadRecord(R"({
      "IsOn": 1, "Stamp": 638412345678901234, "Small": 200, "Volume": 0.25, "Ratio": 1e-3,
      "IsDownload": false, "ConfigURL": "https://example.invalid/c.json",
      "Order": [3, 1, 2], "Names": ["first", "second"],
      "Packpages": [{"GameID": "g1", "ResW": 320}, {"GameID": "g2"}],
      "Note": "hello", "Network": {"BannerID": "b-1"}
  })",
                                       model);
  ASSERT_TRUE(result.Ok()) << result.error;
  EXPECT_EQ(model.IsOn, 1);
  // This number is above 2^53, so a detour through a double would round it.
  EXPECT_EQ(model.Stamp, 638412345678901234);
  EXPECT_EQ(model.Small, 200);
  // 0.25 is exact in binary, so plain equality holds for the float.
  EXPECT_EQ(model.Volume, 0.25f);
  EXPECT_EQ(model.Ratio, 1e-3);
  EXPECT_FALSE(model.IsDownload);
  EXPECT_EQ(model.ConfigURL, "https://example.invalid/c.json");
  EXPECT_EQ(model.Order, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(model.Names, (std::vector<std::string>{"first", "second"}));
  ASSERT_EQ(model.Packpages.size(), 2u);
  EXPECT_EQ(model.Packpages[0].GameID, "g1");
  EXPECT_EQ(model.Packpages[0].ResW, 320);
  EXPECT_EQ(model.Packpages[1].GameID, "g2");
  EXPECT_EQ(model.Packpages[1].ResW, -1) << "a missing key inside a list element";
  EXPECT_EQ(model.Note, "hello");
  EXPECT_EQ(model.Network.BannerID, "b-1");
  EXPECT_EQ(model.Network.IsOn, -1) << "a missing key inside a nested record";
}

// The unknown key holds an object with an IsOn of its own, which must not leak into the outer
// field of that name.
TEST(JsonReaderTest, MissingUnknownAndMiscasedKeysLeaveDefaults) {
  Model model;
  auto result =
      JsonReader::ReadRecord(R"({"isOn": 1, "Unknown": {"IsOn": 1}, "configurl": "x"})", model);
  ASSERT_TRUE(result.Ok());
  // A fresh record serves as the reference, so the defaults are written down in one place only.
  const Model defaults;
  EXPECT_EQ(model.IsOn, defaults.IsOn);
  EXPECT_EQ(model.ConfigURL, defaults.ConfigURL);
  EXPECT_EQ(model.Order, defaults.Order);
  EXPECT_FALSE(model.Note.has_value());
  EXPECT_EQ(model.Network.BannerID, defaults.Network.BannerID);
}

struct WrongType {
  const char* name;
  const char* json;
};

class JsonReaderWrongTypeTest : public testing::TestWithParam<WrongType> {};

// Every value here is of a type its field cannot take: the whole record keeps its defaults.
TEST_P(JsonReaderWrongTypeTest, KeepsTheDefault) {
  Model model;
  auto result = JsonReader::ReadRecord(GetParam().json, model);
  // A wrong type is not an error: the result is Ok even when the top-level value is an array and
  // no field can be read.
  ASSERT_TRUE(result.Ok()) << result.error;
  const Model defaults;
  EXPECT_EQ(model.IsOn, defaults.IsOn);
  EXPECT_EQ(model.Stamp, defaults.Stamp);
  EXPECT_EQ(model.Small, defaults.Small);
  EXPECT_EQ(model.Volume, defaults.Volume);
  EXPECT_EQ(model.Ratio, defaults.Ratio);
  EXPECT_EQ(model.IsDownload, defaults.IsDownload);
  EXPECT_EQ(model.ConfigURL, defaults.ConfigURL);
  EXPECT_EQ(model.Order, defaults.Order);
  EXPECT_EQ(model.Names, defaults.Names);
  EXPECT_TRUE(model.Packpages.empty());
  EXPECT_FALSE(model.Note.has_value());
  EXPECT_EQ(model.Network.BannerID, defaults.Network.BannerID);
}

void PrintTo(const WrongType& c, std::ostream* os) { *os << c.name; }

// The numbers sit just past the limits: 2147483648 is one above the largest 32-bit int, 256 one
// above the largest std::uint8_t, and 1e19 is beyond the 64-bit maximum of about 9.2e18. None may
// wrap or be clamped. Null counts as a wrong type too, even for the optional Note.
INSTANTIATE_TEST_SUITE_P(
    Values, JsonReaderWrongTypeTest,
    testing::Values(
        WrongType{"TextsForNumbers", R"({"IsOn":"1","Volume":"0.5","Ratio":"2","Stamp":"3"})"},
        WrongType{"FractionForInteger", R"({"IsOn":1.5,"Stamp":-0.5})"},
        WrongType{"IntegerOutOfRange", R"({"IsOn":2147483648,"Small":256,"Stamp":1e19})"},
        WrongType{"NegativeForUnsigned", R"({"Small":-1})"},
        WrongType{"NumberForBool", R"({"IsDownload":0})"},
        WrongType{"NullsEverywhere",
                  R"({"IsOn":null,"ConfigURL":null,"Order":null,"Note":null,"Network":null})"},
        WrongType{"ScalarsForContainers", R"({"Order":5,"Names":"a","Packpages":{},"Network":[1]})"},
        WrongType{"NumberForText", R"({"ConfigURL":12,"Note":false})"},
        WrongType{"NotAnObject", R"([{"IsOn":1}])"}),
    [](const testing::TestParamInfo<WrongType>& info) { return std::string(info.param.name); });

TEST(JsonReaderTest, WholeFloatsReadAsIntegersAndUnfitArrayElementsAreSkipped) {
  Model model;
  ASSERT_TRUE(
      JsonReader::ReadRecord(
          R"({"IsOn": 2.0, "Order": [1, "two", 3.5, 4, null], "Packpages": [7, {"GameID":"g"}]})",
          model)
          .Ok());
  // A float with no fraction is accepted for an integer field, so 2.0 gives 2, while 1.5 is
  // refused in the cases above.
  EXPECT_EQ(model.IsOn, 2);
  // Elements are judged one by one: "two", 3.5 and null drop out, and 1 and 4 close up in their
  // order. The default {9, 9} is replaced, not added to.
  EXPECT_EQ(model.Order, (std::vector<int>{1, 4}));
  // The bare 7 is not an object, so it is skipped and does not become an item full of defaults.
  ASSERT_EQ(model.Packpages.size(), 1u);
  EXPECT_EQ(model.Packpages[0].GameID, "g");

  // An empty array is a value: it replaces the default list.
  ASSERT_TRUE(JsonReader::ReadRecord(R"({"Order": []})", model).Ok());
  // The same model is used again, so the list that has to disappear here is {1, 4} from the first
  // read.
  EXPECT_TRUE(model.Order.empty());
}

TEST(JsonReaderTest, ParseErrorsAreResultsNotExceptions) {
  // Covers empty text, an unclosed object, a trailing comma, plain words, and a complete value
  // followed by more text.
  for (const char* text : {"", "{", "{\"IsOn\": 1,}", "not json", "{\"a\":1} trailing"}) {
    SCOPED_TRACE(text);
    Model model;
    JsonParseResult result;
    EXPECT_NO_THROW(result = JsonReader::ReadRecord(text, model));
    EXPECT_FALSE(result.Ok());
    EXPECT_FALSE(result.error.empty());
    // A failed parse must leave the record untouched, even where the text held a readable IsOn
    // before the mistake.
    EXPECT_EQ(model.IsOn, Model().IsOn);
  }
  JsonParseResult parsed = JsonReader::Parse(R"({"a":[1,2]})");
  ASSERT_TRUE(parsed.Ok());
  EXPECT_TRUE(parsed.error.empty());
  // `value` is dereferenced only after Ok() has been asserted; it holds the parsed document.
  EXPECT_EQ((*parsed.value)["a"][1], 2);
}

TEST(JsonReaderTest, IsJsonAcceptsAnyNonNullValue) {
  // Scalars count as well as objects and arrays, false included, and white space around the value
  // is allowed.
  for (const char* text : {"{}", "[]", "1", "\"x\"", "false", "  {\"a\":1}\n"}) {
    EXPECT_TRUE(JsonReader::IsJson(text)) << text;
  }
  // "null" is valid JSON but is turned down all the same, like blank text, markup and a value with
  // something after it.
  for (const char* text : {"", "   ", "null", "{", "<html></html>", "{\"a\":1} x"}) {
    EXPECT_FALSE(JsonReader::IsJson(text)) << text;
  }
}

}  // namespace
}  // namespace engine
