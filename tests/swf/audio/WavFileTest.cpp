// The headless renderer's sound file: a standard WAV header and the samples as they were.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "swf/audio/WavFile.h"

namespace {

TEST(WavFile, HeaderDescribes44kStereo16BitAndSamplesFollowAsTheyAre) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.wav"));
    const std::vector<std::int16_t> samples = {0, -1, 32767, -32768, 1234, -4321};
    ASSERT_TRUE(swf::audio::writeWavFile(path, samples));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_EQ(bytes.size(), 44 + 12);
    auto u32 = [&](int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    auto u16 = [&](int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    EXPECT_EQ(bytes.left(4), "RIFF");
    EXPECT_EQ(u32(4), 36u + 12);
    EXPECT_EQ(bytes.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(16), 16u);
    EXPECT_EQ(u16(20), 1);  // PCM
    EXPECT_EQ(u16(22), 2);
    EXPECT_EQ(u32(24), 44100u);
    EXPECT_EQ(u32(28), 44100u * 4);
    EXPECT_EQ(u16(32), 4);
    EXPECT_EQ(u16(34), 16);
    EXPECT_EQ(bytes.mid(36, 4), "data");
    EXPECT_EQ(u32(40), 12u);
    for (std::size_t i = 0; i < samples.size(); ++i)
        EXPECT_EQ(qFromLittleEndian<qint16>(bytes.constData() + 44 + 2 * i), samples[i]);
}

TEST(WavFile, AnUnwritablePlaceIsAFailureNotACrash) {
    const std::vector<std::int16_t> samples = {1, 2};
    EXPECT_FALSE(swf::audio::writeWavFile(QStringLiteral("/nonexistent-folder/x/out.wav"), samples));
}

}  // namespace
