/*
 * Makes random keys and SHA-256 digests, both written as 64 lowercase hexadecimal digits. Sha256
 * pads its input to whole blocks, folds them in order into eight running words through MixBlock,
 * and prints those words with ToHex. MakeSecret fills the same eight words from the system's
 * entropy and does no hashing.
 */
#include "platform/secrets.h"

#include <array>
#include <bit>
#include <cstdint>
#include <fmt/format.h>
#include <random>

namespace luminars::platform {
namespace {

using Words = std::array<uint32_t, 8>;

constexpr size_t blockBytes = 64;
constexpr Words initialState = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
constexpr std::array<uint32_t, 64> roundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

void MixBlock(Words& state, std::string_view block)
{
    using std::rotr;
    std::array<uint32_t, 64> schedule{};
    // Four bytes shift into each word, the first ending up highest. The cast matters where char is
    // signed: a byte of 0x80 or more would otherwise extend its sign over the bytes already
    // shifted in.
    for (size_t byte = 0; byte < blockBytes; ++byte)
        schedule[byte / 4] = schedule[byte / 4] << 8 | static_cast<uint8_t>(block[byte]);
    // The sums here and in the rounds rely on uint32_t wrapping modulo 2^32, so a wider type would
    // change the digest.
    for (size_t i = 16; i < schedule.size(); ++i) {
        const uint32_t early = schedule[i - 15];
        const uint32_t late = schedule[i - 2];
        schedule[i] = schedule[i - 16] + (rotr(early, 7) ^ rotr(early, 18) ^ early >> 3) + schedule[i - 7] +
                      (rotr(late, 17) ^ rotr(late, 19) ^ late >> 10);
    }

    Words words = state;
    for (size_t i = 0; i < schedule.size(); ++i) {
        // These are copies, so all eight old values are still at hand when the words are replaced
        // below.
        const auto [a, b, c, d, e, f, g, h] = words;
        const uint32_t first =
            h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + roundConstants[i] + schedule[i];
        const uint32_t second = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        words = {first + second, a, b, c, d + first, e, f, g};
    }
    for (size_t i = 0; i < state.size(); ++i)
        state[i] += words[i];
}

std::string ToHex(const Words& words)
{
    // The padding keeps leading zeros: 0x1f is written as 0000001f, so the text is the same length
    // for all values.
    return fmt::format("{:08x}", fmt::join(words, ""));
}

} // namespace

std::string MakeSecret()
{
    std::random_device entropy;
    Words words;
    for (uint32_t& word : words)
        word = entropy();
    return ToHex(words);
}

std::string Sha256(std::string_view data)
{
    const uint64_t bitCount = data.size() * 8;
    // The 0x80 byte is added even when the data already fills a block, then zeros until eight
    // bytes are left for the length. Three bytes of data become 4, then 56, then 64: one block.
    // Fifty-six bytes become 57, then 120, then 128: two blocks.
    std::string padded = std::string(data) + '\x80';
    while ((padded.size() + sizeof bitCount) % blockBytes != 0)
        padded += '\0';
    // The length goes in with its highest byte first. For three bytes of data it is 24 bits: seven
    // zero bytes, then 0x18.
    for (int shift = 56; shift >= 0; shift -= 8)
        padded += static_cast<char>(bitCount >> shift);

    Words state = initialState;
    for (size_t start = 0; start < padded.size(); start += blockBytes)
        MixBlock(state, std::string_view(padded).substr(start, blockBytes));
    return ToHex(state);
}

} // namespace luminars::platform
