// What the debug views have in common.
#pragma once

namespace zentrel::display {

class IActivatable {
public:
    virtual ~IActivatable() = default;

    virtual void activate() = 0;
    virtual void deactivate() = 0;
    virtual bool active() const = 0;
};

class IResizeable {
public:
    virtual ~IResizeable() = default;

    virtual void resize(int width, int height) = 0;
};

class IDynamicLayout : public IResizeable {
public:
    virtual int padding() const = 0;
};

} // namespace zentrel::display
