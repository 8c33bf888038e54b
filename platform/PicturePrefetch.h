#pragma once
// Embedded pictures the program shows as it starts, decoded ahead on a thread of their own while the
// main thread connects to the display and builds the windows, which need them one after the other.
// The program makes one prefetch at its start and keeps it until it ends; code that asks for a
// picture takes the prefetched one when there is one, and decodes it itself otherwise. Decoding
// needs no application object, so a prefetch may run while the application object is being made.

#include <QImage>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

class TPicturePrefetch {
public:
    // Starts decoding the PNG resources of these names, in this order.
    explicit TPicturePrefetch(QStringList names);
    // Waits for the decoding to end.
    ~TPicturePrefetch();
    TPicturePrefetch(const TPicturePrefetch&) = delete;
    TPicturePrefetch& operator=(const TPicturePrefetch&) = delete;

    // The picture of that name, once, waiting for it to be decoded: none when no prefetch asked for
    // it or it has been taken already. A missing or broken resource gives a null picture, as
    // decoding it in place would.
    static std::optional<QImage> Take(const QString& name);
    // The picture of that name: the prefetched one, or else decoded now.
    static QImage Picture(const QString& name);

private:
    void Decode(const QStringList& names);
    std::optional<QImage> TakeOwn(const QString& name);

    std::mutex FLock;
    std::condition_variable FDecoded;
    std::map<QString, std::optional<QImage>> FPictures; // asked for and not taken; empty until decoded
    std::thread FWorker;
};
