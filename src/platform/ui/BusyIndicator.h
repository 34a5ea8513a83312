// The turning ring that shows that the app is at work. It moves only while it is visible.
#pragma once

#include "platform/ui/View.h"

namespace platform::ui {

class BusyIndicator : public View {
public:
    using View::View;
};

} // namespace platform::ui
