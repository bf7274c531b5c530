#include "swf/avm1/object/PropertyMap.h"

namespace swf::avm1 {
namespace {

// Names before SWF 7 match without case, by the player's case table: letters of Unicode 3.2 and
// before. Later letters (U+023A and U+2C65, U+03F7 and U+03F8) keep their case.
char16_t fold(char16_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? static_cast<char16_t>(c + ('a' - 'A')) : c;
    const QChar character(c);
    if (character.unicodeVersion() > QChar::Unicode_3_2) return c;
    const char16_t lower = QChar::toCaseFolded(c);
    return QChar(lower).unicodeVersion() > QChar::Unicode_3_2 ? c : lower;
}

QString folded(const QString& name) {
    QString out = name;
    for (QChar& c : out) c = QChar(fold(c.unicode()));
    return out;
}

bool sameName(const QString& a, const QString& b, bool caseSensitive) {
    if (a.size() != b.size()) return false;
    if (caseSensitive) return a == b;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && fold(a[i].unicode()) != fold(b[i].unicode())) return false;
    return true;
}

}  // namespace

Property* PropertyMap::find(const QString& name, bool caseSensitive) {
    if (!indexed_) {
        for (Property& property : properties_)
            if (sameName(property.name, name, caseSensitive)) return &property;
        return nullptr;
    }
    // The multi-hash keeps the newest entry first; the oldest match is the one made first.
    Property* found = nullptr;
    const QString key = folded(name);
    for (auto it = index_.constFind(key); it != index_.cend() && it.key() == key; ++it) {
        Property& property = properties_[static_cast<std::size_t>(it.value())];
        if (sameName(property.name, name, caseSensitive) && (!found || &property < found)) found = &property;
    }
    return found;
}

Property& PropertyMap::add(const QString& name) {
    properties_.push_back(Property{name, {}, nullptr, nullptr, 0});
    if (indexed_)
        index_.insert(folded(name), static_cast<int>(properties_.size() - 1));
    else if (properties_.size() >= kIndexFrom)
        rebuildIndex();
    return properties_.back();
}

void PropertyMap::remove(const Property* property) {
    const auto position = property - properties_.data();
    if (position < 0 || static_cast<std::size_t>(position) >= properties_.size()) return;
    properties_.erase(properties_.begin() + position);
    if (indexed_) rebuildIndex();
}

void PropertyMap::clear() {
    properties_.clear();
    index_.clear();
    indexed_ = false;
}

void PropertyMap::rebuildIndex() {
    index_.clear();
    for (std::size_t i = 0; i < properties_.size(); ++i)
        index_.insert(folded(properties_[i].name), static_cast<int>(i));
    indexed_ = properties_.size() >= kIndexFrom;
}

}  // namespace swf::avm1
