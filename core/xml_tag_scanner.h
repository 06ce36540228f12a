#pragma once

#include <QByteArray>

// Steps from tag to tag of XML text without building a tree: comments, CDATA
// sections, processing instructions and declarations are passed over whole,
// and so are quoted attribute values. For cheap passes over parts too large
// to parse as one tree (cutting them down, or into slices parsed in turn).
// Text that is no XML yields tags without fault; the parser judges it later.
class XmlTagScanner {
public:
    struct Tag {
        int begin = 0; // the '<'
        int end = 0;   // one past the '>'
        bool closing = false;
        bool selfClosing = false;
        int localBegin = 0; // the name after its prefix
        int localEnd = 0;
    };

    explicit XmlTagScanner(const QByteArray& bytes, int from = 0);

    // The next element tag; false at the end of the text.
    bool next(Tag* tag);
    bool localNameIs(const Tag& tag, const char* name) const;

private:
    const QByteArray& bytes_;
    int at_ = 0;
};
