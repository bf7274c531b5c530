// One visitor for std::visit made of several lambdas, one per alternative.
#pragma once

namespace swf {

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Spelled out for compilers that do not deduce an aggregate's bases from its initialisers.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace swf
