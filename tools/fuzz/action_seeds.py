#!/usr/bin/env python3
"""Writes the DoAction bodies of SWF movies as seeds for the action fuzz target.

    action_seeds.py OUT_DIR MOVIE.swf...

Each seed is one byte for the movie's version (as the fuzz target reads it: version - 4) and
the action bytes. Movies that cannot be read are skipped. Standard library only.
"""

import lzma
import os
import struct
import sys
import zlib


def body_of(data):
    if data[:3] == b"FWS":
        return data[8:]
    if data[:3] == b"CWS":
        return zlib.decompressobj().decompress(data[8:])
    if data[:3] == b"ZWS":
        # LZMA in SWF: 4-byte compressed length, 5 bytes of properties, then the stream.
        props = data[12:17]
        header = props + struct.pack("<Q", 0xFFFFFFFFFFFFFFFF)
        return lzma.LZMADecompressor(format=lzma.FORMAT_ALONE).decompress(header + data[17:])
    raise ValueError("not a movie")


def tags(data, offset):
    while offset + 2 <= len(data):
        code_length = struct.unpack_from("<H", data, offset)[0]
        code, length = code_length >> 6, code_length & 0x3F
        offset += 2
        if length == 0x3F:
            if offset + 4 > len(data):
                return
            length = struct.unpack_from("<I", data, offset)[0]
            offset += 4
        yield code, data[offset:offset + length]
        offset += length
        if code == 0:
            return


def actions(body):
    rect_bits = body[0] >> 3
    offset = (5 + 4 * rect_bits + 7) // 8 + 4
    pending = [(body, offset)]
    while pending:
        data, start = pending.pop()
        for code, payload in tags(data, start):
            if code == 12:
                yield payload
            elif code == 39:
                pending.append((payload, 4))


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    count = 0
    for path in sys.argv[2:]:
        try:
            with open(path, "rb") as f:
                data = f.read()
            version = data[3]
            for payload in actions(body_of(data)):
                count += 1
                with open(os.path.join(out, "actions-%d" % count), "wb") as f:
                    f.write(bytes([max(0, version - 4) % 256]) + payload)
        except Exception:  # a movie that cannot be read gives no seeds
            continue
    print("%d action seeds" % count)


if __name__ == "__main__":
    main()
