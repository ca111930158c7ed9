/*
 * Computes sounds sample by sample into a left and a right channel of floats. Instruments and
 * crowd noises are built from oscillators, filtered noise and envelopes, and end up in Play, which
 * adds them to what is there, so their order does not matter for the mix. Reverberate then works
 * on the channels as they stand. Master must come last, and once: it folds a loop's tail into its
 * start, brings the whole to the wanted loudness under a peak, and copies it out. Noise and random
 * draws come from the Track itself, so adding a part changes the draws of those after it.
 */
#include "art/sound/track.h"

#include "engine/base/maths.h"

#include <algorithm>

namespace luminars::art {
namespace {

// A float, so that dividing a sample count by it gives seconds instead of a truncated integer.
constexpr float rate = audio::Sound::sampleRate;
// Room after a loop's end for releases and echoes. Whatever is still sounding after it is lost.
constexpr float loopTailSeconds = 3;
// After this many times its decay, a sound is too faint to hear.
constexpr float decaysHeard = 6;

// Each 12 notes double the frequency: 69 gives 440 Hz, 57 gives 220 Hz.
float Hertz(int note)
{
    return 440 * std::exp2((note - 69) / 12.0f);
}

// Rises to 1, holds until `seconds`, and falls away.
float Envelope(float time, float attack, float seconds, float release)
{
    // Squared below, so that the sound drops quickly and then eases into silence: half way through
    // the release it is at a quarter.
    const float tail = 1 - InverseLerp(seconds, seconds + release, time);
    return std::min(1.0f, time / attack) * tail * tail;
}

// From 0 to 1 and back, at its height at `peakAt`.
float Swell(float share, float peakAt)
{
    // `peakAt` must lie between 0 and 1, or a side would divide by zero or turn negative.
    const float level = share < peakAt ? share / peakAt : (1 - share) / (1 - peakAt);
    // Rounds the straight ramps so that they start, turn and end without a corner. The half way
    // point stays at 0.5.
    return level * level * (3 - 2 * level);
}

// Keeps its place in the wave, in turns from 0 to 1, and moves on by one sample per call. The
// pitch can therefore change at any sample without a jump.
class Oscillator {
public:
    explicit Oscillator(float phase = 0) : phase(phase) {}

    float Sine(float hertz) { return std::sin(2 * pi * Advance(hertz)); }

    // The jump is rounded off, or high notes would whistle.
    float Saw(float hertz)
    {
        const float step = hertz / rate;
        const float at = Advance(hertz);
        // Non-zero only within one sample after the jump, as `before` is within one sample ahead
        // of it. Right at the jump they bring the wave to 0 from either side, instead of letting
        // it leap from 1 to -1. This divides by `step`, so the pitch must be above zero.
        const float after = std::max(0.0f, 1 - at / step);
        const float before = std::max(0.0f, 1 - (1 - at) / step);
        return 2 * at - 1 + after * after - before * before;
    }

private:
    float Advance(float hertz)
    {
        phase += hertz / rate;
        // Subtracts the result of the comparison, 1 after a full turn and otherwise 0. One
        // subtraction is enough as long as the pitch is below the sample rate.
        return phase -= phase >= 1;
    }

    float phase;
};

// Two poles, with a resonance that grows with `focus`.
class Filter {
public:
    Filter(float hertz, float focus) : damping(1 / focus) { Tune(hertz); }

    // Leaves the filter's memory alone, so it can be called for every sample to sweep the pitch
    // smoothly.
    void Tune(float hertz)
    {
        const float angle = pi * hertz / rate;
        // The first two terms of the tangent, which the filter needs to sit at the right pitch,
        // and much cheaper when retuning at every sample.
        gain = angle * (1 + angle * angle / 3);
        feedback = 1 / (1 + gain * (gain + damping));
    }

    // Runs the filter through Band. Call one or the other per sample, as calling both would move
    // it on twice.
    float Low(float input)
    {
        Band(input);
        return low;
    }

