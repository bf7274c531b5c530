// How a file of globals/ adds the player's classes and functions to the global object: each file
// X.cpp declares itself with AVM1_GLOBAL_CLASS(X, order) { ... } and the build lists every file of
// the folder, so adding a class is adding one file. Lower orders install first (Object and
// Function before the classes built on them).
#pragma once

#include <QString>
#include <vector>

namespace swf::avm1 {

class Interpreter;

struct GlobalClass {
    const char* name;
    int order;
    void (*install)(Interpreter& vm);
};

// Every class of globals/, in installation order.
std::vector<const GlobalClass*> globalClasses();

}  // namespace swf::avm1

#define AVM1_GLOBAL_CLASS(Name, Order)                                          \
    static void install##Name(::swf::avm1::Interpreter& vm);                    \
    extern const ::swf::avm1::GlobalClass kGlobal##Name;                        \
    const ::swf::avm1::GlobalClass kGlobal##Name{#Name, Order, &install##Name}; \
    static void install##Name(::swf::avm1::Interpreter& vm)
