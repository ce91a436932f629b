/*
 * Checks that playing clips throws nothing when PulseAudio is pointed at a socket path under the
 * test data, set before the speaker exists, even for a repeated clip.
 */
#include "engine/audio/Speaker.h"

#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct SpeakerTest : testing::Test, Testing::TestRuntime {};

TEST_F(SpeakerTest, WithoutAnAudioDeviceItCarriesOn) {
    qputenv("PULSE_SERVER", "unix:" + DataPath("no-server").toUtf8());
    Speaker speaker;
    for (const char* clip : {"TakePhotoOn.wav", "TakePhotoOn.wav", "Missing.wav"})
        EXPECT_NO_THROW(speaker.Play(phone.AssetsFolder() + "/Sounds/" + clip));
}

} // namespace
} // namespace Engine
