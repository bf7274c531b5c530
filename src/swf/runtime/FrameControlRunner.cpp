// The frame-control actions of the first action set; every other action is stepped over.
#include "swf/io/ByteReader.h"
#include "swf/runtime/ActionRunner.h"

namespace swf {
namespace {

enum Action : std::uint8_t {
    End = 0x00,
    NextFrame = 0x04,
    PreviousFrame = 0x05,
    Play = 0x06,
    Stop = 0x07,
    GotoFrame = 0x81,
    SetTarget = 0x8B,
    GotoLabel = 0x8C,
};

}  // namespace

void FrameControlRunner::run(std::span<const std::uint8_t> actions, ActionContext& context) {
    ByteReader reader(actions);
    TimelineControl& timeline = context.timeline;
    // After a SetTarget naming another timeline, actions are meant for that one; they are
    // skipped rather than applied here, until SetTarget("") comes back.
    bool ownTarget = true;
    while (!reader.atEnd()) {
        const auto code = reader.u8();
        if (!code || *code == End) return;
        ByteReader payload({});
        if (*code >= 0x80) {
            const auto length = reader.u16();
            if (!length) return;
            auto body = reader.sub(*length);
            if (!body) return;
            payload = *body;
        }
        if (*code == SetTarget) {
            const auto target = payload.string(context.swfVersion);
            ownTarget = target && target->isEmpty();
            continue;
        }
        if (!ownTarget) continue;
        switch (*code) {
            case NextFrame: timeline.nextFrame(); break;
            case PreviousFrame: timeline.prevFrame(); break;
            case Play: timeline.play(); break;
            case Stop: timeline.stop(); break;
            case GotoFrame:
                if (const auto frame = payload.u16()) {
                    timeline.gotoFrame(*frame);
                    timeline.stop();
                }
                break;
            case GotoLabel:
                if (const auto label = payload.string(context.swfVersion)) {
                    timeline.gotoLabel(*label);
                    timeline.stop();
                }
                break;
            default: break;  // GetURL and everything else: never acted upon here
        }
    }
}

}  // namespace swf
