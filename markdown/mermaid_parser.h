#pragma once

#include <QString>

#include <vector>

// The common subset of the Mermaid flowchart language as a small graph.

struct MermaidNode {
    QString id;
    QString label;
    QString shape; // "rect", "round", "stadium", "circle" or "diamond"
};

struct MermaidEdge {
    QString from;
    QString to;
    QString label;
    bool arrow = true;
    bool dotted = false;
};

struct MermaidGraph {
    std::vector<MermaidNode> nodes; // in order of first appearance
    std::vector<MermaidEdge> edges; // in reading order
    bool horizontal = false;        // left-to-right or right-to-left
};

struct ParsedMermaidNode {
    MermaidNode node;
    bool explicitShape = false; // a bracket form gave label and shape
};

// True with *graph filled when the text has a flowchart header and at least
// one node; false with *graph left empty otherwise. Unreadable statements are
// skipped.
bool parseMermaid(const QString& text, MermaidGraph* graph);

// One node at *position (spaces skipped); advances past it.
bool parseMermaidNode(const QString& statement, int* position, ParsedMermaidNode* node);

// One edge operator with its label at *position; advances past it.
bool parseMermaidEdge(const QString& statement, int* position, bool* arrow, bool* dotted, QString* label);
