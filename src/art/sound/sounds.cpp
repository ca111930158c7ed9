/*
 * Makes the game's sounds in code rather than from recordings. A play function lays notes, knocks,
 * noise and crowd voices onto a Track at times in seconds, and the recipes table pairs it with an
 * Sfx, a length and the levels for mastering. MakeSound wraps a row in a closure that builds a
 * Track, plays the row onto it and masters the result into the sound's left and right samples.
 * GetSound builds the map of these sounds on its first call, and later calls look sounds up in it.
 * Within a play function order matters only around Reverberate, which works on what has been laid
 * down before it.
 */
#include "art/sound/sounds.h"

#include "art/sound/track.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/scene/node.h"

#include <map>

// Everything with a pitch is in D major, so that any sound sits well on the menu's music.

namespace luminars::art {
namespace {

// clang-format off
enum Note {
    // Numbers count semitones, with A4 at 69 for 440 Hz, as Hertz in track.cpp expects. The enum
    // is unscoped so that a note can be passed as an int and shifted by adding to it.
    G1 = 31, A1 = 33, B1 = 35, D2 = 38, E2 = 40, Fs2 = 42, G2 = 43, A2 = 45, B2 = 47,
    D3 = 50, E3 = 52, Fs3 = 54, G3 = 55, A3 = 57, B3 = 59, Cs4 = 61,
    D4 = 62, E4 = 64, Fs4 = 66, G4 = 67, A4 = 69, B4 = 71, Cs5 = 73,
    D5 = 74, E5 = 76, Fs5 = 78, G5 = 79, A5 = 81, B5 = 83, Cs6 = 85,
    D6 = 86, E6 = 88, Fs6 = 90, A6 = 93, B6 = 95, D7 = 98,
};
// clang-format on
constexpr int fifth = 7;
// Twelve semitones double the frequency: D2 is 38, and 38 + 12 = 50 is D3.
constexpr int octave = 12;

// The two resonances of a mouth in hertz. Shout scales both by one random factor per section of
// the crowd, so these are middles rather than exact pitches.
constexpr Track::Vowel ah{780, 1250};
constexpr Track::Vowel eh{600, 1750};
constexpr Track::Vowel oo{380, 800};

// A note of a tune. Its start and its length are in beats.
struct Step {
    // Counted from the start of the tune, not of its bar, so a tune needs no bar offset when it is
    // played.
    float beat;
    int note;
    // Only MatchIntro reads this. The marimba and bells of MenuMusic ring for a fixed decay
    // instead.
    float beats = 0.5f;
};

// A bass note and the chord over it. MatchIntro uses three chord notes and sets `d` to 0, which it
// must then never play.
struct Bar {
    int root;
    int a, b, c, d;
};

// The bat and the ball.

void BatSoft(Track& t)
{
    // Cues read as time in seconds, gain, and pan from -1 on the left to 1 on the right. Gains
    // only balance the parts of one sound, as mastering sets the final level.
    t.Thump({0, 0.8f}, {260, 170}, 0.022f);
    t.Ring({0, 1}, 590, 0.016f);
    t.Ring({0, 0.5f}, 1040, 0.011f);
    t.Hiss({0, 0.6f}, 1500, 1, 0.006f);
    // Comes last because it adds echoes of what is already on the track; a part laid down after it
    // would be dry.
    t.Reverberate(0.08f, 0.4f);
}

// The middle of the bat rings higher and longer, and comes back off the stands.
void BatHard(Track& t)
{
    // The first knock is the hit. The other two are its echoes, at a tenth and a twentieth of its
    // gain, first from the left and then from the right.
    for (const Cue knock : {Cue{0, 1}, Cue{0.19f, 0.1f, -0.6f}, Cue{0.31f, 0.05f, 0.6f}}) {
        t.Hiss({knock.time, 1.5f * knock.gain, knock.pan}, 2600, 0.8f, 0.009f);
        t.Ring(knock, 1130, 0.018f);
        t.Ring({knock.time, 0.7f * knock.gain, knock.pan}, 1870, 0.012f);
        t.Ring({knock.time, 0.4f * knock.gain, knock.pan}, 2960, 0.01f);
    }
    // Outside the loop, so the low body of the hit is heard once and the echoes stay thin, as if
    // from far off.
    t.Ring({0, 0.6f}, 640, 0.025f);
    t.Thump({0, 0.9f}, {230, 95}, 0.04f);
    t.Reverberate(0.14f, 0.9f);
}

// Leather on turf: a dull thud and a brush of grass that swells a moment, nothing like the crack of the bat.
void Bounce(Track& t)
{
    t.Thump({}, {160, 90}, 0.03f);
    t.Whoosh({0, 0.3f}, {900, 450}, 0.08f, 0.25f);
}

// Footfalls that quicken, under a rising murmur.
void RunUp(Track& t)
{
    float time = 0;
    // The step count goes up inside the time sum, after the body has used it. The gaps shrink from
    // 0.23 s to 0.182 s, which puts the six footfalls at 0, 0.23, 0.448, 0.654, 0.848 and 1.03 s.
    for (int step = 0; step < 6; time += 0.23f - 0.012f * step++) {
        const float gain = 0.45f + 0.1f * step;
        // Even steps fall a little to the left and odd ones to the right, like two feet.
        t.Thump({time, gain, step % 2 ? 0.2f : -0.2f}, {150, 80}, 0.022f);
        t.Hiss({time, gain * 0.2f}, 1300, 0.7f, 0.022f);
    }
    // The murmur needs at least 1.1 s to reach its height, so it peaks just after the last
    // footfall and fills the recipe's 1.6 s.
    t.Shout({0, 0.3f}, oo, 1.1f, 1.6f, 1.3f);
}

// Three knocks within 75 ms, spread across the stereo field, make the stumps. Five thinner ones at
// random pitches follow, fading with time: the gain 0.36 - 0.4 * time gives 0.304 at 0.14 s and
// 0.1 at 0.65 s.
void Stumps(Track& t)
{
    const auto knock = [&](Cue cue, float hertz) {
        t.Ring(cue, hertz, 0.03f);
        // An overtone at 2.7 times the pitch is no whole multiple of it, so the knock sounds like
        // struck wood rather than a note.
        t.Ring({cue.time, cue.gain * 0.6f, cue.pan}, hertz * 2.7f, 0.016f);
        t.Hiss({cue.time, cue.gain * 0.7f, cue.pan}, 2800, 1, 0.005f);
    };
    t.Thump({0, 0.8f}, {220, 110}, 0.035f);
    knock({0, 1}, 720);
    knock({0.028f, 0.8f, -0.3f}, 890);
    knock({0.075f, 0.6f, 0.3f}, 640);
    // The bails come down.
    for (const float time : {0.14f, 0.42f, 0.51f, 0.6f, 0.65f})
        knock({time, 0.36f - 0.4f * time, t.random.Range(-0.6f, 0.6f)}, t.random.Range(1400.0f, 1900.0f));
    t.Reverberate(0.15f, 0.8f);
}

// A slap of leather, and a falling sting for the batter.
void Catch(Track& t)
{
    t.Hiss({0, 1.2f}, 1200, 1.2f, 0.014f);
    t.Thump({}, {240, 120}, 0.03f);
    // A short chord leads down to a longer one with B2 at the bottom, which is what makes the
    // sting fall.
    t.Brass({0.1f, 0.22f}, {Fs3, Cs4}, 0.14f);
    t.Brass({0.3f, 0.25f}, {B2, Fs3, B3}, 0.45f);
    t.Reverberate(0.2f, 0.8f);
}

// The crowd.

// Long enough that its round is not heard: the murmur rises and falls, and some of the crowd clap or call out.
void CrowdLoop(Track& t)
{
    // The chatter runs for the 23 s that the recipe gives the loop, and the two must change
    // together or the murmur would have a gap. What rings on past the end is added to the start by
    // Master.
    t.Chatter({}, 23);
    // Shouts come about five seconds apart, with claps and whistles in between, so that no moment
    // stands out as the point where the loop starts again.
    t.Shout({2, 0.22f}, ah, 1.4f, 3.2f, 0.95f);
    t.Shout({7.2f, 0.25f}, oo, 1.5f, 3.4f, 1.05f);
    t.Shout({12.6f, 0.18f, -0.3f}, eh, 1.2f, 2.8f, 1.02f);
    t.Shout({17.8f, 0.24f, 0.3f}, ah, 1.6f, 3.6f, 0.97f);
    t.Applause({4.5f, 0.4f}, 3, 50);
    t.Applause({15, 0.3f, 0.2f}, 2.4f, 36);
    t.Applause({20.6f, 0.25f, -0.3f}, 2, 28);
    t.Whistle({3.1f, 0.035f, 0.7f}, {1700, 2350}, 0.45f);
    t.Whistle({8.6f, 0.025f, -0.7f}, {1900, 2500}, 0.6f);
    t.Whistle({14.2f, 0.03f, 0.4f}, {1800, 2200}, 0.5f);
    t.Whistle({19.9f, 0.02f, -0.5f}, {2000, 2600}, 0.4f);
    t.Reverberate(0.9f, 1.6f);
}

// One long shout whose pitch climbs by 8 percent, with 320 claps from 0.7 s to 3.3 s. Both end
// before the recipe's 3.8 s, which leaves room for the echoes.
void CrowdRoar(Track& t)
{
    t.Shout({0.05f}, ah, 0.7f, 3.3f, 1.08f);
    t.Applause({0.7f, 0.8f}, 2.6f, 320);
    t.Whistle({0.9f, 0.1f, 0.6f}, {1800, 2600}, 0.55f);
    t.Reverberate(0.7f, 1.5f);
}

// A beat after the stumps are hit, or the ball is held, once their clatter or the catcher's sting has passed, the whole
// ground goes up at once, and stays up a while further off. The burst is over before the next run-up, which a batter
// who is quick to the crease soon brings.
void CrowdWicket(Track& t)
{
    // Both delays are measured from the start of this sound, so it is meant to be started together
    // with Stumps or Catch. The last bail lands at 0.65 s and the catcher's chord is held until
    // 0.75 s, both before this.
    constexpr float up = 0.9f;
    constexpr float burst = 0.55f;
    // One shout bends down to 0.86 of its pitch while the next bends up to 1.05, which pulls the
    // voices apart and makes the crowd sound bigger.
    t.Shout({up}, ah, 0.2f, burst, 0.86f);
    t.Shout({up + 0.05f, 0.8f}, eh, 0.25f, burst - 0.05f, 1.05f);
    t.Applause({up + 0.05f, 0.9f}, burst, 500);
    t.Whistle({up + 0.4f, 0.09f, -0.6f}, {2000, 2700}, 0.4f);
    // The gain looks tiny, but the recipe asks for a loudness of -5 under a peak of 0.65. Master
    // turns everything up and then holds down only what passes the peak, so quiet parts end up
    // much nearer to the burst than their gains suggest.
    t.Shout({up + 0.4f, 0.01f}, ah, 0.5f, 2.2f, 0.9f);
    t.Reverberate(0.5f, 0.8f);
}

// The pitch sinks to 0.68 of where it began, and that long fall is what makes it a groan rather
// than a cheer.
void CrowdGroan(Track& t)
{
    t.Shout({}, oo, 0.35f, 1.6f, 0.68f);
    t.Reverberate(0.7f, 1.3f);
}

// Runs are clapped, by a part of the crowd.
void CrowdApplause(Track& t)
{
    // Claps are spread evenly in time, but are loudest a quarter of the way in, at about half a
    // second.
    t.Applause({0.05f, 0.8f}, 1.9f, 480);
    t.Shout({0, 0.22f}, eh, 0.3f, 1.2f, 1.02f);
    t.Reverberate(0.6f, 1.3f);
}

// Nothing came of it: the murmur that rose with the run-up falls back.
void CrowdSettle(Track& t)
{
    t.Shout({0, 0.7f}, oo, 0.3f, 1.8f, 0.85f);
    t.Applause({0.3f, 0.2f}, 1, 14);
    t.Reverberate(0.7f, 1.3f);
}

// Music.

void FinalChord(Track& t, float time, float seconds)
{
    // Brass sounds on after `seconds` for 0.08 s plus 0.3 of the length, so callers need that much
    // more room in their recipe. In MatchIntro the chord starts at 7.52 s and is gone by about
    // 9.03 s of 10.
    t.Brass({time, 0.3f}, {D4, Fs4, A4, D5}, seconds);
    t.Bass({time, 0.5f}, D2, seconds);
    t.Kick({time, 0.7f});
    t.Cymbal({time, 0.16f}, 0.4f);
}

// A four: horns and drums, under a crowd that is on its feet: the roar swells over the horns and is clapped.
void Boundary(Track& t)
{
    // Two short chords climb towards the held D chord at 0.28 s, where bass, kick and cymbal join
    // in.
    t.Brass({0, 0.2f}, {A3, D4, Fs4}, 0.08f);
    t.Brass({0.14f, 0.2f}, {B3, E4, A4}, 0.08f);
    t.Snare({0, 0.12f});
    t.Snare({0.14f, 0.15f});
    t.Brass({0.28f, 0.22f}, {D4, Fs4, A4, D5}, 0.55f);
    t.Bass({0.28f, 0.35f}, D2, 0.55f);
    t.Kick({0.28f, 0.25f});
    t.Cymbal({0.28f, 0.06f}, 0.4f);
    t.Shout({0.05f}, ah, 0.5f, 1.7f, 0.95f);
    t.Applause({0.4f, 0.6f}, 1.5f, 420);
    t.Reverberate(0.4f, 1.3f);
}

// A six: a drum roll and horns that climb a step higher than a four's lead in, and hold their chord while the crowd
// roars twice over, louder and fuller than for a four, and rings on after it.
void Six(Track& t)
{
    constexpr float chord = 0.45f;
    // Eight hits 0.055 s apart, the last at 0.385 s, so the roll is over just before the chord at
    // 0.45 s.
    for (int hit = 0; hit < 8; ++hit)
        t.Snare({0.055f * hit, 0.005f + 0.0012f * hit, hit % 2 ? 0.3f : -0.3f});
    // The lead in is written far quieter than the chord because the recipe's high loudness lifts
    // quiet parts, as in CrowdWicket. At ordinary gains it would be as loud as the chord it leads
    // to.
    t.Brass({0, 0.012f}, {A3, D4, Fs4}, 0.08f);
    t.Brass({0.15f, 0.012f}, {B3, E4, A4}, 0.08f);
    t.Brass({0.3f, 0.013f}, {Cs4, Fs4, B4}, 0.08f);
    t.Brass({chord, 0.22f}, {D4, Fs4, A4, D5}, 1.1f);
    t.Bass({chord, 0.35f}, D2, 1.1f);
    t.Kick({chord, 0.3f});
    t.Cymbal({chord, 0.08f}, 0.8f);
    t.Shout({chord - 0.05f}, ah, 0.4f, 1.6f, 0.95f);
    t.Shout({chord + 0.2f, 0.75f}, eh, 0.5f, 1.3f, 1.08f);
    t.Applause({chord, 0.7f}, 1.5f, 700);
    t.Whistle({chord + 0.6f, 0.1f, 0.6f}, {1800, 2600}, 0.5f);
    t.Whistle({chord + 1.1f, 0.08f, -0.5f}, {2000, 2800}, 0.45f);
    t.Reverberate(0.5f, 0.9f);
}

// Four bars of drums and horns, and a last chord.
void MatchIntro(Track& t)
{
    constexpr float beat = 0.47f;
    // One chord to a bar, on D, B, G and A. The last one leans back to the D of the final chord.
    constexpr Bar bars[] = {{D2, A3, D4, Fs4, 0}, {B1, B3, D4, Fs4, 0}, {G1, B3, D4, G4, 0}, {A1, A3, Cs4, E4, 0}};
    // Beats run on through the four bars, 0 to 16. The last note starts at beat 15, and the final
    // chord comes in at beat 16.
    constexpr Step tune[] = {
        {0, A4}, {0.75f, A4}, {1.5f, D5, 1.2f}, {3, E5},   {4, Fs5, 1.2f}, {5.5f, E5},   {6, D5, 1}, {7.5f, B4},
        {8, D5}, {8.75f, D5}, {9.5f, G5, 1.2f}, {11, Fs5}, {12, E5, 1.2f}, {13.5f, Cs5}, {14, E5},   {15, A5, 0.8f}};
    float start = 0;
    for (const Bar& bar : bars) {
        // The bass jumps up an octave at beat 2.5. Comparing floats is exact here, since the value
        // comes straight from the list and 2.5 has an exact binary form.
        for (const float at : {0.0f, 0.75f, 1.5f, 2.5f, 3.0f})
            t.Bass({start + at * beat, 0.42f}, bar.root + octave * (at == 2.5f), beat * 0.45f);
        for (const float at : {0.0f, 1.5f, 3.0f})
            t.Brass({start + at * beat, 0.14f}, {bar.a, bar.b, bar.c}, beat * 0.5f);
        // Per beat: a kick on it, a shaker half way and a drum at three quarters. The snare joins
        // on the second and fourth beats.
        for (int i = 0; i < 4; ++i) {
            t.Kick({start + i * beat, 0.55f});
            t.Shaker({start + (i + 0.5f) * beat, 0.13f, 0.4f});
            t.Thump({start + (i + 0.75f) * beat, 0.2f, -0.4f}, {260, i % 2 ? 150.0f : 200.0f}, 0.05f);
            if (i % 2)
                t.Snare({start + i * beat, 0.35f});
        }
        // After the fourth bar this stands at 16 * 0.47 = 7.52 s, which FinalChord below uses as
        // its start.
        start += 4 * beat;
    }
    // Notes are held for 0.8 of their written length, so that repeated ones such as the opening
    // pair of A4 are heard apart.
    for (const Step& step : tune)
        t.Brass({step.beat * beat, 0.3f}, {step.note}, step.beats * beat * 0.8f);
    t.Cymbal({0, 0.14f});
    FinalChord(t, start, 1.1f);
    t.Reverberate(0.35f, 1.4f);
}

void Victory(Track& t)
{
    // Three quick calls on the D chord, then chords on G, A and D, each 0.42 s after the one
    // before.
    for (const float time : {0.0f, 0.13f, 0.26f}) {
        t.Brass({time, 0.28f}, {D4, Fs4, A4}, 0.07f);
        t.Snare({time, 0.3f});
    }
    t.Brass({0.42f, 0.28f}, {G3, D4, G4, B4}, 0.3f);
    t.Brass({0.84f, 0.28f}, {A3, E4, A4, Cs5}, 0.3f);
    t.Kick({0.42f, 0.6f});
    t.Kick({0.84f, 0.6f});
    FinalChord(t, 1.26f, 1.1f);
    t.Chimes({1.3f, 0.14f}, {D6, Fs6, A6, D7}, 0.07f);
    t.Applause({1, 0.5f}, 2.6f, 380);
    t.Reverberate(0.4f, 1.5f);
}

void Defeat(Track& t)
{
    // Keys and one bass note, with no horns or drums. It settles on B minor, the relative minor of
    // D, so it ends in the same key as the rest but sadly.
    t.Keys({0, 0.3f}, {G3, B3, E4, B4}, 0.45f);
    t.Keys({0.5f, 0.28f}, {Fs3, A3, Cs4, A4}, 0.45f);
    t.Keys({1, 0.28f}, {Fs3, B3, D4, Fs4}, 1.3f);
    t.Bass({1, 0.3f}, B1, 1.2f);
    t.Reverberate(0.45f, 1.5f);
}

// In seconds, which makes 100 beats a minute.
constexpr float menuBeat = 0.6f;
// The recipe's length is worked out from this: 16 * 4 * 0.6 = 38.4 s. A loop has to last a whole
// number of bars, or the beat would stumble where it starts again.
constexpr int menuBars = 16;

// An easy groove that goes round eight chords twice. A marimba has the tune first, and bells answer it.
void MenuMusic(Track& t)
{
    // Chord notes rise from `a` to `d`. The voicing relies on this: dropping `a` lightens a chord
    // from below.
    constexpr Bar bars[] = {{D2, Fs3, A3, Cs4, E4}, {B1, Fs3, A3, B3, D4},   {G1, Fs3, A3, B3, D4},
                            {A1, E3, A3, Cs4, E4},  {Fs2, E3, A3, Cs4, Fs4}, {B1, Fs3, A3, D4, Fs4},
                            {E2, G3, B3, D4, Fs4},  {A1, G3, B3, D4, E4}};
    // Covers the first round of chords, beats 0 to 32, and `answer` covers the second, beats 32 to
    // 64.
    constexpr Step tune[] = {{0.5f, A4},   {1, D5},      {1.5f, E5},  {2.5f, Fs5}, {4.5f, Fs5}, {5, E5},
                             {5.5f, D5},   {6.5f, B4},   {8.5f, B4},  {9, D5},     {9.5f, Fs5}, {10.5f, A5},
                             {11.5f, Fs5}, {12, E5},     {16.5f, A4}, {17, Cs5},   {17.5f, E5}, {18.5f, A5},
                             {20.5f, A5},  {21, Fs5},    {21.5f, E5}, {22.5f, D5}, {24.5f, B4}, {25, D5},
                             {25.5f, G5},  {26.5f, Fs5}, {27.5f, D5}, {28, E5}};
    constexpr Step answer[] = {{32, Fs5},   {33.5f, A5}, {35, E5}, {36, D5},     {38.5f, Fs5}, {40, B5},
                               {41.5f, A5}, {43, Fs5},   {44, E5}, {48, Cs6},    {49.5f, A5},  {51, E5},
                               {52, Fs5},   {54.5f, A5}, {56, G5}, {57.5f, Fs5}, {59, D5},     {60, E5}};
    for (int i = 0; i < menuBars; ++i) {
        const Bar& bar = bars[i % Count(bars)];
        // Turns a beat within bar `i` into seconds: beat 2.5 of bar 9 is (36 + 2.5) * 0.6 = 23.1
        // s.
        const auto at = [&](float beat) { return (4 * i + beat) * menuBeat; };
        // Held for the whole bar and released over the next, so the chords melt into each other.
        // In the last bar the release runs past the end and is wrapped onto the first bar.
        t.Pad({at(0), 0.06f}, {bar.b + octave, bar.c, bar.d}, 4 * menuBeat);
        t.Keys({at(0), 0.11f}, {bar.a, bar.b, bar.c, bar.d}, 1.2f * menuBeat);
        t.Keys({at(1.5f), 0.08f}, {bar.a, bar.b, bar.c, bar.d}, 0.35f * menuBeat);
        t.Keys({at(3), 0.07f}, {bar.b, bar.c, bar.d}, 0.6f * menuBeat);
        // Only the second round has the ripple, between the beats and from alternating sides, so
        // that the repeat of the chords does not sound like a copy.
        if (i >= Count(bars)) {
            const int ripple[] = {bar.b, bar.d, bar.c, bar.d};
            for (int n = 0; n < Count(ripple); ++n)
                t.Marimba({at(n + 0.5f), 0.08f, n % 2 ? 0.6f : -0.6f}, ripple[n] + octave);
        }
    }
    for (const Step& step : tune) {
        t.Marimba({step.beat * menuBeat, 0.24f, 0.15f}, step.note, 0.2f);
        // An echo three quarters of a beat later, at a quarter of the gain and from the other
        // side.
        t.Marimba({(step.beat + 0.75f) * menuBeat, 0.06f, -0.6f}, step.note, 0.2f);
    }
    for (const Step& step : answer)
        t.Bell({step.beat * menuBeat, 0.15f, -0.1f}, step.note, 0.45f);
    // Must stay between the melodic parts and the rhythm below: moved further down, it would blur
    // the bass and the drums.
    t.Reverberate(0.45f, 1.8f);

    // The bass and the drums stay dry.
    for (int i = 0; i < menuBars; ++i) {
        const int root = bars[i % Count(bars)].root;
        const auto at = [&](float beat) { return (4 * i + beat) * menuBeat; };
        t.Bass({at(0), 0.24f}, root, 1.2f * menuBeat);
        // The bass goes from the root to its fifth and then its octave: over D2 that is D2, A2,
        // D3.
        t.Bass({at(1.5f), 0.2f}, root, 0.7f * menuBeat);
        t.Bass({at(2.5f), 0.18f}, root + fifth, 0.4f * menuBeat);
        t.Bass({at(3), 0.18f}, root + octave, 0.6f * menuBeat);
        t.Kick({at(0), 0.28f});
        t.Kick({at(2.5f), 0.2f});
        // A short breath of noise on the second and fourth beats does the work of a snare, only
        // softer.
        for (const float beat : {1, 3})
            t.Hiss({at(beat), 0.11f, -0.15f}, 1700, 2.5f, 0.02f);
        // The off-beats are almost twice as loud as the beats, which gives the groove its lift.
        for (int eighth = 0; eighth < 8; ++eighth)
            t.Shaker({at(eighth / 2.0f), eighth % 2 ? 0.055f : 0.03f, 0.45f});
    }
}

// The menus.

void Welcome(Track& t)
{
    t.Whoosh({0, 0.12f}, {400, 3000}, 0.5f, 0.7f);
    t.Chimes({0.25f, 0.4f}, {D5, A5, D6, E6, Fs6}, 0.09f, 0.35f);
    // D, A and E are stacked fifths with no third, so the chord is open, neither major nor minor.
    t.Pad({0.1f, 0.2f}, {D4, A4, E5}, 0.9f);
    t.Reverberate(0.5f, 1.4f);
}

void Tap(Track& t)
{
    // The thump is cut after six decays, 0.048 s, which fits the recipe's 0.06 s. There is no
    // reverberation, as its echoes would not fit.
    t.Thump({}, {1150, 800}, 0.008f);
    t.Hiss({0, 0.2f}, 3000, 1, 0.003f);
}

// The direction carries the meaning: Positive goes up a fifth from A4 to E5, Negative down a fifth
// from A4 to D4.
void TwoNotes(Track& t, int first, int second)
{
    t.Marimba({0, 0.8f}, first, 0.04f);
    t.Marimba({0.065f}, second, 0.06f);
    t.Reverberate(0.12f, 0.35f);
}

// Callers let the noise rise for going forward or opening and fall for going back or closing, and
// give the falling ones a lower note.
void Sweep(Track& t, Glide hertz, int note)
{
    t.Whoosh({0, 0.6f}, hertz, 0.22f);
    t.Marimba({0.13f, 0.55f}, note, 0.05f);
}

void Drawer(Track& t, Glide hertz, float knock)
{
    t.Whoosh({0, 0.6f}, hertz, 0.2f, 0.7f);
    // The knock drops to its pitch from one and a half times above it: closing goes from 285 to
    // 190 Hz.
    t.Thump({0.17f, 0.8f}, {knock * 1.5f, knock}, 0.025f);
}

void StartMatch(Track& t)
{
    // The noise is loudest at 0.85 of 0.4 s, 0.34 s, so it pushes straight into the chord at 0.36
    // s.
    t.Whoosh({0, 0.3f}, {300, 3500}, 0.4f, 0.85f);
    t.Snare({0.12f, 0.25f});
    t.Snare({0.24f, 0.35f});
    FinalChord(t, 0.36f, 0.4f);
    t.Reverberate(0.35f, 1);
}

// A latch, and what was behind it.
void Unlock(Track& t)
{
    for (const float time : {0.0f, 0.08f}) {
        t.Hiss({time, 0.7f}, 2600, 4, 0.01f);
        t.Thump({time, 0.5f}, {520, 330}, 0.015f);
    }
    t.Chimes({0.18f, 0.4f}, {A4, D5, Fs5, A5, D6}, 0.06f);
    t.Reverberate(0.35f, 1);
}

void Coins(Track& t)
{
    for (int coin = 0; coin < 9; ++coin) {
        // The random delay is below the 0.052 s between coins, so they never swap places and the
        // gains fall steadily from 0.5 to 0.26.
        const Cue cue{coin * 0.052f + t.random.Range(0.0f, 0.025f), 0.5f - 0.03f * coin, t.random.Range(-0.6f, 0.6f)};
        const float hertz = t.random.Range(2300.0f, 3300.0f);
        t.Ring(cue, hertz, 0.04f);
        t.Ring({cue.time, cue.gain * 0.45f, cue.pan}, hertz * 1.73f, 0.025f);
    }
    t.Chimes({0.02f, 0.5f}, {A5, D6}, 0.09f, 0.16f);
    t.Reverberate(0.2f, 0.6f);
}

void Star(Track& t)
{
    t.Thump({0, 0.6f}, {260, 140}, 0.03f);
    t.Chimes({0, 0.5f}, {D6, A6}, 0.04f, 0.15f);
    t.Reverberate(0.3f, 0.7f);
}

// Seven chimes climb over two octaves, with horns and a drum beneath. KnownCard has just two
// chimes, so a new card is plainly the bigger event.
void NewCard(Track& t)
{
    t.Kick({0, 0.5f});
    t.Brass({0, 0.16f}, {D4, A4, Fs5}, 0.45f);
    t.Chimes({0, 0.32f}, {D5, Fs5, A5, D6, Fs6, A6, D7}, 0.055f);
    t.Cymbal({0, 0.06f}, 0.3f);
    t.Reverberate(0.5f, 1.3f);
}

void KnownCard(Track& t)
{
    t.Chimes({0, 0.5f}, {Fs5, A5}, 0.08f, 0.13f);
    t.Reverberate(0.25f, 0.6f);
}

void CardSelect(Track& t)
{
    t.Hiss({0, 0.5f}, 2600, 1, 0.01f);
    // The pitch glides up, from 480 to 740 Hz, so this sounds like a card being lifted rather than
    // put down.
    t.Thump({0.008f}, {480, 740}, 0.022f);
}

void CardFlip(Track& t)
{
    t.Whoosh({0, 0.5f}, {900, 3800}, 0.13f, 0.7f);
    // The slap comes at 0.11 s, just after the noise peaks at 0.7 of 0.13 s.
    t.Hiss({0.11f, 0.8f}, 2200, 1, 0.008f);
    t.Thump({0.11f, 0.5f}, {300, 190}, 0.018f);
}

// A clock being wound.
void WindUp(Track& t)
{
    // Six narrow clicks rise from 1500 to 2600 Hz as the spring tightens, and the bell answers
    // once they have stopped.
    for (int click = 0; click < 6; ++click)
        t.Hiss({click * 0.055f}, 1500 + 220.0f * click, 6, 0.007f);
    t.Bell({0.36f, 0.5f}, A5, 0.12f);
}

void Charge(Track& t)
{
    t.Whoosh({0, 0.3f}, {300, 2600}, 0.6f, 0.85f);
    int step = 0;
    // Leaves G and C sharp out of the scale, so neighbouring notes can ring into each other
    // without clashing.
    for (const int note : {D4, E4, Fs4, A4, B4, D5, E5, Fs5}) {
        t.Marimba({0.065f * step, 0.3f + 0.04f * step}, note, 0.05f);
        ++step;
    }
}

void LevelUp(Track& t)
{
    t.Brass({0, 0.3f}, {D4}, 0.06f);
    t.Brass({0.09f, 0.3f}, {Fs4}, 0.06f);
    t.Brass({0.18f, 0.3f}, {A4}, 0.06f);
    t.Brass({0.27f, 0.24f}, {Fs4, A4, D5}, 0.4f);
    t.Chimes({0.27f, 0.2f}, {D6, Fs6, A6, D7}, 0.06f);
    t.Reverberate(0.4f, 1.1f);
}

void PackLand(Track& t)
{
    t.Whoosh({0, 0.35f}, {2400, 400}, 0.3f, 0.7f);
    t.Kick({0.25f});
    t.Hiss({0.25f, 0.25f}, 4200, 1, 0.04f);
    t.Chimes({0.28f, 0.16f}, {A5, E6, A6}, 0.05f);
    t.Reverberate(0.3f, 1);
}

// Foil that crackles faster and faster, and gives.
void PackTear(Track& t)
{
    constexpr float burst = 0.45f;
    for (int crackle = 0; crackle < 60; ++crackle) {
        // The square root crowds the crackles towards the end: with evenly spread random values
        // only a quarter of them, about 15 of 60, fall in the first half. `share` also moves them
        // from left to right and up in pitch.
        const float share = std::sqrt(t.random.Value());
        t.Hiss({share * burst, t.random.Range(0.1f, 0.3f), share - 0.5f}, 1500 + 1500 * share, 2, 0.004f);
    }
    // Reaches its height at 0.8 of 0.55 s, 0.44 s, just as the foil gives.
    t.Whoosh({0, 0.2f}, {400, 3000}, burst + 0.1f, 0.8f);
    t.Thump({burst}, {170, 45}, 0.13f);
    t.Cymbal({burst, 0.18f}, 0.25f);
    t.Chimes({burst, 0.2f}, {D6, E6, Fs6, A6, B6, D7}, 0.035f);
    t.Reverberate(0.35f, 1.2f);
}

void Fanfare(Track& t)
{
    t.Brass({0, 0.26f}, {B3, D4, G4}, 0.1f);
    t.Brass({0.16f, 0.26f}, {Cs4, E4, A4}, 0.1f);
    FinalChord(t, 0.32f, 0.7f);
    t.Chimes({0.36f, 0.16f}, {A5, D6, Fs6, A6, Fs6, D7}, 0.075f);
    t.Reverberate(0.4f, 1.3f);
}

// One row of the table, and all that MakeSound needs to know of a sound.
struct Recipe {
    Sfx sfx;
    // Parts that run past this are cut off in a short sound. In a loop it is the length of one
    // round, and the overhang wraps to the start.
    float seconds;
    // As the mastering takes them.
    float loudness;
    // A sample height, which Master keeps the samples within. The loudness is in decibels: -20
    // asks for a level of 10 ^ (-20 / 20) = 0.1.
    float peak;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*play)(Track&);
};

// Every Sfx needs a row, or GetSound throws for it. If one had two rows, the later would win. The
// order here is also the order in which PrepareSounds goes through them.
constexpr Recipe recipes[] = {
    {Sfx::BatSoft, 0.3f, -18, 0.55f, BatSoft},
    {Sfx::BatHard, 0.55f, -16, 0.6f, BatHard},
    {Sfx::Bounce, 0.2f, -29, 0.13f, Bounce},
    {Sfx::RunUp, 1.6f, -22.5f, 0.24f, RunUp},
    {Sfx::Stumps, 1, -17, 0.32f, Stumps},
    {Sfx::Catch, 1.3f, -15, 0.5f, Catch},
    {Sfx::Boundary, 2.8f, -5.5f, 0.45f, Boundary},
    {Sfx::Six, 3.4f, -5, 0.66f, Six},
    {Sfx::CrowdLoop, 23, -20, 0.16f, CrowdLoop},
    {Sfx::CrowdRoar, 3.8f, -16.5f, 0.16f, CrowdRoar},
    {Sfx::CrowdWicket, 3.6f, -5, 0.65f, CrowdWicket},
    {Sfx::CrowdGroan, 2, -22.5f, 0.25f, CrowdGroan},
    {Sfx::CrowdApplause, 2.6f, -11, 0.45f, CrowdApplause},
    {Sfx::CrowdSettle, 2, -23, 0.25f, CrowdSettle},
    {Sfx::MatchIntro, 10, -15, 0.3f, MatchIntro},
    {Sfx::Victory, 4, -13.5f, 0.38f, Victory},
    {Sfx::Defeat, 3, -14.5f, 0.38f, Defeat},
    {Sfx::MenuMusic, menuBars * 4 * menuBeat, -20, 0.27f, MenuMusic},
    {Sfx::Welcome, 2.2f, -14, 0.3f, Welcome},
    {Sfx::Tap, 0.06f, -24, 0.14f, Tap},
    {Sfx::Positive, 0.4f, -19, 0.4f, [](Track& t) { TwoNotes(t, A4, E5); }},
    {Sfx::Negative, 0.4f, -19, 0.4f, [](Track& t) { TwoNotes(t, A4, D4); }},
    {Sfx::Forward, 0.4f, -22, 0.35f,
     [](Track& t) {
         Sweep(t, {600, 2400}, A5);
     }},
    {Sfx::Backward, 0.4f, -22, 0.35f,
     [](Track& t) {
         Sweep(t, {2400, 600}, A4);
     }},
    {Sfx::StartMatch, 1.5f, -12, 0.32f, StartMatch},
    {Sfx::Unlock, 1.4f, -12, 0.45f, Unlock},
    {Sfx::Coins, 0.9f, -14, 0.45f, Coins},
    {Sfx::Star, 0.7f, -17, 0.28f, Star},
    {Sfx::NewCard, 1.7f, -13, 0.33f, NewCard},
    {Sfx::KnownCard, 0.7f, -17, 0.3f, KnownCard},
    {Sfx::CardSelect, 0.15f, -22.5f, 0.15f, CardSelect},
    {Sfx::CardFlip, 0.25f, -22, 0.16f, CardFlip},
    {Sfx::DrawerOpen, 0.35f, -20, 0.4f,
     [](Track& t) {
         Drawer(t, {400, 1500}, 330);
     }},
    {Sfx::DrawerClose, 0.35f, -20, 0.4f,
     [](Track& t) {
         Drawer(t, {1500, 400}, 190);
     }},
    {Sfx::WindUp, 0.9f, -18, 0.3f, WindUp},
    {Sfx::PageOpen, 0.4f, -21, 0.35f,
     [](Track& t) {
         Sweep(t, {1000, 3400}, Fs5);
     }},
    {Sfx::PageClose, 0.4f, -21, 0.35f,
     [](Track& t) {
         Sweep(t, {3000, 900}, Fs4);
     }},
    {Sfx::Pick, 0.3f, -20, 0.35f, [](Track& t) { t.Marimba({}, D5, 0.05f); }},
    {Sfx::Charge, 0.75f, -17.5f, 0.24f, Charge},
    {Sfx::LevelUp, 1.6f, -11, 0.5f, LevelUp},
    {Sfx::PackLand, 1.2f, -14, 0.4f, PackLand},
    {Sfx::PackTear, 1.7f, -13.5f, 0.3f, PackTear},
    {Sfx::Fanfare, 2.2f, -12.5f, 0.32f, Fanfare},
};

audio::SoundPtr MakeSound(const Recipe& recipe)
{
    // Holds its own copy of the recipe and makes a new Track whenever it runs, so a run leaves
    // nothing behind for the next.
    const auto synthesise = [recipe](std::span<float> left, std::span<float> right) {
        Track track(recipe.seconds, IsLoop(recipe.sfx));
        recipe.play(track);
        track.Master(recipe.loudness, recipe.peak, left, right);
    };
    return audio::Sound::Stereo(std::string(EnumName(recipe.sfx)), recipe.seconds, synthesise);
}

} // namespace

