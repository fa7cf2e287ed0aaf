/*
 * Helpers for the content tests: they find and read resource files, split CR LF text, parse WAVE
 * audio into normalised samples, measure integrated loudness, read word tables and turn words into
 * comparison keys. The output of parseWave feeds integratedLoudness. That function passes each
 * sample through two cascaded biquads, averages the power over overlapping blocks and applies two
 * gates. wordsOfTable uses resourcePath, readFile and splitCrLf in turn. It returns nullopt for a
 * missing or malformed table, so callers can tell a failure from an empty list.
 */
#include "ContentFiles.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <numbers>

namespace contenttest {

// Paths are resolved against the resources folder under the QBY_SOURCE_DIR build definition, so
// tests do not depend on the working directory.
std::filesystem::path resourcePath(const std::string& relative)
{
    return std::filesystem::path(QBY_SOURCE_DIR) / "resources" / relative;
}

// Binary mode keeps CR LF pairs as they are. The result is nullopt only when the file cannot be
// opened, and an empty file gives an empty string.
std::optional<std::string> readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Splits on CR LF only. A lone CR or LF is dropped and clears wellFormed, and so does text that
// does not end in CR LF. For example, "a\r\nb" gives "a" and "b" with wellFormed false, while
// empty text gives no lines and stays well formed.
std::vector<std::string> splitCrLf(const std::string& text, bool& wellFormed)
{
    wellFormed = true;
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            lines.push_back(line);
            line.clear();
            ++i;
        } else if (c == '\r' || c == '\n') {
            wellFormed = false;  // a lone CR or LF
        } else {
            line += c;
        }
    }
    if (!line.empty()) {
        wellFormed = false;  // last line without its CR LF
        lines.push_back(line);
    }
    return lines;
}

namespace {

uint32_t le32(const std::string& b, size_t at)
{
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}

uint16_t le16(const std::string& b, size_t at)
{
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

}  // namespace

// Requires the RIFF size plus 8 to equal the file size, then walks the chunks. A later fmt or data
// chunk replaces an earlier one, and other chunks are skipped. On failure, error names the reason
// and nullopt is returned.
std::optional<WaveInfo> parseWave(const std::string& bytes, std::string& error)
{
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    if (uint64_t(le32(bytes, 4)) + 8 != bytes.size()) {
        error = "RIFF size does not match the file size";
        return std::nullopt;
    }
    WaveInfo info;
    bool haveFormat = false;
    size_t dataAt = 0;
    uint32_t dataSize = 0;
    bool haveData = false;
    uint16_t blockAlign = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const uint32_t size = le32(bytes, at + 4);
        if (uint64_t(at) + 8 + size > bytes.size()) {
            error = "chunk '" + id + "' runs past the end of the file";
            return std::nullopt;
        }
        if (id == "fmt ") {
            if (size < 16) {
                error = "format chunk too short";
                return std::nullopt;
            }
            info.format = le16(bytes, at + 8);
            info.channels = le16(bytes, at + 10);
            info.sampleRate = le32(bytes, at + 12);
            blockAlign = le16(bytes, at + 20);
            info.bitsPerSample = le16(bytes, at + 22);
            haveFormat = true;
        } else if (id == "data") {
            dataAt = at + 8;
            dataSize = size;
            haveData = true;
        }
        // An odd-sized chunk carries one pad byte, so a 7-byte chunk moves the walk on by 8 + 7 +
        // 1 = 16.
        at += 8 + size + (size & 1);  // chunks are padded to an even size
    }
    if (!haveFormat || !haveData) {
        error = haveFormat ? "no data chunk" : "no format chunk";
        return std::nullopt;
    }
    const unsigned bytesPerSample = info.bitsPerSample / 8;
    // Only 8- and 16-bit layouts are read, and the block alignment must equal channels times bytes
    // per sample (stereo 16-bit gives 4).
    if (info.channels == 0 || (info.bitsPerSample != 8 && info.bitsPerSample != 16) ||
        blockAlign != info.channels * bytesPerSample) {
        error = "unsupported or inconsistent sample layout";
        return std::nullopt;
    }
    if (dataSize % blockAlign != 0) {
        error = "data is not a whole number of frames";
        return std::nullopt;
    }
    info.frames = dataSize / blockAlign;
    info.samples.reserve(info.frames);
    // Each frame adds the sample at its start, which is the first channel's. 8-bit samples are
    // unsigned around 128, so 0 maps to -1 and 255 to about 0.992. 16-bit samples are signed and
    // divided by 32768.
    for (uint32_t f = 0; f < info.frames; ++f) {
        const size_t at = dataAt + size_t(f) * blockAlign;
        if (info.bitsPerSample == 8)
            info.samples.push_back((int(uint8_t(bytes[at])) - 128) / 128.0);
        else
            info.samples.push_back(int16_t(le16(bytes, at)) / 32768.0);
    }
    return info;
}

