// The file manager's record of one file: how it is asked for, what came of it, and who takes its data.
#pragma once

#include "platform/Loader.h"
#include "zentrel/utils/AbstractFileAdapter.h"
#include "zentrel/utils/FlagManager.h"

#include <variant>

namespace zentrel::filemanager {

class FileManagerFileGroup;

struct FileManagerFileType {
    static inline const QString CSS = "css";
    static inline const QString XML = "xml";
    static inline const QString ZIP = "zip";
};

// None, a set of URL variables, or a plain table of names and values.
using FileParams = std::variant<std::monostate, platform::UrlVariables, platform::NamedTexts>;
using AdapterPtr = std::shared_ptr<utils::AbstractFileAdapter>;

class IFileManagerFileProperties {
public:
    virtual ~IFileManagerFileProperties() = default;

    // The data of the last completed load.
    virtual const std::optional<QByteArray> &file() const = 0;
    virtual const QString &urlTemplate() const = 0;
    virtual const QString &category() const = 0;
    virtual const AdapterPtr &adapter() const = 0;
    // Empty for a file that is not bound to a language.
    virtual const QString &language() const = 0;
    virtual const FileParams &params() const = 0;
    virtual const platform::UrlRequest &urlRequest() const = 0;
};

class FileManagerFileProperties : public IFileManagerFileProperties, public utils::FlagOwner {
public:
    // Neither FLAG_ERROR nor FLAG_READY is ever cleared: they tell that some load has ended that way.
    static constexpr quint32 FLAG_ERROR = 1;
    static constexpr quint32 FLAG_QUEUING = 2;
    static constexpr quint32 FLAG_LOADING = 4;
    static constexpr quint32 FLAG_READY = 8;

    FileManagerFileProperties(QString urlTemplate, QString category, AdapterPtr adapter = {},
                              QString language = {}, FileParams params = {});

    void queue(std::weak_ptr<FileManagerFileGroup> group = {});
    void loadComplete(bool success);

    const std::optional<QByteArray> &file() const override { return m_file; }
    const QString &urlTemplate() const override { return m_urlTemplate; }
    const QString &category() const override { return m_category; }
    const AdapterPtr &adapter() const override { return m_adapter; }
    const QString &language() const override { return m_language; }
    const FileParams &params() const override { return m_params; }
    const platform::UrlRequest &urlRequest() const override { return m_urlRequest; }
    // The group that queued the file last.
    std::shared_ptr<FileManagerFileGroup> fileGroup() const { return m_fileGroup.lock(); }

private:
    friend class FileManager;

    void setFileData(const QByteArray &data);

    std::optional<QByteArray> m_file;
    QString m_urlTemplate;
    QString m_category;
    AdapterPtr m_adapter;
    QString m_language;
    FileParams m_params;
    platform::UrlRequest m_urlRequest;
    std::weak_ptr<FileManagerFileGroup> m_fileGroup;
};

using FilePtr = std::shared_ptr<FileManagerFileProperties>;

} // namespace zentrel::filemanager
