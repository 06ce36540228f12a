/*
 * Turns the text of a Mermaid flowchart into a graph of nodes and edges. The text is taken line by
 * line: the first line that counts must be a graph header, and later lines are cut into
 * statements. Each statement is read left to right as node, edge, node and so on, with one
 * position passed between the node and edge readers, each of which moves it past what it consumed.
 * Nodes and edges gather in one builder, whose graph reaches the caller only when the parse
 * succeeds.
 */
#include "markdown/mermaid_parser.h"

#include <QStringList>

#include <map>

namespace {

// Collects the graph over all lines, so a node named in several statements stays one entry.
class GraphBuilder {
public:
    // The first mention of an id creates the node. A later mention changes it only if it brings
    // its own brackets: after "A --> B", the statement "B[Save]" relabels B, and a bare "B" after
    // that keeps "Save".
    void addMermaidNode(const ParsedMermaidNode& parsed)
    {
        const auto known = index_.find(parsed.node.id);
        if (known == index_.end()) {
            index_.emplace(parsed.node.id, graph.nodes.size());
            graph.nodes.push_back(parsed.node);
        } else if (parsed.explicitShape) {
            MermaidNode& node = graph.nodes[known->second];
            node.label = parsed.node.label;
            node.shape = parsed.node.shape;
        }
    }

    // Reads a chain of any length and stops quietly at the first piece that does not parse,
    // keeping what came before. "A --> B --> C" gives the edges A to B and B to C; "A -->" gives
    // node A and no edge.
    void readStatement(const QString& statement)
    {
        int position = 0;
        ParsedMermaidNode current;
        if (!parseMermaidNode(statement, &position, &current))
            return;
        addMermaidNode(current);
        for (;;) {
            bool arrow = true;
            bool dotted = false;
            QString label;
            if (!parseMermaidEdge(statement, &position, &arrow, &dotted, &label))
                return;
            ParsedMermaidNode target;
            if (!parseMermaidNode(statement, &position, &target))
                return;
            addMermaidNode(target);
            MermaidEdge edge;
            edge.from = current.node.id;
            edge.to = target.node.id;
            edge.label = label;
            edge.arrow = arrow;
            edge.dotted = dotted;
            graph.edges.push_back(edge);
            // The target becomes the source of the next edge in the chain.
            current = target;
        }
    }

    void readLine(const QString& line)
    {
        // Styling and grouping lines are dropped whole. The space in "class " and similar entries
        // lets a node id such as "classroom" through. Lines inside a subgraph are still read, so
        // its nodes join the one flat graph.
        static const char* const ignored[] = {"subgraph", "classDef", "class ", "style ", "click ", "linkStyle"};
        for (const char* prefix : ignored) {
            if (line.startsWith(QLatin1String(prefix)))
                return;
        }
        if (line == QLatin1String("end"))
            return;
        const QStringList parts = line.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString& part : parts) {
            const QString statement = part.trimmed();
            if (!statement.isEmpty())
                readStatement(statement);
        }
    }

    MermaidGraph graph;

private:
    // Node id to its place in graph.nodes. An index stays valid while the list grows, which a
    // pointer to a node would not.
    std::map<QString, std::size_t> index_;
};

void skipSpaces(const QString& text, int* position)
{
    while (*position < text.size() && text.at(*position) == QLatin1Char(' '))
        ++*position;
}

bool isIdCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-');
}

// "[/", "[\\": the openings of the parallelogram and trapezoid boxes.
bool isSlantedForm(const char* open)
{
    return open[0] == '[' && (open[1] == '/' || open[1] == '\\');
}

} // namespace

// Fails only when no id character stands at the position after spaces. An unclosed bracket is no
// failure: the node keeps its id as label and the position stays at the bracket, where the edge
// reader then finds no operator.
bool parseMermaidNode(const QString& statement, int* position, ParsedMermaidNode* node)
{
    skipSpaces(statement, position);
    int pos = *position;
    const int idStart = pos;
    while (pos < statement.size() && isIdCharacter(statement.at(pos)))
        ++pos;
    if (pos == idStart)
        return false;

    ParsedMermaidNode parsed;
    parsed.node.id = statement.mid(idStart, pos - idStart);
    parsed.node.label = parsed.node.id;
    parsed.node.shape = QStringLiteral("rect");

    // Tried in order, so two-character openings must stand before the single ones they begin with.
    // A form without its closing falls through to a later one: "A((x)" has no "))", so "(" matches
    // and the label is "(x".
    static const struct {
        const char* open;
        const char* close;
        const char* shape;
    } forms[] = {
        {"((", "))", "circle"}, {"([", "])", "stadium"}, {"[[", "]]", "rect"}, {"[(", ")]", "rect"},
        {"{{", "}}", "rect"},
        // Slanted boxes (parallelograms, trapezoids) are drawn as boxes; their
        // slashes belong to the shape, not to the label.
        {"[/", "/]", "rect"}, {"[\\", "\\]", "rect"}, {"[/", "\\]", "rect"}, {"[\\", "/]", "rect"},
        {"[", "]", "rect"}, {"(", ")", "round"}, {"{", "}", "diamond"},
    };
    bool bracketed = false;
    for (const auto& form : forms) {
        const QLatin1String open(form.open);
        if (!QStringView(statement).mid(pos).startsWith(open))
            continue;
        const int labelStart = pos + open.size();
        int close = -1;
        if (isSlantedForm(form.open)) {
            // A slanted box ends at the nearest ']', and only when its slash stands before it.
            const int bracket = statement.indexOf(QLatin1Char(']'), labelStart);
            // The first test keeps one slash from serving as both opening and closing, as in
            // "[/]". In "[/in/out]" no slash precedes the bracket, so the plain "[" form takes it,
            // with the label "/in/out".
            if (bracket - 1 >= labelStart && statement.at(bracket - 1) == QLatin1Char(form.close[0]))
                close = bracket - 1;
        } else {
            close = statement.indexOf(QLatin1String(form.close), labelStart);
        }
        if (close < 0)
            continue;
        QString label = statement.mid(labelStart, close - labelStart).trimmed();
        // The size test keeps a label that is a single quote mark from counting as a quoted pair.
        if (label.size() > 1 && label.startsWith(QLatin1Char('"')) && label.endsWith(QLatin1Char('"')))
            label = label.mid(1, label.size() - 2);
        parsed.node.label = label;
        parsed.node.shape = QString::fromLatin1(form.shape);
        parsed.explicitShape = true;
        pos = close + int(qstrlen(form.close));
        bracketed = true;
        break;
    }
    // The form "A>note]" takes the label "note" and keeps the default box shape.
    if (!bracketed && pos < statement.size() && statement.at(pos) == QLatin1Char('>')) {
        const int close = statement.indexOf(QLatin1Char(']'), pos + 1);
        if (close >= 0) {
            parsed.node.label = statement.mid(pos + 1, close - pos - 1).trimmed();
            parsed.explicitShape = true;
            pos = close + 1;
        }
    }
    *position = pos;
    *node = parsed;
    return true;
}

