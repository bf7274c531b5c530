// Array: the constructor, its methods and the sort options.
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/actions/Comparisons.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/ArrayObject.h"

#include <algorithm>
#include <cmath>

namespace swf::avm1 {
namespace {

enum SortFlag : int { CaseInsensitive = 1, Descending = 2, UniqueSort = 4, ReturnIndexedArray = 8, Numeric = 16 };

ArrayObject* asArray(Object* object) { return dynamic_cast<ArrayObject*>(object); }

// Elements of any object that has a length, as the generic methods read them.
std::vector<Value> elementsOf(Activation& activation, Object* self) {
    if (auto* array = asArray(self)) return array->elements;
    std::vector<Value> out;
    if (!self) return out;
    const double length = activation.toNumber(activation.getMember(Value(self), QStringLiteral("length")));
    for (int i = 0; i < length && i < static_cast<int>(ArrayObject::kMaxLength); ++i)
        out.push_back(activation.getMember(Value(self), QString::number(i)));
    return out;
}

// new Array(...) and Array(...): an array of the arguments, or of `n` empty places.
Value makeArray(Activation& activation, Object* proto, std::span<const Value> args) {
    auto* array = activation.vm().heap().make<ArrayObject>(proto);
    if (args.size() == 1 && args[0].isNumber()) {
        const double length = args[0].asNumber();
        if (length >= 0 && length < ArrayObject::kMaxLength) array->elements.resize(static_cast<std::size_t>(length));
    } else {
        array->elements.assign(args.begin(), args.end());
    }
    return Value(array);
}

Value construct(Activation& activation, Object* self, std::span<const Value> args) {
    return makeArray(activation, self->proto(), args);
}

Value call(Activation& activation, Object*, std::span<const Value> args) {
    return makeArray(activation, activation.vm().globals().arrayProto, args);
}

// Clamps a relative index (negative counts from the end) into [0, length].
std::size_t relativeIndex(Activation& activation, const Value& value, std::size_t length, std::size_t fallback) {
    if (value.isUndefined()) return fallback;
    double index = activation.toNumber(value);
    if (std::isnan(index)) index = 0;
    index = std::trunc(index);
    if (index < 0) index = std::max(0.0, static_cast<double>(length) + index);
    return static_cast<std::size_t>(std::min(index, static_cast<double>(length)));
}

Value push(Activation& activation, Object* self, std::span<const Value> args) {
    auto* array = asArray(self);
    if (!array) return Value();
    for (const Value& value : args)
        if (array->elements.size() < ArrayObject::kMaxLength) array->elements.push_back(value);
    (void)activation;
    return static_cast<double>(array->elements.size());
}

Value pop(Activation&, Object* self, std::span<const Value>) {
    auto* array = asArray(self);
    if (!array || array->elements.empty()) return Value();
    Value last = array->elements.back();
    array->elements.pop_back();
    return last;
}

Value shift(Activation&, Object* self, std::span<const Value>) {
    auto* array = asArray(self);
    if (!array || array->elements.empty()) return Value();
    Value first = array->elements.front();
    array->elements.erase(array->elements.begin());
    return first;
}

Value unshift(Activation&, Object* self, std::span<const Value> args) {
    auto* array = asArray(self);
    if (!array) return Value();
    array->elements.insert(array->elements.begin(), args.begin(), args.end());
    return static_cast<double>(array->elements.size());
}

Value join(Activation& activation, Object* self, std::span<const Value> args) {
    const QString separator =
        args.empty() || args[0].isUndefined() ? QStringLiteral(",") : activation.toString(args[0]);
    QString out;
    const std::vector<Value> elements = elementsOf(activation, self);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (i) out += separator;
        if (!elements[i].isUndefined() || activation.swfVersion() >= 7) out += activation.toString(elements[i]);
    }
    return out;
}

Value toString(Activation& activation, Object* self, std::span<const Value>) { return join(activation, self, {}); }

Value reverse(Activation&, Object* self, std::span<const Value>) {
    if (auto* array = asArray(self)) std::reverse(array->elements.begin(), array->elements.end());
    return Value(self);
}

Value concat(Activation& activation, Object* self, std::span<const Value> args) {
    std::vector<Value> out = elementsOf(activation, self);
    for (const Value& value : args) {
        if (auto* other = asArray(value.objectOrNull()))
            out.insert(out.end(), other->elements.begin(), other->elements.end());
        else
            out.push_back(value);
    }
    return Value(activation.vm().newArray(std::move(out)));
}

Value slice(Activation& activation, Object* self, std::span<const Value> args) {
    const std::vector<Value> elements = elementsOf(activation, self);
    const std::size_t start = relativeIndex(activation, arg(args, 0), elements.size(), 0);
    const std::size_t end = relativeIndex(activation, arg(args, 1), elements.size(), elements.size());
    std::vector<Value> out;
    if (start < end)
        out.assign(elements.begin() + static_cast<std::ptrdiff_t>(start),
                   elements.begin() + static_cast<std::ptrdiff_t>(end));
    return Value(activation.vm().newArray(std::move(out)));
}

Value splice(Activation& activation, Object* self, std::span<const Value> args) {
    auto* array = asArray(self);
    if (!array || args.empty()) return Value();
    auto& elements = array->elements;
    const std::size_t start = relativeIndex(activation, args[0], elements.size(), 0);
    std::size_t count = elements.size() - start;
    if (args.size() > 1) {
        const double wanted = activation.toNumber(args[1]);
        count = wanted > 0 ? std::min<std::size_t>(static_cast<std::size_t>(wanted), count) : 0;
    }
    std::vector<Value> removed(elements.begin() + static_cast<std::ptrdiff_t>(start),
                               elements.begin() + static_cast<std::ptrdiff_t>(start + count));
    elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(start),
                   elements.begin() + static_cast<std::ptrdiff_t>(start + count));
    if (args.size() > 2)
        elements.insert(elements.begin() + static_cast<std::ptrdiff_t>(start), args.begin() + 2, args.end());
    return Value(activation.vm().newArray(std::move(removed)));
}

