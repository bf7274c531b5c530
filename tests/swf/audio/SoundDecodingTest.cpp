// Every codec of the format decodes to what the library's own decoder (or the exact
// reconstruction of our ADPCM encoder) gives, resampled to 44,100 Hz stereo.
#include "../WrittenMovie.h"
#include "AudioTestSupport.h"

#include <cmath>

namespace {

using namespace testing_audio;
using testing_swf::loadWritten;

std::shared_ptr<const swf::Movie> movieWithSound(const w::SoundFormat& format, uint32_t sampleCount,
                                                 const QByteArray& data, int16_t seek = 0) {
    w::Tags tags;
    tags.defineSound(1, format, sampleCount, data, seek).showFrame();
    return loadWritten(tags);
}

float maxDifference(const std::vector<float>& a, const std::vector<float>& b) {
    float worst = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) worst = std::max(worst, std::abs(a[i] - b[i]));
    return worst;
}

// The 44,100 Hz stereo output of a mono source carries it on both channels.
std::vector<float> asStereo(const std::vector<float>& mono) {
    std::vector<float> stereo;
    for (float v : mono) stereo.insert(stereo.end(), {v, v});
    return stereo;
}

TEST(SoundDecoding, UncompressedSixteenBitInEveryByteOrderComesOutUnchanged) {
    const w::Samples samples = tone(44100, 0.3, 440, 0.7);
    const std::vector<float> expected = asStereo(channel(samples, 1, 0));
    struct Case {
        w::SoundCodec codec;
        bool bigEndian;
    } cases[] = {
        {w::SoundCodec::PcmLittleEndian, false}, {w::SoundCodec::PcmNative, false}, {w::SoundCodec::PcmNative, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "codec " << int(c.codec) << (c.bigEndian ? " big-endian" : ""));
        const auto movie = movieWithSound({c.codec, w::SoundFormat::Rate44k, true, false},
                                          static_cast<uint32_t>(samples.size()), w::pcm16(samples, c.bigEndian));
        const auto ours = playEventSound(*movie, 1);
        ASSERT_EQ(ours.size(), expected.size());
        EXPECT_LT(maxDifference(ours, expected), 1e-6f);
    }
}

TEST(SoundDecoding, EightBitIsUnsignedAndStereoKeepsItsChannels) {
    const w::Samples samples = tone(44100, 0.2, 300, 0.6, true);
    const auto movie = movieWithSound({w::SoundCodec::PcmLittleEndian, w::SoundFormat::Rate44k, false, true},
                                      static_cast<uint32_t>(samples.size() / 2), w::pcm8(samples));
    const auto ours = playEventSound(*movie, 1);
    ASSERT_EQ(ours.size(), samples.size());
    for (int c = 0; c < 2; ++c)
        EXPECT_LT(maxDifference(channel(ours, 2, c), channel(samples, 2, c)), 1.0f / 128 + 1e-6f);
}

TEST(SoundDecoding, LowRatesAreResampledCleanly) {
    for (const auto& [field, rate] :
         {std::pair{w::SoundFormat::Rate5k, 5512}, std::pair{w::SoundFormat::Rate11k, 11025},
          std::pair{w::SoundFormat::Rate22k, 22050}}) {
        SCOPED_TRACE(rate);
        const w::Samples samples = tone(rate, 1.0, 440, 0.5);
        const auto movie = movieWithSound({w::SoundCodec::PcmLittleEndian, field, true, false},
                                          static_cast<uint32_t>(samples.size()), w::pcm16(samples));
        const auto ours = playEventSound(*movie, 1);
        EXPECT_NEAR(double(ours.size()) / 2, double(samples.size()) * 44100 / rate, 8);
        EXPECT_GT(alignedSnr(channel(samples, 1, 0), rate, channel(ours, 2, 0), 64), 40);
        EXPECT_EQ(channel(ours, 2, 0), channel(ours, 2, 1));
    }
}

class AdpcmDecoding : public testing::TestWithParam<std::tuple<int, bool>> {};

// Several blocks of 4,096 samples, and a last one cut short.
TEST_P(AdpcmDecoding, GivesBackExactlyWhatTheEncoderReconstructed) {
    const auto [bits, stereo] = GetParam();
    const w::Samples samples = tone(44100, 0.25, 523, 0.6, stereo);
    const w::AdpcmSound adpcm = w::encodeAdpcm(samples, stereo, bits);
    const int channels = stereo ? 2 : 1;
    const auto frames = static_cast<uint32_t>(samples.size() / channels);
    const auto movie =
        movieWithSound({w::SoundCodec::Adpcm, w::SoundFormat::Rate44k, true, stereo}, frames, adpcm.data);
    const auto ours = playEventSound(*movie, 1);
    ASSERT_EQ(ours.size(), std::size_t{frames} * 2);
    for (int c = 0; c < 2; ++c)
        EXPECT_LT(maxDifference(channel(ours, 2, c), channel(adpcm.decoded, channels, stereo ? c : 0)), 1e-6f)
            << "channel " << c;
    if (bits >= 4) {
        EXPECT_GT(alignedSnr(channel(samples, channels, 0), 44100, channel(ours, 2, 0), 0), 20);
    }
}

