// ActionScript 1/2 byte code decoded into records: one record per action, with the action's own
// arguments parsed. The interpreter runs these records; it never reads action bytes itself.
#pragma once

#include "swf/io/SharedSpan.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace swf {

// The action codes of SWF 3 to 10 (ActionScript 1 and 2).
enum class ActionCode : std::uint8_t {
    End = 0x00,
    NextFrame = 0x04,
    PreviousFrame = 0x05,
    Play = 0x06,
    Stop = 0x07,
    ToggleQuality = 0x08,
    StopSounds = 0x09,
    Add = 0x0A,
    Subtract = 0x0B,
    Multiply = 0x0C,
    Divide = 0x0D,
    Equals = 0x0E,
    Less = 0x0F,
    And = 0x10,
    Or = 0x11,
    Not = 0x12,
    StringEquals = 0x13,
    StringLength = 0x14,
    StringExtract = 0x15,
    Pop = 0x17,
    ToInteger = 0x18,
    GetVariable = 0x1C,
    SetVariable = 0x1D,
    SetTarget2 = 0x20,
    StringAdd = 0x21,
    GetProperty = 0x22,
    SetProperty = 0x23,
    CloneSprite = 0x24,
    RemoveSprite = 0x25,
    Trace = 0x26,
    StartDrag = 0x27,
    EndDrag = 0x28,
    StringLess = 0x29,
    Throw = 0x2A,
    CastOp = 0x2B,
    ImplementsOp = 0x2C,
    FsCommand2 = 0x2D,
    RandomNumber = 0x30,
    MbStringLength = 0x31,
    CharToAscii = 0x32,
    AsciiToChar = 0x33,
    GetTime = 0x34,
    MbStringExtract = 0x35,
    MbCharToAscii = 0x36,
    MbAsciiToChar = 0x37,
    Delete = 0x3A,
    Delete2 = 0x3B,
    DefineLocal = 0x3C,
    CallFunction = 0x3D,
    Return = 0x3E,
    Modulo = 0x3F,
    NewObject = 0x40,
    DefineLocal2 = 0x41,
    InitArray = 0x42,
    InitObject = 0x43,
    TypeOf = 0x44,
    TargetPath = 0x45,
    Enumerate = 0x46,
    Add2 = 0x47,
    Less2 = 0x48,
    Equals2 = 0x49,
    ToNumber = 0x4A,
    ToString = 0x4B,
    PushDuplicate = 0x4C,
    StackSwap = 0x4D,
    GetMember = 0x4E,
    SetMember = 0x4F,
    Increment = 0x50,
    Decrement = 0x51,
    CallMethod = 0x52,
    NewMethod = 0x53,
    InstanceOf = 0x54,
    Enumerate2 = 0x55,
    BitAnd = 0x60,
    BitOr = 0x61,
    BitXor = 0x62,
    BitLShift = 0x63,
    BitRShift = 0x64,
    BitURShift = 0x65,
    StrictEquals = 0x66,
    Greater = 0x67,
    StringGreater = 0x68,
    Extends = 0x69,
    GotoFrame = 0x81,
    GetUrl = 0x83,
    StoreRegister = 0x87,
    ConstantPool = 0x88,
    WaitForFrame = 0x8A,
    SetTarget = 0x8B,
    GotoLabel = 0x8C,
    WaitForFrame2 = 0x8D,
    DefineFunction2 = 0x8E,
    Try = 0x8F,
    With = 0x94,
    Push = 0x96,
    Jump = 0x99,
    GetUrl2 = 0x9A,
    DefineFunction = 0x9B,
    If = 0x9D,
    Call = 0x9E,
    GotoFrame2 = 0x9F,
};

// What ActionPush puts on the stack.
struct PushNull {
    bool operator==(const PushNull&) const = default;
};
struct PushUndefined {
    bool operator==(const PushUndefined&) const = default;
};
struct PushRegister {
    std::uint8_t index = 0;
    bool operator==(const PushRegister&) const = default;
};
struct PushConstant {
    std::uint16_t index = 0;
    bool operator==(const PushConstant&) const = default;
};
// Strings, numbers (float, double and integer pushes all become numbers) and booleans as they are.
using PushValue = std::variant<QString, double, bool, PushNull, PushUndefined, PushRegister, PushConstant>;

