// The one error type of the movie engine: what failed, in which tag, at which byte.
#pragma once

#include <QString>
#include <cstddef>

namespace swf {

struct Error {
    QString message;
    int tagCode = -1;        // -1 when the error is not inside a tag (header, container)
    std::size_t offset = 0;  // byte offset in the uncompressed movie (header included)

    // "message (tag 2 at byte 1234)" for logs and the command line.
    QString toString() const;
};

}  // namespace swf