// How two values compare under the sort flags (-1, 0, 1).
int compareValues(Activation& activation, const Value& a, const Value& b, int flags) {
    if (flags & Numeric) {
        const double x = activation.toNumber(a);
        const double y = activation.toNumber(b);
        if (std::isnan(x) || std::isnan(y)) return std::isnan(x) ? (std::isnan(y) ? 0 : 1) : -1;
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const QString x = activation.toString(a);
    const QString y = activation.toString(b);
    return x.compare(y, flags & CaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

// The sorted order of `elements` as indices, or nothing when UNIQUESORT found equal elements.
std::optional<std::vector<std::size_t>> sortedOrder(Activation& activation, const std::vector<Value>& elements,
                                                    const std::function<int(const Value&, const Value&)>& compare,
                                                    int flags) {
    std::vector<std::size_t> order(elements.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    bool duplicate = false;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
        int c = compare(elements[x], elements[y]);
        if (c == 0) duplicate = true;
        if (flags & Descending) c = -c;
        return c < 0;
    });
    (void)activation;
    if ((flags & UniqueSort) && duplicate) return std::nullopt;
    return order;
}

Value finishSort(Activation& activation, ArrayObject* array, const std::vector<std::size_t>& order, int flags) {
    std::vector<Value> sorted;
    sorted.reserve(order.size());
    if (flags & ReturnIndexedArray) {
        for (std::size_t index : order) sorted.push_back(static_cast<double>(index));
        return Value(activation.vm().newArray(std::move(sorted)));
    }
    for (std::size_t index : order) sorted.push_back(array->elements[index]);
    array->elements = std::move(sorted);
    return Value(array);
}

Value sort(Activation& activation, Object* self, std::span<const Value> args) {
    auto* array = asArray(self);
    if (!array) return Value();
    Value comparer;
    int flags = 0;
    std::size_t next = 0;
    if (!args.empty() && args[0].isObject() && args[0].asObject()->asFunction()) {
        comparer = args[0];
        next = 1;
    }
    if (next < args.size()) flags = activation.toInt32(args[next]);
    std::function<int(const Value&, const Value&)> compare;
    if (comparer.isObject()) {
        compare = [&](const Value& a, const Value& b) {
            const Value pair[] = {a, b};
            const double result = activation.toNumber(activation.call(comparer, nullptr, pair));
            return result < 0 ? -1 : (result > 0 ? 1 : 0);
        };
    } else {
        compare = [&](const Value& a, const Value& b) { return compareValues(activation, a, b, flags); };
    }
    const auto order = sortedOrder(activation, array->elements, compare, flags);
    if (!order) return 0;
    return finishSort(activation, array, *order, flags);
}

Value sortOn(Activation& activation, Object* self, std::span<const Value> args) {
    auto* array = asArray(self);
    if (!array || args.empty()) return Value();
    std::vector<QString> fields;
    std::vector<int> fieldFlags;
    if (auto* names = asArray(args[0].objectOrNull())) {
        for (const Value& name : names->elements) fields.push_back(activation.toString(name));
    } else {
        fields.push_back(activation.toString(args[0]));
    }
    int flags = 0;
    if (auto* list = asArray(arg(args, 1).objectOrNull())) {
        for (const Value& flag : list->elements) fieldFlags.push_back(activation.toInt32(flag));
    } else if (args.size() > 1) {
        flags = activation.toInt32(args[1]);
    }
    const auto compare = [&](const Value& a, const Value& b) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const int f = i < fieldFlags.size() ? fieldFlags[i] : flags;
            int c =
                compareValues(activation, activation.getMember(a, fields[i]), activation.getMember(b, fields[i]), f);
            if (i < fieldFlags.size() && (f & Descending)) c = -c;
            if (c != 0) return c;
        }
        return 0;
    };
    const auto order =
        sortedOrder(activation, array->elements, compare, fieldFlags.empty() ? flags : flags & ~Descending);
    if (!order) return 0;
    return finishSort(activation, array, *order, flags);
}

}  // namespace

