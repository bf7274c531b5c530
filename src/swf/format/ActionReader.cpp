/*
 * Decodes the byte code of an action block into Action records, and lets ActionBlock put that work
 * off until its actions are first needed. Decoder::run reads one record at a time from a
 * ByteReader. readAction takes the code byte and, for codes from 0x80 up, a length-prefixed body
 * that readPayload turns into the argument struct for that code. Each offset stored in a record
 * counts from where the reader stood when decoding began, and branch, function, try and with
 * targets are checked against the bytes from there to the end. ActionBlock::encoded keeps the raw
 * bytes and its accessors call decode() first; decodeActions decodes at once and returns the
 * error.
 */
#include "swf/format/ActionReader.h"

#include "swf/io/Try.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace swf {
namespace {

// The format's double is two little-endian 32-bit words, the high word first.
double doubleFromWords(std::uint32_t high, std::uint32_t low) {
    // For example, high 0x3FF00000 and low 0 form 0x3FF0000000000000, which is 1.0.
    return std::bit_cast<double>((std::uint64_t{high} << 32) | low);
}

class Decoder {
public:
    Decoder(ByteReader& reader, int swfVersion) : reader_(reader), version_(swfVersion) {}

    std::vector<Action> run(std::optional<Error>& problem) {
        std::vector<Action> actions;
        // Offsets count from here, not from the start of the underlying data.
        const std::size_t start = reader_.position();
        while (!reader_.atEnd()) {
            auto action = readAction(start);
            // A read error ends the block: the actions before it are kept and the error is
            // returned through `problem`.
            if (!action) {
                problem = action.error();
                break;
            }
            // The End code ends the block and is not stored; bytes after it are never read.
            if (action->code == ActionCode::End) break;
            actions.push_back(std::move(*action));
        }
        return actions;
    }

private:
    std::uint32_t offsetFrom(std::size_t start) const { return static_cast<std::uint32_t>(reader_.position() - start); }

    // The end of a body of `length` bytes starting at `from`; it must lie inside the data.
    Result<std::uint32_t> bodyEnd(std::uint32_t from, std::size_t length, std::size_t start) const {
        // The limit is the bytes from the block's start to the end of the reader's data, not the
        // length of the enclosing action. From 10 with length 5 fails against 14 bytes; against 15
        // it ends at 15.
        const std::size_t total = reader_.bytes().size() - start;
        if (from + length > total)
            return std::unexpected(reader_.error(QStringLiteral("action body runs past the end")));
        return static_cast<std::uint32_t>(from + length);
    }

    Result<Action> readAction(std::size_t start) {
        Action action;
        action.offset = offsetFrom(start);
        SWF_TRY(code, reader_.u8());
        action.code = static_cast<ActionCode>(code);
        // Codes below 0x80 carry no length and no arguments, so the next action starts right after
        // the code byte.
        if (code < 0x80) {
            action.next = offsetFrom(start);
            return action;
        }
        SWF_TRY(length, reader_.u16());
        SWF_TRY(body, reader_.sub(length));
        // next is taken after the body has been read off the main reader, so it points past the
        // whole record. Function, try and with bodies start there.
        action.next = offsetFrom(start);
        SWF_TRY(payload, readPayload(action, body, start));
        action.payload = std::move(payload);
        return action;
    }

