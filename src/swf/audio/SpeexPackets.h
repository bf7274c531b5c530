// Finds where the packets of wideband Speex data end, so each can go to the decoder alone.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace swf::audio {

// Movies store Speex frames one after another with no lengths. A frame's size follows from the
// mode numbers in its header bits; an encoder ends each packet on a whole byte, padding it with
// a terminator (a 0 and then 1s). The decoder takes one packet at a time, so the data is cut
// where a frame ends on a byte boundary or before its terminator. Data that stops making sense
// ends the list.
std::vector<std::span<const std::uint8_t>> speexPackets(std::span<const std::uint8_t> data);

}  // namespace swf::audio
