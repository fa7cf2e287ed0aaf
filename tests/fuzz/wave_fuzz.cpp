// Fuzzes the WAVE reader: any bytes must be refused or decode to whole frames of the output
// format, within the limits the reader promises. The first byte picks the output format.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "platform/sound/WaveImage.h"

using namespace qby::sound;

namespace {

void fail(const char* what)
{
    std::fprintf(stderr, "wave_fuzz: %s\n", what);
    std::abort();
}

// Four output formats covering both sample encodings and one, two and six channels; the first
// input byte, taken modulo four, picks one.
constexpr OutputFormat kOutputs[] = {
    {44100, 2, kSampleFloat32},
    {48000, 2, kSampleSigned16},
    {22050, 1, kSampleSigned16},
    {8000, 6, kSampleFloat32},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const OutputFormat& output = kOutputs[data[0] % std::size(kOutputs)];
    // The image is every byte after the format byte, so a one-byte input gives an empty image for
    // both readers.
    const std::span<const std::uint8_t> image(data + 1, size - 1);

    const auto parsed = ParseWaveImage(image);
    const auto decoded = DecodeWaveImage(image, output);
    // The decoder may refuse more than the parser does, but never less.
    if (decoded && !parsed)
        fail("decoded an image that the check refused");
    if (!parsed)
        return 0;
    if (parsed->frames == 0 || parsed->duration > kMaxDuration)
        fail("accepted an empty or overlong sound");
    // The samples must be a view into the caller's bytes that lies wholly inside the image.
    if (parsed->samples.data() < image.data() ||
        parsed->samples.data() + parsed->samples.size() > image.data() + image.size())
        fail("samples outside the image");
    // Bytes per frame, e.g. 2 channels of 16 bits give 2 * 16 / 8 = 4, so 100 frames need exactly
    // 400 bytes.
    const auto blockAlign = static_cast<std::size_t>(parsed->format.channels * parsed->format.bitsPerSample / 8);
    if (blockAlign == 0 || parsed->samples.size() != parsed->frames * blockAlign)
        fail("samples are not whole frames");
    if (!decoded)
        return 0;  // conversion may still refuse (output too large)
    const std::size_t outputFrame =
        static_cast<std::size_t>(output.channels) * (output.sampleFormat == kSampleFloat32 ? 4 : 2);
    if (decoded->samples.empty() || decoded->samples.size() % outputFrame != 0)
        fail("output is not whole frames");
    // Frames expected after changing rate, rounded down: 22050 frames at 22050 Hz into 48000 Hz
    // give 48000; the next check allows one frame more for rounding.
    const std::uint64_t expected = parsed->frames * static_cast<std::uint64_t>(output.sampleRate) /
                                   static_cast<std::uint64_t>(parsed->format.sampleRate);
    if (decoded->samples.size() / outputFrame > expected + 1)
        fail("output longer than the sound");
    return 0;
}
