// The sound tags come back from the loader with every field they were written with.
#include "../WrittenMovie.h"
#include "swf/format/SoundParser.h"

namespace {

using namespace testing_swf;

template <typename T>
const T& frameTag(const swf::Movie& movie, int frame, std::size_t index) {
    return std::get<T>(movie.timeline.frames.at(static_cast<std::size_t>(frame)).tags.at(index));
}

TEST(SoundParser, DefineSoundReadsFormatCountAndData) {
    const QByteArray data("\x01\x02\x03\x04\x05", 5);
    w::Tags tags;
    tags.defineSound(3, {w::SoundCodec::Nellymoser, w::SoundFormat::Rate22k, true, false}, 1234, data)
        .defineSound(4, {w::SoundCodec::PcmNative, w::SoundFormat::Rate5k, false, true}, 7, data)
        .defineSound(5, {w::SoundCodec::Mp3, w::SoundFormat::Rate11k, true, true}, 99, data, -12)
        .showFrame();
    const auto movie = loadWritten(tags);
    ASSERT_TRUE(movie);
    const auto& nelly = definition<swf::Sound>(*movie, 3);
    EXPECT_EQ(nelly.encoding, (swf::SoundEncoding{swf::SoundCodec::Nellymoser, 22050, true, false}));
    EXPECT_EQ(nelly.sampleCount, 1234u);
    EXPECT_EQ(nelly.data, std::vector<std::uint8_t>({1, 2, 3, 4, 5}));
    const auto& pcm = definition<swf::Sound>(*movie, 4);
    EXPECT_EQ(pcm.encoding, (swf::SoundEncoding{swf::SoundCodec::PcmNative, 5512, false, true}));
    const auto& mp3 = definition<swf::Sound>(*movie, 5);
    EXPECT_EQ(mp3.encoding.rate, 11025);
    EXPECT_EQ(mp3.seekSamples, -12);
    EXPECT_EQ(mp3.data, std::vector<std::uint8_t>({1, 2, 3, 4, 5}));  // the seek field is not data
}

TEST(SoundParser, StartSoundCarriesEverySoundInfoField) {
    w::SoundStart full;
    full.noMultiple = true;
    full.inPoint = 441;
    full.outPoint = 88200;
    full.loops = 3;
    full.envelope = std::vector<w::EnvelopePoint>{{0, 0, 32768}, {44100, 32768, 1000}};
    w::SoundStart stop;
    stop.stop = true;
    w::Tags tags;
    tags.startSound(7, full).startSound(8, stop).startSound(9).startSound2(QString::fromUtf8("音"), full).showFrame();
    const auto movie = loadWritten(tags);
    ASSERT_TRUE(movie);

    const auto& first = frameTag<swf::StartSound>(*movie, 0, 0);
    EXPECT_EQ(first.soundId, 7);
    EXPECT_FALSE(first.className);
    EXPECT_FALSE(first.info.stop);
    EXPECT_TRUE(first.info.noMultiple);
    EXPECT_EQ(first.info.inPoint, 441u);
    EXPECT_EQ(first.info.outPoint, 88200u);
    EXPECT_EQ(first.info.loops, 3);
    EXPECT_EQ(first.info.envelope, (std::vector<swf::SoundEnvelopePoint>{{0, 0, 32768}, {44100, 32768, 1000}}));

    const auto& stopping = frameTag<swf::StartSound>(*movie, 0, 1);
    EXPECT_TRUE(stopping.info.stop);
    EXPECT_EQ(frameTag<swf::StartSound>(*movie, 0, 2).info, swf::SoundInfo{});  // defaults: once, whole sound

    const auto& byName = frameTag<swf::StartSound>(*movie, 0, 3);
    EXPECT_EQ(byName.className, QString::fromUtf8("音"));
    EXPECT_EQ(byName.info, first.info);
}

TEST(SoundParser, StreamHeadsAndBlocksStayInTheirFrames) {
    w::StreamHead head;
    head.playback = {w::SoundCodec::PcmNative, w::SoundFormat::Rate22k, true, true};
    head.stream = {w::SoundCodec::Mp3, w::SoundFormat::Rate22k, true, true};
    head.samplesPerFrame = 1838;
    head.latencySeek = 576;
    w::StreamHead pcm;
    pcm.stream = {w::SoundCodec::PcmLittleEndian, w::SoundFormat::Rate11k, false, false};
    pcm.samplesPerFrame = 919;
    w::Tags tags;
    tags.soundStreamHead(head, 2).mp3StreamBlock(2304, 100, QByteArray("frames")).showFrame();
    tags.soundStreamHead(pcm, 1).soundStreamBlock(QByteArray("\x80\x81", 2)).showFrame();
    const auto movie = loadWritten(tags);
    ASSERT_TRUE(movie);

    const auto& mp3Head = frameTag<swf::SoundStreamHead>(*movie, 0, 0);
    EXPECT_EQ(mp3Head.stream, (swf::SoundEncoding{swf::SoundCodec::Mp3, 22050, true, true}));
    EXPECT_EQ(mp3Head.playback.rate, 22050);
    EXPECT_EQ(mp3Head.samplesPerFrame, 1838);
    EXPECT_EQ(mp3Head.latencySeek, 576);
    const auto block = swf::readMp3StreamBlock(frameTag<swf::SoundStreamBlock>(*movie, 0, 1));
    ASSERT_TRUE(block);
    EXPECT_EQ(block->sampleCount, 2304);
    EXPECT_EQ(block->seekSamples, 100);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(block->frames.data()), qsizetype(block->frames.size())),
              QByteArray("frames"));

    const auto& pcmHead = frameTag<swf::SoundStreamHead>(*movie, 1, 0);
    EXPECT_EQ(pcmHead.stream, (swf::SoundEncoding{swf::SoundCodec::PcmLittleEndian, 11025, false, false}));
    EXPECT_EQ(pcmHead.latencySeek, 0);
    EXPECT_EQ(frameTag<swf::SoundStreamBlock>(*movie, 1, 1).data, std::vector<std::uint8_t>({0x80, 0x81}));
}

