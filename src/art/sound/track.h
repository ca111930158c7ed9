#pragma once

#include "engine/audio/sound.h"
#include "engine/base/random.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace luminars::art {

// When a sound comes, in seconds, how loud it is beside the others on its track, and where: -1 is left and 1 right.
struct Cue {
    float time = 0;
    float gain = 1;
    float pan = 0;
};

// A pitch or a filter's frequency that slides, in hertz.
struct Glide {
    float from = 0;
    float to = from;
};

// A stereo recording that instruments are played onto. Notes are numbered in semitones, with middle C at 60.
class Track {
public:
    using Notes = std::initializer_list<int>;

    // What rings on past the end of a loop is heard at its start.
    Track(float seconds, bool isLoop);

    // Plain material. `decay` is the time in which a sound falls to about a third.

    // A struck thing's tone.
    void Ring(Cue cue, float hertz, float decay);
    // A tone that drops as it dies away: a drum, a thud, a bubble.
    void Thump(Cue cue, Glide pitch, float decay);
    // A burst of noise round a frequency. A greater `focus` is nearer to a tone.
    void Hiss(Cue cue, float hertz, float focus, float decay);
    // Noise that swells and fades. `peakAt` is a share of its length.
    void Whoosh(Cue cue, Glide hertz, float seconds, float peakAt = 0.5f);

    // Instruments.

    void Bell(Cue cue, int note, float decay = 0.3f);
    void Marimba(Cue cue, int note, float decay = 0.12f);
    void Keys(Cue cue, Notes chord, float seconds);
    void Bass(Cue cue, int note, float seconds);
    void Brass(Cue cue, Notes chord, float seconds);
    void Pad(Cue cue, Notes chord, float seconds);
    void Kick(Cue cue);
    void Snare(Cue cue);
    void Shaker(Cue cue);
    void Cymbal(Cue cue, float decay = 0.5f);
    // A run of bells, one note after another.
    void Chimes(Cue cue, Notes notes, float secondsApart, float decay = 0.25f);

    // People.

    // The two resonances that make a vowel, in hertz.
    struct Vowel {
        float first = 0;
        float second = 0;
    };
    // Many voices on one vowel, which swell for `rise` seconds and then fall away. Their pitch ends `bend` times as
    // high.
    void Shout(Cue cue, Vowel vowel, float rise, float seconds, float bend);
    void Chatter(Cue cue, float seconds);
    void Applause(Cue cue, float seconds, int claps);
    void Whistle(Cue cue, Glide pitch, float seconds);

    // Puts everything played so far into a room, in which it takes `seconds` to die away.
    void Reverberate(float amount, float seconds);
    // Writes the finished sound at `loudness`, in dBFS: the level of a loop over its whole round, or of anything else
    // over its loudest 0.4 s. Where that would take a sample past `peak`, the sound is held down for a moment there.
    void Master(float loudness, float peak, std::span<float> outLeft, std::span<float> outRight);

    RandomGenerator random{1};

private:
    // Adds `sampleAt(seconds since the cue)`, which is asked for each sample in turn.
    template <class Source>
    void Play(Cue cue, float seconds, Source sampleAt);
    void Saws(Cue cue, int note, float seconds, float attack, float release, float brightness);
    float Noise() { return random.Value() * 2 - 1; }

    int length;
    bool isLoop;
    std::vector<float> left;
    std::vector<float> right;
};

} // namespace luminars::art
