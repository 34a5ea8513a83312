// New product data waiting beside the installed data, and the swap of the two. Whenever the disk fills
// or the app is killed, the data directory ends up with one whole set, the old or the new.
//
//     install-XXXXXX/new/products, new/assets    what is to be installed
//     install-XXXXXX/old/products, old/assets    what was installed, once the swap has begun
//     install-XXXXXX/swapping-to                 the new version; there only while the swap runs
#pragma once

#include <QDir>

#include <functional>
#include <optional>

namespace taviskcostcalc::models {

class StagedInstall {
public:
    // Fails when the staging directory cannot be made.
    explicit StagedInstall(const QDir &dataDirectory);
    StagedInstall(const StagedInstall &) = delete;
    StagedInstall &operator=(const StagedInstall &) = delete;
    ~StagedInstall();

    // Where an archive's entry is to be written; none when it does not lie inside products/ or assets/.
    std::optional<QString> pathFor(const QString &entryName) const;
    // Fails unless the staged product, location and phrase files can all be read.
    void checkContent() const;
    // Whether the staged file at this path is one of those.
    bool isChecked(const QString &path) const;
    // Swaps the data in, then has the version saved. When either fails, the old data is put back and
    // the failure goes to the caller.
    void swapIn(const QString &version, const std::function<void()> &saveVersion);

    // Settles a swap that was cut off, on the side of the version that the settings file has, and
    // clears all leftovers away.
    static void recover(const QDir &dataDirectory, const QString &savedVersion);

private:
    QDir m_data;
    QDir m_staging;
};

} // namespace taviskcostcalc::models
