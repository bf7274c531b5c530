#include "playback/MovieKeys.h"

#include <Qt>
#include <map>

namespace rv {
namespace {

// Keys whose code the key itself decides (letters and digits come from their own codes).
int codeOfKey(int key) {
    static const std::map<int, int> codes = {
        {Qt::Key_Backspace, 8},    {Qt::Key_Tab, 9},          {Qt::Key_Backtab, 9},        {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13},       {Qt::Key_Shift, 16},       {Qt::Key_Control, 17},       {Qt::Key_Alt, 18},
        {Qt::Key_Pause, 19},       {Qt::Key_CapsLock, 20},    {Qt::Key_Escape, 27},        {Qt::Key_Space, 32},
        {Qt::Key_PageUp, 33},      {Qt::Key_PageDown, 34},    {Qt::Key_End, 35},           {Qt::Key_Home, 36},
        {Qt::Key_Left, 37},        {Qt::Key_Up, 38},          {Qt::Key_Right, 39},         {Qt::Key_Down, 40},
        {Qt::Key_Insert, 45},      {Qt::Key_Delete, 46},      {Qt::Key_NumLock, 144},      {Qt::Key_ScrollLock, 145},
        {Qt::Key_Semicolon, 186},  {Qt::Key_Colon, 186},      {Qt::Key_Equal, 187},        {Qt::Key_Plus, 187},
        {Qt::Key_Comma, 188},      {Qt::Key_Less, 188},       {Qt::Key_Minus, 189},        {Qt::Key_Underscore, 189},
        {Qt::Key_Period, 190},     {Qt::Key_Greater, 190},    {Qt::Key_Slash, 191},        {Qt::Key_Question, 191},
        {Qt::Key_QuoteLeft, 192},  {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219},  {Qt::Key_BraceLeft, 219},
        {Qt::Key_Backslash, 220},  {Qt::Key_Bar, 220},        {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221},
        {Qt::Key_Apostrophe, 222}, {Qt::Key_QuoteDbl, 222},
    };
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;  // Qt's letters are the upper-case codes
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F15) return 112 + (key - Qt::Key_F1);
    const auto it = codes.find(key);
    return it == codes.end() ? 0 : it->second;
}

// The character keys that type one without text of their own.
int asciiOfKey(int key) {
    switch (key) {
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Delete: return 127;
        default: return 0;
    }
}

}  // namespace

swf::KeyCode movieKeyOf(int qtKey, const QString& text, bool keypad) {
    swf::KeyCode key{codeOfKey(qtKey), asciiOfKey(qtKey)};
    if (key.ascii == 0 && text.size() == 1 && text[0].unicode() >= 32 && text[0].unicode() < 127)
        key.ascii = text[0].unicode();
    // Digits on the number pad have codes of their own.
    if (keypad && qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) key.code = 96 + (qtKey - Qt::Key_0);
    // Shifted digits and punctuation arrive as their character keys; the key is the unshifted one.
    static const QString shiftedDigits = QStringLiteral(")!@#$%^&*(");
    if (const qsizetype digit = shiftedDigits.indexOf(QChar(qtKey)); qtKey < 128 && digit >= 0)
        key.code = 48 + static_cast<int>(digit);
    return key;
}

}  // namespace rv
