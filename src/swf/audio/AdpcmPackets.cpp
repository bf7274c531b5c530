#include "swf/audio/AdpcmPackets.h"

#include "swf/io/BitReader.h"

#include <algorithm>

namespace swf::audio {
namespace {

constexpr std::size_t kCodeSizeBits = 2;
constexpr std::size_t kSamplesPerBlock = 4096;  // the first of them is the block header's

// Most significant bit first, as the format packs its bit fields.
class BitAppender {
public:
    void put(std::uint32_t value, int bits) {
        for (int i = bits - 1; i >= 0; --i) {
            pending_ = static_cast<std::uint8_t>((pending_ << 1) | ((value >> i) & 1));
            if (++count_ == 8) {
                bytes_.push_back(pending_);
                pending_ = 0;
                count_ = 0;
            }
        }
    }
    std::vector<std::uint8_t> take() {
        if (count_ > 0) bytes_.push_back(static_cast<std::uint8_t>(pending_ << (8 - count_)));
        return std::move(bytes_);
    }

private:
    std::vector<std::uint8_t> bytes_;
    std::uint8_t pending_ = 0;
    int count_ = 0;
};

}  // namespace

AdpcmPackets::AdpcmPackets(std::span<const std::uint8_t> data, bool stereo) : data_(data) {
    const std::size_t channels = stereo ? 2 : 1;
    const std::size_t codeBits = data.empty() ? 2 : (data[0] >> 6) + 2;
    blockBits_ = channels * (22 + codeBits * (kSamplesPerBlock - 1));  // 16-bit sample, 6-bit step index
}

std::vector<std::uint8_t> AdpcmPackets::next() {
    const std::size_t totalBits = data_.size() * 8;
    const std::size_t start = kCodeSizeBits + block_ * blockBits_;
    if (start >= totalBits) return {};
    std::size_t count = std::min(blockBits_, totalBits - start);
    ++block_;

    // Every read below lies inside the data by the arithmetic above.
    ByteReader bytes(data_);
    (void)bytes.skip(start / 8);
    BitReader bits(bytes);
    if (start % 8 != 0) (void)bits.ub(static_cast<int>(start % 8));
    BitAppender out;
    out.put(data_[0] >> 6, kCodeSizeBits);
    while (count > 0) {
        const int step = static_cast<int>(std::min<std::size_t>(count, 32));
        out.put(bits.ub(step).value_or(0), step);
        count -= step;
    }
    return out.take();
}

}  // namespace swf::audio
