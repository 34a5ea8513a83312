// A view that wants to know its controller.
#pragma once

namespace zentrel::app::controller {
class IController;
}

namespace zentrel::app::view {

class IView {
public:
    virtual ~IView() = default;

    virtual void setController(controller::IController *controller) = 0;
    virtual controller::IController *controller() const = 0;
};

} // namespace zentrel::app::view
