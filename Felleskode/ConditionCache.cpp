/*
 * Parses condition lines once and keeps each one by its text, remembering a parse error so that
 * the same line raises it again. Line adds per-list slots, so a list that is asked about item
 * after item skips the hash.
 */
#include "ConditionCache.h"

std::shared_ptr<const TCondition> TConditionCache::Parsed(const QString& line) {
    auto found = FLines.constFind(line);
    if (found == FLines.cend()) {
        // Emptying the whole hash at the limit keeps it bounded. Conditions already handed out
        // survive through their shared owners.
        if (FLines.size() >= MaxLines) FLines.clear();
        auto entry = std::make_shared<TEntry>();
        entry->Line = line;
        try {
            ParseCondition(entry->Line, entry->Condition);
        } catch (const EFilterError& error) {
            entry->Error = error.Message();
        }
        found = FLines.insert(line, std::move(entry));
    }
    const std::shared_ptr<TEntry>& entry = found.value();
    if (entry->Error) throw EFilterError(*entry->Error);
    // This is an aliasing pointer. It shares ownership of the entry, so the line text that the
    // condition's views point into lives as long as the result does.
    return {entry, &entry->Condition};
}

std::shared_ptr<const TCondition> TConditionCache::Line(const QStringList& lines, qsizetype index) {
    if (!lines.isSharedWith(FLastLines) || FLastParsed.size() != size_t(lines.size())) {
        FLastLines = lines;
        FLastParsed.assign(size_t(lines.size()), nullptr);
    }
    std::shared_ptr<const TCondition>& parsed = FLastParsed[size_t(index)];
    if (!parsed) parsed = Parsed(lines[index]);
    return parsed;
}
