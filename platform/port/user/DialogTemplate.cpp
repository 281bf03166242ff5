#include "DialogTemplate.h"

namespace port::user {
namespace {

class Reader {
public:
    Reader(const uint8_t* bytes, size_t size) : m_bytes(bytes), m_size(size) {}

    bool ok() const { return m_ok; }
    void AlignTo(size_t n) { m_offset = (m_offset + n - 1) / n * n; }
    uint8_t U8() { return Need(1) ? m_bytes[m_offset++] : 0; }
    uint16_t U16() {
        if (!Need(2))
            return 0;
        uint16_t v = static_cast<uint16_t>(m_bytes[m_offset] | (m_bytes[m_offset + 1] << 8));
        m_offset += 2;
        return v;
    }
    uint32_t U32() { return U16() | (uint32_t(U16()) << 16); }
    int16_t S16() { return static_cast<int16_t>(U16()); }

    std::string String() {
        std::string s;
        for (uint16_t c = U16(); m_ok && c != 0; c = U16())
            s.push_back(c < 0x100 ? static_cast<char>(c) : '?');
        return s;
    }

    // A name or an ordinal: 0 (none), 0xFFFF followed by an ordinal, or a string.
    void NameOrOrdinal(std::string* name, bool* isOrdinal, WORD* ordinal) {
        uint16_t first = U16();
        *isOrdinal = false;
        name->clear();
        if (first == 0)
            return;
        if (first == 0xFFFF) {
            *isOrdinal = true;
            *ordinal = U16();
            return;
        }
        if (first < 0x100)
            name->push_back(static_cast<char>(first));
        *name += String();
    }

    void Skip(size_t n) {
        if (Need(n))
            m_offset += n;
    }

private:
    bool Need(size_t n) {
        if (!m_ok || m_offset + n > m_size)
            m_ok = false;
        return m_ok;
    }

    const uint8_t* m_bytes;
    size_t m_size;
    size_t m_offset = 0;
    bool m_ok = true;
};

std::string ControlClassOfAtom(WORD atom) {
    switch (atom) {
        case 0x80:
            return "Button";
        case 0x81:
            return "Edit";
        case 0x82:
            return "Static";
        case 0x83:
            return "ListBox";
        case 0x84:
            return "ScrollBar";
        case 0x85:
            return "ComboBox";
        default:
            return "#" + std::to_string(atom);
    }
}

void ReadItemTail(Reader& r, DialogItem& item) {
    std::string className;
    bool isOrdinal = false;
    WORD ordinal = 0;
    r.NameOrOrdinal(&className, &isOrdinal, &ordinal);
    item.className = isOrdinal ? ControlClassOfAtom(ordinal) : className;
    r.NameOrOrdinal(&item.title, &item.titleIsResource, &item.titleResource);
    WORD extra = r.U16();
    r.Skip(extra);
}

}  // namespace

bool ParseDialogTemplate(const uint8_t* bytes, size_t size, DialogTemplate* out) {
    Reader r(bytes, size);
    *out = DialogTemplate{};
    bool extended = size >= 4 && bytes[0] == 1 && bytes[1] == 0 && bytes[2] == 0xFF && bytes[3] == 0xFF;
    WORD count = 0;
    if (extended) {
        r.Skip(4 + 4);  // version, signature, help id
        out->exStyle = r.U32();
        out->style = r.U32();
    } else {
        out->style = r.U32();
        out->exStyle = r.U32();
    }
    count = r.U16();
    out->x = r.S16();
    out->y = r.S16();
    out->cx = r.S16();
    out->cy = r.S16();
    std::string ignored;
    bool isOrdinal = false;
    WORD ordinal = 0;
    r.NameOrOrdinal(&ignored, &isOrdinal, &ordinal);  // menu
    r.NameOrOrdinal(&ignored, &isOrdinal, &ordinal);  // window class
    out->title = r.String();
    if (out->style & DS_SETFONT) {
        out->hasFont = true;
        out->pointSize = r.U16();
        if (extended) {
            out->weight = r.U16();
            out->italic = r.U8() != 0;
            r.U8();  // character set
        }
        out->face = r.String();
    }
    for (WORD i = 0; i < count && r.ok(); ++i) {
        r.AlignTo(4);
        DialogItem item;
        if (extended) {
            r.Skip(4);  // help id
            item.exStyle = r.U32();
            item.style = r.U32();
        } else {
            item.style = r.U32();
            item.exStyle = r.U32();
        }
        item.x = r.S16();
        item.y = r.S16();
        item.cx = r.S16();
        item.cy = r.S16();
        item.id = extended ? static_cast<int>(static_cast<int32_t>(r.U32())) : static_cast<int16_t>(r.U16());
        ReadItemTail(r, item);
        out->items.push_back(item);
    }
    return r.ok();
}

}  // namespace port::user
