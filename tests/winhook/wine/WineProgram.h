#pragma once
// A Windows program run under Wine, its standard output read line by line as it comes. Waiting is
// for a line, never for a time: the patience only bounds how long a test fails.

#include <QProcess>
#include <QStringList>

#include <functional>

class TWineProgram {
public:
    explicit TWineProgram(int patienceMs) : FPatienceMs(patienceMs) {}
    ~TWineProgram();
    TWineProgram(const TWineProgram&) = delete;
    TWineProgram& operator=(const TWineProgram&) = delete;

    bool Start(const QStringList& arguments);
    // The index of the first line from index `from` on that accept takes, reading more output as
    // needed; -1 when the program ends or stays silent for the patience.
    int WaitForLine(int from, const std::function<bool(const QString&)>& accept);
    void Send(const QByteArray& line);
    // Closes the program's input and waits for it to end; kills it when it does not.
    void Stop();
    void Kill();

    QStringList Lines;

private:
    bool ReadMore();

    int FPatienceMs;
    QProcess FProcess;
    QByteArray FPartLine;
};
