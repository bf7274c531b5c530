// The functions that carry out the actions, one per action code, and the table that maps codes
// to them. Each takes the running activation and the decoded action and says how to go on.
#pragma once

#include "swf/format/Action.h"

#include <cstdint>

namespace swf::avm1 {

class Activation;

enum class Flow : std::uint8_t {
    Next,    // the following action
    Branch,  // the action at Control::branchTo
    Skip,    // skip Control::skip actions
    Return,  // the function returns Activation::returnValue
};

struct Control {
    std::uint32_t branchTo = 0;
    int skip = 0;
};

using ActionFunction = Flow (*)(Activation& activation, const Action& action, Control& control);

// The function for a code; unknown codes get one that does nothing.
ActionFunction actionFunction(ActionCode code);

// One declaration per action, defined in the files of this folder by theme.
namespace actions {
// SWF 4 has no booleans: its comparisons and logic push 1 and 0.
void pushBoolean(Activation& activation, bool value);

#define AVM1_ACTION(Name) Flow Name(Activation& activation, const Action& action, Control& control)
// Stack and registers (StackActions.cpp)
AVM1_ACTION(push);
AVM1_ACTION(pop);
AVM1_ACTION(pushDuplicate);
AVM1_ACTION(stackSwap);
AVM1_ACTION(storeRegister);
AVM1_ACTION(constantPool);
// Arithmetic, comparison, logic (ArithmeticActions.cpp)
AVM1_ACTION(add);
AVM1_ACTION(subtract);
AVM1_ACTION(multiply);
AVM1_ACTION(divide);
AVM1_ACTION(equals);
AVM1_ACTION(less);
AVM1_ACTION(logicalAnd);
AVM1_ACTION(logicalOr);
AVM1_ACTION(logicalNot);
AVM1_ACTION(add2);
AVM1_ACTION(less2);
AVM1_ACTION(greater);
AVM1_ACTION(equals2);
AVM1_ACTION(strictEquals);
AVM1_ACTION(modulo);
AVM1_ACTION(increment);
AVM1_ACTION(decrement);
AVM1_ACTION(bitAnd);
AVM1_ACTION(bitOr);
AVM1_ACTION(bitXor);
AVM1_ACTION(bitLShift);
AVM1_ACTION(bitRShift);
AVM1_ACTION(bitURShift);
AVM1_ACTION(toInteger);
AVM1_ACTION(toNumber);
AVM1_ACTION(toString);
AVM1_ACTION(typeOf);
// Strings (StringActions.cpp)
AVM1_ACTION(stringEquals);
AVM1_ACTION(stringLength);
AVM1_ACTION(stringExtract);
AVM1_ACTION(stringAdd);
AVM1_ACTION(stringLess);
AVM1_ACTION(stringGreater);
AVM1_ACTION(mbStringLength);
AVM1_ACTION(mbStringExtract);
AVM1_ACTION(charToAscii);
AVM1_ACTION(asciiToChar);
AVM1_ACTION(mbCharToAscii);
AVM1_ACTION(mbAsciiToChar);
// Variables, objects, functions (ObjectActions.cpp)
AVM1_ACTION(getVariable);
AVM1_ACTION(setVariable);
AVM1_ACTION(defineLocal);
AVM1_ACTION(defineLocal2);
AVM1_ACTION(deleteMember);
AVM1_ACTION(deleteVariable);
AVM1_ACTION(getMember);
AVM1_ACTION(setMember);
AVM1_ACTION(callFunction);
AVM1_ACTION(callMethod);
AVM1_ACTION(newObject);
AVM1_ACTION(newMethod);
AVM1_ACTION(initArray);
AVM1_ACTION(initObject);
AVM1_ACTION(enumerate);
AVM1_ACTION(enumerate2);
AVM1_ACTION(instanceOf);
AVM1_ACTION(castOp);
AVM1_ACTION(implementsOp);
AVM1_ACTION(extends);
AVM1_ACTION(defineFunction);
AVM1_ACTION(returnAction);
// Control flow (ControlActions.cpp)
AVM1_ACTION(jump);
AVM1_ACTION(branchIf);
AVM1_ACTION(throwAction);
AVM1_ACTION(tryAction);
AVM1_ACTION(withAction);
AVM1_ACTION(end);
// Timelines, clips and the player (MovieActions.cpp)
AVM1_ACTION(nextFrame);
AVM1_ACTION(previousFrame);
AVM1_ACTION(play);
AVM1_ACTION(stop);
AVM1_ACTION(gotoFrame);
AVM1_ACTION(gotoLabel);
AVM1_ACTION(gotoFrame2);
AVM1_ACTION(callFrame);
AVM1_ACTION(waitForFrame);
AVM1_ACTION(waitForFrame2);
AVM1_ACTION(setTarget);
AVM1_ACTION(setTarget2);
AVM1_ACTION(getProperty);
AVM1_ACTION(setProperty);
AVM1_ACTION(cloneSprite);
AVM1_ACTION(removeSprite);
AVM1_ACTION(startDrag);
AVM1_ACTION(endDrag);
AVM1_ACTION(targetPath);
AVM1_ACTION(trace);
AVM1_ACTION(getTime);
AVM1_ACTION(randomNumber);
AVM1_ACTION(getUrl);
AVM1_ACTION(getUrl2);
AVM1_ACTION(toggleQuality);
AVM1_ACTION(stopSounds);
AVM1_ACTION(fsCommand2);
#undef AVM1_ACTION
}  // namespace actions

}  // namespace swf::avm1
