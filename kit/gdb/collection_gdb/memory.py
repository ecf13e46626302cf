"""Reading the inferior's memory and the layout of its records."""

import struct

import gdb


class Memory:
    """Reads the inferior's memory in blocks, so that walking thousands of
    nodes costs a few reads instead of one per field. An address that cannot
    be read gives None."""

    BLOCK = 1 << 16
    PAGE = 1 << 12

    def __init__(self):
        self.inferior = gdb.selected_inferior()
        self.pages = {}  # page address -> bytes, or None when unreadable

    def _read(self, address, size):
        try:
            return bytes(self.inferior.read_memory(address, size))
        except (gdb.error, ValueError, OverflowError):
            return None

    def _page(self, page):
        if page in self.pages:
            return self.pages[page]
        block = page - page % self.BLOCK
        data = self._read(block, self.BLOCK)
        if data is not None:
            for offset in range(0, self.BLOCK, self.PAGE):
                self.pages[block + offset] = data[offset : offset + self.PAGE]
        else:
            self.pages[page] = self._read(page, self.PAGE)
        return self.pages[page]

    def read(self, address, size):
        if address <= 0:
            return None
        page = address - address % self.PAGE
        if address + size <= page + self.PAGE:
            data = self._page(page)
            if data is not None:
                offset = address - page
                return data[offset : offset + size]
        return self._read(address, size)


def _is_signed(type_):
    try:
        return type_.is_signed
    except (AttributeError, ValueError):
        return not (type_.name or "").startswith("unsigned")


class Field:
    """One scalar field (integer, pointer or bit-field) of a record."""

    def __init__(self, field):
        type_ = field.type.strip_typedefs()
        self.offset = field.bitpos // 8
        self.shift = field.bitpos % 8
        self.bits = field.bitsize
        if self.bits:
            self.size = (self.shift + self.bits + 7) // 8
            self.signed = _is_signed(type_)
        else:
            self.size = type_.sizeof
            self.signed = type_.code != gdb.TYPE_CODE_PTR and _is_signed(type_)
        self.pointer = type_.code == gdb.TYPE_CODE_PTR

    def get(self, raw):
        value = int.from_bytes(raw[self.offset : self.offset + self.size], "little")
        if self.bits:
            value = (value >> self.shift) & ((1 << self.bits) - 1)
            width = self.bits
        else:
            width = 8 * self.size
        if self.signed and value >> (width - 1):
            value -= 1 << width
        return value


class Layout:
    """Where a record's fields lie, read from the program's debug information."""

    def __init__(self, type_):
        self.size = type_.sizeof
        self.fields = {}
        self.arrays = {}
        for field in type_.fields():
            if not field.name:
                continue
            ftype = field.type.strip_typedefs()
            if ftype.code == gdb.TYPE_CODE_ARRAY:
                low, high = ftype.range()
                element = ftype.target().strip_typedefs()
                self.arrays[field.name] = (
                    field.bitpos // 8,
                    high - low + 1,
                    element.sizeof,
                    _is_signed(element),
                )
            elif ftype.code in (
                gdb.TYPE_CODE_INT,
                gdb.TYPE_CODE_CHAR,
                gdb.TYPE_CODE_PTR,
                gdb.TYPE_CODE_ENUM,
                gdb.TYPE_CODE_BOOL,
            ):
                self.fields[field.name] = Field(field)

    def has(self, scalars, arrays=()):
        return all(n in self.fields for n in scalars) and all(n in self.arrays for n in arrays)

    def get(self, raw, name):
        return self.fields[name].get(raw)

    def items(self, raw, name):
        offset, count, size, signed = self.arrays[name]
        fmt = {1: "b", 2: "h", 4: "i", 8: "q"}[size]
        if not signed:
            fmt = fmt.upper()
        return list(struct.unpack_from("<%d%s" % (count, fmt), raw, offset))
