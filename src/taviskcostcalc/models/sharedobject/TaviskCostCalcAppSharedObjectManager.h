// The app's persistent store. The framework opens it; the settings live in a file of their own.
#pragma once

#include "zentrel/sharedobject/SharedObjectManager.h"

namespace taviskcostcalc::models::sharedobject {

class TaviskCostCalcAppSharedObjectManager : public zentrel::sharedobject::SharedObjectManager {
public:
    TaviskCostCalcAppSharedObjectManager() : SharedObjectManager("GenericSharedObject") { takeLogger(); }
};

} // namespace taviskcostcalc::models::sharedobject
