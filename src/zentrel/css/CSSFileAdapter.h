// Keeps a style sheet as it was loaded.
#pragma once

#include "zentrel/utils/AbstractFileAdapter.h"

namespace zentrel::css {

class CSSFileAdapter : public utils::AbstractFileAdapter {
public:
    using AbstractFileAdapter::AbstractFileAdapter;
};

} // namespace zentrel::css
