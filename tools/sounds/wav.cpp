/*
 * Encodes samples as a WAV file in memory. Each chunk is a tag, the size of its body and the body
 * itself; EncodeWav nests the format and data chunks in one RIFF chunk.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace sounds {
namespace {

constexpr std::uint16_t PcmFormat = 1;
constexpr std::uint16_t Channels = 1;
constexpr std::uint16_t BitsPerSample = 16;
constexpr std::uint16_t BytesPerSample = BitsPerSample / 8;

// Shifting makes the byte order independent of the machine: 0x1234 is appended as 34 12.
template <typename Integer>
void AppendLittleEndian(std::string& bytes, Integer value) {
    for (std::size_t i = 0; i < sizeof value; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
}

// The size leaves out the eight bytes of tag and size. Bodies here have an even length, so none
// needs RIFF's padding byte.
std::string MakeChunk(std::string tag, const std::string& body) {
    AppendLittleEndian(tag, static_cast<std::uint32_t>(body.size()));
    return tag + body;
}

std::string EncodeFormat() {
    std::string bytes;
    AppendLittleEndian(bytes, PcmFormat);
    AppendLittleEndian(bytes, Channels);
    AppendLittleEndian<std::uint32_t>(bytes, SampleRate);
    AppendLittleEndian<std::uint32_t>(bytes, SampleRate * BytesPerSample);
    AppendLittleEndian(bytes, BytesPerSample);
    AppendLittleEndian(bytes, BitsPerSample);
    return bytes;
}

std::string EncodeSamples(const Samples& samples) {
    constexpr float FullScale = std::numeric_limits<std::int16_t>::max();
    std::string bytes;
    // Clamping comes before the conversion, since a sample of 1.2 would give 39320, more than 16
    // signed bits hold.
    for (const float sample : samples)
        AppendLittleEndian(bytes, static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * FullScale)));
    return bytes;
}

} // namespace

std::string EncodeWav(const Samples& samples) {
    return MakeChunk("RIFF", "WAVE" + MakeChunk("fmt ", EncodeFormat()) + MakeChunk("data", EncodeSamples(samples)));
}

} // namespace sounds
