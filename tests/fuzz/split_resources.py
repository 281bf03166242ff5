#!/usr/bin/env python3
"""Splits a compiled resource block into one small block per resource, as fuzz seeds.

Each seed is the block's leading empty entry followed by one resource entry, so the fuzzer
starts from every resource of the program on its own instead of one block of megabytes.
  split_resources.py BLOCK OUTDIR
"""
import os
import struct
import sys


def entries(block):
    offset = 0
    while offset + 8 <= len(block):
        data_size, header_size = struct.unpack_from("<II", block, offset)
        if header_size < 8:
            raise SystemExit(f"split_resources: a header of {header_size} bytes at {offset}")
        end = offset + header_size + data_size
        if end > len(block):
            raise SystemExit(f"split_resources: the entry at {offset} runs past the block")
        yield offset, block[offset : (end + 3) & ~3]
        offset = (end + 3) & ~3


def name_of(entry):
    """The entry's type and name, as ordinals or text, for the seed's file name."""
    fields, at = [], 8
    for _ in range(2):
        if entry[at : at + 2] == b"\xff\xff":
            fields.append(str(struct.unpack_from("<H", entry, at + 2)[0]))
            at += 4
        else:
            end = at
            while entry[end : end + 2] != b"\0\0":
                end += 2
            fields.append(entry[at:end].decode("utf-16-le", "replace").lower())
            at = end + 2
    return "-".join(fields)


def main():
    block_path, out = sys.argv[1], sys.argv[2]
    with open(block_path, "rb") as f:
        block = f.read()
    found = list(entries(block))
    if not found or struct.unpack_from("<I", found[0][1], 0)[0] != 0:
        raise SystemExit("split_resources: the block does not start with the empty entry")
    empty = found[0][1]
    os.makedirs(out, exist_ok=True)
    for _, entry in found[1:]:
        with open(os.path.join(out, name_of(entry) + ".res"), "wb") as f:
            f.write(empty + entry)
    print(f"split_resources: {len(found) - 1} resources")


if __name__ == "__main__":
    main()
