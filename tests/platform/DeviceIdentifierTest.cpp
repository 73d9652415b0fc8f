/*
 * Checks that a device identifier of 32 lowercase hexadecimal digits is created once, stored with
 * a newline and read back later.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/DeviceIdentifier.h"
#include "PlatformTestSupport.h"

namespace platformtest {
namespace {

using platform::DeviceIdentifier;

TEST(DeviceIdentifier, IsMadeOnceAtRandomAndKeptInTheDataFolder) {
  TempDir one;
  TempDir two;
  const std::string first = DeviceIdentifier(one / "device_id").Value();

  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(ReadFile(one / "device_id"), first + "\n");
  // A new object is built each time, so equality can only come from the stored file.
  EXPECT_EQ(DeviceIdentifier(one / "device_id").Value(), first) << "the same installation";
  EXPECT_NE(DeviceIdentifier(two / "device_id").Value(), first) << "another installation";
}

TEST(DeviceIdentifier, ADamagedFileGetsANewIdentifier) {
  TempDir folder;
  WriteFile(folder / "device_id", "not an identifier\n");
  // The invalid content is replaced on disk too, so later starts keep the new value.
  const std::string made = DeviceIdentifier(folder / "device_id").Value();
  EXPECT_EQ(made.size(), 32u);
  EXPECT_EQ(ReadFile(folder / "device_id"), made + "\n");
}

}  // namespace
}  // namespace platformtest