const audio::SoundPtr& GetSound(Sfx sfx)
{
    // The language makes sure this is built once, even if threads race to the first call. The map
    // never changes afterwards, so the references handed out stay valid until the program ends.
    static const std::map<Sfx, audio::SoundPtr> sounds = [] {
        std::map<Sfx, audio::SoundPtr> all;
        for (const Recipe& recipe : recipes)
            all[recipe.sfx] = MakeSound(recipe);
        return all;
    }();
    return sounds.at(sfx);
}

// Decides more than whether the source repeats: a loop's Track also gets a tail to wrap, is
// levelled over its whole round and has no fades at its ends.
bool IsLoop(Sfx sfx)
{
    return sfx == Sfx::CrowdLoop || sfx == Sfx::MenuMusic;
}

std::vector<Sfx> MenuSounds()
{
    std::vector<Sfx> sounds;
    for (const Recipe& recipe : recipes) {
        // Relies on the order of the enum: MenuMusic and what follows belong to the menus. A new
        // match sound has to go before MenuMusic, or it would be listed here too.
        if (recipe.sfx >= Sfx::MenuMusic)
            sounds.push_back(recipe.sfx);
    }
    sounds.push_back(Sfx::CrowdRoar);
    return sounds;
}

audio::AudioSource& AddSoundSource(Node& parent, Sfx sfx, float volume)
{
    // A loop comes in and goes gently. A short sound is heard out even when its screen closes, as the stinger of a
    // match being started is; a long one fades quickly, since whatever comes next has sounds of its own.
    constexpr float loopFadeIn = 1.2f;
    constexpr float loopFadeOut = 1.5f;
    // In seconds. StartMatch, at 1.5 s, is played out, while Victory, at 4 s, fades within half a
    // second.
    constexpr float longestPlayedOut = 2.5f;
    constexpr float longFadeOut = 0.5f;

    const audio::SoundPtr& sound = GetSound(sfx);
    audio::Mixer::Prepare(sound);
    auto& source = parent.CreateChild(sound->Name()).AddComponent<audio::AudioSource>(sound, volume, IsLoop(sfx));
    if (IsLoop(sfx))
        source.fades = {.in = loopFadeIn, .out = loopFadeOut};
    else if (sound->Length() <= longestPlayedOut)
        source.fades.playsOut = true;
    else
        source.fades.out = longFadeOut;
    return source;
}

void PrepareSounds()
{
    audio::Mixer::Prepare(GetSound(Sfx::MenuMusic));
    // Comes to the menu's music a second time, so Prepare has to accept a sound it has already
    // been given.
    for (const Recipe& recipe : recipes)
        audio::Mixer::Prepare(GetSound(recipe.sfx));
}

} // namespace luminars::art