TEST(SoundParser, Mp3BlockTooShortForItsFieldsIsAnError) {
    EXPECT_FALSE(swf::readMp3StreamBlock(swf::SoundStreamBlock{{1, 2, 3}}));
    EXPECT_TRUE(swf::readMp3StreamBlock(swf::SoundStreamBlock{{0, 0, 0, 0}}));
}

TEST(SoundParser, ButtonSoundsKeepTheirSlots) {
    w::SoundStart looped;
    looped.loops = 2;
    const std::vector<std::pair<uint16_t, w::SoundStart>> sounds = {{0, {}}, {11, {}}, {0, {}}, {12, looped}};
    w::Tags tags;
    tags.defineButtonSound(5, sounds);
    const QByteArray body = tags.bytes().mid(2);  // after the short tag header
    swf::ByteReader reader({reinterpret_cast<const std::uint8_t*>(body.constData()), std::size_t(body.size())});
    const auto parsed = swf::parseDefineButtonSound(reader);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->buttonId, 5);
    EXPECT_FALSE(parsed->on(swf::ButtonSoundEvent::OverUpToIdle));
    ASSERT_TRUE(parsed->on(swf::ButtonSoundEvent::IdleToOverUp));
    EXPECT_EQ(parsed->on(swf::ButtonSoundEvent::IdleToOverUp)->soundId, 11);
    EXPECT_FALSE(parsed->on(swf::ButtonSoundEvent::OverUpToOverDown));
    ASSERT_TRUE(parsed->on(swf::ButtonSoundEvent::OverDownToOverUp));
    EXPECT_EQ(parsed->on(swf::ButtonSoundEvent::OverDownToOverUp)->info.loops, 2);
    EXPECT_TRUE(reader.atEnd());
}

TEST(SoundParser, ExportedNamesNameCharactersAndTheFirstExportStands) {
    w::Tags tags;
    tags.exportAssets({{3, QStringLiteral("loop")}, {4, QString::fromUtf8("効果音")}})
        .exportAssets({{9, QStringLiteral("loop")}})
        .showFrame();
    const auto movie = loadWritten(tags);
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->exports.size(), 2u);
    EXPECT_EQ(movie->exports.at(QStringLiteral("loop")), 3);
    EXPECT_EQ(movie->exports.at(QString::fromUtf8("効果音")), 4);
}

// Cut-short definitions are problems of the load; cut-short frame tags are left out when their
// frame is first shown.
TEST(SoundParser, CutShortTagsAreLeftOutAndTheFrameGoesOn) {
    w::Tags tags;
    w::SoundStart withEnvelope;
    withEnvelope.envelope = std::vector<w::EnvelopePoint>{{0, 1, 2}, {5, 6, 7}};
    w::Tags whole;
    whole.startSound(2, withEnvelope);
    const QByteArray body = whole.bytes().mid(2);
    tags.tag(w::TagCode::StartSound, body.left(body.size() - 3))  // the last envelope point cut short
        .tag(w::TagCode::DefineSound, QByteArray("\x01\x00\x3e", 3))
        .tag(w::TagCode::SoundStreamHead2, QByteArray("\x00", 1))
        .tag(w::TagCode::ExportAssets, QByteArray("\x01\x00\x05\x00nam", 7))
        .startSound(2)
        .showFrame();
    const auto movie = loadWritten(tags);
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->problems.size(), 2u);
    EXPECT_EQ(movie->character(1), nullptr);
    EXPECT_TRUE(movie->exports.empty());
    ASSERT_EQ(movie->timeline.frames.at(0).tags.size(), 1u);
    EXPECT_EQ(frameTag<swf::StartSound>(*movie, 0, 0).soundId, 2);
}

}  // namespace
