// Math: the functions and constants.
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/runtime/PlayerHost.h"

#include <cmath>
#include <numbers>

namespace swf::avm1 {
namespace {

// The first two arguments are converted, in order, even when the function uses one (the second's
// valueOf runs); missing ones are undefined.
std::vector<double> numbers(Activation& activation, std::span<const Value> args, std::size_t used) {
    std::vector<double> values;
    const std::size_t count = std::max(used, std::min<std::size_t>(args.size(), 2));
    for (std::size_t i = 0; i < count; ++i) values.push_back(activation.toNumber(arg(args, i)));
    return values;
}

template <double (*F)(double)>
Value unary(Activation& activation, Object*, std::span<const Value> args) {
    return F(numbers(activation, args, 1)[0]);
}

template <double (*F)(double, double)>
Value binary(Activation& activation, Object*, std::span<const Value> args) {
    const std::vector<double> values = numbers(activation, args, 2);
    return F(values[0], values[1]);
}

double round(double x) { return std::floor(x + 0.5); }
double atan2(double y, double x) { return std::atan2(y, x); }
double pow(double x, double y) { return std::pow(x, y); }

// min and max compare two values: min(x) is min(x, undefined); with no argument at all they
// give the value that loses every comparison.
template <bool Larger>
Value extreme(Activation& activation, Object*, std::span<const Value> args) {
    if (args.empty())
        return Larger ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    const std::vector<double> values = numbers(activation, args, 2);
    if (std::isnan(values[0]) || std::isnan(values[1])) return std::numeric_limits<double>::quiet_NaN();
    return Larger ? std::max(values[0], values[1]) : std::min(values[0], values[1]);
}

Value random(Activation& activation, Object*, std::span<const Value> args) {
    numbers(activation, args, 0);
    return activation.vm().host().random();
}

}  // namespace

AVM1_GLOBAL_CLASS(Math, 1) {
    Object* math = vm.newObject();
    vm.globals().global->define(QStringLiteral("Math"), Value(math), DontEnum);
    vm.defineMethod(math, QStringLiteral("abs"), &unary<std::fabs>);
    vm.defineMethod(math, QStringLiteral("acos"), &unary<std::acos>);
    vm.defineMethod(math, QStringLiteral("asin"), &unary<std::asin>);
    vm.defineMethod(math, QStringLiteral("atan"), &unary<std::atan>);
    vm.defineMethod(math, QStringLiteral("ceil"), &unary<std::ceil>);
    vm.defineMethod(math, QStringLiteral("cos"), &unary<std::cos>);
    vm.defineMethod(math, QStringLiteral("exp"), &unary<std::exp>);
    vm.defineMethod(math, QStringLiteral("floor"), &unary<std::floor>);
    vm.defineMethod(math, QStringLiteral("log"), &unary<std::log>);
    vm.defineMethod(math, QStringLiteral("round"), &unary<round>);
    vm.defineMethod(math, QStringLiteral("sin"), &unary<std::sin>);
    vm.defineMethod(math, QStringLiteral("sqrt"), &unary<std::sqrt>);
    vm.defineMethod(math, QStringLiteral("tan"), &unary<std::tan>);
    vm.defineMethod(math, QStringLiteral("atan2"), &binary<atan2>);
    vm.defineMethod(math, QStringLiteral("pow"), &binary<pow>);
    vm.defineMethod(math, QStringLiteral("max"), &extreme<true>);
    vm.defineMethod(math, QStringLiteral("min"), &extreme<false>);
    vm.defineMethod(math, QStringLiteral("random"), &random);
    constexpr auto constant = DontEnum | DontDelete | ReadOnly;
    math->define(QStringLiteral("E"), Value(std::numbers::e), constant);
    math->define(QStringLiteral("LN10"), Value(std::numbers::ln10), constant);
    math->define(QStringLiteral("LN2"), Value(std::numbers::ln2), constant);
    math->define(QStringLiteral("LOG10E"), Value(std::numbers::log10e), constant);
    math->define(QStringLiteral("LOG2E"), Value(std::numbers::log2e), constant);
    math->define(QStringLiteral("PI"), Value(std::numbers::pi), constant);
    math->define(QStringLiteral("SQRT1_2"), Value(1 / std::numbers::sqrt2), constant);
    math->define(QStringLiteral("SQRT2"), Value(std::numbers::sqrt2), constant);
}

}  // namespace swf::avm1
