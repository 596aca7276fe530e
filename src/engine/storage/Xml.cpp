/*
 * Reads XML through pugixml behind XmlDocument and XmlElement, and writes it with XmlWriter, which
 * only builds a string. parse() fills the document's tree and notes where each line starts; an
 * element is just a pointer into that tree plus one to its document. Elements and the views they
 * return therefore hold only while the document lives and is not parsed again. The writer expects
 * its calls in file order: open, attributes, then text or child elements, close.
 */
#include "engine/storage/Xml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>

namespace engine {

// Keeps pugixml out of the header, so code that includes it does not depend on the library.
struct XmlDocument::Impl {
    pugi::xml_document doc;
};

namespace {
const pugi::xml_node_struct* raw(const void* n) { return static_cast<const pugi::xml_node_struct*>(n); }
// pugixml wants a mutable pointer even for reading; nothing here changes the tree through it.
pugi::xml_node node(const void* n) { return pugi::xml_node(const_cast<pugi::xml_node_struct*>(raw(n))); }
}  // namespace

XmlDocument::XmlDocument() : mImpl(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, as unique_ptr needs for deleting it.
XmlDocument::~XmlDocument() = default;
// Elements taken before a move still point at the old object for their file and line, so call
// root() again afterwards. The old object has no Impl left and can only be destroyed or assigned
// to.
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

bool XmlDocument::parse(std::string_view text, std::string fileName) {
    mFile = std::move(fileName);
    mError.clear();
    mLineStarts.assign(1, 0);
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') mLineStarts.push_back(static_cast<std::ptrdiff_t>(i + 1));
    // pugixml works on its own copy, so `text` need not outlive the call. The extra flag keeps
    // text made only of white space when it is the sole content of its element.
    auto result = mImpl->doc.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!result) {
        mError = mFile + ":" + std::to_string(lineOf(result.offset)) + ": " + result.description();
        return false;
    }
    if (!mImpl->doc.document_element()) {
        mError = mFile + ":1: expected an element";
        return false;
    }
    return true;
}

XmlElement XmlDocument::root() const {
    pugi::xml_node r = mImpl->doc.document_element();
    return r ? XmlElement(r.internal_object(), this) : XmlElement();
}

int XmlDocument::lineOf(std::ptrdiff_t offset) const {
    auto it = std::upper_bound(mLineStarts.begin(), mLineStarts.end(), offset);
    return static_cast<int>(it - mLineStarts.begin());
}

// An empty element answers with empty values, so a chain of child() calls needs no check at each
// step.
std::string_view XmlElement::name() const { return mNode ? node(mNode).name() : ""; }

std::string_view XmlElement::text() const { return mNode ? node(mNode).child_value() : ""; }

std::optional<std::string_view> XmlElement::attribute(std::string_view n) const {
    // Names are compared in place, without measuring each: the tables and indexes ask for many.
    if (!mNode || n.find('\0') != std::string_view::npos) return std::nullopt;
    for (pugi::xml_attribute a : node(mNode).attributes()) {
        const char* name = a.name();
        // A match means the name has at least n.size() characters, so the index is in range. It
        // tells "id" from "idle", where name[2] is 'l'.
        if (std::strncmp(name, n.data(), n.size()) == 0 && name[n.size()] == '\0')
            return std::string_view(a.value());
    }
    return std::nullopt;
}

std::vector<XmlElement::Attribute> XmlElement::attributes() const {
    std::vector<Attribute> out;
    if (!mNode) return out;
    for (pugi::xml_attribute a : node(mNode).attributes()) out.push_back({a.name(), a.value()});
    return out;
}

std::vector<XmlElement> XmlElement::children() const {
    std::vector<XmlElement> out;
    if (!mNode) return out;
    for (pugi::xml_node c : node(mNode).children())
        if (c.type() == pugi::node_element) out.push_back(XmlElement(c.internal_object(), mDoc));
    return out;
}

std::vector<XmlElement> XmlElement::children(std::string_view n) const {
    std::vector<XmlElement> out;
    for (const XmlElement& e : children())
        if (e.name() == n) out.push_back(e);
    return out;
}

XmlElement XmlElement::child(std::string_view n) const {
    // Builds the list of all children on each call; for many lookups in a large element, call
    // children() once.
    for (const XmlElement& e : children())
        if (e.name() == n) return e;
    return {};
}

int XmlElement::line() const {
    if (!mNode || !mDoc) return 0;
    return mDoc->lineOf(node(mNode).offset_debug());
}

std::string XmlElement::where() const {
    return (mDoc ? mDoc->fileName() : std::string("?")) + ":" + std::to_string(line());
}

std::string escapeXml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        switch (ch) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            // Written raw inside an attribute, a line break would be read back as a space.
            case '\n':
                out += "&#10;";
                break;
            case '\r':
                out += "&#13;";
                break;
            case '\0':
                break;  // no XML can hold it; written, it would make the whole file unreadable
            // Without the cast, a UTF-8 byte such as 0xC3 is -61 where char is signed and would be
            // taken for a control character.
            default:
                // Other control characters as references, which the reader turns back into them.
                if (static_cast<unsigned char>(ch) < 0x20)
                    out += "&#" + std::to_string(static_cast<int>(ch)) + ";";
                else
                    out += ch;
        }
    }
    return out;
}

void XmlWriter::open(std::string_view element) {
    // A start tag stays unfinished so that attribute() can add to it; the next open(), text() or
    // close() ends it.
    if (mInTag) mOut += ">\n";
    mOut += std::string(static_cast<size_t>(mDepth) * 2, ' ') + "<" + std::string(element);
    mOpen.emplace_back(element);
    mInTag = true;
    ++mDepth;
}

void XmlWriter::attribute(std::string_view name, std::string_view value) {
    // Valid only between open() and the first text or child, which is not checked. The name is
    // written as it is, so it must be a valid XML name.
    mOut += " " + std::string(name) + "=\"" + escapeXml(value) + "\"";
}

void XmlWriter::text(std::string_view value) {
    if (mInTag) {
        mOut += ">";
        mInTag = false;
    }
    mOut += escapeXml(value);
}

void XmlWriter::close() {
    // A close() too many does nothing, which keeps mDepth from going below zero.
    if (mOpen.empty()) return;
    --mDepth;
    if (mInTag) {
        mOut += "/>\n";
        mInTag = false;
    } else {
        // A raw line break at the end comes from a child's tag, so the end tag gets its own
        // indented line. After text it follows directly, adding no white space to the content.
        if (!mOut.empty() && mOut.back() == '\n') mOut += std::string(static_cast<size_t>(mDepth) * 2, ' ');
        mOut += "</" + mOpen.back() + ">\n";
    }
    mOpen.pop_back();
}

}  // namespace engine
