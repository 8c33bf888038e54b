/*
 * Runs a program under wine and gathers its standard output into Lines, while its standard error
 * goes to the test's own. WaitForLine scans the stored lines from an index and calls ReadMore only
 * when none is accepted. ReadMore waits up to the patience for output and splits it at newlines,
 * keeping an unfinished tail in FPartLine. Send writes one newline-ended line to the program's
 * input, and Stop closes that input before falling back to Kill.
 */
#include "WineProgram.h"

TWineProgram::~TWineProgram() {
    Stop();
}

bool TWineProgram::Start(const QStringList& arguments) {
    FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    FProcess.start(QStringLiteral("wine"), arguments);
    return FProcess.waitForStarted(FPatienceMs);
}

int TWineProgram::WaitForLine(int from, const std::function<bool(const QString&)>& accept) {
    for (;;) {
        for (; from < Lines.size(); ++from)
            if (accept(Lines[from])) return from;
        // Lines already read stay, so a later call from the same index sees them again without
        // reading.
        if (!ReadMore()) return -1;
    }
}

void TWineProgram::Send(const QByteArray& line) {
    FProcess.write(line + '\n');
    FProcess.waitForBytesWritten(FPatienceMs);
}

void TWineProgram::Stop() {
    if (FProcess.state() == QProcess::NotRunning) return;
    FProcess.closeWriteChannel();
    if (!FProcess.waitForFinished(FPatienceMs)) Kill();
}

void TWineProgram::Kill() {
    FProcess.kill();
    FProcess.waitForFinished();
}

bool TWineProgram::ReadMore() {
    if (FProcess.bytesAvailable() == 0 && !FProcess.waitForReadyRead(FPatienceMs)) return false;
    FPartLine += FProcess.readAllStandardOutput();
    qsizetype end;
    while ((end = FPartLine.indexOf('\n')) >= 0) {
        Lines.append(QString::fromLatin1(FPartLine.left(end)).trimmed());
        FPartLine.remove(0, end + 1);
    }
    return true;
}
