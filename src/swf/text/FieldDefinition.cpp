#include "swf/text/FieldDefinition.h"

namespace swf::text {

TextFormat initialFormat(const EditText& field, const Movie& movie) {
    TextFormat format = TextFormat::defaults();
    if (field.fontId) {
        const Character* character = movie.character(*field.fontId);
        if (const Font* font = character ? std::get_if<Font>(character) : nullptr) {
            format.font = font->name;
            format.bold = font->bold;
            format.italic = font->italic;
        }
    } else if (field.fontClass) {
        format.font = *field.fontClass;
    }
    if (field.fontHeight) format.size = *field.fontHeight / 20.0;
    if (field.color) format.color = *field.color;
    if (field.layout) {
        // Before SWF 8 an HTML field's paragraphs start left-aligned, whatever its definition says.
        format.align = field.html && movie.header.version < 8 ? TextAlign::Left : field.layout->align;
        format.leftMargin = field.layout->leftMargin / 20.0;
        format.rightMargin = field.layout->rightMargin / 20.0;
        format.indent = field.layout->indent / 20.0;
        format.leading = field.layout->leading / 20.0;
    }
    return format;
}

FormattedText initialText(const EditText& field, const Movie& movie) {
    TextFormat format = initialFormat(field, movie);
    const QString text = field.initialText.value_or(QString());
    if (!field.html) return FormattedText(text, format);
    // HTML text is plain unless its tags say otherwise, whatever the style of the field's font.
    format.bold = false;
    format.italic = false;
    return parseHtml(text, format, htmlOptions(field.multiline, false, movie.header.version));
}

HtmlOptions htmlOptions(bool multiline, bool condenseWhite, int swfVersion) {
    const bool swf6 = swfVersion <= 6;
    return {.condenseWhite = condenseWhite,
            .keepFinalBreak = multiline || swf6,
            .dropBlankText = swf6,
            // Single-line fields of SWF 7 and later read no breaks from tags.
            .paragraphs = multiline || swfVersion < 7,
            .kerning = swfVersion >= 8};
}

LayoutOptions layoutOptions(const EditText& field) {
    LayoutOptions options;
    options.width = field.bounds.width();
    options.wordWrap = field.wordWrap;
    options.multiline = field.multiline;
    options.password = field.password;
    options.embedFonts = field.useOutlines;
    return options;
}

}  // namespace swf::text