INSTANTIATE_TEST_SUITE_P(CodeSizes, AdpcmDecoding,
                         testing::Combine(testing::Values(2, 3, 4, 5), testing::Values(false, true)));

struct LibraryCase {
    const char* name;
    const char* encoder;
    const char* decoder;  // the reference
    w::SoundCodec codec;
    uint8_t rateField;
    int rate;
    bool stereo;
    int bitRate;
};

class LibraryCodecDecoding : public testing::TestWithParam<LibraryCase> {};

TEST_P(LibraryCodecDecoding, MatchesTheLibrarysOwnDecode) {
    const LibraryCase& c = GetParam();
    const int channels = c.stereo ? 2 : 1;
    const w::Samples samples = tone(c.rate, 1.5, 440, 0.5, c.stereo);
    const w::EncodedSound encoded = w::encodeWithLibrary(c.encoder, samples, c.rate, channels, c.bitRate);
    if (encoded.empty()) GTEST_SKIP() << "the library has no " << c.encoder << " encoder";
    const auto movie = movieWithSound({c.codec, c.rateField, true, c.stereo},
                                      static_cast<uint32_t>(samples.size() / channels), encoded.joined());
    const auto reference = libraryDecode(c.decoder, encoded, c.rate);
    ASSERT_FALSE(reference.empty());
    const auto ours = playEventSound(*movie, 1);
    ASSERT_FALSE(ours.empty());
    for (int ch = 0; ch < 2; ++ch)
        EXPECT_GT(alignedSnr(channel(reference, channels, c.stereo ? ch : 0), c.rate, channel(ours, 2, ch)), 40)
            << "channel " << ch;
}

INSTANTIATE_TEST_SUITE_P(
    Codecs, LibraryCodecDecoding,
    testing::Values(
        LibraryCase{"Mp3At11kMono", "libmp3lame", "mp3float", w::SoundCodec::Mp3, w::SoundFormat::Rate11k, 11025, false,
                    32000},
        LibraryCase{"Mp3At22kStereo", "libmp3lame", "mp3float", w::SoundCodec::Mp3, w::SoundFormat::Rate22k, 22050,
                    true, 64000},
        LibraryCase{"Mp3At44kStereo", "libmp3lame", "mp3float", w::SoundCodec::Mp3, w::SoundFormat::Rate44k, 44100,
                    true, 128000},
        LibraryCase{"Nellymoser8k", "nellymoser", "nellymoser", w::SoundCodec::Nellymoser8k, 0, 8000, false, 0},
        LibraryCase{"Nellymoser16k", "nellymoser", "nellymoser", w::SoundCodec::Nellymoser16k, 0, 16000, false, 0},
        LibraryCase{"NellymoserAt11k", "nellymoser", "nellymoser", w::SoundCodec::Nellymoser, w::SoundFormat::Rate11k,
                    11025, false, 0},
        LibraryCase{"NellymoserAt22k", "nellymoser", "nellymoser", w::SoundCodec::Nellymoser, w::SoundFormat::Rate22k,
                    22050, false, 0},
        LibraryCase{"Speex", "libspeex", "libspeex", w::SoundCodec::Speex, 0, 16000, false, 0},
        LibraryCase{"NellymoserAt44k", "nellymoser", "nellymoser", w::SoundCodec::Nellymoser, w::SoundFormat::Rate44k,
                    44100, false, 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SoundDecoding, Mp3SeekSamplesDropTheLeadIn) {
    const w::Samples samples = tone(22050, 0.5, 440, 0.5);
    const w::EncodedSound mp3 = w::encodeWithLibrary("libmp3lame", samples, 22050, 1, 64000);
    ASSERT_FALSE(mp3.empty());
    const w::SoundFormat format{w::SoundCodec::Mp3, w::SoundFormat::Rate22k, true, false};
    const auto whole = playEventSound(*movieWithSound(format, 11025, mp3.joined(), 0), 1);
    const auto trimmed = playEventSound(*movieWithSound(format, 11025, mp3.joined(), 1000), 1);
    ASSERT_EQ(whole.size(), trimmed.size() + 2000 * 2);  // 1,000 samples at 22,050 Hz are 2,000 frames here
    EXPECT_EQ(std::vector<float>(whole.begin() + 4000, whole.end()), trimmed);
}

TEST(SoundDecoding, BrokenOrUnknownDataPlaysAsLittleOrNothing) {
    QByteArray garbage;
    for (int i = 0; i < 5000; ++i) garbage.append(static_cast<char>((i * 7919) ^ (i >> 3)));
    const uint8_t codecs[] = {0, 1, 2, 3, 4, 5, 6, 7, 11, 15};
    for (uint8_t codec : codecs) {
        for (const QByteArray& data : {garbage, garbage.left(3), QByteArray()}) {
            SCOPED_TRACE(testing::Message() << "codec " << int(codec) << ", " << data.size() << " bytes");
            const auto movie = movieWithSound({static_cast<w::SoundCodec>(codec), w::SoundFormat::Rate22k, true, true},
                                              1'000'000, data);
            const auto ours = playEventSound(*movie, 1, {}, 44100 * 10);
            EXPECT_LT(ours.size(), std::size_t{44100} * 2 * 10);  // ended by itself
        }
    }
}

}  // namespace
