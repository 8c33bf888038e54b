#pragma once
// Condition lines parsed once and kept by their text: a list asks the same few lines of every item
// it tests, and asks them again at the next question of the same shape.

#include "ConditionParser.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class TConditionCache {
public:
    // The parsed line; raises the same EFilterError each time for a line without a valid operator.
    // The condition stays valid while it is held, even if the cache is emptied meanwhile (a message
    // box about one item lets other questions run).
    std::shared_ptr<const TCondition> Parsed(const QString& line);
    // Parsed(lines[index]); while the same list (shared, unchanged) is asked about item after item,
    // its lines are not even looked up again.
    std::shared_ptr<const TCondition> Line(const QStringList& lines, qsizetype index);

    int Size() const { return int(FLines.size()); }

private:
    struct TEntry {
        QString Line; // the condition's views point into it
        TCondition Condition;
        std::optional<QString> Error;
    };
    // Bounded: filters name keys and categories, but a program could ask ever new lines.
    static constexpr int MaxLines = 4096;
    QHash<QString, std::shared_ptr<TEntry>> FLines;
    QStringList FLastLines;
    std::vector<std::shared_ptr<const TCondition>> FLastParsed;
};
