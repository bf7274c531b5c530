// A field's text written out as HTML the way the player writes htmlText: a paragraph per line
// (<P ALIGN> or <LI>), wrapped in <TEXTFORMAT> when its margins, indents, leading or tab stops
// are set, a <FONT> with every character property around its text and smaller <FONT>s inside
// for what changes, then <A>, <B>, <I> and <U>.
#pragma once

#include "swf/text/FormattedText.h"

namespace swf::text {

QString writeHtml(const FormattedText& text);

// "<", ">", "&", quotes and apostrophes as entities.
QString escapeHtml(QStringView text);

}  // namespace swf::text
