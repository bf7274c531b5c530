// What a DefineEditText starts a text field with: the format of its text, the text itself
// (parsed when the field is HTML) and the layout options of its flags.
#pragma once

#include "swf/format/Text.h"
#include "swf/movie/Movie.h"
#include "swf/text/FormattedText.h"
#include "swf/text/HtmlText.h"
#include "swf/text/TextLayout.h"

namespace swf::text {

// The field's font (by name: the movie's font `fontId` names it), size, colour and layout;
// the defaults for whatever the tag leaves out.
TextFormat initialFormat(const EditText& field, const Movie& movie);
FormattedText initialText(const EditText& field, const Movie& movie);
LayoutOptions layoutOptions(const EditText& field);

// How a field reads HTML: movies of SWF 6 and older read it in their own way.
HtmlOptions htmlOptions(bool multiline, bool condenseWhite, int swfVersion);

}  // namespace swf::text
