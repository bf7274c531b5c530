// Math: the functions and constants.
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/runtime/PlayerHost.h"

#include <cmath>
#include <numbers>

namespace swf::avm1 {
namespace {

template <double (*F)(double)>
Value unary(Activation& activation, Object*, std::span<const Value> args) {
    return F(activation.toNumber(arg(args, 0)));
}

double round(double x) { return std::floor(x + 0.5); }

Value atan2(Activation& activation, Object*, std::span<const Value> args) {
    return std::atan2(activation.toNumber(arg(args, 0)), activation.toNumber(arg(args, 1)));
}

Value pow(Activation& activation, Object*, std::span<const Value> args) {
    return std::pow(activation.toNumber(arg(args, 0)), activation.toNumber(arg(args, 1)));
}

Value max(Activation& activation, Object*, std::span<const Value> args) {
    if (args.empty()) return -std::numeric_limits<double>::infinity();
    double best = -std::numeric_limits<double>::infinity();
    for (const Value& value : args) {
        const double x = activation.toNumber(value);
        if (std::isnan(x)) return x;
        best = std::max(best, x);
    }
    return best;
}

Value min(Activation& activation, Object*, std::span<const Value> args) {
    if (args.empty()) return std::numeric_limits<double>::infinity();
    double best = std::numeric_limits<double>::infinity();
    for (const Value& value : args) {
        const double x = activation.toNumber(value);
        if (std::isnan(x)) return x;
        best = std::min(best, x);
    }
    return best;
}

Value random(Activation& activation, Object*, std::span<const Value>) { return activation.vm().host().random(); }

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
    vm.defineMethod(math, QStringLiteral("atan2"), &atan2);
    vm.defineMethod(math, QStringLiteral("pow"), &pow);
    vm.defineMethod(math, QStringLiteral("max"), &max);
    vm.defineMethod(math, QStringLiteral("min"), &min);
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
