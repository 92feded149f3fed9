/*
 * Checks the simulated device: its default facts, the options that change them, its low-memory
 * notices and its quit and URL requests. Device keeps all of this in static state, so the fixture
 * resets it, along with the runtime, before and after each test.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/Log.h"
#include "engine/io/Device.h"
#include "engine/object/Runtime.h"

using engine::Device;

namespace {

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Device::Reset();
        engine::Runtime::Reset();
    }
    void TearDown() override { SetUp(); }
};

TEST_F(DeviceTest, DefaultsAreAMobileDevice) {
    EXPECT_FALSE(Device::IsEditor());
    EXPECT_TRUE(Device::IsMobile());
    EXPECT_EQ(Device::SystemMemoryMB(), 4096);
    EXPECT_EQ(Device::Reachability(), engine::NetworkReachability::ViaLocalAreaNetwork);
    EXPECT_EQ(Device::UniqueIdentifier().size(), 32u);
    EXPECT_EQ(Device::UniqueIdentifier(), Device::UniqueIdentifier());
}

TEST_F(DeviceTest, OptionsSetFactsAndRefuseBadOnes) {
    engine::LogCapture log;
    // Items are separated by semicolons and each is split at "=", so a value may contain spaces.
    EXPECT_TRUE(Device::ApplyOptions("memory=1600;model=Test Phone;network=none;editor=true;unique_id=abc"));
    EXPECT_EQ(Device::SystemMemoryMB(), 1600);
    EXPECT_EQ(Device::DeviceModel(), "Test Phone");
    EXPECT_EQ(Device::Reachability(), engine::NetworkReachability::NotReachable);
    EXPECT_TRUE(Device::IsEditor());
    EXPECT_EQ(Device::UniqueIdentifier(), "abc");

    for (const char* bad : {"memory=lots", "memory=-5", "network=wifi", "editor=maybe", "colour=red", "memory"}) {
        EXPECT_FALSE(Device::ApplyOption(bad)) << bad;
    }
    // Each of the six bad options logs exactly one error, and the check after this shows that the
    // refused memory values left the earlier 1600 in place.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 6u);
    EXPECT_EQ(Device::SystemMemoryMB(), 1600);

    // The empty item between the two semicolons is skipped without failing the whole string. The
    // variable is removed right after use so that it does not reach other tests in the process.
    setenv("CORV_DEVICE", "memory=2048;;screen_width=1920", 1);
    EXPECT_TRUE(Device::ApplyEnvironment());
    unsetenv("CORV_DEVICE");
    EXPECT_EQ(Device::SystemMemoryMB(), 2048);
    EXPECT_EQ(Device::ScreenWidth(), 1920);
}

TEST_F(DeviceTest, LowMemoryListenersAndRequests) {
    std::vector<int> order;
    int a = Device::AddLowMemoryListener([&] { order.push_back(1); });
    // A listener that throws must not keep later ones from being called. The first notice records
    // 1 and 3; with listener a removed, the second records only 3, giving 1, 3, 3.
    Device::AddLowMemoryListener([&] { throw std::runtime_error("x"); });
    Device::AddLowMemoryListener([&] { order.push_back(3); });
    Device::NotifyLowMemory();
    Device::RemoveLowMemoryListener(a);
    Device::NotifyLowMemory();
    EXPECT_EQ(order, (std::vector<int>{1, 3, 3}));

    // Captures from here on, so it covers the quit and URL requests and not the exception thrown
    // above.
    engine::LogCapture log;
    EXPECT_FALSE(Device::QuitRequested());
    Device::Quit();
    EXPECT_TRUE(Device::QuitRequested());
    Device::OpenURL("https://pay.example.test/cb?token=SECRET");
    EXPECT_EQ(Device::OpenedUrls().back(), "https://pay.example.test/cb?token=SECRET");
    // The full address is kept for the game to look up, but its query value must not appear in the
    // log.
    EXPECT_FALSE(log.Contains("SECRET"));
}

}  // namespace
