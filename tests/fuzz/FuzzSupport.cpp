/*
 * Holds what the fuzz harnesses share: the failure report, which prints the failed check and
 * aborts, and the input reader's text and rest methods.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>

void FuzzFailure(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    std::abort();
}

QString TFuzzInput::Text() {
    const qsizetype end = FData.indexOf('\0', FAt);
    const qsizetype stop = end < 0 ? FData.size() : end;
    const QString text = QString::fromLatin1(FData.mid(FAt, stop - FAt));
    // One past the zero byte; with none, FAt ends past the size, which Empty() counts as used up.
    FAt = stop + 1;
    return text;
}

QByteArray TFuzzInput::Rest() {
    const QByteArray rest = FData.mid(FAt);
    FAt = FData.size();
    return rest;
}
