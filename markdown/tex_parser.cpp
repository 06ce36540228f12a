/*
 * Turns a formula into a box tree and paints that tree into an image. renderTex parses first,
 * because the root box's extent decides the image size. parseSequence loops over the characters
 * and hands a backslash to parseCommand and a '^' or '_' to readScript; commands fetch their
 * arguments through parseAtom, which can lead back into parseSequence. They all advance the same
 * pos_ and build at the current size_, which readScript lowers for the length of a script. A box
 * is completed as soon as its parts are read, so the tree is ready to paint when the parse
 * returns.
 */
#include "markdown/markdown_limits.h"
#include "markdown/tex_boxes.h"
#include "markdown/tex_render.h"

#include <QPainter>

#include <cmath>

namespace tex {

// Names are case-sensitive ("delta" and "Delta" differ), and several may share a character, as
// "le" and "leq" do. The same map is returned on each call, so iterators from separate calls can
// be compared.
const QMap<QString, QString>& symbolTable()
{
    static const QMap<QString, QString> table = [] {
        static const struct {
            const char* name;
            char16_t character;
        } entries[] = {
            {"alpha", 0x03B1}, {"beta", 0x03B2}, {"gamma", 0x03B3}, {"delta", 0x03B4}, {"epsilon", 0x03B5},
            {"zeta", 0x03B6}, {"eta", 0x03B7}, {"theta", 0x03B8}, {"lambda", 0x03BB}, {"mu", 0x03BC},
            {"nu", 0x03BD}, {"xi", 0x03BE}, {"pi", 0x03C0}, {"rho", 0x03C1}, {"sigma", 0x03C3},
            {"tau", 0x03C4}, {"phi", 0x03C6}, {"chi", 0x03C7}, {"psi", 0x03C8}, {"omega", 0x03C9},
            {"Gamma", 0x0393}, {"Delta", 0x0394}, {"Theta", 0x0398}, {"Lambda", 0x039B}, {"Xi", 0x039E},
            {"Pi", 0x03A0}, {"Sigma", 0x03A3}, {"Phi", 0x03A6}, {"Psi", 0x03A8}, {"Omega", 0x03A9},
            {"sum", 0x2211}, {"prod", 0x220F}, {"int", 0x222B}, {"oint", 0x222E},
            {"infty", 0x221E}, {"partial", 0x2202}, {"nabla", 0x2207}, {"forall", 0x2200},
            {"exists", 0x2203}, {"in", 0x2208}, {"notin", 0x2209}, {"subset", 0x2282},
            {"supset", 0x2283}, {"cup", 0x222A}, {"cap", 0x2229}, {"emptyset", 0x2205},
            {"leq", 0x2264}, {"le", 0x2264}, {"geq", 0x2265}, {"ge", 0x2265}, {"neq", 0x2260},
            {"ne", 0x2260}, {"approx", 0x2248}, {"equiv", 0x2261}, {"sim", 0x223C}, {"propto", 0x221D},
            {"times", 0x00D7}, {"div", 0x00F7}, {"cdot", 0x00B7}, {"cdots", 0x22EF}, {"ldots", 0x2026},
            {"dots", 0x2026}, {"pm", 0x00B1}, {"mp", 0x2213},
            {"rightarrow", 0x2192}, {"to", 0x2192}, {"leftarrow", 0x2190}, {"Rightarrow", 0x21D2},
            {"Leftarrow", 0x21D0}, {"leftrightarrow", 0x2194},
            {"angle", 0x2220}, {"degree", 0x00B0}, {"prime", 0x2032}, {"ell", 0x2113}, {"hbar", 0x210F},
            {"aleph", 0x2135},
        };
        QMap<QString, QString> map;
        for (const auto& entry : entries)
            map.insert(QString::fromLatin1(entry.name), QString(QChar(entry.character)));
        return map;
    }();
    return table;
}

const QMap<QString, QString>& delimiterTable()
{
    static const QMap<QString, QString> table = [] {
        QMap<QString, QString> map;
        map.insert(QStringLiteral("langle"), QString(QChar(0x27E8)));
        map.insert(QStringLiteral("rangle"), QString(QChar(0x27E9)));
        map.insert(QStringLiteral("lfloor"), QString(QChar(0x230A)));
        map.insert(QStringLiteral("rfloor"), QString(QChar(0x230B)));
        map.insert(QStringLiteral("lceil"), QString(QChar(0x2308)));
        map.insert(QStringLiteral("rceil"), QString(QChar(0x2309)));
        return map;
    }();
    return table;
}

// Counts one level of recursion; past the bound the parse stops at once.
class Parser::Nesting {
public:
    // Held for the length of a parse call. A \frac with a braced argument costs three levels on
    // the way in: parseCommand, parseAtom and parseSequence.
    explicit Nesting(Parser& parser) : parser_(parser)
    {
        if (++parser_.depth_ > markdown::kMaxTexNesting) {
            parser_.tooDeep_ = true;
            // With the position at the end, atEnd() holds for every caller on the stack, so their
            // loops finish without recursing further.
            parser_.pos_ = parser_.source_.size();
        }
    }
    // Runs past the bound as well, which matches the increment made before the test.
    ~Nesting() { --parser_.depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

private:
    Parser& parser_;
};

namespace {

// Stands in for a missing argument, so that a fraction, root or script has a real child to measure
// and paint.
std::unique_ptr<HBox> emptyBox()
{
    return std::make_unique<HBox>();
}

BoxPtr space(double width)
{
    auto box = std::make_unique<SpaceBox>();
    box->width = width;
    return box;
}

bool isLargeOperator(const QString& name)
{
    return name == QLatin1String("sum") || name == QLatin1String("prod") || name == QLatin1String("int")
        || name == QLatin1String("oint");
}

} // namespace

// The context is kept by pointer and must outlive the parser.
Parser::Parser(const QString& source, const RenderContext& context, double size)
    : source_(source), context_(&context), size_(size)
{
}

QChar Parser::peek() const
{
    // At the end this yields NUL, which equals none of the characters the callers look for, so
    // they need no end test of their own.
    return atEnd() ? QChar(0) : source_.at(pos_);
}

// One character as shown: a surrogate pair stays together, since half of one
// draws as a missing glyph.
static QString takeCharacter(const QString& source, int* pos)
{
    // Needs *pos to be inside the source; callers check atEnd() first.
    const int start = *pos;
    const int length = source.at(start).isHighSurrogate() && start + 1 < source.size()
            && source.at(start + 1).isLowSurrogate()
        ? 2
        : 1;
    *pos += length;
    return source.mid(start, length);
}

static bool isLetterText(const QString& text)
{
    // Decides the slant: letters are set italic, digits and signs upright. The text must not be
    // empty.
    if (text.size() == 2)
        return QChar::isLetter(QChar::surrogateToUcs4(text.at(0), text.at(1)));
    return text.at(0).isLetter();
}

void Parser::skipSpaces()
{
    while (!atEnd() && source_.at(pos_) == QLatin1Char(' '))
        ++pos_;
}

std::unique_ptr<TextBox> Parser::makeText(const QString& text, bool italic, bool bold, double factor)
{
    auto box = std::make_unique<TextBox>();
    box->text = text;
    box->italic = italic;
    box->bold = bold;
    // The factor applies to the current size_, so text inside a script shrinks without the
    // caller's help.
    box->size = factor * size_;
    // Measured last, since the width depends on the text, style and size set above.
    box->measure(*context_);
    return box;
}

std::unique_ptr<HBox> Parser::parseSequence(bool closeOnBrace)
{
    Nesting nesting(*this);
    auto box = emptyBox();
    while (!atEnd()) {
        const QChar c = source_.at(pos_);
        if (c == QLatin1Char('}')) {
            // The caller has stepped over the opening brace, so the closing one is consumed here.
            // A group still open at the end of the source simply ends there.
            if (closeOnBrace)
                ++pos_;
            break;
        }
        if (c == QLatin1Char('^') || c == QLatin1Char('_')) {
            readScript(*box, c);
        } else if (c == QLatin1Char('\\')) {
            box->children.push_back(parseCommand());
        } else if (c == QLatin1Char('{')) {
            ++pos_;
            box->children.push_back(parseSequence(true));
        } else if (c == QLatin1Char('~')) {
            ++pos_;
            box->children.push_back(space(0.33 * size_));
        } else if (c == QLatin1Char(' ')) {
            // A plain space adds no width; gaps come from '~' and the spacing commands.
            ++pos_;
        } else {
            const QString text = takeCharacter(source_, &pos_);
            box->children.push_back(makeText(text, isLetterText(text), false, 1.0));
        }
    }
    // Scripts replace the last child while the loop runs, so the row is summed only now.
    box->complete();
    return box;
}

void Parser::readScript(HBox& box, QChar kind)
{
    ++pos_;
    const double outerSize = size_;
    // Nested scripts keep shrinking: from size 10 to 7 to 4.9.
    size_ *= 0.7;
    skipSpaces();
    BoxPtr script;
    if (atEnd()) {
        script = emptyBox();
    } else if (peek() == QLatin1Char('{')) {
        ++pos_;
        script = parseSequence(true);
    } else if (peek() == QLatin1Char('\\')) {
        // A command is read with its arguments, so x^\frac12 raises the whole fraction.
        script = parseCommand();
    } else {
        const QString text = takeCharacter(source_, &pos_);
        script = makeText(text, isLetterText(text), false, 1.0);
    }
    // Restored before the script box is built, so the shift follows the size of the base: at size
    // 10 a superscript rises 4.2 points, not 2.94.
    size_ = outerSize;

    // A script with nothing before it has been read past but is not shown.
    if (box.children.empty())
        return;
    BoxPtr last = std::move(box.children.back());
    box.children.pop_back();
    std::unique_ptr<ScriptBox> scripted;
    // In x_i^2 the second script joins the box made for the first, which stacks the two. A second
    // script of the same kind replaces the earlier one. A braced {x^2} is an HBox and becomes the
    // base of a new script box instead.
    if (dynamic_cast<ScriptBox*>(last.get())) {
        scripted.reset(static_cast<ScriptBox*>(last.release()));
    } else {
        scripted = std::make_unique<ScriptBox>();
        scripted->base = std::move(last);
        scripted->size = size_;
    }
    (kind == QLatin1Char('^') ? scripted->superscript : scripted->subscript) = std::move(script);
    // Completed again for each script added, since the extent depends on both.
    scripted->complete();
    box.children.push_back(std::move(scripted));
}

// Reads one argument: a braced group, a command with its own arguments, or a single character.
// That is why \frac12 is 1 over 2.
BoxPtr Parser::parseAtom()
{
    Nesting nesting(*this);
    skipSpaces();
    if (atEnd())
        return emptyBox();
    const QChar c = source_.at(pos_);
    if (c == QLatin1Char('{')) {
        ++pos_;
        return parseSequence(true);
    }
    if (c == QLatin1Char('\\'))
        return parseCommand();
    const QString text = takeCharacter(source_, &pos_);
    return makeText(text, isLetterText(text), false, 1.0);
}

BoxPtr Parser::parseCommand()
{
    Nesting nesting(*this);
    // The caller saw a backslash, but the nesting guard above may have just moved the position to
    // the end; stepping on from there would leave it past the source.
    if (atEnd())
        return emptyBox();
    ++pos_; // the backslash
    if (atEnd())
        return emptyBox();
    // A backslash before a non-letter takes just that one character: a few stand for gaps (at size
    // 10, "\," is 1.7 points wide), the others are shown upright as they are, such as the percent
    // sign in "\%".
    if (!source_.at(pos_).isLetter()) {
        const QString text = takeCharacter(source_, &pos_);
        if (text == QLatin1String(","))
            return space(0.17 * size_);
        if (text == QLatin1String(";") || text == QLatin1String(":"))
            return space(0.28 * size_);
        if (text == QLatin1String(" "))
            return space(0.33 * size_);
        return makeText(text, false, false, 1.0);
    }
    return parseCommandBody();
}

BoxPtr Parser::parseCommandBody()
{
    // The name is the longest run of letters, so "\alphax" is looked up as "alphax", not as alpha
    // followed by x. parseCommand has checked that the first character is a letter.
    const int nameStart = pos_;
    while (!atEnd() && source_.at(pos_).isLetter())
        ++pos_;
    const QString name = source_.mid(nameStart, pos_ - nameStart);

    if (name == QLatin1String("frac") || name == QLatin1String("dfrac") || name == QLatin1String("tfrac")) {
        auto box = std::make_unique<FracBox>();
        box->size = size_;
        // Both arguments come from the same position counter, so the numerator must be read first.
        box->numerator = parseAtom();
        box->denominator = parseAtom();
        box->complete();
        return box;
    }
    if (name == QLatin1String("sqrt")) {
        auto box = std::make_unique<SqrtBox>();
        box->size = size_;
        skipSpaces();
        if (peek() == QLatin1Char('[')) {
            ++pos_;
            const int start = pos_;
            // The index is taken as plain characters up to the first ']', with no commands read
            // inside it. Without a ']' it takes the rest of the source, and the radicand is then
            // an empty box.
            while (!atEnd() && source_.at(pos_) != QLatin1Char(']'))
                ++pos_;
            const QString index = source_.mid(start, pos_ - start);
            if (!atEnd())
                ++pos_;
            box->index = makeText(index, false, false, 0.55);
        }
        box->radicand = parseAtom();
        box->complete();
        return box;
    }
    if (name == QLatin1String("text") || name == QLatin1String("textrm") || name == QLatin1String("mathrm")
        || name == QLatin1String("operatorname")) {
        skipSpaces();
        QString text;
        if (peek() == QLatin1Char('{')) {
            ++pos_;
            // Characters are copied as they are, spaces included. Only the brace that closes the
            // argument is dropped, while inner pairs stay: \text{a{b}c} shows a{b}c.
            int depth = 1;
            while (!atEnd()) {
                const QChar c = source_.at(pos_++);
                if (c == QLatin1Char('{')) {
                    ++depth;
                } else if (c == QLatin1Char('}')) {
                    if (depth == 1)
                        break;
                    --depth;
                }
                text += c;
            }
        }
        return makeText(text, false, false, 1.0);
    }
    if (name == QLatin1String("mathbf") || name == QLatin1String("boldsymbol") || name == QLatin1String("mathit")) {
        BoxPtr argument = parseAtom();
        if (auto* text = dynamic_cast<TextBox*>(argument.get())) {
            if (name == QLatin1String("mathit"))
                text->italic = true;
            else
                text->bold = true;
            // Another style can have other advances, so the width is taken again before a parent
            // box adds it up.
            text->measure(*context_);
        }
        return argument;
    }
    if (name == QLatin1String("left") || name == QLatin1String("right")) {
        skipSpaces();
        QString text;
        if (peek() == QLatin1Char('\\')) {
            ++pos_;
            const int start = pos_;
            while (!atEnd() && source_.at(pos_).isLetter())
                ++pos_;
            const QString delimiter = source_.mid(start, pos_ - start);
            text = delimiterTable().value(delimiter, delimiter);
        } else {
            // Nothing left to delimit with: show nothing rather than a NUL glyph.
            if (atEnd())
                return emptyBox();
            text = takeCharacter(source_, &pos_);
            // A dot is TeX's invisible delimiter.
            if (text == QLatin1String("."))
                return emptyBox();
        }
        // Delimiters have a fixed size, 13.8 points in a 12 point formula, whatever they enclose.
        // \left and \right are handled separately and need not pair up.
        return makeText(text, false, false, 1.15);
    }
    if (name == QLatin1String("quad"))
        return space(size_);
    if (name == QLatin1String("qquad"))
        return space(2 * size_);
    const auto symbol = symbolTable().constFind(name);
    // Symbols are upright, and sums, products and integrals a quarter larger: 15 points at size
    // 12.
    if (symbol != symbolTable().constEnd())
        return makeText(symbol.value(), false, false, isLargeOperator(name) ? 1.25 : 1.0);

    // Unknown command: typeset its braced argument as if it were absent.
    skipSpaces();
    if (peek() == QLatin1Char('{'))
        return parseAtom();
    // Without braces only the name vanishes: "\foo x" still shows x, which the calling sequence
    // reads next.
    return emptyBox();
}

} // namespace tex

// A null image is the one sign of failure, whether the input is empty, too long, nested too deeply
// or without width, or the image is too large.
QImage renderTex(const QString& texSource, double fontSize, const QColor& color, bool display, double devicePixelRatio)
{
    const QString source = texSource.trimmed();
    if (source.isEmpty() || source.size() > markdown::kMaxTexSourceChars)
        return QImage();
    // Written as !(x > 0) so that NaN is refused too; isfinite() then stops infinity.
    if (!(fontSize > 0) || !std::isfinite(fontSize) || !(devicePixelRatio > 0) || !std::isfinite(devicePixelRatio))
        return QImage();

    // At 72 dots per inch a point is one pixel, so this resolution makes a point devicePixelRatio
    // pixels: ratio 2 gives 144 dots per inch, or 5669 per metre.
    const int dotsPerMeter = qRound(devicePixelRatio * 72 / 0.0254);
    // Never painted on; fonts are measured against its resolution, so it has to stay alive while
    // the parser runs.
    QImage measuring(1, 1, QImage::Format_ARGB32);
    measuring.setDotsPerMeterX(dotsPerMeter);
    measuring.setDotsPerMeterY(dotsPerMeter);

    tex::RenderContext context;
    context.color = color.isValid() ? color : QColor(Qt::black);
    context.scale = devicePixelRatio;
    context.device = &measuring;

    tex::Parser parser(source, context, fontSize * (display ? 1.08 : 1.0));
    const std::unique_ptr<tex::HBox> root = parser.parseSequence(false);
    // A tree cut short by the nesting bound is discarded, not shown in part. Input that yields
    // only empty boxes has no width and ends here as well.
    if (parser.tooDeep() || !(root->width > 0))
        return QImage();

    const double margin = 0.18 * fontSize;
    // Rounded up so that a partial pixel is not cut off: with font size 10, ratio 2 and a root
    // 31.3 wide, (3.6 + 31.3) * 2 = 69.8 becomes 70. The value stays a double until the limit
    // check, so an oversized formula is refused before the cast to int.
    const double width = std::ceil((2 * margin + root->width) * devicePixelRatio);
    const double height = std::ceil((root->descent + root->ascent + 2 * margin) * devicePixelRatio);
    if (!markdown::generatedImageSizeAllowed(width, height))
        return QImage();

    // Painted premultiplied: glyphs drawn straight into ARGB32 with a
    // translucent ink come out darkened.
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    // QImage reports a failed allocation as a null image.
    if (image.isNull())
        return QImage();
    // Must equal the measuring image's resolution and be set before the painter starts, or the
    // point-sized fonts would not fit the measured boxes.
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The baseline sits the root's ascent below the top margin, so the tallest part just touches
    // that margin.
    root->paint(&painter, context, margin, margin + root->ascent);
    // Painting has to end before the pixels are converted.
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}
