// Parts of a loaded movie's bytes, shared instead of copied.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace swf {

using SharedBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

// A part of shared bytes. A movie's shapes, glyphs and pictures keep what they are made of this
// way and decode it when first drawn: loading then costs little more than reading the file.
struct SharedSpan {
    SharedBytes owner;
    std::uint32_t offset = 0;
    std::uint32_t size = 0;

    // Bytes no one else holds.
    static SharedSpan owning(std::vector<std::uint8_t> bytes) {
        const auto size = static_cast<std::uint32_t>(bytes.size());
        return {std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)), 0, size};
    }

    bool empty() const { return size == 0; }
    std::span<const std::uint8_t> bytes() const {
        return owner ? std::span<const std::uint8_t>(*owner).subspan(offset, size) : std::span<const std::uint8_t>{};
    }
};

// Hands out parts of one movie's bytes. A part that lies outside them, or any part when there
// are none (a tag parsed on its own), is copied.
class MovieBytes {
public:
    explicit MovieBytes(SharedBytes all = nullptr) : all_(std::move(all)) {}
    SharedSpan keep(std::span<const std::uint8_t> part) const;

private:
    SharedBytes all_;
};

}  // namespace swf