// Reads one operator and its optional label, leaving the position at the next node. The outputs
// are reset first, so they are overwritten even when it returns false.
bool parseMermaidEdge(const QString& statement, int* position, bool* arrow, bool* dotted, QString* label)
{
    skipSpaces(statement, position);
    *arrow = true;
    *dotted = false;
    label->clear();
    const QStringView rest = QStringView(statement).mid(*position);

    // "-.->" must precede "-.-", its own beginning; otherwise the ">" would be left over and the
    // target node would not parse.
    static const struct {
        const char* text;
        bool arrow;
        bool dotted;
    } operators[] = {
        {"-.->", true, true}, {"-.-", false, true}, {"-->", true, false},
        {"---", false, false}, {"==>", true, false}, {"===", false, false},
    };
    bool found = false;
    for (const auto& op : operators) {
        const QLatin1String text(op.text);
        if (rest.startsWith(text)) {
            *arrow = op.arrow;
            *dotted = op.dotted;
            *position += text.size();
            found = true;
            break;
        }
    }
    // A label inside the line: in "-- yes --> B" the arrow is found at 7, the five characters from
    // 2 trim to "yes", and the position moves on by 10. The nearer of the two endings wins, so a
    // later edge of the chain is not swallowed.
    if (!found && rest.startsWith(QLatin1String("--"))) {
        const int arrowAt = int(rest.indexOf(QLatin1String("-->"), 2));
        const int lineAt = int(rest.indexOf(QLatin1String("---"), 2));
        if (arrowAt >= 0 && (lineAt < 0 || arrowAt < lineAt)) {
            *label = rest.mid(2, arrowAt - 2).trimmed().toString();
            *arrow = true;
            *position += arrowAt + 3;
        } else if (lineAt >= 0) {
            *label = rest.mid(2, lineAt - 2).trimmed().toString();
            *arrow = false;
            *position += lineAt + 3;
        } else {
            return false;
        }
        found = true;
    }
    if (!found)
        return false;

    skipSpaces(statement, position);
    // A label between bars replaces one read from inside the line. Without a closing bar the
    // position stays on the bar, and the node reader then fails there.
    if (*position < statement.size() && statement.at(*position) == QLatin1Char('|')) {
        const int close = statement.indexOf(QLatin1Char('|'), *position + 1);
        if (close >= 0) {
            *label = statement.mid(*position + 1, close - *position - 1).trimmed();
            *position = close + 1;
        }
    }
    return true;
}

// Returns false, with an empty graph, when the first line that is neither blank nor a comment is
// no header, or when no node was read. Statements that do not parse are skipped without failing
// the whole.
bool parseMermaid(const QString& text, MermaidGraph* graph)
{
    *graph = MermaidGraph();
    GraphBuilder builder;
    bool headerSeen = false;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& rawLine : lines) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("%%")))
            continue;
        if (!headerSeen) {
            const QString lower = line.toLower();
            if (!lower.startsWith(QLatin1String("graph")) && !lower.startsWith(QLatin1String("flowchart")))
                return false;
            headerSeen = true;
            builder.graph.horizontal = lower.contains(QLatin1String("lr")) || lower.contains(QLatin1String("rl"));
            const int space = line.indexOf(QLatin1Char(' '));
            if (space >= 0) {
                // Statements may follow on the header line. For "graph LR; A --> B" the words
                // after "graph" are "LR;", "A", "-->" and "B"; the direction is removed and "A -->
                // B" is read like any other line.
                QStringList words = line.mid(space + 1).trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
                if (words.size() >= 2) {
                    words.removeFirst();
                    builder.readLine(words.join(QLatin1Char(' ')));
                }
            }
            continue;
        }
        builder.readLine(line);
    }
    if (!headerSeen || builder.graph.nodes.empty())
        return false;
    *graph = std::move(builder.graph);
    return true;
}
