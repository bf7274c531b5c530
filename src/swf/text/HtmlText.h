// The HTML subset of text fields: <p align>, <br>, <b>, <i>, <u>, <font face size color
// letterSpacing kerning>, <a href target>, <li>, <textformat blockindent indent leading
// leftmargin rightmargin tabstops>, <span class> and entities. Tags it does not know are
// dropped and their text kept; tags left open run to the end; stray closing tags are ignored.
#pragma once

#include "swf/text/FormattedText.h"

namespace swf::text {

struct HtmlOptions {
    bool condenseWhite = false;  // runs of white space become one space
    // The break a closing </p> or </li> leaves at the very end stays (multiline fields, and
    // every field of a SWF 6 movie); otherwise text ends with its last paragraph's characters.
    bool keepFinalBreak = false;
    // Text between two tags that is only white space is dropped, as SWF 6 movies read HTML.
    bool dropBlankText = false;
    // False: <p>, <li> and <br> break no lines, as in a single-line field (line ends in the
    // source still do).
    bool paragraphs = true;
    // <font kerning> is read in movies of SWF 8 and later, which have kerning.
    bool kerning = true;
};

FormattedText parseHtml(const QString& html, const TextFormat& base, const HtmlOptions& options = {});

// "&lt;" "&#65;" "&#x41;": the entities of the subset decoded; unknown ones stay as written.
QString decodeEntities(QStringView text);

}  // namespace swf::text
