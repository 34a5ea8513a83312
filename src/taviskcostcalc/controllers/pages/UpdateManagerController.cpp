/*
 * Shows the content version and whether an update is there, and lets the user follow an install in
 * a pop-up. A change of the internet state refreshes the message and the button. startInstall
 * opens the pop-up first and then follows a manager, new or already running, whose events set the
 * pop-up's text and button. Closing the pop-up after a completed install leads back to the
 * settings page; closing it earlier leaves this page open.
 */
#include "taviskcostcalc/controllers/pages/UpdateManagerController.h"

#include "platform/Number.h"

namespace taviskcostcalc::controllers::pages {

using models::UpdateDownloadManager;
using platform::ui::PopUp;

void UpdateManagerController::viewCreationComplete()
{
    listen(page().backBtn, TAP, [this] { goBack(); });
    listen(page().updateButton, TAP, [this] { startInstall(); });
    page().version.setText("v." + versionInUse());
    setTranslations();
    updateForInternetStatus();
}

void UpdateManagerController::setTranslations()
{
    page().title.setText(phrase("updateManagerTitle"));
    page().description.setText(phrase("updateManagerDescription"));
    page().updateTxt.setText(phrase("updateButton"));
    page().message.setText(statusMessage());
}

void UpdateManagerController::appData_modelPropertyChangedEventHandler(const ModelPropertyChangedEvent &event)
{
    PageController::appData_modelPropertyChangedEventHandler(event);
    if (event.property == AppData::PROP_INTERNET_AVAILABLE)
        updateForInternetStatus();
}

// The button does not wait for an update to be flagged: the data may be loaded again at any time.
void UpdateManagerController::updateForInternetStatus()
{
    page().message.setText(statusMessage());
    page().updateButton.setEnabled(taviskCostCalcAppData().internetAvailable());
}

QString UpdateManagerController::versionInUse() const
{
    // The versions are compared as numbers, so of 9 and 12 the larger is 12, where a comparison of
    // texts would pick 9.
    return platform::numberText(
        std::max(platform::readNumber(taviskCostCalcAppData().currentContentVersion()),
                 platform::readNumber(taviskCostCalcAppData().internalContentVersion())));
}

QString UpdateManagerController::statusMessage() const
{
    // Being offline comes first: an update that was detected earlier is not announced without
    // internet.
    if (!taviskCostCalcAppData().internetAvailable())
        return phrase("updateNoInternet");
    return phrase(taviskCostCalcAppData().updateDetected() ? "updateAvailable" : "updateNotAvailable");
}

// An install that is running, wherever it was started, is shown again.
void UpdateManagerController::startInstall()
{
    // Listeners of an earlier start would otherwise go on writing to the new pop-up beside the new
    // ones.
    m_installListeners.clear();
    m_updateComplete = false;
    openPopUp();

    if (const auto running = UpdateDownloadManager::running()) {
        follow(*running);
        // The next event may be some time away, so the install's present text replaces the
        // starting text at once.
        showStatus(running->statusText, true);
    } else {
        const auto manager = std::make_shared<UpdateDownloadManager>();
        // Followed before the download starts, so that an event raised within that call is shown
        // too.
        follow(*manager);
        manager->downloadUpdateDataZip();
    }
}

void UpdateManagerController::openPopUp()
{
    m_popUp = &PopUp::open(platform::create<views::pages::components::MessagePopup>(), page());
    m_popUp->titleText.setText("Updating");
    showStatus("Starting download...", true);
    m_installListeners.push_back(m_popUp->addEventListener(PopUp::CLOSE, [this] { popUp_closeHandler(); }));
}

void UpdateManagerController::follow(UpdateDownloadManager &manager)
{
    const auto on = [&](UpdateDownloadManager::EventType type, auto listener) {
        m_installListeners.push_back(manager.addEventListener(type, listener));
    };
    on(UpdateDownloadManager::UPDATE_DOWNLOAD_MANAGER_STATE_UPDATE_EVENT,
       [this, &manager] { showStatus(manager.statusText, true); });
    on(UpdateDownloadManager::UPDATE_DOWNLOAD_MANAGER_ERROR_EVENT,
       [this, &manager] { showStatus(manager.statusText, false); });
    on(UpdateDownloadManager::UPDATE_DOWNLOAD_MANAGER_UPDATE_COMPLETE_EVENT, [this, &manager] {
        m_updateComplete = true;
        showStatus(manager.statusText, false);
    });
}

void UpdateManagerController::showStatus(const QString &text, bool busy)
{
    // The QPointer turns null when the pop-up is destroyed, while the manager's events may still
    // come in.
    if (!m_popUp)
        return;
    m_popUp->labelText.setText(text);
    m_popUp->buttonText.setText(busy ? "Cancel" : "OK");
    m_popUp->busy.setVisible(busy);
}

// "Cancel" only closes the pop-up; the install goes on unseen.
void UpdateManagerController::popUp_closeHandler()
{
    if (!m_updateComplete)
        return;
    // This takes the controller off the stack, but the navigator's page still keeps it alive for
    // the next line.
    stateController().backToSettingsPage();
    stateController().setUpdateManagerVisibility(true);
}

// Hides the base's goBack, because the update button that was hidden when this page opened has to
// be shown again.
void UpdateManagerController::goBack()
{
    stateController().showPreviousPage();
    stateController().setUpdateManagerVisibility(true);
}

} // namespace taviskcostcalc::controllers::pages
