#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What a load asks the first library for: targeting that a real network would use to
// pick an advert, and the test devices that mark a test request. Plain value, made with
// its Builder. The house adverts are the same for every request; the library keeps the
// request with the advert it loads.
class UnitAdRequest {
 public:
  enum class Gender { Unknown, Male, Female };
  struct Date {
    int year = 0, month = 0, day = 0;
    friend bool operator==(const Date&, const Date&) = default;
  };

  // Makes a request step by step.
  class Builder;

  const std::vector<std::string>& TestDevices() const { return testDevices; }
  const std::vector<std::string>& Keywords() const { return keywords; }
  Gender GetGender() const { return gender; }
  const std::optional<Date>& Birthday() const { return birthday; }
  // None when the request does not say.
  const std::optional<bool>& ChildDirected() const { return childDirected; }
  const std::map<std::string, std::string>& Extras() const { return extras; }
  // A request that names a test device.
  bool IsTestRequest() const { return !testDevices.empty(); }

  friend bool operator==(const UnitAdRequest&, const UnitAdRequest&) = default;

 private:
  friend class Builder;

  std::vector<std::string> testDevices;
  std::vector<std::string> keywords;
  Gender gender = Gender::Unknown;
  std::optional<Date> birthday;
  std::optional<bool> childDirected;
  std::map<std::string, std::string> extras;
};

// Each call adds to or sets one part of the request; Build returns the request made so far.
class UnitAdRequest::Builder {
 public:
  Builder& AddTestDevice(std::string device);
  Builder& AddKeyword(std::string keyword);
  Builder& SetGender(Gender gender);
  Builder& SetBirthday(Date birthday);
  Builder& TagForChildDirectedTreatment(bool childDirected);
  Builder& AddExtra(std::string key, std::string value);
  UnitAdRequest Build() const { return request; }

 private:
  UnitAdRequest request;
};

}  // namespace platform
