"""Reads the resource section of a 64-bit Windows module (PE32+).

    resources(path) -> {(type, name, language): bytes}

Types and names are ints for numbered entries and str for named ones.
"""

import struct


def _u16(b, o):
    return struct.unpack_from("<H", b, o)[0]


def _u32(b, o):
    return struct.unpack_from("<I", b, o)[0]


def resources(path):
    with open(path, "rb") as f:
        b = f.read()
    if b[:2] != b"MZ":
        raise ValueError("not a module")
    pe = _u32(b, 0x3C)
    if b[pe:pe + 4] != b"PE\0\0":
        raise ValueError("no PE header")
    nsect = _u16(b, pe + 6)
    optsize = _u16(b, pe + 20)
    opt = pe + 24
    if _u16(b, opt) != 0x20B:
        raise ValueError("not PE32+")
    # Data directory 2 is the resource table.
    rsrc_rva = _u32(b, opt + 112 + 2 * 8)
    sections = []
    for i in range(nsect):
        s = opt + optsize + i * 40
        vsize, va, rawsize, rawptr = struct.unpack_from("<IIII", b, s + 8)
        sections.append((va, max(vsize, rawsize), rawptr))

    def off(rva):
        for va, size, raw in sections:
            if va <= rva < va + size:
                return raw + rva - va
        raise ValueError(f"rva {rva:#x} outside the sections")

    base = off(rsrc_rva)

    def name_at(o):
        n = _u16(b, base + o)
        return b[base + o + 2:base + o + 2 + n * 2].decode("utf-16-le")

    def entries(o):
        named, ids = _u16(b, base + o + 12), _u16(b, base + o + 14)
        for i in range(named + ids):
            e = base + o + 16 + i * 8
            n, target = _u32(b, e), _u32(b, e + 4)
            key = name_at(n & 0x7FFFFFFF) if n & 0x80000000 else n
            yield key, target

    out = {}
    for t, t_off in entries(0):
        for n, n_off in entries(t_off & 0x7FFFFFFF):
            for lang, leaf in entries(n_off & 0x7FFFFFFF):
                rva, size = _u32(b, base + leaf), _u32(b, base + leaf + 4)
                o = off(rva)
                out[(t, n, lang)] = b[o:o + size]
    return out
