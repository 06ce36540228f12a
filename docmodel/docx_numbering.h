#pragma once

#include "docmodel/docx_package.h"
#include "docmodel/docx_properties.h"

#include <QString>

#include <map>
#include <vector>

namespace docmodel {

struct DocxTheme;

struct NumberingLevel {
    QString numFmt;
    QString lvlText;
    int start = 1;
    ParaPropsPatch paraProps;
};

// The list definitions of "word/numbering.xml". Only levels 0..8 are kept.
struct DocxListDefinitions {
    std::map<QString, QString> numToAbstract;
    std::map<QString, std::map<int, NumberingLevel>> levelsByNum;
    std::map<QString, std::map<int, int>> startOverrides;
};

// numId -> one running counter per level; 0 = not started since the last reset.
using ListCounters = std::map<QString, std::vector<int>>;

DocxListDefinitions readDocxNumbering(const DocxPackageSource& package, const DocxTheme& theme);
// Advances the counters of the list level and returns its label; empty (and
// the counters untouched) when the list or level is not defined or the level
// lies outside 0..8. *levelPatch, when given, is the level's paragraph patch.
QString listLabel(const QString& numId, int ilvl, const DocxListDefinitions& numbering, ListCounters* counters,
                  const ParaPropsPatch** levelPatch = nullptr);
QString formatListNumber(int n, const QString& numFmt);
// Bijective base 26 from `first` (1 a, 26 z, 27 aa); decimal for n <= 0.
QString alphabeticListNumber(int n, QChar first);
// 1..4999 as lower-case roman numerals, else decimal.
QString lowerRoman(int n);
QString bulletLabel();

} // namespace docmodel