AVM1_GLOBAL_CLASS(Array, 1) {
    Globals& g = vm.globals();
    g.arrayProto = vm.heap().make<ArrayObject>(g.objectProto);
    ClassSetup array = defineClass(vm, QStringLiteral("Array"), &call, &construct, g.arrayProto);
    Object* proto = array.prototype;
    vm.defineMethod(proto, QStringLiteral("push"), &push);
    vm.defineMethod(proto, QStringLiteral("pop"), &pop);
    vm.defineMethod(proto, QStringLiteral("shift"), &shift);
    vm.defineMethod(proto, QStringLiteral("unshift"), &unshift);
    vm.defineMethod(proto, QStringLiteral("join"), &join);
    vm.defineMethod(proto, QStringLiteral("toString"), &toString);
    vm.defineMethod(proto, QStringLiteral("reverse"), &reverse);
    vm.defineMethod(proto, QStringLiteral("concat"), &concat);
    vm.defineMethod(proto, QStringLiteral("slice"), &slice);
    vm.defineMethod(proto, QStringLiteral("splice"), &splice);
    vm.defineMethod(proto, QStringLiteral("sort"), &sort);
    vm.defineMethod(proto, QStringLiteral("sortOn"), &sortOn);
    Object* constructor = array.constructor;
    constructor->define(QStringLiteral("CASEINSENSITIVE"), Value(CaseInsensitive), DontEnum | DontDelete | ReadOnly);
    constructor->define(QStringLiteral("DESCENDING"), Value(Descending), DontEnum | DontDelete | ReadOnly);
    constructor->define(QStringLiteral("UNIQUESORT"), Value(UniqueSort), DontEnum | DontDelete | ReadOnly);
    constructor->define(QStringLiteral("RETURNINDEXEDARRAY"), Value(ReturnIndexedArray),
                        DontEnum | DontDelete | ReadOnly);
    constructor->define(QStringLiteral("NUMERIC"), Value(Numeric), DontEnum | DontDelete | ReadOnly);
}

}  // namespace swf::avm1