    float Band(float input)
    {
        const float band = feedback * (bandState + gain * (input - lowState));
        low = lowState + gain * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        // Scaling by the damping keeps the tuned pitch at its own level, so more focus narrows the
        // band without making it louder.
        return band * damping;
    }

private:
    float damping;
    float gain = 0;
    float feedback = 0;
    float bandState = 0;
    float lowState = 0;
    float low = 0;
};

// Turns a buzz or noise into a vowel: two bands from the vowel and a fixed, faint one side by
// side, then a low pass that dulls them as distance does.
class Mouth {
public:
    explicit Mouth(Track::Vowel vowel) : first(vowel.first, 3), second(vowel.second, 4) {}

    float Shape(float input)
    {
        return distance.Low(first.Band(input) + 0.7f * second.Band(input) + 0.16f * third.Band(input));
    }

private:
    Filter first;
    Filter second;
    Filter third{2700, 4};
    Filter distance{3200, 0.7f};
};

// Echoes between walls at these distances, in samples, and then smears them.
void AddRoom(std::vector<float>& channel, float amount, float seconds, int widening)
{
    constexpr float dulling = 0.55f;
    constexpr float smearing = 0.6f;
    std::vector<float> room(channel.size());
    for (const int wall : {1327, 1601, 1873, 2143, 2467}) {
        std::vector<float> echo(wall + widening);
        // Chosen so that echoes fall to a thousandth after `seconds`. If a round trip takes a
        // tenth of that time, 0.501 is kept per trip, and ten trips give 0.001.
        const float kept = std::pow(0.001f, Count(echo) / rate / seconds);
        float dull = 0;
        for (size_t i = 0, at = 0; i < channel.size(); ++i, at = at + 1 == echo.size() ? 0 : at + 1) {
            room[i] += echo[at];
            // A low pass inside the loop takes more of the high notes on each trip, as soft walls
            // would.
            dull += (echo[at] - dull) * dulling;
            // Must follow the read above: the cell holds the sound from one round trip ago until
            // it is replaced here.
            echo[at] = channel[i] + dull * kept;
        }
    }
    // Each pass spreads an echo into many close ones while leaving the balance of low and high as
    // it was, so that single echoes are no longer heard.
    for (const int gap : {557, 211, 83}) {
        std::vector<float> held(gap + widening / 3);
        for (size_t i = 0, at = 0; i < room.size(); ++i, at = at + 1 == held.size() ? 0 : at + 1) {
            const float input = room[i] + held[at] * smearing;
            room[i] = held[at] - input * smearing;
            held[at] = input;
        }
    }
    for (size_t i = 0; i < channel.size(); ++i)
        channel[i] += room[i] * amount / 3;
}

// Follows the slow average of the signal and subtracts it, which removes what lies below about 25
// Hz. It would use up headroom without being heard.
void RemoveRumble(std::vector<float>& channel)
{
    constexpr float share = 2 * pi * 25 / rate;
    float level = 0;
    for (float& sample : channel) {
        level += (sample - level) * share;
        sample -= level;
    }
}

// The level of a loop over its round, or of a sound over its loudest 0.4 s.
float Level(const std::vector<float>& left, const std::vector<float>& right, bool isLoop)
{
    const int frames = Count(left);
    const int window = isLoop ? frames : std::min(frames, RoundToInt(0.4f * rate));
    // A double, because samples are added and later taken away again, and float rounding errors
    // would build up over a long sound.
    double power = 0;
    double loudest = 0;
    for (int i = 0; i < frames; ++i) {
        power += (left[i] * left[i] + right[i] * right[i]) / 2;
        if (i >= window)
            power -= (left[i - window] * left[i - window] + right[i - window] * right[i - window]) / 2;
        // Counts only full windows. A sound shorter than 0.4 s is measured over its whole length,
        // and a loop has just one window, its round.
        if (i + 1 >= window)
            loudest = std::max(loudest, power);
    }
    return static_cast<float>(std::sqrt(std::max(0.0, loudest) / std::max(1, window)));
}

// Turns the sound down just before and while a sample would pass `peak`, and back up over a moment, which is heard as
// a sound that is a little denser rather than as distortion. A loop is held down across its join as anywhere else.
void HoldDown(std::vector<float>& left, std::vector<float>& right, float peak, bool isLoop)
{
    const float release = 1 - std::exp(-1 / (0.03f * rate));
    const float attack = 1 - std::exp(-1 / (0.0015f * rate));
    const int frames = Count(left);
    std::vector<float> gain(frames);
    for (int i = 0; i < frames; ++i) {
        const float loudest = std::max(std::abs(left[i]), std::abs(right[i]));
        // The gain this sample needs by itself: 0.9 under a peak of 0.6 needs 0.667.
        gain[i] = loudest > peak ? peak / loudest : 1;
    }
    // A second time round a loop carries the gain at its end over to its start.
    const int rounds = isLoop ? 2 : 1;
    float held = 1;
    for (int i = 0; i < rounds * frames; ++i) {
        float& at = gain[i % frames];
        // After a dip the gain climbs back to 1 over some 30 ms. Taking the lower value means that
        // smoothing never lets a sample past the peak.
        held = at = std::min(at, held + (1 - held) * release);
    }
    held = 1;
    // The same backwards in time and much faster, which lowers the gain shortly before a loud
    // sample rather than on it.
    for (int i = rounds * frames - 1; i >= 0; --i) {
        float& at = gain[i % frames];
        held = at = std::min(at, held + (1 - held) * attack);
    }
    for (int i = 0; i < frames; ++i) {
        left[i] *= gain[i];
        right[i] *= gain[i];
    }
}

} // namespace

// Members are initialised in the order they are declared, so `length` has to be declared before
// `left`, and `left` before `right`.
Track::Track(float seconds, bool isLoop)
    : length(RoundToInt(seconds * rate)), isLoop(isLoop),
      left(length + (isLoop ? RoundToInt(loopTailSeconds * rate) : 0)), right(left.size())
{
}

// The way onto the channels for every source. `sampleAt` is called once per sample, in order,
// because the sources carry state from one sample to the next.
template <class Source>
void Track::Play(Cue cue, float seconds, Source sampleAt)
{
    // The squares of the two gains add up to the same at any pan, so a sound does not get louder
    // as it moves. A pan outside -1 to 1 would give the root of a negative number.
    const float leftGain = cue.gain * std::sqrt(1 - cue.pan);
    const float rightGain = cue.gain * std::sqrt(1 + cue.pan);
    const int first = RoundToInt(cue.time * rate);
    // Cuts the sound at the end of the channel. A cue past the end gives a count below zero and
    // plays nothing, but a negative time would write before the start.
    const int count = std::min(RoundToInt(seconds * rate), Count(left) - first);
    for (int i = 0; i < count; ++i) {
        const float sample = sampleAt(i / rate);
        left[first + i] += sample * leftGain;
        right[first + i] += sample * rightGain;
    }
}

void Track::Ring(Cue cue, float hertz, float decay)
{
    Thump(cue, {hertz}, decay);
}

void Track::Thump(Cue cue, Glide pitch, float decay)
{
    constexpr float attack = 0.0008f;
    const float kept = std::exp(-1 / (decay * rate));
    Oscillator tone;
    float level = 1;
    Play(cue, decay * decaysHeard, [&](float time) {
        level *= kept;
        // The pitch falls with the square of the level, so it settles before the sound has faded.
        // A kick from 150 to 48 Hz is at 73.5 Hz when its level is a half.
        return tone.Sine(pitch.to + (pitch.from - pitch.to) * level * level) * level * std::min(1.0f, time / attack);
    });
}

void Track::Hiss(Cue cue, float hertz, float focus, float decay)
{
    // Even a clap comes in over a moment, or its first sample would be a step that clicks.
    constexpr float attack = 0.0006f;
    const float kept = std::exp(-1 / (decay * rate));
    Filter filter(hertz, focus);
    // A narrow band lets less through, which this makes up for.
    float level = std::sqrt(focus * 5000 / hertz);
    // The level starts from the make-up above, for example 4 at focus 4 and 1250 Hz, and decays
    // with each sample.
    Play(cue, decay * decaysHeard,
         [&](float time) { return filter.Band(Noise()) * (level *= kept) * std::min(1.0f, time / attack); });
}

void Track::Whoosh(Cue cue, Glide hertz, float seconds, float peakAt)
{
    Filter filter(hertz.from, 1.6f);
    Filter soften(6000, 0.7f);
    Play(cue, seconds, [&](float time) {
        const float share = time / seconds;
        // Retuned at every sample, since steps in the sweep would be heard.
        filter.Tune(Lerp(hertz.from, hertz.to, share));
        return 3 * soften.Low(filter.Band(Noise())) * Swell(share, peakAt);
    });
}

void Track::Bell(Cue cue, int note, float decay)
{
    Ring(cue, Hertz(note), decay);
    // The overtones are slightly off whole multiples, which gives the shimmer of metal, and they
    // fade sooner than the note.
    Ring({cue.time, cue.gain * 0.3f, cue.pan}, Hertz(note) * 2.005f, decay * 0.55f);
    Ring({cue.time, cue.gain * 0.1f, cue.pan}, Hertz(note) * 4.16f, decay * 0.2f);
}

void Track::Marimba(Cue cue, int note, float decay)
{
    Ring(cue, Hertz(note), decay);
    // Two octaves above the note, as marimba bars are tuned, and gone in a fifth of the time. The
    // noise below is the tap of the mallet.
    Ring({cue.time, cue.gain * 0.25f, cue.pan}, Hertz(note) * 4, decay * 0.2f);
    Hiss({cue.time, cue.gain * 0.08f, cue.pan}, 1500, 1, 0.004f);
}

void Track::Keys(Cue cue, Notes chord, float seconds)
{
    constexpr float release = 0.18f;
    constexpr float strum = 0.008f;
    int finger = 0;
    for (const int note : chord) {
        const float hertz = Hertz(note);
        // Notes alternate between left and right, whatever the pan of the cue, and start 8 ms
        // apart like fingers on keys.
        Play({cue.time + finger * strum, cue.gain, finger % 2 ? 0.3f : -0.3f}, seconds + release, [&](float time) {
            // A tine's overtones die away sooner than its note.
            const float angle = 2 * pi * hertz * time;
            // The sine bends its own phase, which adds overtones. The depth falls from 1.65 at the
            // start to 1 after 0.11 s, and on towards 0.35, so a bright strike turns mellow.
            return std::sin(angle + std::sin(angle) * (0.35f + 1.3f / (1 + 9 * time))) / (1 + 2.2f * time) *
                   Envelope(time, 0.004f, seconds, release);
        });
        ++finger;
    }
}

void Track::Bass(Cue cue, int note, float seconds)
{
    constexpr float release = 0.06f;
    const float hertz = Hertz(note);
    // Starts half a turn on, because the lowest tone of the saw runs opposite to a sine. Without
    // this the two would partly cancel out.
    Oscillator sine(0.5f);
    Oscillator saw;
    Filter filter(hertz, 0.9f);
    Play(cue, seconds + release, [&](float time) {
        // Opens at 8.5 times the note and closes towards 2.5 times, which gives the pluck at the
        // start.
        filter.Tune(hertz * (2.5f + 6 / (1 + 25 * time)));
        return (0.6f * sine.Sine(hertz) + 0.6f * filter.Low(saw.Saw(hertz))) / (1 + 1.5f * time) *
               Envelope(time, 0.006f, seconds, release);
    });
}

// Two saws a little out of tune, under a filter that opens with their loudness.
void Track::Saws(Cue cue, int note, float seconds, float attack, float release, float brightness)
{
    for (const float side : {-1.0f, 1.0f}) {
        // The pair lies 0.3 percent to either side of the note: at 440 Hz they drift against each
        // other about 2.6 times a second.
        const float hertz = Hertz(note) * (1 + side * 0.003f);
        // A random start keeps the saws of a chord from jumping together, which would make a spike
        // at the attack.
        Oscillator saw(random.Value());
        Filter filter(hertz, 0.8f);
        Play({cue.time, cue.gain / 2, side * 0.5f}, seconds + release, [&](float time) {
            const float level = Envelope(time, attack, seconds, release);
            filter.Tune(hertz + brightness * level * (0.6f + 0.4f / (1 + 5 * time)));
            return filter.Low(saw.Saw(hertz)) * level;
        });
    }
}

void Track::Brass(Cue cue, Notes chord, float seconds)
{
    // The release grows with the length, so that short calls stay crisp and long chords ring off.
    for (const int note : chord)
        Saws(cue, note, seconds, 0.03f, 0.08f + seconds * 0.3f, 2800);
}

void Track::Pad(Cue cue, Notes chord, float seconds)
{
    for (const int note : chord)
        Saws(cue, note, seconds, seconds * 0.35f, 0.9f, 900);
}

void Track::Kick(Cue cue)
{
    Thump(cue, {150, 48}, 0.075f);
    Hiss({cue.time, cue.gain * 0.08f}, 2000, 1, 0.004f);
}

void Track::Snare(Cue cue)
{
    Thump({cue.time, cue.gain * 0.5f, cue.pan}, {240, 180}, 0.035f);
    Hiss(cue, 2400, 0.8f, 0.05f);
}

void Track::Shaker(Cue cue)
{
    Hiss(cue, 7000, 2, 0.018f);
}

void Track::Cymbal(Cue cue, float decay)
{
    Hiss({cue.time, cue.gain, -0.5f}, 5200, 1.8f, decay);
    Hiss({cue.time, cue.gain, 0.5f}, 7400, 2.2f, decay * 0.8f);
}

void Track::Chimes(Cue cue, Notes notes, float secondsApart, float decay)
{
    // Replaces the caller's pan in this local copy. Four notes sit at -0.35, -0.175, 0 and 0.175.
    cue.pan = -0.35f;
    for (const int note : notes) {
        Bell(cue, note, decay);
        cue.time += secondsApart;
        cue.pan += 0.7f / Count(notes);
    }
}

// Six groups of seven voices, from left to right. `seconds` must be more than 1.4 times `rise`: a
// group may start late by 0.4 of the rise, and the rise still has to fit into what is left.
void Track::Shout(Cue cue, Vowel vowel, float rise, float seconds, float bend)
{
    constexpr int sections = 6;
    constexpr int throatsInSection = 7;
    struct Throat {
        Oscillator cords;
        float hertz = 0;
        float drift = 0;
    };
    for (int section = 0; section < sections; ++section) {
        std::vector<Throat> throats;
        for (int i = 0; i < throatsInSection; ++i)
            throats.push_back({Oscillator(random.Value()), random.Range(150.0f, 390.0f), random.Range(-0.2f, 0.2f)});
        // Larger and smaller heads: one factor shifts both resonances, so the vowel stays the
        // same.
        const float build = random.Range(0.85f, 1.2f);
        Mouth mouth({vowel.first * build, vowel.second * build});
        const float late = random.Range(0.0f, rise * 0.4f);
        const float span = seconds - late;
        Play({cue.time + late, cue.gain / 3, Lerp(-0.85f, 0.85f, section / (sections - 1.0f))}, span, [&](float time) {
            const float share = time / span;
            const float level = Swell(share, rise / span);
            // The pitch moves towards `bend` over the shout, and also goes up and down with the
            // loudness, as voices do when they strain.
            const float pitch = Lerp(1.0f, bend, share) * (0.82f + 0.18f * level);
            // The thousands who are further off are only a breath.
            float voices = 5 * Noise();
            for (Throat& throat : throats)
                voices += 0.55f * throat.cords.Saw(throat.hertz * (pitch + throat.drift * share));
            return mouth.Shape(voices) * level;
        });
    }
}

void Track::Chatter(Cue cue, float seconds)
{
    static constexpr Vowel vowels[] = {{730, 1150}, {530, 1800}, {570, 880}, {400, 2000}, {640, 1250}, {420, 950}};
    constexpr float syllablesPerSecond = 70;
    constexpr float breathSeconds = 2;
    // At 70 syllables a second of about 0.24 s each, some 17 overlap at any time, enough to blur
    // the words.
    for (float time = 0; time < seconds; time += 1 / syllablesPerSecond) {
        const float span = random.Range(0.12f, 0.36f);
        const float hertz = random.Range(105.0f, 270.0f);
        const float bend = random.Range(-0.25f, 0.2f);
        Oscillator cords;
        Mouth mouth(random.Pick(vowels));
        Play({cue.time + time, cue.gain * random.Range(0.15f, 0.55f), random.Range(-0.9f, 0.9f)}, span, [&](float at) {
            return mouth.Shape(cords.Saw(hertz * (1 + bend * at / span)) + 0.7f * Noise()) * Swell(at / span, 0.3f);
        });
    }
    // Breaths of 2 s start every half second, so about four overlap and leave no gap. The last
    // ones run past `seconds`, into the tail of a loop.
    for (float time = 0; time < seconds; time += breathSeconds / 4)
        Whoosh({cue.time + time, cue.gain * 0.55f, random.Range(-0.8f, 0.8f)},
               {random.Range(380.0f, 700.0f), random.Range(380.0f, 700.0f)}, breathSeconds);
}

void Track::Applause(Cue cue, float seconds, int claps)
{
    for (int i = 0; i < claps; ++i) {
        const float share = random.Value();
        // The claps are spread evenly, and it is their loudness that swells and fades. The random
        // part sets near hands apart from far ones.
        const float gain = cue.gain * Swell(share, 0.25f) * random.Range(0.3f, 1.0f);
        Hiss({cue.time + share * seconds, gain, random.Range(-0.9f, 0.9f)}, random.Range(900.0f, 2400.0f), 2, 0.007f);
    }
}

void Track::Whistle(Cue cue, Glide pitch, float seconds)
{
    Oscillator lips;
    Play(cue, seconds, [&](float time) {
        const float share = time / seconds;
        // Only 0.8 of the swell is used for the pitch, so it rises and comes only part of the way
        // back: from 1800 up to 2600 Hz, and it ends near 2040.
        return lips.Sine(Lerp(pitch.from, pitch.to, Swell(share * 0.8f, 0.45f))) * Swell(share, 0.3f);
    });
}

void Track::Reverberate(float amount, float seconds)
{
    AddRoom(left, amount, seconds, 0);
    // Slightly longer paths than on the left make the two sides differ, which is heard as width.
    AddRoom(right, amount, seconds, 47);
}

void Track::Master(float loudness, float peak, std::span<float> outLeft, std::span<float> outRight)
{
    constexpr float fadeInSamples = 16;
    const float fadeOutSamples = length / 6.0f;
    for (std::vector<float>* channel : {&left, &right}) {
        RemoveRumble(*channel);
        // Adds a loop's tail to its start, so that echoes carry on across the join. A short sound
        // has no tail, and the loop does not run.
        for (int i = length; i < Count(*channel); ++i)
            (*channel)[i % length] += (*channel)[i];
        channel->resize(length);
        // Fading a loop would leave a hole at its join. A short sound fades over its last sixth,
        // so that a cut echo does not end abruptly.
        if (!isLoop) {
            for (int i = 0; i < length; ++i)
                (*channel)[i] *= std::min({1.0f, i / fadeInSamples, (length - 1 - i) / fadeOutSamples});
        }
    }
    // Turning up and holding down change each other's result a little, so they take a few turns. Holding down also
    // lifts or lowers the middle a little, which is taken off again each time.
    const float wanted = std::pow(10.0f, loudness / 20);
    for (int turn = 0; turn < 5; ++turn) {
        const float level = Level(left, right, isLoop);
        // Silence has no level to scale from, and dividing by it would fill the sound with invalid
        // numbers.
        if (level <= 0)
            break;
        std::ranges::transform(left, left.begin(), [&](float sample) { return sample * wanted / level; });
        std::ranges::transform(right, right.begin(), [&](float sample) { return sample * wanted / level; });
        HoldDown(left, right, peak, isLoop);
        RemoveRumble(left);
        RemoveRumble(right);
    }
    // Taking off the middle can leave a peak a little past `peak`, which would add up with the peaks of other sounds.
    HoldDown(left, right, peak, isLoop);
    // Removing rumble and changing the gain can move the ends away from zero again. Sixteen
    // samples at either end bring them back without a click, and can only lower the peaks.
    for (std::vector<float>* channel : {&left, &right}) {
        if (!isLoop) {
            for (int i = 0; i < length; ++i)
                (*channel)[i] *= std::min({1.0f, i / fadeInSamples, (length - 1 - i) / fadeInSamples});
        }
    }
    // The spans must have room for `length` samples each, which is not checked here.
    std::ranges::copy(left, outLeft.begin());
    std::ranges::copy(right, outRight.begin());
}

} // namespace luminars::art
