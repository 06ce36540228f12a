#pragma once

// The box tree of the math typesetter: one font, fixed proportions, every
// gap a multiple of the box's font size. Internal to markdown/ (and its tests).

#include <QColor>
#include <QFont>
#include <QMap>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;

namespace tex {

struct RenderContext {
    QColor color;
    double scale = 1.0;              // device pixels per point
    QPaintDevice* device = nullptr;  // measuring image, not owned
};

// The one math font; weight 75 when bold, else 50.
QFont mathFont(double pointSize, bool italic, bool bold);

// Pen width in pixels of a fraction bar or radical overline of size s.
double ruleWidth(double size, double scale);

struct Box {
    virtual ~Box() = default;
    // Draws with the left edge at x and the baseline at baseline, both in points.
    virtual void paint(QPainter* painter, const RenderContext& context, double x, double baseline) const = 0;

    double width = 0;
    double ascent = 0;
    double descent = 0;
};
using BoxPtr = std::unique_ptr<Box>;

struct TextBox : Box {
    void measure(const RenderContext& context);
    void paint(QPainter* painter, const RenderContext& context, double x, double baseline) const override;

    QString text;
    bool italic = false;
    bool bold = false;
    double size = 0;
};

struct HBox : Box {
    void complete();
    void paint(QPainter* painter, const RenderContext& context, double x, double baseline) const override;

    std::vector<BoxPtr> children;
};

struct FracBox : Box {
    void complete();
    void paint(QPainter* painter, const RenderContext& context, double x, double baseline) const override;

    BoxPtr numerator;
    BoxPtr denominator;
    double size = 0;
};

struct SqrtBox : Box {
    void complete();
    void paint(QPainter* painter, const RenderContext& context, double x, double baseline) const override;

    BoxPtr radicand;
    std::unique_ptr<TextBox> index;
    double size = 0;
};

struct ScriptBox : Box {
    void complete();
    void paint(QPainter* painter, const RenderContext& context, double x, double baseline) const override;

    BoxPtr base;
    BoxPtr superscript;
    BoxPtr subscript;
    double size = 0;
};

struct SpaceBox : Box {
    void paint(QPainter*, const RenderContext&, double, double) const override {}
};

// Command name -> the one character it shows; built once.
const QMap<QString, QString>& symbolTable();
// Delimiter names of \left and \right -> character; built once.
const QMap<QString, QString>& delimiterTable();

// Single-pass recursive-descent reader of a formula into boxes.
class Parser {
public:
    Parser(const QString& source, const RenderContext& context, double size);

    std::unique_ptr<HBox> parseSequence(bool closeOnBrace);
    BoxPtr parseAtom();
    BoxPtr parseCommand();
    void skipSpaces();
    std::unique_ptr<TextBox> makeText(const QString& text, bool italic, bool bold, double factor);

    // Set once the nesting bound was hit; the tree is then incomplete.
    bool tooDeep() const { return tooDeep_; }
    int position() const { return pos_; }

private:
    QChar peek() const;
    bool atEnd() const { return pos_ >= source_.size(); }
    void readScript(HBox& box, QChar kind);
    BoxPtr parseCommandBody();

    class Nesting;

    QString source_; // shared copy, so a temporary source cannot dangle
    const RenderContext* context_;
    double size_;
    int pos_ = 0;
    int depth_ = 0;
    bool tooDeep_ = false;
};

} // namespace tex
