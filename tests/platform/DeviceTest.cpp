/*
 * Hands the headless device good and bad addresses and checks which of them it records as opened.
 */
#include "platform/headless/HeadlessDevice.h"
#include "support/LogTest.h"

namespace Engine {
namespace {

using DeviceTest = Testing::LogTest;

TEST_F(DeviceTest, OpensWebAndMailLinksOnly) {
    HeadlessDevice device;
    for (const char* address : {"https://example.org/a?b", "HTTP://example.org", "", "mailto:a@example.org"})
        device.OpenLink(address);

    // Stands before the refused calls that write this line. The empty address above is not
    // recorded either.
    ExpectLog("Not opening");
    for (const char* address : {"file:///etc/passwd", "/bin/sh", "--help", " https://example.org", "https://a\nb"})
        device.OpenLink(address);

    EXPECT_THAT(device.openedLinks,
                testing::ElementsAre("https://example.org/a?b", "HTTP://example.org", "mailto:a@example.org"));
}

} // namespace
} // namespace Engine
