/*
 * Reads a dialog template, in either the classic or the extended layout, into a DialogTemplate.
 * The first two words tell the layouts apart. After that, the header, the optional font block and
 * then each control are read in order through one ByteReader. Names and classes can be absent, a
 * string, or an ordinal, and control class ordinals become the built-in class names. The reader's
 * ok state after the last control is the result, and the control loop stops early once the reader
 * fails.
 */
#include "DialogTemplate.h"

#include "ByteReader.h"

namespace port::user {
namespace {

// A zero-terminated UTF-16 string; units beyond Latin-1 show as '?'.
std::string ReadString(ByteReader& r) {
    std::string s;
    // Reading stops at the zero terminator or as soon as the reader fails, so a truncated string
    // ends the loop instead of running on.
    for (uint16_t c = r.U16(); r.ok() && c != 0; c = r.U16())
        s.push_back(c < 0x100 ? static_cast<char>(c) : '?');
    return s;
}

// A name or an ordinal: 0 (none), 0xFFFF followed by an ordinal, or a string.
void ReadNameOrOrdinal(ByteReader& r, std::string* name, bool* isOrdinal, WORD* ordinal) {
    uint16_t first = r.U16();
    *isOrdinal = false;
    name->clear();
    if (first == 0)
        return;
    // With 0xFFFF, the next word is the ordinal itself and no string follows.
    if (first == 0xFFFF) {
        *isOrdinal = true;
        *ordinal = r.U16();
        return;
    }
    // The first unit has already been read, so it is added before the rest of the string.
    if (first < 0x100)
        name->push_back(static_cast<char>(first));
    *name += ReadString(r);
}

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
            // Unknown atoms become "#" plus the number, the form Classes.cpp uses for classes
            // registered under an integer name. For example, atom 0x90 gives "#144".
            return "#" + std::to_string(atom);
    }
}

void ReadItemTail(ByteReader& r, DialogItem& item) {
    std::string className;
    bool isOrdinal = false;
    WORD ordinal = 0;
    ReadNameOrOrdinal(r, &className, &isOrdinal, &ordinal);
    item.className = isOrdinal ? ControlClassOfAtom(ordinal) : className;
    ReadNameOrOrdinal(r, &item.title, &item.titleIsResource, &item.titleResource);
    // The length word counts the bytes of creation data that follow; they are skipped, not kept.
    WORD extra = r.U16();
    r.Skip(extra);
}

}  // namespace

bool ParseDialogTemplate(const uint8_t* bytes, size_t size, DialogTemplate* out) {
    ByteReader r(bytes, size);
    *out = DialogTemplate{};
    // An extended template starts with version 1 and then signature 0xFFFF; anything else is read
    // as classic.
    bool extended = r.U16At(0) == 1 && r.U16At(2) == 0xFFFF;
    WORD count = 0;
    if (extended) {
        // This skips the version and signature word pair, then the help id.
        r.Skip(4 + 4);  // version, signature, help id
        out->exStyle = r.U32();
        out->style = r.U32();
    } else {
        out->style = r.U32();
        out->exStyle = r.U32();
    }
    count = r.U16();
    out->x = r.I16();
    out->y = r.I16();
    out->cx = r.I16();
    out->cy = r.I16();
    std::string ignored;
    bool isOrdinal = false;
    WORD ordinal = 0;
    // The menu and the class are read only to move past them; the dialog always uses the dialog
    // class.
    ReadNameOrOrdinal(r, &ignored, &isOrdinal, &ordinal);  // menu
    ReadNameOrOrdinal(r, &ignored, &isOrdinal, &ordinal);  // window class
    out->title = ReadString(r);
    if (out->style & DS_SETFONT) {
        out->hasFont = true;
        out->pointSize = r.U16();
        // Only the extended layout carries weight, italic and character set after the point size.
        if (extended) {
            out->weight = r.U16();
            out->italic = r.U8() != 0;
            r.U8();  // character set
        }
        out->face = ReadString(r);
    }
    for (WORD i = 0; i < count && r.ok(); ++i) {
        // Every control starts on a four-byte boundary.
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
        item.x = r.I16();
        item.y = r.I16();
        item.cx = r.I16();
        item.cy = r.I16();
        // A classic id is a signed 16-bit word, so 0xFFFF reads back as -1.
        item.id = extended ? r.I32() : r.I16();
        ReadItemTail(r, item);
        out->items.push_back(item);
    }
    return r.ok();
}

}  // namespace port::user