    Result<ActionPayload> readPayload(const Action& action, ByteReader& body, std::size_t start) {
        switch (action.code) {
            case ActionCode::GotoFrame: {
                SWF_TRY(frame, body.u16());
                return GotoFrameArgs{frame};
            }
            case ActionCode::GetUrl: {
                SWF_TRY(url, body.string(version_));
                SWF_TRY(target, body.string(version_));
                return GetUrlArgs{url, target};
            }
            case ActionCode::StoreRegister: {
                SWF_TRY(index, body.u8());
                return RegisterArg{index};
            }
            case ActionCode::ConstantPool: return readConstantPool(body);
            case ActionCode::WaitForFrame: {
                SWF_TRY(frame, body.u16());
                SWF_TRY(skip, body.u8());
                return WaitForFrameArgs{frame, skip};
            }
            case ActionCode::SetTarget:
            case ActionCode::GotoLabel: {
                SWF_TRY(text, body.string(version_));
                return StringArg{text};
            }
            case ActionCode::WaitForFrame2: {
                SWF_TRY(skip, body.u8());
                return SkipArg{skip};
            }
            case ActionCode::Jump:
            case ActionCode::If: {
                SWF_TRY(offset, body.i16());
                // Branch offsets count from the end of the branch action: next 20 with offset -6
                // goes to 14. The end of the data is a valid target; anything outside [0, total]
                // fails the action.
                const std::int64_t target = std::int64_t{action.next} + offset;
                const std::int64_t total = static_cast<std::int64_t>(reader_.bytes().size() - start);
                if (target < 0 || target > total)
                    return std::unexpected(body.error(QStringLiteral("branch outside the actions")));
                return BranchArgs{offset, static_cast<std::uint32_t>(target)};
            }
            case ActionCode::GetUrl2: {
                // Movies are written with the variables flag in the top bit, the target flag
                // next and the send method in the two low bits.
                SWF_TRY(flags, body.u8());
                return GetUrl2Args{static_cast<std::uint8_t>(flags & 0x03), (flags & 0x40) != 0, (flags & 0x80) != 0};
            }
            case ActionCode::GotoFrame2: {
                SWF_TRY(flags, body.u8());
                // Bit 0 asks to play after the jump. Bit 1 says a 16-bit scene bias follows;
                // otherwise the bias stays 0.
                GotoFrame2Args args{(flags & 0x01) != 0, 0};
                if (flags & 0x02) {
                    SWF_TRY(bias, body.u16());
                    args.sceneBias = bias;
                }
                return args;
            }
            case ActionCode::Push: return readPush(body);
            case ActionCode::DefineFunction: return readFunction(action, body, start, false);
            case ActionCode::DefineFunction2: return readFunction(action, body, start, true);
            case ActionCode::Try: return readTry(action, body, start);
            case ActionCode::With: {
                SWF_TRY(size, body.u16());
                SWF_TRY(end, bodyEnd(action.next, size, start));
                return WithArgs{action.next, end};
            }
            default: return std::monostate{};  // Call and unknown codes: their bytes are not needed
        }
    }

    Result<ActionPayload> readConstantPool(ByteReader& body) {
        SWF_TRY(count, body.u16());
        auto pool = std::make_shared<ConstantPoolArgs>();
        // The reservation is capped by the bytes left in the body, so a large count alone cannot
        // force a large allocation.
        pool->constants.reserve(std::min<std::size_t>(count, body.remaining()));
        for (int i = 0; i < count; ++i) {
            // Some compilers write a count larger than the strings present; keep what is there.
            if (body.atEnd()) break;
            SWF_TRY(text, body.string(version_));
            pool->constants.push_back(std::move(text));
        }
        return std::shared_ptr<const ConstantPoolArgs>(std::move(pool));
    }

    Result<ActionPayload> readPush(ByteReader& body) {
        std::vector<PushValue> values;
        // One Push may carry several values, each introduced by a type byte; they are read until
        // the body is exhausted.
        while (!body.atEnd()) {
            SWF_TRY(type, body.u8());
            switch (type) {
                case 0: {
                    SWF_TRY(text, body.string(version_));
                    values.emplace_back(std::move(text));
                    break;
                }
                case 1: {
                    SWF_TRY(bits, body.u32());
                    // Type 1 is a 32-bit float widened to double, so 0.1 arrives as the float
                    // nearest 0.1, not as the double 0.1.
                    values.emplace_back(static_cast<double>(std::bit_cast<float>(bits)));
                    break;
                }
                case 2: values.emplace_back(PushNull{}); break;
                case 3: values.emplace_back(PushUndefined{}); break;
                case 4: {
                    SWF_TRY(index, body.u8());
                    values.emplace_back(PushRegister{index});
                    break;
                }
                case 5: {
                    SWF_TRY(flag, body.u8());
                    values.emplace_back(flag != 0);
                    break;
                }
                case 6: {
                    SWF_TRY(high, body.u32());
                    SWF_TRY(low, body.u32());
                    values.emplace_back(doubleFromWords(high, low));
                    break;
                }
                case 7: {
                    SWF_TRY(bits, body.u32());
                    // Type 7 is a signed 32-bit integer, so bits 0xFFFFFFFF give -1.
                    values.emplace_back(static_cast<double>(static_cast<std::int32_t>(bits)));
                    break;
                }
                case 8: {
                    SWF_TRY(index, body.u8());
                    // Types 8 and 9 both index the constant pool, with an 8-bit and a 16-bit index
                    // respectively.
                    values.emplace_back(PushConstant{index});
                    break;
                }
                case 9: {
                    SWF_TRY(index, body.u16());
                    values.emplace_back(PushConstant{index});
                    break;
                }
                // An unknown type fails the whole Push, which ends the block before it.
                default: return std::unexpected(body.error(QStringLiteral("unknown push type %1").arg(type)));
            }
        }
        return values;
    }

