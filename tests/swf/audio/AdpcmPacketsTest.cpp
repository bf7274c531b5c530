// Long ADPCM sounds are cut into packets of one block each, every one with the code size in front.
#include <gtest/gtest.h>

#include "SoundEncoders.h"
#include "swf/audio/AdpcmPackets.h"

namespace {

namespace w = rv::swfwriter;

TEST(AdpcmPackets, OnePacketPerBlockOfFourThousandSamples) {
    for (const bool stereo : {false, true}) {
        for (int bits = 2; bits <= 5; ++bits) {
            SCOPED_TRACE(testing::Message() << bits << " bits" << (stereo ? " stereo" : ""));
            const w::Samples samples((stereo ? 2 : 1) * 10000, 1234);
            const QByteArray data = w::encodeAdpcm(samples, stereo, bits).data;
            swf::audio::AdpcmPackets packets(
                {reinterpret_cast<const std::uint8_t*>(data.constData()), std::size_t(data.size())}, stereo);
            const std::size_t blockBits = (stereo ? 2 : 1) * (22 + std::size_t(bits) * 4095);
            std::vector<std::vector<std::uint8_t>> all;
            for (auto packet = packets.next(); !packet.empty(); packet = packets.next()) all.push_back(packet);
            ASSERT_EQ(all.size(), 3u);  // 4,096 + 4,096 + 1,808
            for (std::size_t i = 0; i < 2; ++i) {
                EXPECT_EQ(all[i].size(), (2 + blockBits + 7) / 8);
                EXPECT_EQ(all[i][0] >> 6, bits - 2);
            }
            EXPECT_EQ(all[2][0] >> 6, bits - 2);
            // The third block's first sample, right after the code size, is the sound's 8,193rd.
            EXPECT_EQ(((all[2][0] & 0x3F) << 10) | (all[2][1] << 2) | (all[2][2] >> 6), 1234);
            packets.rewind();
            EXPECT_EQ(packets.next(), all[0]);
        }
    }
}

}  // namespace
