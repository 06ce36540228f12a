#pragma once

#include <QString>

#include <pugixml.hpp>

#include <cstring>

// Walks over parsed OOXML parts without recursion, so a hostile part nested
// a million levels deep cannot exhaust the stack.
namespace docx_html {

// The element's name after its namespace prefix.
inline const char* localPart(const char* name)
{
    if (!name)
        return "";
    const char* colon = std::strchr(name, ':');
    return colon ? colon + 1 : name;
}

inline bool isNamed(const pugi::xml_node& node, const char* name)
{
    return node.type() == pugi::node_element && std::strcmp(localPart(node.name()), name) == 0;
}

// The value of the first attribute with this local name; empty when none.
inline QString attr(const pugi::xml_node& node, const char* name)
{
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        if (std::strcmp(localPart(attribute.name()), name) == 0)
            return QString::fromUtf8(attribute.value());
    }
    return QString();
}

// The node after `current` in document order that is not inside it, within
// the subtree of `root`; null when the subtree ends.
inline pugi::xml_node nextAfterSubtree(const pugi::xml_node& current, const pugi::xml_node& root)
{
    for (pugi::xml_node node = current; node && node != root; node = node.parent()) {
        if (pugi::xml_node sibling = node.next_sibling())
            return sibling;
    }
    return pugi::xml_node();
}

// The next node in document order within the subtree of `root`.
inline pugi::xml_node nextInSubtree(const pugi::xml_node& current, const pugi::xml_node& root)
{
    if (pugi::xml_node first = current.first_child())
        return first;
    return nextAfterSubtree(current, root);
}

// Calls `visit` for the node and every node below it in document order until
// it returns true; true when it did.
template <typename Visit>
bool findInSubtree(const pugi::xml_node& root, Visit visit)
{
    for (pugi::xml_node node = root; node; node = nextInSubtree(node, root)) {
        if (visit(node))
            return true;
    }
    return false;
}

} // namespace docx_html
