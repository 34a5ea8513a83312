// The start-up chain: the configuration asks for the style sheet, the style sheet for the interface
// translations, and the first translations end it with the app data's allFilesLoaded().
#pragma once

#include "zentrel/app/model/FileProcessorBase.h"
#include "zentrel/xmla/config/XMLAConfig.h"

namespace zentrel::app::model::fileprocessors {

class ProcessorXMLConfig : public FileProcessorBase {
public:
    AdapterClass linkedClass() const override;
    void process() override;
    void updateAppFileState(IAppFileState &fileState) override;
    void loadLogic() override;

private:
    std::optional<QString> valueOf(const xmla::config::XMLAVariable &variable) const;
    void assign(const QString &id, const QString &value);
};

class ProcessorCSSStyles : public FileProcessorBase {
public:
    AdapterClass linkedClass() const override;
    void updateAppFileState(IAppFileState &fileState) override;
    void loadLogic() override;
};

class ProcessorXMLTranslations : public FileProcessorBase {
public:
    AdapterClass linkedClass() const override;
    void process() override;
    void updateAppFileState(IAppFileState &fileState) override;
};

} // namespace zentrel::app::model::fileprocessors
