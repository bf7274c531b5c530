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

// Elements of any object that has a length, as the generic methods read them: an object that
// is no array lends only its own plain values, never its prototype's or its getters'.
std::vector<Value> elementsOf(Activation& activation, Object* self) {
    if (auto* array = asArray(self)) return array->values();
    std::vector<Value> out;
    if (!self) return out;
    const std::int32_t length = activation.toInt32(activation.getMember(Value(self), QStringLiteral("length")));
    for (std::int32_t i = 0; i < length && i < static_cast<std::int32_t>(ArrayObject::kMaxLength); ++i) {
        const Property* property = self->own().find(QString::number(i), true);
        out.push_back(property && !property->isVirtual() ? property->value : Value());
    }
    return out;
}

// new Array(...) and Array(...): an array of the arguments, or `n` empty places.
Value makeArray(Activation& activation, Object* proto, std::span<const Value> args) {
    auto* array = activation.vm().heap().make<ArrayObject>(proto);
    if (args.size() == 1 && args[0].isNumber()) {
        const std::int32_t length = activation.toInt32(args[0]);
        if (length < static_cast<std::int32_t>(ArrayObject::kMaxLength)) array->setLength(length);
    } else {
        array->assign({args.begin(), args.end()});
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

Value push(Activation&, Object* self, std::span<const Value> args) {
    auto* array = asArray(self);
    if (!array) return Value();
    for (const Value& value : args) array->push(value);
    return static_cast<double>(array->length());
}

Value pop(Activation&, Object* self, std::span<const Value>) {
    auto* array = asArray(self);
    if (!array || array->size() == 0) return Value();
    const std::size_t last = array->size() - 1;
    Value value = array->at(last);
    array->remove(last);
    array->setLength(static_cast<std::int32_t>(last));
    return value;
}

// Moves every element from `from` up or down by `offset` places, each one stored anew (holes
// become undefined elements), as the player's shift and unshift do.
void moveElements(ArrayObject& array, std::size_t from, std::ptrdiff_t offset) {
    const std::size_t size = array.size();
    if (offset < 0) {
        for (std::size_t i = from; i < size; ++i) array.replace(i - static_cast<std::size_t>(-offset), array.at(i));
    } else {
        for (std::size_t i = size; i-- > from;) array.replace(i + static_cast<std::size_t>(offset), array.at(i));
    }
}

Value shift(Activation&, Object* self, std::span<const Value>) {
    auto* array = asArray(self);
    if (!array || array->size() == 0) return Value();
    Value first = array->at(0);
    const std::size_t last = array->size() - 1;
    moveElements(*array, 1, -1);
    array->remove(last);
    array->setLength(static_cast<std::int32_t>(last));
    return first;
}

Value unshift(Activation&, Object* self, std::span<const Value> args) {
    auto* array = asArray(self);
    if (!array) return Value();
    if (array->size() + args.size() > ArrayObject::kMaxLength) return static_cast<double>(array->length());
    moveElements(*array, 0, static_cast<std::ptrdiff_t>(args.size()));
    for (std::size_t i = 0; i < args.size(); ++i) array->replace(i, args[i]);
    return static_cast<double>(array->length());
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

// Swaps the ends pairwise towards the middle; both places of a pair are stored anew, so holes
// become undefined elements.
Value reverse(Activation&, Object* self, std::span<const Value>) {
    auto* array = asArray(self);
    if (!array) return Value(self);
    const std::size_t size = array->size();
    for (std::size_t i = 0; i < size / 2; ++i) {
        const std::size_t j = size - 1 - i;
        const Value low = array->at(i);
        const Value high = array->at(j);
        array->replace(i, high);
        array->replace(j, low);
    }
    return Value(self);
}

Value concat(Activation& activation, Object* self, std::span<const Value> args) {
    std::vector<Value> out = elementsOf(activation, self);
    for (const Value& value : args) {
        if (auto* other = asArray(value.objectOrNull())) {
            const std::vector<Value> elements = other->values();
            out.insert(out.end(), elements.begin(), elements.end());
        } else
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
    std::vector<Value> elements = array->values();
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
    array->assign(elements);
    return Value(activation.vm().newArray(std::move(removed)));
}

// How two values compare under the sort flags (-1, 0, 1). NUMERIC compares numbers by value and
// anything else as text, code unit by code unit.
int compareValues(Activation& activation, const Value& a, const Value& b, int flags) {
    if ((flags & Numeric) && a.isNumber() && b.isNumber()) {
        const double x = a.asNumber();
        const double y = b.asNumber();
        if (std::isnan(x) || std::isnan(y)) return std::isnan(x) ? (std::isnan(y) ? 0 : 1) : -1;
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const int c = activation.toString(a).compare(activation.toString(b),
                                                 flags & CaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The player's quicksort, whose comparisons a compare function sees one by one, so their order
// is kept: the first element of a range is its pivot; from the left, elements below it are
// passed over, from the right those not below it, and the two found are swapped until the scans
// meet. Equal elements may change places. Ranges wait on a list rather than on the call stack,
// the left one first.
void quickSort(std::vector<std::size_t>& items, const std::function<int(std::size_t, std::size_t)>& compare) {
    if (items.size() < 2) return;
    std::vector<std::pair<std::size_t, std::size_t>> ranges{{0, items.size() - 1}};
    while (!ranges.empty()) {
        const auto [lo, hi] = ranges.back();
        ranges.pop_back();
        const std::size_t pivot = items[lo];
        std::size_t i = lo + 1;
        std::size_t j = hi;
        for (;;) {
            while (i < j && compare(pivot, items[i]) > 0) ++i;
            while (j > lo && compare(pivot, items[j]) <= 0) --j;
            if (i >= j) break;
            std::swap(items[i], items[j]);
        }
        std::swap(items[lo], items[j]);
        if (j + 1 < hi) ranges.emplace_back(j + 1, hi);
        if (j > lo + 1) ranges.emplace_back(lo, j - 1);
    }
}

// The sorted order of `elements` as indices, or nothing when UNIQUESORT found equal elements.
std::optional<std::vector<std::size_t>> sortedOrder(Activation& activation, const std::vector<Value>& elements,
                                                    const std::function<int(const Value&, const Value&)>& compare,
                                                    int flags) {
    std::vector<std::size_t> order(elements.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    bool duplicate = false;
    quickSort(order, [&](std::size_t x, std::size_t y) {
        activation.vm().countStep();  // a long sort is held to the frame's time like a loop
        int c = compare(elements[x], elements[y]);
        if (c == 0) duplicate = true;
        return flags & Descending ? -c : c;
    });
    if ((flags & UniqueSort) && duplicate) return std::nullopt;
    return order;
}

// What the built-in comparison reads of each element: values that are no objects are turned
// into their text once here, as nothing a script can see happens on the way, instead of at each
// of the many comparisons a sort makes. Numbers stay numbers for a NUMERIC sort.
std::vector<Value> sortKeys(Activation& activation, std::vector<Value> elements, int flags) {
    for (Value& element : elements)
        if (!element.isObject() && !(element.isNumber() && (flags & Numeric)) && !element.isString())
            element = Value(activation.toString(element));
    return elements;
}

Value finishSort(Activation& activation, ArrayObject* array, const std::vector<std::size_t>& order, int flags) {
    std::vector<Value> sorted;
    sorted.reserve(order.size());
    if (flags & ReturnIndexedArray) {
        for (std::size_t index : order) sorted.push_back(static_cast<double>(index));
        return Value(activation.vm().newArray(std::move(sorted)));
    }
    const std::vector<Value> elements = array->values();
    for (std::size_t index : order) sorted.push_back(elements[index]);
    array->assign(sorted);
    return Value(array);
}

// sort(compare, flags), sort(flags): a first argument that is neither a number nor an object
// makes sort answer undefined without sorting; an object that cannot be called keeps the order.
// A number second argument is the flags, whatever the first was.
Value sort(Activation& activation, Object* self, std::span<const Value> args) {
    auto* array = asArray(self);
    if (!array) return Value();
    const Value first = arg(args, 0);
    if (!args.empty() && !first.isNumber() && !first.isObject()) return Value();
    int flags = first.isNumber() ? activation.toInt32(first) : 0;
    if (args.size() > 1 && args[1].isNumber()) flags = activation.toInt32(args[1]);
    std::function<int(const Value&, const Value&)> compare;
    std::vector<Value> keys = array->values();
    if (first.isObject()) {
        if (!first.asObject()->asFunction()) return Value(array);
        compare = [&](const Value& a, const Value& b) {
            const Value pair[] = {a, b};
            const double result = activation.toNumber(activation.call(first, nullptr, pair));
            return result < 0 ? -1 : (result > 0 ? 1 : 0);
        };
    } else {
        compare = [&](const Value& a, const Value& b) { return compareValues(activation, a, b, flags); };
        keys = sortKeys(activation, std::move(keys), flags);
    }
    const auto order = sortedOrder(activation, keys, compare, flags);
    if (!order) return 0;
    return finishSort(activation, array, *order, flags);
}

Value sortOn(Activation& activation, Object* self, std::span<const Value> args) {
    auto* array = asArray(self);
    if (!array || args.empty()) return Value();
    std::vector<QString> fields;
    std::vector<int> fieldFlags;
    if (auto* names = asArray(args[0].objectOrNull())) {
        for (const Value& name : names->values()) fields.push_back(activation.toString(name));
    } else {
        fields.push_back(activation.toString(args[0]));
    }
    // A list of flags counts only when it has one entry per field; its first entry then also
    // says how to finish (unique, indices). Any other list leaves every flag off.
    int flags = 0;
    if (auto* list = asArray(arg(args, 1).objectOrNull())) {
        fieldFlags.assign(fields.size(), 0);
        if (list->size() == fields.size())
            for (std::size_t i = 0; i < fields.size(); ++i) fieldFlags[i] = activation.toInt32(list->at(i));
        if (!fieldFlags.empty()) flags = fieldFlags[0];
    } else if (args.size() > 1) {
        flags = activation.toInt32(args[1]);
    }
    // A value that is no object is sorted as itself. Of an object only its own field counts, as
    // stored: no getter runs and nothing is inherited.
    const auto field = [&](const Value& element, const QString& name) {
        Object* object = element.objectOrNull();
        if (!object) return element;
        if (const Property* property = object->own().find(name, activation.caseSensitive())) return property->value;
        Value special;
        return object->getSpecial(activation, name, special) ? special : Value();
    };
    const auto compare = [&](const Value& a, const Value& b) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const int f = i < fieldFlags.size() ? fieldFlags[i] : flags;
            int c = compareValues(activation, field(a, fields[i]), field(b, fields[i]), f);
            if (i < fieldFlags.size() && (f & Descending)) c = -c;
            if (c != 0) return c;
        }
        return 0;
    };
    const auto order =
        sortedOrder(activation, array->values(), compare, fieldFlags.empty() ? flags : flags & ~Descending);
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
