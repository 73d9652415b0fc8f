/*
 * Fills in a request held inside the Builder; each step returns the same Builder, so calls can be
 * chained.
 */
#include "platform/ads/UnitAdRequest.h"

#include <utility>

namespace platform {

UnitAdRequest::Builder& UnitAdRequest::Builder::AddTestDevice(std::string device) {
  // Devices and keywords keep the order of the calls, duplicates included.
  request.testDevices.push_back(std::move(device));
  return *this;
}

UnitAdRequest::Builder& UnitAdRequest::Builder::AddKeyword(std::string keyword) {
  request.keywords.push_back(std::move(keyword));
  return *this;
}

UnitAdRequest::Builder& UnitAdRequest::Builder::SetGender(Gender gender) {
  request.gender = gender;
  return *this;
}

UnitAdRequest::Builder& UnitAdRequest::Builder::SetBirthday(Date birthday) {
  request.birthday = birthday;
  return *this;
}

UnitAdRequest::Builder& UnitAdRequest::Builder::TagForChildDirectedTreatment(bool childDirected) {
  request.childDirected = childDirected;
  return *this;
}

UnitAdRequest::Builder& UnitAdRequest::Builder::AddExtra(std::string key, std::string value) {
  // Adding a key again replaces its earlier value, unlike the lists above.
  request.extras[std::move(key)] = std::move(value);
  return *this;
}

}  // namespace platform
