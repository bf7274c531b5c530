// The HTML subset of text fields: <p align>, <br>, <b>, <i>, <u>, <font face size color
// letterSpacing kerning>, <a href target>, <li>, <textformat blockindent indent leading
// leftmargin rightmargin tabstops>, <span class> and entities. Tags it does not know are
// dropped and their text kept; tags left open run to the end; stray closing tags are ignored.
#pragma once

#include "swf/text/FormattedText.h"

namespace swf::text {

struct HtmlOptions {
    bool condenseWhite = false;  // runs of white space become one space
};

FormattedText parseHtml(const QString& html, const TextFormat& base, const HtmlOptions& options = {});

// "&lt;" "&#65;" "&#x41;": the entities of the subset decoded; unknown ones stay as written.
QString decodeEntities(QStringView text);

}  // namespace swf::text
