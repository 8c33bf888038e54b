/*
 * Decodes the named pictures on a worker thread into a map guarded by FLock, with FDecoded waking
 * those who wait to take them. The static Take and Picture reach the latest prefetch through the
 * file-wide pointer.
 */
#include "PicturePrefetch.h"

#include "PngPicture.h"

namespace {
TPicturePrefetch* current = nullptr;
} // namespace

TPicturePrefetch::TPicturePrefetch(QStringList names) {
    // Every name has its entry before the worker starts, so a Take never misses a name only
    // because decoding lags behind.
    for (const QString& name : names) FPictures.emplace(name, std::nullopt);
    current = this;
    FWorker = std::thread([this, names = std::move(names)] { Decode(names); });
}

TPicturePrefetch::~TPicturePrefetch() {
    FWorker.join();
    if (current == this) current = nullptr;
}

void TPicturePrefetch::Decode(const QStringList& names) {
    for (const QString& name : names) {
        QImage picture = ResourcePicture(name);
        const std::lock_guard<std::mutex> lock(FLock);
        // A repeated name whose entry was already taken finds no entry left and is skipped.
        if (auto found = FPictures.find(name); found != FPictures.end()) found->second = std::move(picture);
        FDecoded.notify_all();
    }
}

std::optional<QImage> TPicturePrefetch::Take(const QString& name) {
    return current ? current->TakeOwn(name) : std::nullopt;
}

QImage TPicturePrefetch::Picture(const QString& name) {
    if (std::optional<QImage> prefetched = Take(name)) return *std::move(prefetched);
    return ResourcePicture(name);
}

std::optional<QImage> TPicturePrefetch::TakeOwn(const QString& name) {
    std::unique_lock<std::mutex> lock(FLock);
    const auto found = FPictures.find(name);
    if (found == FPictures.end()) return std::nullopt;
    // Each take erases its entry, so a second Take of the same name gives nothing.
    FDecoded.wait(lock, [&] { return found->second.has_value(); });
    std::optional<QImage> picture = std::move(found->second);
    FPictures.erase(found);
    return picture;
}
