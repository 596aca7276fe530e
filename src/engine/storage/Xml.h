#pragma once
// A read-only view of an XML document, for tables, prefabs, scenes, rigs and settings. Errors carry the
// file and line.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class XmlDocument;

class XmlElement {
public:
    XmlElement() = default;
    explicit operator bool() const { return mNode != nullptr; }

    std::string_view name() const;
    /// The text inside the element (first text child), or "".
    std::string_view text() const;
    std::optional<std::string_view> attribute(std::string_view name) const;
    struct Attribute {
        std::string_view name;
        std::string_view value;
    };
    std::vector<Attribute> attributes() const;
    std::vector<XmlElement> children() const;
    std::vector<XmlElement> children(std::string_view name) const;
    XmlElement child(std::string_view name) const;

    /// "file:line" of this element.
    std::string where() const;
    int line() const;

private:
    friend class XmlDocument;
    XmlElement(const void* node, const XmlDocument* doc) : mNode(node), mDoc(doc) {}
    const void* mNode = nullptr;
    const XmlDocument* mDoc = nullptr;
};

class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;

    /// Parses `text`; on failure returns false and sets error() to "file:line: what was expected".
    bool parse(std::string_view text, std::string fileName);
    const std::string& error() const { return mError; }
    const std::string& fileName() const { return mFile; }
    XmlElement root() const;
    int lineOf(std::ptrdiff_t offset) const;

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
    std::string mFile;
    std::string mError;
    std::vector<std::ptrdiff_t> mLineStarts;
};

/// Writes XML with escaping; for settings and saved files that are XML.
class XmlWriter {
public:
    void open(std::string_view element);
    void attribute(std::string_view name, std::string_view value);
    void text(std::string_view value);
    void close();
    const std::string& result() const { return mOut; }

private:
    std::string mOut;
    std::vector<std::string> mOpen;
    bool mInTag = false;
    int mDepth = 0;
};

/// Text for an attribute or an element: markup and control characters as references. Zero bytes, which
/// no XML file can hold, are left out.
std::string escapeXml(std::string_view text);

}  // namespace engine
