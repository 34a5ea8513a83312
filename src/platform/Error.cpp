/*
 * Logs a std::exception that leaves the work; anything else thrown meets noexcept and ends the
 * program.
 */
#include "platform/Error.h"

namespace platform {

void guarded(const std::function<void()> &work) noexcept
{
    try {
        work();
    } catch (const std::exception &failure) {
        qWarning("Unhandled failure: %s", failure.what());
    }
}

} // namespace platform
