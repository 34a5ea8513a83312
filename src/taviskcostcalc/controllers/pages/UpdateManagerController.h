// Shows which product data is in use, and installs the data server's while a pop-up shows how far it is.
#pragma once

#include "taviskcostcalc/controllers/pages/PageController.h"
#include "taviskcostcalc/models/UpdateDownloadManager.h"
#include "taviskcostcalc/views/pages/PageViews.h"
#include "taviskcostcalc/views/pages/components/PopUps.h"

namespace taviskcostcalc::controllers::pages {

class UpdateManagerController : public PageController<views::pages::UpdateManagerView> {
public:
    using PageController::PageController;

    void viewCreationComplete() override;
    void setTranslations();
    void updateForInternetStatus();

protected:
    void appData_modelPropertyChangedEventHandler(const ModelPropertyChangedEvent &event) override;

private:
    QString versionInUse() const;
    QString statusMessage() const;
    void startInstall();
    void openPopUp();
    void follow(models::UpdateDownloadManager &manager);
    void showStatus(const QString &text, bool busy);
    void popUp_closeHandler();
    void goBack();

    QPointer<views::pages::components::MessagePopup> m_popUp;
    std::vector<platform::Subscription> m_installListeners;
    bool m_updateComplete = false;
};

} // namespace taviskcostcalc::controllers::pages