struct GotoFrameArgs {
    std::uint16_t frame = 0;  // 0-based
};
struct GetUrlArgs {
    QString url;
    QString target;
};
struct RegisterArg {
    std::uint8_t index = 0;
};
struct ConstantPoolArgs {
    std::vector<QString> constants;
};
struct WaitForFrameArgs {
    std::uint16_t frame = 0;
    std::uint8_t skipCount = 0;  // actions (not bytes) skipped while the frame is not loaded
};
struct StringArg {
    QString text;  // SetTarget's target, GotoLabel's label
};
struct SkipArg {
    std::uint8_t skipCount = 0;  // WaitForFrame2
};
struct BranchArgs {
    std::int16_t offset = 0;
    std::uint32_t target = 0;  // byte offset in the block the branch goes to
};
struct GetUrl2Args {
    std::uint8_t sendVarsMethod = 0;  // 0 none, 1 GET, 2 POST
    bool loadTarget = false;          // the target is a clip path, not a window
    bool loadVariables = false;
};
struct GotoFrame2Args {
    bool play = false;
    std::uint16_t sceneBias = 0;
};

// DefineFunction and DefineFunction2. The body is the actions in [bodyStart, bodyEnd) of the
// same block.
struct FunctionArgs {
    struct Parameter {
        std::uint8_t reg = 0;  // 0: the parameter is a local variable, not a register
        QString name;
    };
    // DefineFunction2's flags.
    enum Flags : std::uint16_t {
        PreloadThis = 0x0001,
        SuppressThis = 0x0002,
        PreloadArguments = 0x0004,
        SuppressArguments = 0x0008,
        PreloadSuper = 0x0010,
        SuppressSuper = 0x0020,
        PreloadRoot = 0x0040,
        PreloadParent = 0x0080,
        PreloadGlobal = 0x0100,
    };
    bool isFunction2 = false;
    QString name;
    std::vector<Parameter> parameters;
    std::uint8_t registerCount = 0;
    std::uint16_t flags = 0;
    std::uint32_t bodyStart = 0;
    std::uint32_t bodyEnd = 0;
};

// ActionTry: the try block is [tryStart, catchStart), then the catch and the finally blocks.
struct TryArgs {
    bool hasCatch = false;
    bool hasFinally = false;
    bool catchInRegister = false;
    QString catchName;
    std::uint8_t catchRegister = 0;
    std::uint32_t tryStart = 0;
    std::uint32_t catchStart = 0;
    std::uint32_t finallyStart = 0;
    std::uint32_t end = 0;
};

struct WithArgs {
    std::uint32_t bodyStart = 0;
    std::uint32_t bodyEnd = 0;
};

using ActionPayload =
    std::variant<std::monostate, GotoFrameArgs, GetUrlArgs, RegisterArg, std::shared_ptr<const ConstantPoolArgs>,
                 WaitForFrameArgs, StringArg, SkipArg, BranchArgs, GetUrl2Args, GotoFrame2Args,
                 std::shared_ptr<const FunctionArgs>, std::shared_ptr<const TryArgs>, WithArgs, std::vector<PushValue>>;

struct Action {
    ActionCode code = ActionCode::End;
    std::uint32_t offset = 0;  // of the action's first byte in its block
    std::uint32_t next = 0;    // offset of the action after it
    ActionPayload payload;

    template <typename T>
    const T& args() const {
        return std::get<T>(payload);
    }
};

// The actions of one DoAction, DoInitAction, clip event or button condition, in byte order; a
// malformed action ends the block before it. A block read from a movie keeps its bytes and is
// decoded the first time its actions are asked for: scripts are most of what some movies hold,
// and much of them never runs. Not thread-safe: a movie's scripts run on one thread.
class ActionBlock {
public:
    explicit ActionBlock(int swfVersion = 0, std::vector<Action> actions = {});
    static ActionBlock encoded(SharedSpan bytes, int swfVersion);

    int swfVersion = 0;  // of the movie the actions come from

    const std::vector<Action>& actions() const;
    std::uint32_t size() const;  // bytes covered by the decoded actions
    // The index of the action that starts at `offset`, actions().size() for the end of the block,
    // or -1 when no action starts there (a branch into the middle of an action).
    int indexAt(std::uint32_t offset) const;

private:
    void decode() const;

    mutable SharedSpan encoded_;  // emptied once decoded
    mutable std::vector<Action> actions_;
    mutable std::uint32_t size_ = 0;
};

using SharedActions = std::shared_ptr<const ActionBlock>;

}  // namespace swf
