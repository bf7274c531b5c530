// The one table from action codes to the functions that carry them out.
#include "swf/avm1/actions/Actions.h"

#include <array>

namespace swf::avm1 {
namespace {

using C = ActionCode;

Flow unknownAction(Activation&, const Action&, Control&) { return Flow::Next; }

constexpr std::pair<ActionCode, ActionFunction> kActions[] = {
    {C::End, actions::end},
    {C::NextFrame, actions::nextFrame},
    {C::PreviousFrame, actions::previousFrame},
    {C::Play, actions::play},
    {C::Stop, actions::stop},
    {C::ToggleQuality, actions::toggleQuality},
    {C::StopSounds, actions::stopSounds},
    {C::Add, actions::add},
    {C::Subtract, actions::subtract},
    {C::Multiply, actions::multiply},
    {C::Divide, actions::divide},
    {C::Equals, actions::equals},
    {C::Less, actions::less},
    {C::And, actions::logicalAnd},
    {C::Or, actions::logicalOr},
    {C::Not, actions::logicalNot},
    {C::StringEquals, actions::stringEquals},
    {C::StringLength, actions::stringLength},
    {C::StringExtract, actions::stringExtract},
    {C::Pop, actions::pop},
    {C::ToInteger, actions::toInteger},
    {C::GetVariable, actions::getVariable},
    {C::SetVariable, actions::setVariable},
    {C::SetTarget2, actions::setTarget2},
    {C::StringAdd, actions::stringAdd},
    {C::GetProperty, actions::getProperty},
    {C::SetProperty, actions::setProperty},
    {C::CloneSprite, actions::cloneSprite},
    {C::RemoveSprite, actions::removeSprite},
    {C::Trace, actions::trace},
    {C::StartDrag, actions::startDrag},
    {C::EndDrag, actions::endDrag},
    {C::StringLess, actions::stringLess},
    {C::Throw, actions::throwAction},
    {C::CastOp, actions::castOp},
    {C::ImplementsOp, actions::implementsOp},
    {C::FsCommand2, actions::fsCommand2},
    {C::RandomNumber, actions::randomNumber},
    {C::MbStringLength, actions::mbStringLength},
    {C::CharToAscii, actions::charToAscii},
    {C::AsciiToChar, actions::asciiToChar},
    {C::GetTime, actions::getTime},
    {C::MbStringExtract, actions::mbStringExtract},
    {C::MbCharToAscii, actions::mbCharToAscii},
    {C::MbAsciiToChar, actions::mbAsciiToChar},
    {C::Delete, actions::deleteMember},
    {C::Delete2, actions::deleteVariable},
    {C::DefineLocal, actions::defineLocal},
    {C::CallFunction, actions::callFunction},
    {C::Return, actions::returnAction},
    {C::Modulo, actions::modulo},
    {C::NewObject, actions::newObject},
    {C::DefineLocal2, actions::defineLocal2},
    {C::InitArray, actions::initArray},
    {C::InitObject, actions::initObject},
    {C::TypeOf, actions::typeOf},
    {C::TargetPath, actions::targetPath},
    {C::Enumerate, actions::enumerate},
    {C::Add2, actions::add2},
    {C::Less2, actions::less2},
    {C::Equals2, actions::equals2},
    {C::ToNumber, actions::toNumber},
    {C::ToString, actions::toString},
    {C::PushDuplicate, actions::pushDuplicate},
    {C::StackSwap, actions::stackSwap},
    {C::GetMember, actions::getMember},
    {C::SetMember, actions::setMember},
    {C::Increment, actions::increment},
    {C::Decrement, actions::decrement},
    {C::CallMethod, actions::callMethod},
    {C::NewMethod, actions::newMethod},
    {C::InstanceOf, actions::instanceOf},
    {C::Enumerate2, actions::enumerate2},
    {C::BitAnd, actions::bitAnd},
    {C::BitOr, actions::bitOr},
    {C::BitXor, actions::bitXor},
    {C::BitLShift, actions::bitLShift},
    {C::BitRShift, actions::bitRShift},
    {C::BitURShift, actions::bitURShift},
    {C::StrictEquals, actions::strictEquals},
    {C::Greater, actions::greater},
    {C::StringGreater, actions::stringGreater},
    {C::Extends, actions::extends},
    {C::GotoFrame, actions::gotoFrame},
    {C::GetUrl, actions::getUrl},
    {C::StoreRegister, actions::storeRegister},
    {C::ConstantPool, actions::constantPool},
    {C::WaitForFrame, actions::waitForFrame},
    {C::SetTarget, actions::setTarget},
    {C::GotoLabel, actions::gotoLabel},
    {C::WaitForFrame2, actions::waitForFrame2},
    {C::DefineFunction2, actions::defineFunction},
    {C::Try, actions::tryAction},
    {C::With, actions::withAction},
    {C::Push, actions::push},
    {C::Jump, actions::jump},
    {C::GetUrl2, actions::getUrl2},
    {C::DefineFunction, actions::defineFunction},
    {C::If, actions::branchIf},
    {C::Call, actions::callFrame},
    {C::GotoFrame2, actions::gotoFrame2},
};

constexpr std::array<ActionFunction, 256> makeTable() {
    std::array<ActionFunction, 256> table{};
    for (auto& entry : table) entry = unknownAction;
    for (const auto& [code, function] : kActions) table[static_cast<std::uint8_t>(code)] = function;
    return table;
}

constexpr std::array<ActionFunction, 256> kTable = makeTable();

}  // namespace

ActionFunction actionFunction(ActionCode code) { return kTable[static_cast<std::uint8_t>(code)]; }

}  // namespace swf::avm1
