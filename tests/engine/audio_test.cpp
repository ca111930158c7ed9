/*
 * Plays sounds of a constant level through the mixer and checks what is audible. Some tests have
 * no device and ask Mixer::Audible, one mixes offline through a Recording, and the rest open SDL's
 * disk driver, which writes the mix to a raw file that the test polls while it grows. Because the
 * sounds are constant, any change of level in the mix comes from starts, stops, fades, volume or
 * mixing. Samples are floats in interleaved stereo, so a frame is two of them.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/recording.h"
#include "engine/base/data_folder.h"
#include "engine/base/files.h"
#include "engine/base/reset.h"
#include "engine/scene/scenes.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <gmock/gmock.h>
#include <thread>

namespace luminars::audio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives the newest sample in the file, which may still be growing. A file that is missing or
// shorter than one sample gives 0, the same as silence, so the polling loops need no separate
// check that the device has begun to write.
float LastSample(const std::filesystem::path& recording)
{
    float sample = 0;
    const std::string bytes = Files::Read(recording).value_or("");
    // Copied out with memcpy because the last four bytes of a string need not be aligned for a
    // float.
    if (bytes.size() >= sizeof sample)
        std::memcpy(&sample, bytes.data() + bytes.size() - sizeof sample, sizeof sample);
    return sample;
}

class AudioTest : public testing::Test {
protected:
    void SetUp() override { ResetGlobals(); }

    void TearDown() override
    {
        // The mixer closes before the globals it may be playing from are reset, and while
        // soundsMade, which the sounds' makers write through the captured this, still exists.
        Mixer::Close();
        ResetGlobals();
    }

    // The sound lasts half a second, 30 steps, and holds one level throughout. Its maker counts
    // its runs, which shows whether the samples were ever asked for.
    AudioSource& AddSource(std::string name, bool loop, float level = 0.6f)
    {
        const SoundPtr sound = Sound::Mono(std::move(name), 0.5f, [this, level](std::span<float> samples) {
            ++soundsMade;
            std::ranges::fill(samples, level);
        });
        return Scenes::Root().CreateChild().AddComponent<AudioSource>(sound, 1.0f, loop);
    }

    int soundsMade = 0;
};

TEST_F(AudioTest, WithoutADeviceSoundsPlayAndEndButAreNeverMade)
{
    AudioSource& crack = AddSource("crack", false);
    AudioSource& crowd = AddSource("crowd", true);
    crack.Play();
    crowd.Play();
    // 29 steps are 0.48 seconds, just short of the sound's end, and the two that follow bring it
    // to 0.52. The loop goes on until its node is destroyed.
    Scenes::Step(29);
    EXPECT_THAT(Mixer::Audible(), ElementsAre("crack", "crowd"));
    Scenes::Step(2);
    EXPECT_THAT(Mixer::Audible(), ElementsAre("crowd"));
    crowd.GetNode().Destroy();
    EXPECT_THAT(Mixer::Audible(), IsEmpty());
    EXPECT_EQ(soundsMade, 0);
}

TEST_F(AudioTest, MutingKeepsASoundGoingButDisablingEndsIt)
{
    AudioSource& music = AddSource("music", true);
    music.SetMuted(true);
    music.Play();
    // A muted sound is left out of Audible but keeps its place, so unmuting brings it back without
    // another Play.
    EXPECT_THAT(Mixer::Audible(), IsEmpty());
    music.SetMuted(false);
    EXPECT_THAT(Mixer::Audible(), ElementsAre("music"));

    music.SetEnabled(false);
    // Play on a disabled source does nothing, and nothing is remembered for when it is enabled
    // again.
    music.Play();
    music.SetEnabled(true);
    EXPECT_FALSE(music.IsPlaying());
}

// Heard offline: a loop comes in and goes over its fades, even when its node goes; a short sound that plays out is
// heard to its end after its node has gone, unless it is stopped; and a stop at once overrides a long fade.
TEST_F(AudioTest, ASoundComesAndGoesAsItsFadesSay)
{
    // The recording exists before the first sound and takes its time from the steps, so the checks
    // below follow from the step counts: the music starts at 0 and loses its node at 1 second, the
    // chime starts at 2.5 and loses its node at 2.6, the click runs from 3.6 to 3.7, and the crowd
    // from 4.7 to 4.8.
    const Recording recording;
    AudioSource& music = AddSource("music", true);
    music.fades = {.in = 0.5f, .out = 1};
    music.Play();
    Scenes::Step(60);
    music.GetNode().Destroy();
    Scenes::Step(90);
    AudioSource& chime = AddSource("chime", false);
    chime.fades.playsOut = true;
    chime.Play();
    Scenes::Step(6);
    chime.GetNode().Destroy();
    Scenes::Step(60);
    AudioSource& click = AddSource("click", false);
    click.fades.playsOut = true;
    click.Play();
    Scenes::Step(6);
    click.Stop();
    Scenes::Step(60);
    AudioSource& crowd = AddSource("crowd", true);
    crowd.fades.out = 1;
    crowd.Play();
    Scenes::Step(6);
    crowd.StopAtOnce();
    Scenes::Step(60);

    const std::vector<float> mix = recording.Mix();
    // Doubling the frame number picks the first channel of that frame.
    const auto at = [&](double seconds) { return mix[2 * static_cast<size_t>(seconds * Sound::sampleRate)]; };
    // A hundredth of a second into a fade of 0.5 the gain is 0.02, and 0.02 * 0.6 = 0.012.
    // Halfway, at 0.25, it is 0.3, and halfway through the one-second fade out, at 1.5, it is 0.3
    // again.
    EXPECT_NEAR(at(0.01), 0.012f, 0.002f);
    EXPECT_NEAR(at(0.25), 0.3f, 0.01f);
    EXPECT_NEAR(at(0.9), 0.6f, 0.001f);
    EXPECT_NEAR(at(1.5), 0.3f, 0.01f);
    EXPECT_EQ(at(2.01), 0);
    EXPECT_NEAR(at(2.85), 0.6f, 0.001f) << "the chime after its node went";
    EXPECT_EQ(at(3.05), 0);
    EXPECT_NEAR(at(3.65), 0.6f, 0.001f);
    EXPECT_EQ(at(3.8), 0) << "the click that was stopped";
    EXPECT_NEAR(at(4.75), 0.6f, 0.001f);
    EXPECT_EQ(at(4.85), 0) << "the crowd that was stopped at once";
}

TEST_F(AudioTest, TheDeviceHearsALoudSoundAsItIsAndTheMixNeverClips)
{
    const TemporaryFolder folder;
    const auto recording = folder.Path() / "mix.raw";
    // SDL reads both variables when the device opens, so they have to be set before Mixer::Open.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    ASSERT_TRUE(Mixer::Open());
    // Polls for up to about ten seconds and returns the last sample read, even if it never rose
    // above the level, so a timeout shows up as a failed expectation in the caller.
    const auto heardOnceAbove = [&](float level) {
        float heard = 0;
        for (int tries = 0; tries < 1000 && heard <= level; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            heard = LastSample(recording);
        }
        return heard;
    };
    AddSource("crack", true, 0.85f).Play();
    EXPECT_FLOAT_EQ(heardOnceAbove(0.8f), 0.85f);

    // Together they come to 1.7.
    AddSource("roar", true, 0.85f).Play();
    // 0.86 is just above what one sound reaches alone, so a sample beyond it must hold both. The
    // result has to be louder than one sound yet stay under 1, though the plain sum is 1.7.
    const float loudest = heardOnceAbove(0.86f);
    EXPECT_GT(loudest, 0.9f);
    EXPECT_LT(loudest, 1);
}

TEST_F(AudioTest, ASoundStoppedInTheMiddleFadesOutRatherThanClicks)
{
    const TemporaryFolder folder;
    const auto recording = folder.Path() / "mix.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    ASSERT_TRUE(Mixer::Open());
    AudioSource& crowd = AddSource("crowd", true);
    crowd.Play();
    for (int tries = 0; tries < 1000 && LastSample(recording) == 0; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    crowd.Stop();
    for (int tries = 0; tries < 1000 && LastSample(recording) != 0; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Closed before the file is read as a whole, so that nothing more is written to it meanwhile.
    Mixer::Close();

    const std::string bytes = Files::Read(recording).value_or("");
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    const auto start = std::ranges::find_if(samples, [](float sample) { return sample != 0; });
    ASSERT_NE(start, samples.end());
    float biggestStep = 0;
    // Compares each sample with the one two before it, its neighbour in the same channel. A cut
    // from 0.6 straight to silence would show as a step of 0.6, far over the limit of 0.01.
    for (auto at = start + 2; at < samples.end(); ++at)
        biggestStep = std::max(biggestStep, std::abs(*at - *(at - 2)));
    // Makes sure that enough was recorded after the sound began for the step limit to mean
    // something.
    EXPECT_GT(samples.size() - (start - samples.begin()), 2000u);
    EXPECT_LT(biggestStep, 0.01f);
}

// The menus mute their sounds rather than stop them, and a volume that jumped would click.
TEST_F(AudioTest, TheDeviceGlidesToANewVolumeRatherThanJumps)
{
    const TemporaryFolder folder;
    const auto recording = folder.Path() / "mix.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    ASSERT_TRUE(Mixer::Open());
    // Gives up after about ten seconds without failing; the searches through the finished file
    // catch a level that was never reached.
    const auto waitFor = [&](auto isHeard) {
        for (int tries = 0; tries < 1000 && !isHeard(LastSample(recording)); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
    AudioSource& music = AddSource("music", true);
    music.Play();
    // 0.59 stands for full volume, a little under the 0.6 at which the sound is made.
    waitFor([](float sample) { return sample > 0.59f; });
    music.SetMuted(true);
    waitFor([](float sample) { return sample == 0; });
    music.SetMuted(false);
    waitFor([](float sample) { return sample > 0.59f; });
    Mixer::Close();

    const std::string bytes = Files::Read(recording).value_or("");
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    const auto full = std::ranges::find_if(samples, [](float sample) { return sample > 0.59f; });
    ASSERT_NE(full, samples.end());
    const auto silent = std::find(full, samples.end(), 0.0f);
    ASSERT_NE(silent, samples.end());
    // Searches backwards from the first silence for the last full sample. The base of that reverse
    // iterator is the element just after it, so the distance to silent counts the samples of the
    // glide alone, and halving it gives frames.
    const auto lastFull = std::find_if(std::make_reverse_iterator(silent), samples.rend(),
                                       [](float sample) { return sample > 0.59f; });
    const float glideSeconds = static_cast<float>(silent - lastFull.base()) / 2 / Sound::sampleRate;
    EXPECT_NEAR(glideSeconds, Fades::click, 0.005f);
    // Up to the music's return: as the device closes, the disk driver may write a buffer of silence after it.
    const auto back = std::find_if(silent, samples.end(), [](float sample) { return sample > 0.59f; });
    ASSERT_NE(back, samples.end()) << "it is heard again once unmuted";
    float biggestStep = 0;
    for (auto at = full + 2; at <= back; ++at)
        biggestStep = std::max(biggestStep, std::abs(*at - *(at - 2)));
    EXPECT_LT(biggestStep, 0.01f);
}

TEST_F(AudioTest, TheDeviceFadesALoopInAndOutOverItsFades)
{
    const TemporaryFolder folder;
    const auto recording = folder.Path() / "mix.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    ASSERT_TRUE(Mixer::Open());
    AudioSource& crowd = AddSource("crowd", true);
    // Set before Play, since the fade in begins with it.
    crowd.fades = {.in = 0.2f, .out = 0.3f};
    crowd.Play();
    for (int tries = 0; tries < 1000 && LastSample(recording) < 0.59f; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    crowd.GetNode().Destroy();
    for (int tries = 0; tries < 1000 && LastSample(recording) != 0; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Mixer::Close();

    const std::string bytes = Files::Read(recording).value_or("");
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    const auto firstHeard = std::ranges::find_if(samples, [](float sample) { return sample != 0; });
    const auto firstFull = std::ranges::find_if(samples, [](float sample) { return sample > 0.59f; });
    // These two run from the end of the file backwards. The last full sample lies farther from the
    // end than the last heard one, so lastFull - lastHeard is positive and is the length of the
    // fade out.
    const auto lastFull =
        std::ranges::find_if(samples.rbegin(), samples.rend(), [](float sample) { return sample > 0.59f; });
    const auto lastHeard =
        std::ranges::find_if(samples.rbegin(), samples.rend(), [](float sample) { return sample != 0; });
    ASSERT_NE(firstFull, samples.end());
    const auto seconds = [](auto frames) { return static_cast<float>(frames) / 2 / Sound::sampleRate; };
    // Reaching 0.59 of 0.6 takes slightly less than the whole fade, about 0.197 of the 0.2
    // seconds, well within the tolerance.
    EXPECT_NEAR(seconds(firstFull - firstHeard), 0.2f, 0.03f);
    EXPECT_NEAR(seconds(lastFull - lastHeard), 0.3f, 0.03f);
}

TEST_F(AudioTest, ALongSoundIsMadeWithoutHoldingUpTheGameAndThenHeard)
{
    const TemporaryFolder folder;
    const auto recording = folder.Path() / "mix.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    ASSERT_TRUE(Mixer::Open());
    std::thread::id maker;
    const SoundPtr music = Sound::Mono("music", 5, [&](std::span<float> samples) {
        maker = std::this_thread::get_id();
        std::ranges::fill(samples, 0.5f);
    });
    Scenes::Root().CreateChild().AddComponent<AudioSource>(music, 1.0f, true).Play();

    float heard = 0;
    // Keeps stepping the scenes while it waits, as a running game would, until the finished sound
    // is heard.
    for (int tries = 0; tries < 1000 && heard == 0; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Scenes::Step();
        heard = LastSample(recording);
    }
    EXPECT_NEAR(heard, 0.5f, 0.01f);
    // The samples were filled on another thread, so making five seconds of sound did not block the
    // one that steps the game.
    EXPECT_NE(maker, std::this_thread::get_id());
}

// At start-up the music takes the background a while to make. A sound played meanwhile, quick to make, is heard at
// once rather than after the music, which would leave the device silent between the two.
TEST_F(AudioTest, ASoundPlayedWhileAnotherIsBeingMadeIsNotKeptWaitingForIt)
{
    const TemporaryFolder folder;
    const auto recording = folder.Path() / "mix.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    ASSERT_TRUE(Mixer::Open());
    std::atomic<bool> isMakingMusic = false;
    std::atomic<bool> mayFinishMusic = false;
    const SoundPtr music = Sound::Mono("music", 5, [&](std::span<float> samples) {
        isMakingMusic = true;
        while (!mayFinishMusic)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::ranges::fill(samples, 0.25f);
    });
    Mixer::Prepare(music);
    // Waits until the background is really busy with the music; otherwise the welcome might simply
    // be made first and the test would prove nothing.
    while (!isMakingMusic)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const SoundPtr welcome =
        Sound::Mono("welcome", 2, [](std::span<float> samples) { std::ranges::fill(samples, 0.5f); });
    Scenes::Root().CreateChild().AddComponent<AudioSource>(welcome, 1.0f, true).Play();

    float heard = 0;
    // The music cannot finish inside this loop, as its maker is still held. If the welcome had to
    // wait for it, heard would stay 0 for all 300 tries.
    for (int tries = 0; tries < 300 && heard == 0; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Scenes::Step();
        heard = LastSample(recording);
    }
    mayFinishMusic = true;
    // The maker uses the two flags by reference, so the test must not return before it is done
    // with them.
    while (!music->IsReady())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_NEAR(heard, 0.5f, 0.01f);
}

// A sound that starts late, once it is made, is heard to its end, not cut off when it would have ended on time.
TEST_F(AudioTest, ASoundThatStartsLateIsHeardToItsEnd)
{
    const TemporaryFolder folder;
    const auto recording = folder.Path() / "mix.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    ASSERT_TRUE(Mixer::Open());
    std::atomic<bool> mayFinish = false;
    const SoundPtr fanfare = Sound::Mono("fanfare", 1, [&](std::span<float> samples) {
        while (!mayFinish)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::ranges::fill(samples, 0.5f);
    });
    auto& source = Scenes::Root().CreateChild().AddComponent<AudioSource>(fanfare, 1.0f, false);
    source.fades.playsOut = true;
    source.Play();
    // With playsOut set the sound outlives its node, even though it has not been made yet.
    source.GetNode().Destroy();
    // The steps go no faster than the device.
    const auto step = [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(18));
        Scenes::Step();
    };
    // 25 steps are about 0.42 seconds of game time in which the sound is due but not ready.
    for (int steps = 0; steps < 25; ++steps)
        step();
    mayFinish = true;
    while (!fanfare->IsReady())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (int tries = 0; tries < 200 && LastSample(recording) == 0; ++tries)
        step();
    // Past the time at which it would have ended, had it started on time, another sound comes.
    for (int steps = 0; steps < 40; ++steps)
        step();
    // Made at level 0, so it adds nothing to the samples counted below. By now at least 65 steps,
    // 1.08 seconds, have passed since Play, longer than the one-second fanfare.
    AddSource("tick", false, 0).Play();
    for (int tries = 0; tries < 200 && LastSample(recording) != 0; ++tries)
        step();
    Mixer::Close();

    const std::string bytes = Files::Read(recording).value_or("");
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    // Counts only samples at exactly the full 0.5, two to a frame. The limit of 0.9 leaves room
    // for fades at the ends, but a sound cut off a second after Play would fall well short of it.
    const auto fullFrames = std::ranges::count(samples, 0.5f) / 2;
    EXPECT_GT(static_cast<float>(fullFrames) / Sound::sampleRate, 0.9f);
}

} // namespace
} // namespace luminars::audio