namespace {

// One second-order section, direct form I.
struct Biquad {
    double b0, b1, b2, a1, a2;
    // The previous two inputs and outputs. Each call shifts them along, so one Biquad must see its
    // samples in order and serve only one signal.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double operator()(double x)
    {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// The K-weighting filter's high shelf and high pass at the given rate.
std::pair<Biquad, Biquad> kWeighting(double rate)
{
    // Coefficients come from the bilinear transform, with the frequency pre-warped by tan(pi f /
    // rate) and normalised by a0, so the same response is reached at any sample rate.
    double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
    double q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q + k * k;
    const Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                       2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
    q = 0.5003270373238773;
    a0 = 1 + k / q + k * k;
    const Biquad highPass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    return {shelf, highPass};
}

// Turns mean-square power into loudness: a power of 1 gives -0.691. Zero power gives minus
// infinity, so silent blocks never pass a gate.
double toLufs(double power)
{
    return power > 0 ? -0.691 + 10 * std::log10(power) : -std::numeric_limits<double>::infinity();
}

}  // namespace

double integratedLoudness(const WaveInfo& wave)
{
    auto [shelf, highPass] = kWeighting(wave.sampleRate);
    std::vector<double> squares;
    squares.reserve(wave.samples.size());
    for (const double s : wave.samples) {
        // Each sample goes through the shelf and then the high pass, and both keep their state
        // across the whole recording.
        const double y = highPass(shelf(s));
        squares.push_back(y * y);
    }
    // Blocks of 0.4 s step every 0.1 s, so at 22050 Hz that is 8820 samples every 2205. A
    // recording shorter than one block becomes a single block of its full length, and an empty one
    // returns minus infinity.
    const size_t block = std::min(squares.size(), size_t(std::lround(0.4 * wave.sampleRate)));
    const size_t hop = size_t(std::lround(0.1 * wave.sampleRate));
    if (block == 0)
        return -std::numeric_limits<double>::infinity();
    std::vector<double> powers;
    for (size_t start = 0; start + block <= squares.size(); start += hop) {
        double sum = 0;
        for (size_t i = start; i < start + block; ++i)
            sum += squares[i];
        powers.push_back(sum / double(block));
    }
    const auto gatedMean = [&powers](double gate) {
        double sum = 0;
        size_t n = 0;
        for (const double p : powers)
            if (toLufs(p) > gate)
                sum += p, ++n;
        return n ? sum / double(n) : 0.0;
    };
    // The first gate keeps blocks louder than -70. The second keeps blocks louder than 10 below
    // the loudness of that first mean, and the result is the loudness of their mean power. If no
    // block passes the first gate, the result is minus infinity.
    const double absolute = gatedMean(-70);
    if (absolute == 0)
        return -std::numeric_limits<double>::infinity();
    return toLufs(gatedMean(toLufs(absolute) - 10));
}

std::optional<std::vector<std::string>> wordsOfTable(const std::string& name)
{
    const auto bytes = readFile(resourcePath("DATA/" + name + ".txt"));
    if (!bytes)
        return std::nullopt;
    bool wellFormed = false;
    const std::vector<std::string> lines = splitCrLf(*bytes, wellFormed);
    // Tables whose names end in _PICANDWORDS are returned line for line, with no heading or count
    // structure read.
    if (name.ends_with("_PICANDWORDS"))
        return lines;

    // Groups: a heading line, a count line, then count records of `recordLines` lines each.
    const size_t recordLines = name.ends_with("_INF") ? 4 : 1;
    std::vector<std::string> words;
    for (size_t at = 0; at < lines.size();) {
        // The count line must be one to six digits, which also keeps stoul from throwing or
        // overflowing.
        if (at + 1 >= lines.size() || lines[at + 1].empty() || lines[at + 1].size() > 6 ||
            lines[at + 1].find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        const size_t count = std::stoul(lines[at + 1]);
        at += 2;
        // A count larger than the remaining lines can hold is rejected. For example, lines "Head",
        // "2", "cat", "dog" yield "cat" and "dog". In an _INF table each record spans four lines
        // and only its first line is taken.
        if (count > (lines.size() - at) / recordLines)
            return std::nullopt;
        for (size_t i = 0; i < count; ++i, at += recordLines)
            words.push_back(lines[at]);
    }
    return words;
}

// Drops spaces and upper-cases the rest, so "ice cream" and "Icecream" share the key ICECREAM. The
// unsigned char cast keeps toupper defined for bytes above 127.
std::string wordKey(const std::string& word)
{
    std::string key;
    for (const char c : word)
        if (c != ' ')
            key += char(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

}  // namespace contenttest
