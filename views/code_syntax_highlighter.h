#pragma once

// Internal to the code view: line-by-line colouring for a few languages.

#include <QRegularExpression>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <vector>

class QPalette;

enum class CodeLanguage : int { Cpp = 0, Java = 1, Python = 2, Generic = 3 };

struct HighlightRule {
    QRegularExpression pattern;
    QTextCharFormat format;
    // Set for a quoted-string rule: the line is scanned for text between two
    // such quotes (a backslash escapes the next character) instead of matched.
    QChar quote;
};

CodeLanguage languageForPath(const QString& path);
QStringList keywordsForLanguage(CodeLanguage language);

class CodeSyntaxHighlighter : public QSyntaxHighlighter {
public:
    explicit CodeSyntaxHighlighter(QTextDocument* document);
    ~CodeSyntaxHighlighter() override;

    void rebuildRules();
    void applyPalette(const QPalette& palette);

    CodeLanguage language = CodeLanguage::Generic;
    QTextCharFormat keywordFormat;
    QTextCharFormat stringFormat;
    QTextCharFormat numberFormat;
    QTextCharFormat commentFormat;
    QTextCharFormat preprocessorFormat;
    std::vector<HighlightRule> rules;

protected:
    void highlightBlock(const QString& text) override;

private:
    void highlightQuoted(const QString& text, QChar quote, const QTextCharFormat& format);
};
