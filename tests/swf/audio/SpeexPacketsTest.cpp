// Speex data is cut back into the packets the encoder made, at every quality (every mode).
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "swf/audio/SpeexPackets.h"

namespace {

using namespace testing_audio;

TEST(SpeexPackets, CutsWhereTheEncoderEndedEachPacket) {
    const w::Samples voice = tone(16000, 0.5, 300, 0.4);
    for (int quality = 0; quality <= 10; ++quality) {
        SCOPED_TRACE(testing::Message() << "quality " << quality);
        const std::string options = "cbr_quality=" + std::to_string(quality);
        const w::EncodedSound speex = w::encodeWithLibrary("libspeex", voice, 16000, 1, 0, options.c_str());
        if (speex.empty()) GTEST_SKIP() << "the library has no Speex encoder";
        const QByteArray joined = speex.joined();
        const auto packets = swf::audio::speexPackets(
            {reinterpret_cast<const std::uint8_t*>(joined.constData()), std::size_t(joined.size())});
        ASSERT_EQ(packets.size(), speex.packets.size());
        for (std::size_t i = 0; i < packets.size(); ++i)
            ASSERT_EQ(QByteArray(reinterpret_cast<const char*>(packets[i].data()), qsizetype(packets[i].size())),
                      speex.packets[i])
                << "packet " << i;
    }
}

TEST(SpeexPackets, NonsenseEndsTheList) {
    const std::uint8_t garbage[] = {0xFF, 0xFF, 0x00, 0x12};
    EXPECT_TRUE(swf::audio::speexPackets(garbage).empty());
    EXPECT_TRUE(swf::audio::speexPackets({}).empty());
}

}  // namespace
