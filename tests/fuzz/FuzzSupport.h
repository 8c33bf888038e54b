#pragma once
// What the harnesses share: a check that ends the run as a finding (the way a crash does), and a
// reader that takes typed values off the front of the fuzzer's bytes.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

[[noreturn]] void FuzzFailure(const char* condition, const char* file, int line);

// A property the harness holds the code to; on failure libFuzzer keeps the input as a crash.
#define FUZZ_CHECK(condition) ((condition) ? void(0) : FuzzFailure(#condition, __FILE__, __LINE__))

class TFuzzInput {
public:
    TFuzzInput(const std::uint8_t* data, std::size_t size)
        : FData(reinterpret_cast<const char*>(data), qsizetype(size)) {}

    bool Empty() const { return FAt >= FData.size(); }
    // 0 once the bytes are used up.
    std::uint8_t Byte() { return Empty() ? 0 : std::uint8_t(FData[FAt++]); }
    bool Bool() { return Byte() & 1; }
    // Up to the next zero byte (taken too) as 8-bit text, the way the tables are read.
    QString Text();
    // All bytes not taken yet.
    QByteArray Rest();

private:
    QByteArray FData;
    qsizetype FAt = 0;
};
