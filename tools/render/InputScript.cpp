#include "InputScript.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <cmath>
#include <map>

namespace rv::render_tool {
namespace {

using Type = InputEvent::Type;

std::optional<Type> typeNamed(const QString& name) {
    static const std::map<QString, Type> types = {
        {QStringLiteral("MouseMove"), Type::MouseMove},
        {QStringLiteral("MouseDown"), Type::MouseDown},
        {QStringLiteral("MouseUp"), Type::MouseUp},
        {QStringLiteral("MouseWheel"), Type::MouseWheel},
        {QStringLiteral("KeyDown"), Type::KeyDown},
        {QStringLiteral("KeyUp"), Type::KeyUp},
        {QStringLiteral("TextInput"), Type::TextInput},
        {QStringLiteral("TextControl"), Type::TextControl},
        {QStringLiteral("SetClipboardText"), Type::SetClipboardText},
        {QStringLiteral("FocusLost"), Type::FocusLost},
        {QStringLiteral("FocusGained"), Type::FocusGained},
        {QStringLiteral("ImePreedit"), Type::ImePreedit},
        {QStringLiteral("ImeCommit"), Type::ImeCommit},
    };
    const auto it = types.find(name);
    return it == types.end() ? std::nullopt : std::optional<Type>(it->second);
}

QPointF positionOf(const QJsonObject& event) {
    const QJsonArray pos = event.value(QStringLiteral("pos")).toArray();
    return pos.size() >= 2 ? QPointF(pos[0].toDouble(), pos[1].toDouble()) : QPointF();
}

swf::MouseButton buttonOf(const QJsonObject& event) {
    const QString name = event.value(QStringLiteral("btn")).toString();
    if (name == QLatin1String("Right")) return swf::MouseButton::Right;
    if (name == QLatin1String("Middle")) return swf::MouseButton::Middle;
    return swf::MouseButton::Left;
}

swf::KeyCode keyOf(const QJsonValue& key) {
    if (key.isString()) return keyCodeOf(key.toString(), QString(), false);
    const QJsonObject object = key.toObject();
    if (object.contains(QStringLiteral("Char")))
        return keyCodeOf(QString(), object.value(QStringLiteral("Char")).toString(), false);
    if (object.contains(QStringLiteral("Numpad")))
        return keyCodeOf(QString(), object.value(QStringLiteral("Numpad")).toString(), true);
    return {};
}

// The US keyboard's key for a character that is neither a letter nor a digit.
int punctuationCode(QChar c) {
    static const std::map<QChar, int> codes = {
        {u';', 186}, {u':', 186}, {u'=', 187},  {u'+', 187}, {u',', 188}, {u'<', 188}, {u'-', 189},
        {u'_', 189}, {u'.', 190}, {u'>', 190},  {u'/', 191}, {u'?', 191}, {u'`', 192}, {u'~', 192},
        {u'[', 219}, {u'{', 219}, {u'\\', 220}, {u'|', 220}, {u']', 221}, {u'}', 221}, {u'\'', 222},
        {u'"', 222}, {u' ', 32},  {u'!', 49},   {u'@', 50},  {u'#', 51},  {u'$', 52},  {u'%', 53},
        {u'^', 54},  {u'&', 55},  {u'*', 56},   {u'(', 57},  {u')', 48},
    };
    const auto it = codes.find(c);
    return it == codes.end() ? 0 : it->second;
}

std::optional<swf::KeyCode> namedKey(const QString& name) {
    static const std::map<QString, swf::KeyCode> keys = {
        {QStringLiteral("Backspace"), {8, 8}},     {QStringLiteral("Tab"), {9, 9}},
        {QStringLiteral("Enter"), {13, 13}},       {QStringLiteral("Escape"), {27, 27}},
        {QStringLiteral("Space"), {32, 32}},       {QStringLiteral("Delete"), {46, 127}},
        {QStringLiteral("Insert"), {45, 0}},       {QStringLiteral("LeftShift"), {16, 0}},
        {QStringLiteral("RightShift"), {16, 0}},   {QStringLiteral("LeftControl"), {17, 0}},
        {QStringLiteral("RightControl"), {17, 0}}, {QStringLiteral("LeftAlt"), {18, 0}},
        {QStringLiteral("Pause"), {19, 0}},        {QStringLiteral("CapsLock"), {20, 0}},
        {QStringLiteral("NumLock"), {144, 0}},     {QStringLiteral("ScrollLock"), {145, 0}},
        {QStringLiteral("PageUp"), {33, 0}},       {QStringLiteral("PageDown"), {34, 0}},
        {QStringLiteral("End"), {35, 0}},          {QStringLiteral("Home"), {36, 0}},
        {QStringLiteral("ArrowLeft"), {37, 0}},    {QStringLiteral("ArrowUp"), {38, 0}},
        {QStringLiteral("ArrowRight"), {39, 0}},   {QStringLiteral("ArrowDown"), {40, 0}},
        {QStringLiteral("Unknown"), {0, 0}},
    };
    if (const auto it = keys.find(name); it != keys.end()) return it->second;
    if (name.size() >= 2 && name[0] == u'F') {
        bool ok = false;
        const int number = name.mid(1).toInt(&ok);
        if (ok && number >= 1 && number <= 9) return swf::KeyCode{111 + number, 0};
    }
    return std::nullopt;
}

}  // namespace

swf::KeyCode keyCodeOf(const QString& name, const QString& character, bool numpad) {
    if (!character.isEmpty()) {
        const QChar c = character[0];
        const int ascii = c.unicode() < 128 ? c.unicode() : 0;
        if (numpad && c.isDigit()) return {96 + c.digitValue(), ascii};
        if (c.isLetter() && c.unicode() < 128) return {c.toUpper().unicode(), ascii};
        if (c.isDigit()) return {c.unicode(), ascii};
        return {punctuationCode(c), ascii};
    }
    // "NumpadUp" and the like act as the keys without "Numpad".
    if (name.startsWith(QLatin1String("Numpad")) && name.size() > 6) {
        const QString plain = name.mid(6);
        const QString arrow = QStringLiteral("Arrow") + plain;
        if (const auto key = namedKey(arrow)) return *key;
        if (const auto key = namedKey(plain)) return *key;
    }
    return namedKey(name).value_or(swf::KeyCode{});
}

std::expected<std::vector<InputBatch>, QString> parseInputScript(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) return std::unexpected(error.errorString());
    if (!document.isArray()) return std::unexpected(QStringLiteral("not a list of events"));
    std::vector<InputBatch> batches(1);
    for (const QJsonValue& value : document.array()) {
        if (!value.isObject()) return std::unexpected(QStringLiteral("an event that is not an object"));
        const QJsonObject object = value.toObject();
        const QString typeName = object.value(QStringLiteral("type")).toString();
        if (typeName == QLatin1String("Wait")) {
            batches.emplace_back();
            continue;
        }
        const auto type = typeNamed(typeName);
        if (!type) continue;
        InputEvent event;
        event.type = *type;
        event.position = positionOf(object);
        event.button = buttonOf(object);
        if (object.contains(QStringLiteral("lines")))
            event.wheelLines = object.value(QStringLiteral("lines")).toDouble();
        else
            event.wheelLines = object.value(QStringLiteral("pixels")).toDouble() / 100;
        event.key = keyOf(object.value(QStringLiteral("key")));
        if (*type == Type::TextInput) event.text = object.value(QStringLiteral("codepoint")).toString();
        if (*type == Type::TextControl) event.text = object.value(QStringLiteral("code")).toString();
        if (*type == Type::SetClipboardText || *type == Type::ImeCommit || *type == Type::ImePreedit)
            event.text = object.value(QStringLiteral("text")).toString();
        batches.back().push_back(std::move(event));
    }
    return batches;
}

void deliver(swf::Player& player, const InputBatch& batch, const QTransform& viewToStage) {
    for (const InputEvent& event : batch) {
        const QPointF stagePoint = viewToStage.map(event.position);
        switch (event.type) {
            case Type::MouseMove: player.mouseMove(stagePoint); break;
            case Type::MouseDown: player.mouseDown(stagePoint, event.button); break;
            case Type::MouseUp: player.mouseUp(stagePoint, event.button); break;
            case Type::MouseWheel: player.mouseWheel(static_cast<int>(std::lround(event.wheelLines))); break;
            case Type::KeyDown: player.keyDown(event.key); break;
            case Type::KeyUp: player.keyUp(event.key); break;
            case Type::FocusLost: player.focusLost(); break;
            case Type::TextInput:
            case Type::ImeCommit: player.textInput(event.text); break;
            case Type::TextControl:
                if (const auto command = swf::avm1::textCommandNamed(event.text)) player.textCommand(*command);
                break;
            case Type::SetClipboardText: player.setClipboardText(event.text); break;
            // The composition shows only in a window; the movie hears nothing of it.
            case Type::ImePreedit:
            case Type::FocusGained: break;
        }
    }
}

}  // namespace rv::render_tool