    Result<ActionPayload> readFunction(const Action& action, ByteReader& body, std::size_t start, bool version2) {
        auto function = std::make_shared<FunctionArgs>();
        function->isFunction2 = version2;
        SWF_TRY(name, body.string(version_));
        function->name = std::move(name);
        SWF_TRY(count, body.u16());
        // DefineFunction2 adds the register count and flags after the parameter count, and a
        // register byte before each parameter name.
        if (version2) {
            SWF_TRY(registers, body.u8());
            SWF_TRY(flags, body.u16());
            function->registerCount = registers;
            function->flags = flags;
        }
        for (int i = 0; i < count; ++i) {
            FunctionArgs::Parameter parameter;
            if (version2) {
                SWF_TRY(reg, body.u8());
                parameter.reg = reg;
            }
            SWF_TRY(parameterName, body.string(version_));
            parameter.name = std::move(parameterName);
            function->parameters.push_back(std::move(parameter));
        }
        SWF_TRY(codeSize, body.u16());
        // The function's code follows the record, so the main loop in run goes on to decode those
        // actions into the same list; this record only marks where they start and end.
        function->bodyStart = action.next;
        SWF_TRY(end, bodyEnd(action.next, codeSize, start));
        function->bodyEnd = end;
        return std::shared_ptr<const FunctionArgs>(std::move(function));
    }

    Result<ActionPayload> readTry(const Action& action, ByteReader& body, std::size_t start) {
        auto args = std::make_shared<TryArgs>();
        SWF_TRY(flags, body.u8());
        // Flag bits: 0x01 catch, 0x02 finally, 0x04 catch into a register. When 0x04 is set, a
        // register byte replaces the catch name.
        args->hasCatch = flags & 0x01;
        args->hasFinally = flags & 0x02;
        args->catchInRegister = flags & 0x04;
        SWF_TRY(trySize, body.u16());
        SWF_TRY(catchSize, body.u16());
        SWF_TRY(finallySize, body.u16());
        if (args->catchInRegister) {
            SWF_TRY(reg, body.u8());
            args->catchRegister = reg;
        } else {
            SWF_TRY(name, body.string(version_));
            args->catchName = std::move(name);
        }
        args->tryStart = action.next;
        // The three blocks sit back to back after the record: next 30 with sizes 10, 5 and 0 gives
        // catchStart 40, finallyStart 45 and end 45.
        SWF_TRY(catchStart, bodyEnd(args->tryStart, trySize, start));
        SWF_TRY(finallyStart, bodyEnd(catchStart, catchSize, start));
        SWF_TRY(end, bodyEnd(finallyStart, finallySize, start));
        args->catchStart = catchStart;
        args->finallyStart = finallyStart;
        args->end = end;
        return std::shared_ptr<const TryArgs>(std::move(args));
    }

    ByteReader& reader_;
    int version_;
};

}  // namespace

ActionBlock::ActionBlock(int swfVersion, std::vector<Action> actions)
    : swfVersion(swfVersion), actions_(std::move(actions)), size_(actions_.empty() ? 0 : actions_.back().next) {}

ActionBlock ActionBlock::encoded(SharedSpan bytes, int swfVersion) {
    ActionBlock block(swfVersion);
    // Nothing is decoded yet; actions() and size() decode on their first call.
    block.encoded_ = std::move(bytes);
    return block;
}

void ActionBlock::decode() const {
    // Empty bytes mean the block is already decoded or was built from actions, so decoding happens
    // at most once.
    if (encoded_.empty()) return;
    ByteReader reader(encoded_.bytes());
    std::optional<Error> problem;  // the block ends before a malformed action; nothing to report to
    actions_ = Decoder(reader, swfVersion).run(problem);
    size_ = actions_.empty() ? 0 : actions_.back().next;
    // Emptying the bytes marks the block as decoded.
    encoded_ = {};
}

const std::vector<Action>& ActionBlock::actions() const {
    decode();
    return actions_;
}

std::uint32_t ActionBlock::size() const {
    decode();
    return size_;
}

int ActionBlock::indexAt(std::uint32_t offset) const {
    const std::vector<Action>& list = actions();
    // Past the covered bytes, only the exact end is valid, and it maps to one past the last index.
    // With actions at 0, 1 and 4 and size 7, offset 7 gives 3 and offset 9 gives -1.
    if (offset >= size_) return offset == size_ ? static_cast<int>(list.size()) : -1;
    // Actions are stored in byte order, so a binary search finds the first action at or after the
    // offset. In the same example, offset 4 gives 2, and offset 2 gives -1 because the action
    // found there starts at 4.
    const auto it = std::lower_bound(list.begin(), list.end(), offset,
                                     [](const Action& action, std::uint32_t value) { return action.offset < value; });
    if (it == list.end() || it->offset != offset) return -1;
    return static_cast<int>(it - list.begin());
}

// Decodes at once and returns the error that decode() discards.
DecodedActions decodeActions(ByteReader& reader, int swfVersion) {
    std::optional<Error> problem;
    auto actions = Decoder(reader, swfVersion).run(problem);
    return {std::make_shared<const ActionBlock>(swfVersion, std::move(actions)), std::move(problem)};
}

}  // namespace swf
